// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Abstract byte streams. Every failure is thrown as a StreamError; no operation
// returns an error code. Positions and sizes are 32-bit.
#include <cstdint>

namespace tovi {

// Origins of seek, numbered as the system's file API numbers them. Any value
// other than 0 and 1 counts as "from the end".
enum SeekOrigin : int { kSeekBegin = 0, kSeekCurrent = 1, kSeekEnd = 2 };

class DataReadStream {
public:
    virtual ~DataReadStream() = default;
    // Reads up to count bytes; returns fewer only at the end of the data.
    virtual uint32_t read(void* buffer, uint32_t count) = 0;
    virtual uint32_t size() = 0;
    virtual void seek(int32_t offset, int origin) = 0;
    // Default: one byte at a time, StreamError::ShortInput as soon as a byte is missing.
    virtual void skip(uint32_t count);
    virtual uint32_t tell() = 0;
    virtual bool isOpen() const = 0;
};

class DataWriteStream {
public:
    virtual ~DataWriteStream() = default;
    // Writes all count bytes or throws.
    virtual void write(const void* buffer, uint32_t count) = 0;
    virtual void flush() = 0;
    virtual void seek(int32_t offset, int origin) = 0;
    virtual uint32_t tell() = 0;
    virtual uint32_t size() = 0;
    virtual bool isOpen() const = 0;
};

// Reads exactly count bytes or throws StreamError::ShortInput.
void readExact(DataReadStream& stream, void* buffer, uint32_t count);

// Reads a NUL-terminated string of at most max bytes into buffer and returns the
// number of characters before the terminator. The end of the data ends the
// string (a NUL is stored); at max bytes no terminator is stored.
uint32_t readString(DataReadStream& stream, char* buffer, uint32_t max);

} // namespace tovi
