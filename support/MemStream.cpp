// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/MemStream.h"

#include <algorithm>
#include <cstring>

#include "support/Error.h"

namespace tovi {

// Any origin other than begin or current is treated as the end. From the end, offset must be 0 or
// negative: with length 100, an offset of -30 gives 70.
uint32_t memorySeekTarget(uint32_t position, uint32_t length, int32_t offset, int origin)
{
    switch (origin) {
    case kSeekBegin:
        if (offset < 0 || static_cast<uint32_t>(offset) > length)
            throw StreamError(StreamError::SeekFailed);
        return static_cast<uint32_t>(offset);
    case kSeekCurrent: {
        // Unsigned arithmetic: a step below 0 wraps and fails the bound.
        const uint32_t target = position + static_cast<uint32_t>(offset);
        if (target > length)
            throw StreamError(StreamError::SeekFailed);
        return target;
    }
    default: {
        // Negated in 64 bits, so INT32_MIN does not overflow.
        const int64_t back = -static_cast<int64_t>(offset);
        if (offset > 0 || back > static_cast<int64_t>(length))
            throw StreamError(StreamError::SeekFailed);
        return length - static_cast<uint32_t>(back);
    }
    }
}

MemReadStream::MemReadStream(const void* data, uint32_t size) : data_(static_cast<const uint8_t*>(data)), size_(size) {}

// owned_ is declared before data_, so it is already moved in when data_ takes its address.
MemReadStream::MemReadStream(std::vector<uint8_t> owned)
    : owned_(std::move(owned)), data_(owned_.data()), size_(static_cast<uint32_t>(owned_.size()))
{
    // An empty vector may have no storage; the stream is still open.
    static const uint8_t kNothing = 0;
    // kNothing keeps data_ non-null, so an empty owned block still counts as open.
    if (data_ == nullptr)
        data_ = &kNothing;
}

void MemReadStream::requireOpen() const
{
    if (!isOpen())
        throw StreamError(StreamError::NotOpen);
}

void MemReadStream::close()
{
    // A null data_ is what marks the stream closed; the owned memory is released as well.
    data_ = nullptr;
    owned_.clear();
    owned_.shrink_to_fit();
}

uint32_t MemReadStream::read(void* buffer, uint32_t count)
{
    requireOpen();
    // position_ never exceeds size_, so this cannot underflow; a read at the end returns 0.
    const uint32_t n = std::min(count, size_ - position_);
    if (n > 0)
        std::memcpy(buffer, data_ + position_, n);
    position_ += n;
    return n;
}

uint32_t MemReadStream::size()
{
    requireOpen();
    return size_;
}

void MemReadStream::seek(int32_t offset, int origin)
{
    requireOpen();
    position_ = memorySeekTarget(position_, size_, offset, origin);
}

void MemReadStream::skip(uint32_t count)
{
    requireOpen();
    // Unlike read, skipping past the end throws rather than stopping short.
    if (count > size_ - position_)
        throw StreamError(StreamError::ShortInput);
    position_ += count;
}

uint32_t MemReadStream::tell()
{
    requireOpen();
    return position_;
}

// The capacity is at least 1, so doubling always grows it, even when 0 is asked for.
MemWriteStream::MemWriteStream(uint32_t initialCapacity)
    : buffer_(new uint8_t[std::max<uint32_t>(initialCapacity, 1)]), capacity_(std::max<uint32_t>(initialCapacity, 1))
{
}

void MemWriteStream::requireOpen() const
{
    if (!isOpen())
        throw StreamError(StreamError::NotOpen);
}

void MemWriteStream::close()
{
    buffer_.reset();
    capacity_ = size_ = position_ = 0;
}

void MemWriteStream::reserve(uint32_t needed)
{
    requireOpen();
    // Sized in 64 bits so the overflow test works. From 8192, a need of 20000 gives 16384 and then
    // 32768.
    uint64_t newCapacity = uint64_t{capacity_} * 2;
    while (newCapacity < needed)
        newCapacity *= 2;
    if (newCapacity > UINT32_MAX)
        throw StreamError(StreamError::NoRoom);
    std::unique_ptr<uint8_t[]> grown(new uint8_t[newCapacity]);
    // The whole old capacity is copied, including bytes beyond size_.
    std::memcpy(grown.get(), buffer_.get(), capacity_);
    buffer_ = std::move(grown);
    capacity_ = static_cast<uint32_t>(newCapacity);
}

void MemWriteStream::write(const void* buffer, uint32_t count)
{
    requireOpen();
    // Refused before position_ + count could wrap.
    if (count > UINT32_MAX - position_)
        throw StreamError(StreamError::NoRoom);
    if (capacity_ - position_ < count)
        reserve(position_ + count);
    if (count > 0)
        std::memcpy(buffer_.get() + position_, buffer, count);
    position_ += count;
    // A write after seeking back overwrites bytes without shrinking the size.
    size_ = std::max(size_, position_);
}

void MemWriteStream::flush()
{
    requireOpen();
}

void MemWriteStream::seek(int32_t offset, int origin)
{
    requireOpen();
    // Bounded by size_, not capacity, so seeks stay inside written data.
    position_ = memorySeekTarget(position_, size_, offset, origin);
}

uint32_t MemWriteStream::tell()
{
    requireOpen();
    return position_;
}

uint32_t MemWriteStream::size()
{
    requireOpen();
    return size_;
}

uint8_t* MemWriteStream::data()
{
    requireOpen();
    return buffer_.get();
}

} // namespace tovi
