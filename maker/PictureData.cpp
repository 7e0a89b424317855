#include "maker/PictureData.h"

#include <algorithm>
#include <initializer_list>

#include "maker/PictureLoadError.h"
#include "support/FileStream.h"
#include "support/Image.h"
#include "support/ImageLoaderBMP.h"
#include "support/ImageLoaderJPEG.h"
#include "support/ImageLoaderPNG.h"
#include "support/ImageSaverPNG.h"
#include "support/ImageType.h"
#include "support/MemStream.h"

namespace maker {
namespace {

std::vector<uint8_t> readWholeFile(const std::string& path)
{
    tovi::FileReadStream in(path);
    std::vector<uint8_t> bytes(in.size());
    tovi::readExact(in, bytes.data(), static_cast<uint32_t>(bytes.size()));
    return bytes;
}

std::vector<uint8_t> encodePng(const tovi::Image& image)
{
    tovi::MemWriteStream out(8192);
    tovi::ImageSaverPNG(out).save(image);
    return std::vector<uint8_t>(out.data(), out.data() + out.size());
}

void checkSize(const tovi::Image& image, const std::string& path)
{
    if (image.width() != PictureData::kWidth || image.height() != PictureData::kHeight)
        throw tovi::Error("画像の大きさが640x480ではありません。\n\n" + path);
    if (image.bitsPerPixel() != 24)
        throw tovi::Error("画像が24bitカラー画像ではありません。\n\n" + path);
}

// A reopened package keeps each picture's recorded name, so a picture made
// from x.bmp comes back as PNG data named x.bmp. The file's own signature
// therefore decides among the three formats; the extension only admits it.
tovi::ImageType typeOfContent(const std::vector<uint8_t>& bytes, tovi::ImageType byExtension)
{
    const auto startsWith = [&](std::initializer_list<uint8_t> signature) {
        return bytes.size() >= signature.size() && std::equal(signature.begin(), signature.end(), bytes.begin());
    };
    if (startsWith({'B', 'M'}))
        return tovi::kBmpImage;
    if (startsWith({0x89, 'P', 'N', 'G'}))
        return tovi::kPngImage;
    if (startsWith({0xFF, 0xD8}))
        return tovi::kJpegImage;
    return byExtension;
}

void decode(tovi::ImageType type, tovi::DataReadStream& in, tovi::Image& image)
{
    switch (type) {
    case tovi::kBmpImage:
        tovi::ImageLoaderBMP(in).load(image);
        break;
    case tovi::kPngImage:
        tovi::ImageLoaderPNG(in).load(image);
        break;
    default:
        tovi::ImageLoaderJPEG(in).load(image);
        break;
    }
}

} // namespace

PictureData PictureData::fromFile(const std::string& path)
{
    const tovi::ImageType byExtension = tovi::imageTypeOf(path);
    if (byExtension != tovi::kBmpImage && byExtension != tovi::kPngImage && byExtension != tovi::kJpegImage)
        throw tovi::Error("不明なフォーマットのデータです。\n" + path);

    PictureData picture;
    tovi::Image image;
    tovi::ImageType type = byExtension;
    try {
        picture.bytes = readWholeFile(path);
        if (picture.bytes.empty())
            throw tovi::ImageError(tovi::ImageError::BadData);
        type = typeOfContent(picture.bytes, byExtension);
        tovi::MemReadStream in(picture.bytes.data(), static_cast<uint32_t>(picture.bytes.size()));
        // Every picture is decoded whole, even those stored byte for byte: a
        // file whose pixels are damaged must be refused here, not in the game.
        decode(type, in, image);
        picture.subtype = type == tovi::kJpegImage ? 1 : 0;
    } catch (const tovi::Error& e) {
        throw PictureLoadError(path, e.message());
    }
    checkSize(image, path);
    if (type == tovi::kBmpImage)
        picture.bytes = encodePng(image);
    return picture;
}

} // namespace maker
