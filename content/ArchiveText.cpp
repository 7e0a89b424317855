// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/ArchiveText.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "support/Cp932.h"
#include "support/Error.h"

namespace content {
namespace {

// Indexed by stageMessageName's message argument, which must be 0, 1 or 2.
const char* const kMessageNames[3] = {"スタート", "クリア", "画像表示"};

// Every line break, bare LF or CR LF, as CR LF; one pass.
std::string withCrLf(const std::string& text)
{
    std::string out;
    // Reserves an eighth more for the added CRs. A text with more line breaks than that simply
    // grows the string.
    out.reserve(text.size() + text.size() / 8);
    for (size_t i = 0; i < text.size(); ++i) {
        // An LF that already follows a CR is left alone, so a text already in CR LF form passes
        // unchanged; "a\nb\r\n" becomes "a\r\nb\r\n".
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }
    return out;
}

// Every CR LF as LF; one pass.
std::string withoutCrLf(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A CR is dropped only when an LF follows it, so a lone CR, or one at the very end of the
        // text, is kept.
        if (text[i] != '\r' || i + 1 == text.size() || text[i + 1] != '\n')
            out += text[i];
    }
    return out;
}

// The length of the UTF-8 character at text[at]; 0 when the bytes there are
// no UTF-8.
size_t utf8CharLength(const std::string& text, size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    // Leads 0x80 to 0xC1 are continuation bytes or overlong two-byte starts, and leads from 0xF5
    // up would exceed U+10FFFF, so all of them give 0.
    const size_t length = lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
    // A character cut off by the end of the text counts as not UTF-8.
    if (length == 0 || at + length > text.size())
        return 0;
    for (size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80)
            return 0;
    return length;
}

// Walks text character by character until stop says so; the position of that
// character, or nothing. A byte that starts no UTF-8 character is given alone.
template <typename Stop>
std::optional<TextPosition> firstWhere(const std::string& text, Stop stop)
{
    TextPosition position{1, 1};
    for (size_t at = 0; at < text.size();) {
        const size_t length = utf8CharLength(text, at);
        // stop gets the character's bytes, or the single byte when length is 0, along with the
        // length. It must return true on length 0, because at advances by length and would not
        // move.
        if (stop(text.substr(at, std::max<size_t>(length, 1)), length))
            return position;
        // Columns count characters, not bytes, so the three-byte "ス" advances the column by one.
        if (text[at] == '\n')
            position = {position.line + 1, 1};
        else
            ++position.column;
        at += length;
    }
    return std::nullopt;
}

std::string codePointOf(const std::string& character)
{
    static const unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    // The lead byte keeps its low 7, 5, 4 or 3 bits by length, and each further byte adds six
    // bits. E3 81 82 gives 0x3, then 0xC1, then 0x3042, printed as "U+3042". Callers pass only a
    // whole valid character of 1 to 4 bytes.
    uint32_t code = static_cast<unsigned char>(character[0]) & kLeadMask[character.size()];
    for (size_t i = 1; i < character.size(); ++i)
        code = (code << 6) | (static_cast<unsigned char>(character[i]) & 0x3F);
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", code);
    return text;
}

} // namespace

std::optional<TextPosition> firstNonUtf8(const std::string& text)
{
    return firstWhere(text, [](const std::string&, size_t length) { return length == 0; });
}

std::string stageMessageName(size_t stageIndex, int message)
{
    // stageIndex counts from 0, but the name counts stages from 1.
    return "ステージ" + std::to_string(stageIndex + 1) + "の" + kMessageNames[message] + "時のメッセージ";
}

void requireTextSize(const std::string& fieldName, uint64_t size, uint64_t limit)
{
    // A size exactly equal to limit passes.
    if (size > limit)
        throw tovi::Error(fieldName + "が長すぎます(" + std::to_string(size) + " バイト、" + std::to_string(limit) +
                          " バイトまで)。");
}

std::string toCp932(const std::string& text, const std::string& fieldName)
{
    std::optional<std::string> bytes = tovi::utf8ToCp932(text);
    // The whole text is tried at once first. The slower character-by-character walk below runs
    // only to locate the failure.
    if (bytes)
        return *std::move(bytes);
    // Named with its place, so that the author finds it in a long message.
    std::string character;
    // character keeps the last character stop saw, which is the refused one whenever a position
    // comes back.
    const std::optional<TextPosition> at = firstWhere(text, [&](const std::string& c, size_t length) {
        character = c;
        return length == 0 || !tovi::utf8ToCp932(c);
    });
    std::string where;
    // A whole UTF-8 character is shown with its code point; a lone invalid byte is reported only
    // by its place.
    if (at && utf8CharLength(character, 0) == character.size())
        where = "(" + std::to_string(at->line) + " 行目 " + std::to_string(at->column) + " 文字目の「" + character +
                "」" + codePointOf(character) + ")";
    else if (at)
        where =
            "(" + std::to_string(at->line) + " 行目 " + std::to_string(at->column) + " 文字目: UTF-8 ではありません)";
    // When no single character fails, where stays empty and the message gives no place.
    throw tovi::Error(fieldName + "にCP932(シフトJIS)で表せない文字が含まれています。" + where);
}

std::vector<uint8_t> encodeText(const std::string& text, const std::string& fieldName)
{
    const std::string bytes = toCp932(withCrLf(text), fieldName);
    std::vector<uint8_t> out(bytes.begin(), bytes.end());
    // The NUL is added only after toCp932 succeeds, so a refused text throws before any entry
    // exists.
    out.push_back(0);
    return out;
}

std::optional<std::string> decodeText(const std::vector<uint8_t>& entry)
{
    // An empty entry has no NUL to search for and decodes as an empty text, not as nullopt.
    if (entry.empty())
        return std::string();
    // The search stops before the last byte, so end is the first NUL or the last byte, and that
    // last byte is dropped whatever it holds.
    const auto end = std::find(entry.begin(), entry.end() - 1, 0);
    std::optional<std::string> text = tovi::cp932ToUtf8(std::string(entry.begin(), end));
    // CR LF is removed only after conversion, on the UTF-8 text; a failed conversion returns
    // nullopt unchanged.
    if (text)
        *text = withoutCrLf(*text);
    return text;
}

} // namespace content
