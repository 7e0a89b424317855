#pragma once
// Cutting a CP932 text into message-window pages.
#include <string>

namespace content {

inline constexpr int kPageColumns = 32;
inline constexpr int kPageLines = 4;

// Reads one page of at most 4 lines of 32 columns (a double-byte character
// takes two) from a zero-terminated CP932 text and moves the cursor past it.
// Carriage returns are dropped; a line longer than 32 columns is broken with
// a line feed, except right before a line break of its own.
std::string readPage(const unsigned char*& cursor);

} // namespace content
