#pragma once
// Texts as the programs hold them (UTF-8, '\n' line breaks) and as archives
// store them (CP932, CR LF line breaks, one NUL at the end).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace content {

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
