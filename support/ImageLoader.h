#pragma once
// Base of the picture decoders: each reads one file from a stream positioned at
// its first byte.
#include <cstdint>

namespace tovi {

class DataReadStream;
class Image;

class ImageLoader {
public:
    explicit ImageLoader(DataReadStream& stream) : stream_(stream) {}
    virtual ~ImageLoader() = default;
    ImageLoader(const ImageLoader&) = delete;
    ImageLoader& operator=(const ImageLoader&) = delete;

    // Replaces image by the picture.
    virtual void load(Image& image) = 0;

protected:
    // The stream, or StreamError::NotOpen when it is closed.
    DataReadStream& stream();

private:
    DataReadStream& stream_;
};

} // namespace tovi
