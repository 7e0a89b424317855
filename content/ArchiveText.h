// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Texts as the programs hold them (UTF-8, '\n' line breaks) and as archives
// store them (CP932, CR LF line breaks, one NUL at the end).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace content {

// The longest message, in bytes before its NUL: far above what a stage's
// message window can page, and also the most a message file may hold before
// conversion. Checked from sizes, before a text is read.
constexpr uint64_t kLongestMessage = 64 * 1024;

// The name of a stage's message in messages: "ステージ2のクリア時のメッセージ".
// message is 0, 1, 2 for the start, clear and picture message.
std::string stageMessageName(size_t stageIndex, int message);

// Refuses a text of size bytes beyond limit with an Error that names the
// field, the size and the limit.
void requireTextSize(const std::string& fieldName, uint64_t size, uint64_t limit = kLongestMessage);

// The CP932 bytes of text; a character CP932 cannot hold is refused with an
// Error naming the field and the character's line and column.
std::string toCp932(const std::string& text, const std::string& fieldName);

// A character's place in a text, line and column counted from 1.
struct TextPosition {
    int line;
    int column;
};
// Where text first stops being UTF-8; nothing when all of it is.
std::optional<TextPosition> firstNonUtf8(const std::string& text);

// A stored text entry: CP932 with CR LF line breaks and its NUL.
std::vector<uint8_t> encodeText(const std::string& text, const std::string& fieldName);

// A text entry's content as the program holds it: the bytes before the first
// NUL (the last byte counts as one), CR LF turned into '\n'. nullopt when the
// bytes are not CP932 text.
std::optional<std::string> decodeText(const std::vector<uint8_t>& entry);

} // namespace content
