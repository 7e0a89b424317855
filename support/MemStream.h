// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Streams over memory blocks.
#include <cstdint>
#include <memory>
#include <vector>

#include "support/DataStream.h"

namespace tovi {

class MemReadStream : public DataReadStream {
public:
    // Reads the caller's block, which must outlive the stream.
    MemReadStream(const void* data, uint32_t size);
    // Takes the block; it lives as long as the stream.
    explicit MemReadStream(std::vector<uint8_t> owned);

    uint32_t read(void* buffer, uint32_t count) override;
    uint32_t size() override;
    void seek(int32_t offset, int origin) override;
    void skip(uint32_t count) override;
    uint32_t tell() override;
    bool isOpen() const override { return data_ != nullptr; }
    void close();

private:
    void requireOpen() const;

    std::vector<uint8_t> owned_;
    const uint8_t* data_;
    uint32_t size_;
    uint32_t position_ = 0;
};

class MemWriteStream : public DataWriteStream {
public:
    // initialCapacity must be at least 1: growth doubles it.
    explicit MemWriteStream(uint32_t initialCapacity = 8192);

    void write(const void* buffer, uint32_t count) override;
    void flush() override;
    void seek(int32_t offset, int origin) override;
    uint32_t tell() override;
    uint32_t size() override;
    bool isOpen() const override { return buffer_ != nullptr; }
    void close();

    // Grows the buffer so that at least needed bytes fit.
    virtual void reserve(uint32_t needed);
    // The first size() bytes are the data; a growing write moves them.
    uint8_t* data();
    uint32_t capacity() const { return capacity_; }

private:
    void requireOpen() const;

    std::unique_ptr<uint8_t[]> buffer_;
    uint32_t capacity_;
    uint32_t size_ = 0;
    uint32_t position_ = 0;
};

// Shared by both memory streams: the new position for a seek within 0 … length,
// or StreamError::SeekFailed.
uint32_t memorySeekTarget(uint32_t position, uint32_t length, int32_t offset, int origin);

} // namespace tovi
