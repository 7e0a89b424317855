// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Cuts arbitrary bytes (an add-on author's message) into message-window pages
// and checks that every page fits the window and that reading always moves on.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "content/ReadPage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<unsigned char> text(data, data + size);
    text.push_back(0); // as the game's text buffer always ends
    const unsigned char* cursor = text.data();
    const unsigned char* end = text.data() + size;
    do {
        const unsigned char* before = cursor;
        const std::string page = content::readPage(cursor);
        if (cursor > end || (cursor == before && *cursor != 0))
            std::abort();
        // 4 lines of at most 33 columns, each with its line feed, fit the
        // 140-byte page of the window with its terminator.
        if (page.size() > 139 || std::count(page.begin(), page.end(), '\n') > content::kPageLines ||
            page.find('\r') != std::string::npos)
            std::abort();
    } while (*cursor != 0);
    return 0;
}
