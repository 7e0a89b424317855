// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/DataStream.h"

#include "support/Error.h"

namespace tovi {

// Skipping goes through the virtual read, so it also works on streams that cannot seek. Bytes
// before the missing one are still consumed.
void DataReadStream::skip(uint32_t count)
{
    uint8_t scratch;
    for (uint32_t i = 0; i < count; ++i) {
        if (read(&scratch, 1) != 1)
            throw StreamError(StreamError::ShortInput);
    }
}

void readExact(DataReadStream& stream, void* buffer, uint32_t count)
{
    if (stream.read(buffer, count) != count)
        throw StreamError(StreamError::ShortInput);
}

// ShortInput from read is treated as the end of the data, and any other StreamError propagates.
// For example, with a max of 4 and input "ab\0", the function returns 2 and the NUL is consumed.
// The buffer must hold max bytes.
uint32_t readString(DataReadStream& stream, char* buffer, uint32_t max)
{
    for (uint32_t i = 0; i < max; ++i) {
        uint32_t got;
        try {
            got = stream.read(&buffer[i], 1);
        } catch (const StreamError& e) {
            if (e.code() != StreamError::ShortInput)
                throw;
            got = 0;
        }
        if (got == 0) {
            buffer[i] = '\0';
            return i;
        }
        if (buffer[i] == '\0')
            return i;
    }
    return max;
}

} // namespace tovi
