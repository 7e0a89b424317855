// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Cutting a CP932 text into message-window pages.
#include <string>
#include <vector>

namespace content {

inline constexpr int kPageColumns = 32;
inline constexpr int kPageLines = 4;

// Reads one page of at most 4 lines of 32 columns (a double-byte character
// takes two) from a zero-terminated CP932 text and moves the cursor past it.
// Carriage returns are dropped; a line longer than 32 columns is broken with
// a line feed, except right before a line break of its own.
std::string readPage(const unsigned char*& cursor);

// Every page of a zero-terminated CP932 text, in the order the message window
// shows them: at least one, even for an empty text.
std::vector<std::string> readPages(const unsigned char* text);

} // namespace content
