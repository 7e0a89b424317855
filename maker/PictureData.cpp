// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker/PictureData.h"

#include <memory>
#include <optional>

#include "maker/PictureLoadError.h"
#include "maker/PictureRefused.h"
#include "support/FileStream.h"
#include "support/Image.h"
#include "support/ImageFormat.h"
#include "support/ImageLoaderBMP.h"
#include "support/ImageLoaderJPEG.h"
#include "support/ImageLoaderPNG.h"
#include "support/ImageSaverPNG.h"
#include "support/MemStream.h"
#include "support/StoredPicture.h"

namespace maker {
namespace {

using tovi::ImageColor;
using tovi::ImageFormat;

// 1234567 as "1,234,567".
std::string grouped(uint64_t n)
{
    // Commas go in from the right every three digits: for 1234567 the loop inserts at 4, then at
    // 1, and stops at -2; below 1000 the start is not positive and nothing is inserted.
    std::string digits = std::to_string(n);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<size_t>(at), ",");
    return digits;
}

constexpr const char* kUnknownFormat = "不明なフォーマットのデータです。";

PictureProblem tooLarge(uint32_t size)
{
    // The size sentence stands alone with no detail, and kMaxFileSize (8 << 20) reads 8,388,608
    // here.
    return {grouped(size) + " バイトのファイルです。8 MiB (" + grouped(PictureData::kMaxFileSize) +
                " バイト) までの画像を指定してください。",
            "\n\n", ""};
}

const char* formatName(ImageFormat format)
{
    switch (format) {
    case ImageFormat::Bmp:
        return "BMP";
    case ImageFormat::Png:
        return "PNG";
    case ImageFormat::Jpeg:
        return "JPEG";
    case ImageFormat::Gif:
        return "GIF";
    case ImageFormat::Tiff:
        return "TIFF";
    case ImageFormat::WebP:
        return "WebP";
    case ImageFormat::Unknown:
        break;
    }
    return "";
}

bool isStorable(ImageFormat format)
{
    return format == ImageFormat::Bmp || format == ImageFormat::Png || format == ImageFormat::Jpeg;
}

// The depth and colour of a picture in words: "透明度付き(32ビット)".
std::string depthName(const tovi::ImageHeader& h)
{
    const std::string bits = "(" + std::to_string(h.bitsPerPixel) + "ビット)";
    switch (h.color) {
    case ImageColor::Rgba:
        return "透明度付き" + bits;
    case ImageColor::Grey:
        return "グレースケール" + bits;
    case ImageColor::GreyAlpha:
        return "透明度付きグレースケール" + bits;
    case ImageColor::Palette:
        return "パレット" + bits;
    case ImageColor::Cmyk:
        return "CMYK" + bits;
    case ImageColor::Rgb:
    case ImageColor::Unknown:
        break;
    }
    // 24-bit Rgb, and Unknown colour, give just the bit count with its unit and no colour word.
    return std::to_string(h.bitsPerPixel) + "ビット";
}

// The file's bytes, or nothing when it holds more than a picture may; size
// is the file's length either way.
std::optional<std::vector<uint8_t>> readSmallFile(const std::string& path, uint32_t& size)
{
    tovi::FileReadStream in(path);
    // size is set before the limit check, so a refusal can report the file's actual length; a file
    // above kMaxFileSize is never read or allocated for.
    size = in.size();
    if (size > PictureData::kMaxFileSize)
        return std::nullopt;
    std::vector<uint8_t> bytes(size);
    tovi::readExact(in, bytes.data(), size);
    return bytes;
}

std::vector<uint8_t> encodePng(const tovi::Image& image)
{
    tovi::MemWriteStream out(8192);
    tovi::ImageSaverPNG(out).save(image);
    return std::vector<uint8_t>(out.data(), out.data() + out.size());
}

// What a decoder's warning means for the author, or nothing without one.
std::optional<std::string> damageSentence(const tovi::ImageWarning& warning)
{
    // Each sentence carries the decoder's own text in parentheses; ImageDamage::None yields
    // nothing.
    const auto sentence = [&](const char* text) { return std::string(text) + " (" + warning.text + ")"; };
    switch (warning.damage) {
    case tovi::ImageDamage::Truncated:
        return sentence("画像ファイルが途中で切れています。");
    case tovi::ImageDamage::BadChecksum:
        return sentence("画像ファイルのチェックサム (CRC) が一致しません。");
    case tovi::ImageDamage::Corrupt:
        return sentence("画像のデータが壊れています。");
    case tovi::ImageDamage::None:
        break;
    }
    return std::nullopt;
}

// Decodes the whole picture. A warning refuses it as an error does, with
// the damage in words when the decoder noticed any: pixels a decoder had to
// guess are not the author's picture.
void decode(ImageFormat format, const std::vector<uint8_t>& bytes, tovi::Image& image, const std::string& path,
            const std::string& field)
{
    if (bytes.empty())
        throw PictureLoadError(path, tovi::ImageError(tovi::ImageError::BadData).message(), field);
    tovi::MemReadStream in(bytes.data(), static_cast<uint32_t>(bytes.size()));
    std::unique_ptr<tovi::ImageLoader> loader;
    // Anything neither BMP nor PNG goes to the JPEG decoder; by the time fromFile calls this,
    // loaderFor gives only one of these three formats.
    if (format == ImageFormat::Bmp)
        loader = std::make_unique<tovi::ImageLoaderBMP>(in);
    else if (format == ImageFormat::Png)
        loader = std::make_unique<tovi::ImageLoaderPNG>(in);
    else
        loader = std::make_unique<tovi::ImageLoaderJPEG>(in);
    loader->limitSize(PictureData::kWidth, PictureData::kHeight);
    try {
        loader->load(image);
    } catch (const tovi::Error& e) {
        // A failed load reports the decoder's damage sentence when it recorded one, else the
        // exception's message.
        throw PictureLoadError(path, damageSentence(loader->warning()).value_or(e.message()), field);
    }
    if (const std::optional<std::string> damage = damageSentence(loader->warning()))
        throw PictureLoadError(path, *damage, field);
}

ImageFormat loaderFor(ImageFormat format, ImageFormat byExtension)
{
    // The content's format wins when it is one of the three; otherwise the extension chooses, as
    // for a header probe that found Unknown.
    return isStorable(format) ? format : byExtension;
}

tovi::ImageHeader headerOf(const tovi::Image& image, ImageFormat format)
{
    // Only 24 bits counts as Rgb; any other depth is labelled Palette, so problemOf refuses it for
    // its depth, and complete is set because the pixels were decoded.
    const ImageColor color = image.bitsPerPixel() == 24 ? ImageColor::Rgb : ImageColor::Palette;
    return {format, image.width(), image.height(), image.bitsPerPixel(), color, true};
}

} // namespace

PictureProblem PictureData::problemOf(const tovi::ImageHeader& h)
{
    // A recognised foreign format such as GIF is refused before anything else; Unknown passes here
    // and is judged by its extension in fromFile.
    if (!isStorable(h.format) && h.format != ImageFormat::Unknown)
        return {kUnknownFormat, "\n",
                std::string(formatName(h.format)) + " 形式の画像です。BMP、PNG、JPEG のどれかにしてください。"};
    // An incomplete header cannot be judged yet, so nothing is found and decoding decides.
    if (!h.complete)
        return {};
    if (h.width != kWidth || h.height != kHeight)
        return {"画像の大きさが640x480ではありません。", "\n\n",
                std::to_string(h.width) + " × " + std::to_string(h.height) + " の画像です。" + std::to_string(kWidth) +
                    " × " + std::to_string(kHeight) + " の画像を指定してください。"};
    // Colour and depth must both match: a 24-bit header with a colour other than Rgb is refused
    // too.
    if (h.color != ImageColor::Rgb || h.bitsPerPixel != kBitsPerPixel)
        return {"画像が24bitカラー画像ではありません。", "\n\n",
                depthName(h) + "の画像です。24ビットで保存してください。"};
    return {};
}

std::string PictureData::describe(const tovi::ImageHeader& h)
{
    return std::to_string(h.width) + " × " + std::to_string(h.height) + "、" + depthName(h) + "の " +
           formatName(h.format) + " 画像です。";
}

PictureVerdict PictureData::judge(const std::string& path)
{
    // The sentence without the path that follows it in a message.
    const auto firstLine = [](const std::string& text) { return text.substr(0, text.find('\n')); };
    try {
        PictureData picture = fromFile(path);
        std::string text = describe(picture.header);
        return {std::move(picture), std::move(text)};
    } catch (const PictureRefused& e) {
        // Refusals are fittable; the text is the found-and-needed detail, and without one (as for
        // a file too large) the message's first line.
        return {std::nullopt, e.detail().empty() ? firstLine(e.message()) : e.detail(), true};
    } catch (const PictureLoadError& e) {
        // Load failures and other errors are not fittable, and only the first line of the cause or
        // message is kept.
        return {std::nullopt, firstLine(e.cause())};
    } catch (const tovi::Error& e) {
        return {std::nullopt, firstLine(e.message())};
    }
}

void PictureData::checkStored(const std::vector<uint8_t>& bytes, const std::string& field)
{
    // With no path to show, the error gets an empty one; the damage sentence wins over the
    // checker's error text.
    const tovi::StoredPictureCheck check = tovi::checkStoredPicture(bytes);
    if (!check.clean())
        throw PictureLoadError({}, damageSentence(check.warning).value_or(check.error), field);
}

PictureData PictureData::fromFile(const std::string& path, const std::string& field)
{
    // The maker's sentence and the path, then what was found and is needed.
    const auto fail = [&](const PictureProblem& problem) {
        // The message is the field-led sentence, the separator, the path and, when there is one, a
        // blank line and the detail; the detail is also passed on its own for judge.
        const std::string detail = problem.detail.empty() ? "" : "\n\n" + problem.detail;
        throw PictureRefused(withField(field, problem.message) + problem.beforePath + path + detail, problem.detail);
    };
    const ImageFormat byExtension = tovi::imageFormatByExtension(path);
    PictureData picture;
    uint32_t size = 0;
    std::optional<std::vector<uint8_t>> bytes;
    try {
        // Read failures become PictureLoadError, so judge reports them as unfittable with the
        // reader's cause.
        bytes = readSmallFile(path, size);
    } catch (const tovi::Error& e) {
        throw PictureLoadError(path, e.message(), field);
    }
    if (!bytes)
        fail(tooLarge(size));
    picture.bytes = *std::move(bytes);
    picture.header = tovi::probeImage(picture.bytes.data(), picture.bytes.size());
    // A picture of another format is named as such whatever the file is
    // called; otherwise only the three extensions are admitted, and the
    // content, not the name, picks the decoder (a reopened package keeps a
    // picture made from x.bmp as PNG data named x.bmp).
    const PictureProblem problem = problemOf(picture.header);
    // Order matters: a GIF named a.png is refused as GIF first; only then must the name carry a
    // storable extension, else a plain Error; only then are size and depth judged.
    if (!isStorable(picture.header.format) && problem.found())
        fail(problem);
    if (!isStorable(byExtension))
        throw tovi::Error(withField(field, std::string(kUnknownFormat) + "\n") + path);
    if (problem.found())
        fail(problem);

    const ImageFormat format = loaderFor(picture.header.format, byExtension);
    tovi::Image image;
    decode(format, picture.bytes, image, path, field);
    // The decoder has the last word on what the pixels are.
    picture.header = headerOf(image, picture.header.format);
    // Judged again on the decoded header, which catches a depth the file's header misstated or
    // left out.
    const PictureProblem decoded = problemOf(picture.header);
    if (decoded.found())
        fail(decoded);
    // subtype follows the decoder, not the extension: JPEG data gets 1; PNG data, including BMP
    // re-encoded below, gets 0, and PNG and JPEG bytes stay as read.
    picture.subtype = format == ImageFormat::Jpeg ? 1 : 0;
    if (format == ImageFormat::Bmp)
        picture.bytes = encodePng(image);
    return picture;
}

} // namespace maker
