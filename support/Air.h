// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reader of AiR archives: a header, a directory of 16-byte records, and entry
// data scrambled with a running key and guarded by a check byte.
#include <cstdint>
#include <memory>
#include <vector>

#include "support/AirFormat.h"

namespace tovi {

class DataReadStream;

class Air {
public:
    Air();
    // Reads the caller's stream, which must outlive the archive.
    explicit Air(DataReadStream& stream, uint32_t key = kAirKey);
    // Takes the stream.
    explicit Air(std::unique_ptr<DataReadStream> stream, uint32_t key = kAirKey);
    virtual ~Air();
    Air(const Air&) = delete;
    Air& operator=(const Air&) = delete;

    // Opens into a temporary archive and exchanges contents with it, so that a
    // failure leaves this archive as it was.
    void open(DataReadStream& stream, uint32_t key = kAirKey);
    void open(std::unique_ptr<DataReadStream> stream, uint32_t key = kAirKey);

    uint32_t count() const { return static_cast<uint32_t>(directory_.size()); }
    // Callers check index < count() themselves.
    const AirRecord& record(uint32_t index) const { return directory_[index]; }
    uint32_t subtype(uint32_t index) const;
    uint32_t size(uint32_t index) const;

    // The entry's content, exactly size(index) bytes. AirError::WrongType for a
    // non-data entry unless anyType.
    std::vector<uint8_t> read(uint32_t index, bool anyType = false) const;
    // The unscrambled stored bytes (size rounded up to a word, or the packed
    // length) without decompression.
    std::vector<uint8_t> readStored(const AirRecord& record) const;

private:
    void swap(Air& other) noexcept;
    void load(DataReadStream& stream);
    const AirRecord& checkedRecord(uint32_t index) const;

    std::vector<AirRecord> directory_;
    uint32_t key_ = kAirKey;
    DataReadStream* stream_ = nullptr;
    std::unique_ptr<DataReadStream> owned_;
};

} // namespace tovi
