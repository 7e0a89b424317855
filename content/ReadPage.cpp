// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/ReadPage.h"

namespace content {
namespace {

bool isLeadByte(unsigned char c)
{
    // These are the CP932 lead and trail byte ranges; a valid pair counts as one two-column
    // character.
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}
bool isTrailByte(unsigned char c)
{
    return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC);
}

class PageBuilder {
public:
    // cursor_ refers to the caller's pointer, so building a page leaves it at the first byte not
    // taken.
    explicit PageBuilder(const unsigned char*& cursor) : cursor_(cursor) {}

    std::string build()
    {
        // Stops at the text's NUL or once the page holds kPageLines lines. An LF that completes
        // the page stays in that page.
        while (*cursor_ != 0 && !full()) {
            if (takeCharacter())
                breakLongLine();
        }
        return page_;
    }

private:
    bool full() const { return lines_ == kPageLines; }

    // Returns whether the column count may now call for a break.
    bool takeCharacter()
    {
        const unsigned char c = *cursor_;
        // A lead byte without a valid trail byte, including one just before the NUL, is copied
        // alone as one column. cursor_[1] is read only when c is not NUL.
        if (isLeadByte(c) && isTrailByte(cursor_[1])) {
            copy(2);
            column_ += 2;
        } else if (c == '\r') {
            // CR is dropped, so pages hold LF breaks only.
            ++cursor_;
        } else if (c == '\n') {
            copy(1);
            newLine();
            return false;
        } else {
            copy(1);
            column_ += 1;
        }
        return true;
    }

    void breakLongLine()
    {
        // A two-column character can push column_ one past kPageColumns, hence >=. No break is
        // added when CR or LF comes next, because that byte ends the line itself and a blank line
        // would follow.
        if (column_ >= kPageColumns && *cursor_ != '\r' && *cursor_ != '\n') {
            page_ += '\n';
            newLine();
        }
    }

    void copy(int bytes)
    {
        page_.append(reinterpret_cast<const char*>(cursor_), static_cast<std::size_t>(bytes));
        cursor_ += bytes;
    }

    void newLine()
    {
        column_ = 0;
        ++lines_;
    }

    const unsigned char*& cursor_;
    std::string page_;
    int column_ = 0;
    int lines_ = 0;
};

} // namespace

std::string readPage(const unsigned char*& cursor)
{
    return PageBuilder(cursor).build();
}

std::vector<std::string> readPages(const unsigned char* text)
{
    std::vector<std::string> pages;
    // The do-while means an empty text still gives one empty page, while a text ending exactly on
    // a full page gives no extra empty one.
    do
        pages.push_back(readPage(text));
    while (*text != 0);
    return pages;
}

} // namespace content
