// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Base of the picture encoders: each writes one file at a stream's position.
namespace tovi {

class DataWriteStream;
class Image;

class ImageSaver {
public:
    explicit ImageSaver(DataWriteStream& stream) : stream_(stream) {}
    virtual ~ImageSaver() = default;
    ImageSaver(const ImageSaver&) = delete;
    ImageSaver& operator=(const ImageSaver&) = delete;

    virtual void save(const Image& image) = 0;

protected:
    // The stream, or StreamError::NotOpen when it is closed.
    DataWriteStream& stream();

private:
    DataWriteStream& stream_;
};

} // namespace tovi
