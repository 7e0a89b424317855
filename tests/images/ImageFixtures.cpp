// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/images/ImageFixtures.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

namespace fixtures {
namespace {

// Appends v as two bytes, low byte first; the casts drop any bits above 16, so put16(b, 0x12345)
// appends 0x45 then 0x23.
void put16(Bytes& b, uint32_t v)
{
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
// Little-endian 32-bit write made of two put16 calls, low half first, as the BMP and GIF headers
// below need; put32(b, 0x11223344) appends 44 33 22 11.
void put32(Bytes& b, uint32_t v)
{
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// Error callback given to libpng: it turns a libpng error into a std::runtime_error carrying
// libpng's message, which reaches makePng's caller.
void pngFail(png_structp, png_const_charp message)
{
    throw std::runtime_error(message);
}
// Write callback: libpng passes each block of encoded output here, and the io pointer set by
// png_set_write_fn is the Bytes that makePng returns, so blocks are appended in the order they are
// written.
void pngAppend(png_structp png, png_bytep data, size_t length)
{
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

} // namespace

// Each channel is a byte-wrapped function of x, y and seed: blue follows x, green follows 2y plus
// a texture term from 0 to 16, and red follows (x + y) / 3. For x 1, y 2, seed 0: t = 33 % 17 =
// 16, so blue 1, green 20, red 1.
Bgr patternPixel(int x, int y, int seed)
{
    // Smooth gradients with a little texture: compresses like a drawing.
    const int t = ((x * 7 + y * 13 + seed * 31) % 17);
    return {static_cast<uint8_t>((x + seed * 5) & 0xFF), static_cast<uint8_t>((y * 2 + t) & 0xFF),
            static_cast<uint8_t>(((x + y) / 3 + seed * 11) & 0xFF)};
}

// Stores each pattern pixel as blue, green, red at byte 3 * x of its row, which is the order
// pixelAt reads back in the tests.
tovi::Image patternImage(int width, int height, int seed)
{
    tovi::Image image;
    image.create24(width, height);
    for (int y = 0; y < height; ++y) {
        uint8_t* row = image.row(y);
        for (int x = 0; x < width; ++x) {
            const Bgr p = patternPixel(x, y, seed);
            row[3 * x] = p.b;
            row[3 * x + 1] = p.g;
            row[3 * x + 2] = p.r;
        }
    }
    return image;
}

Bytes makeBmp(int width, int height, const BmpLayout& layout, int seed)
{
    // Rows are rounded up to a multiple of four bytes: 24 bits at width 13 is 39 bytes, padded to
    // 40; 8 bits at width 5 is 5 bytes, padded to 8.
    const uint32_t stride = (static_cast<uint32_t>(layout.bitsPerPixel / 8 * width) + 3) & ~3u;
    // Only 8-bit files get a palette: 256 entries of four bytes each.
    const uint32_t paletteBytes = layout.bitsPerPixel == 8 ? 1024 : 0;
    // Pixels start after the 14-byte file header, the info header, the palette and the gap; the
    // default layout gives 14 + 40 = 54.
    const uint32_t offset = 14 + layout.infoSize + paletteBytes + layout.gap;
    Bytes b;
    b.push_back('B');
    b.push_back('M');
    // The file size field is the pixel offset plus every padded row.
    put32(b, offset + stride * height);
    put32(b, 0);
    put32(b, offset);
    put32(b, layout.infoSize);
    put32(b, static_cast<uint32_t>(width));
    // A negative height marks a top-down file, whose first stored row is the top row of the
    // picture.
    put32(b, static_cast<uint32_t>(layout.topDown ? -height : height));
    put16(b, 1);
    put16(b, static_cast<uint32_t>(layout.bitsPerPixel));
    put32(b, layout.compression);
    put32(b, stride * height);
    put32(b, 2835);
    put32(b, 2835);
    put32(b, 0);
    put32(b, 0);
    // Pads the info header out to infoSize with zeros, so in a 108- or 124-byte header every byte
    // past the first 40 reads as zero.
    b.resize(14 + layout.infoSize, 0);
    // Grey palette: entry i is blue, green and red all equal to i, plus a reserved 0, so each
    // index shows its own shade.
    for (uint32_t i = 0; i < paletteBytes / 4; ++i) {
        const uint8_t v = static_cast<uint8_t>(i);
        b.insert(b.end(), {v, v, v, 0});
    }
    b.resize(offset, 0xEE); // a gap of junk that must not be read as pixels
    for (int r = 0; r < height; ++r) {
        // A bottom-up file stores the last picture row first, so file row r holds picture row
        // height - 1 - r.
        const int y = layout.topDown ? r : height - 1 - r;
        Bytes row(stride, 0xAB); // padding bytes travel with the row
        for (int x = 0; x < width; ++x) {
            if (layout.bitsPerPixel == 8) {
                // 8-bit pixels hold the palette index x + y, truncated to a byte, instead of the
                // pattern.
                row[x] = static_cast<uint8_t>(x + y);
                continue;
            }
            const Bgr p = patternPixel(x, y, seed);
            // The offset steps by the pixel's full byte size, so in a 32-bit layout the fourth
            // byte of each pixel keeps the row's 0xAB fill.
            const size_t at = static_cast<size_t>(x) * (layout.bitsPerPixel / 8);
            row[at] = p.b;
            row[at + 1] = p.g;
            row[at + 2] = p.r;
        }
        b.insert(b.end(), row.begin(), row.end());
    }
    return b;
}

Bytes makePng(int width, int height, const PngLayout& layout, int seed)
{
    Bytes out;
    // Output goes through pngAppend into out, and errors go through pngFail. The layout's colour
    // type and depth go into IHDR as given, so the header declares exactly what the test asked
    // for.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngFail, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, pngAppend, nullptr);
    png_set_IHDR(png, info, width, height, layout.bitDepth, layout.colorType,
                 layout.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    // Entry i is red i * 15, green 255 - i * 7, blue i; entry 3 is thus 45, 234, 3, which the PNG
    // palette test expects back as blue, green, red.
    if (layout.colorType == PNG_COLOR_TYPE_PALETTE) {
        for (int i = 0; i < layout.paletteSize; ++i)
            palette.push_back(
                {static_cast<uint8_t>(i * 15), static_cast<uint8_t>(255 - i * 7), static_cast<uint8_t>(i)});
        png_set_PLTE(png, info, palette.data(), layout.paletteSize);
    }
    png_write_info(png, info);
    // Set after the header is written. With packing on, each sample below 8 bits takes a whole
    // byte in the rows given here, and libpng packs them.
    if (layout.bitDepth < 8)
        png_set_packing(png);
    // The channel count follows the colour type: 1 for grey and palette, 2 for grey with alpha, 3
    // for RGB, 4 for RGBA.
    const int channels = png_get_channels(png, info);
    const int sampleBytes = layout.bitDepth == 16 ? 2 : 1;
    // One buffer per row, sized for channels times sample bytes per pixel. At depth 16 each
    // sample's byte is written into both of its bytes.
    std::vector<Bytes> rows(height, Bytes(static_cast<size_t>(width) * channels * sampleBytes));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Bgr p = patternPixel(x, y, seed);
            // Samples in PNG order: red, green, blue, then an alpha of 255 for a fourth channel.
            const uint8_t samples[4] = {p.r, p.g, p.b, 0xFF};
            for (int c = 0; c < channels; ++c) {
                uint8_t v = samples[c];
                // For one- and two-channel types the first channel is replaced: with a palette it
                // is the index (x + y) % paletteSize, which is 9 at x 5, y 4 with 16 entries; for
                // grey it is green. The second channel of grey with alpha takes samples[1], which
                // is also green.
                if (channels <= 2 && c == 0)
                    v = layout.colorType == PNG_COLOR_TYPE_PALETTE ? static_cast<uint8_t>((x + y) % layout.paletteSize)
                                                                   : p.g;
                for (int s = 0; s < sampleBytes; ++s)
                    rows[y][(static_cast<size_t>(x) * channels + c) * sampleBytes + s] = v;
            }
        }
    }
    // libpng takes an array of row pointers. The rows vector owns the bytes, and png_write_image
    // does any Adam7 interlacing itself from the full image.
    std::vector<png_bytep> pointers;
    for (Bytes& row : rows)
        pointers.push_back(row.data());
    png_write_image(png, pointers.data());
    // Once the end is written, out holds the complete file, and both libpng structs are freed
    // before it is returned.
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

Bytes makeJpeg(int width, int height, const JpegLayout& layout, int seed)
{
    // jpeg_mem_dest makes libjpeg allocate the output buffer; buffer and size are filled in when
    // compression finishes.
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = width;
    cinfo.image_height = height;
    cinfo.input_components = layout.components;
    // The colour space follows the component count: 1 is grey, 4 is CMYK, anything else is RGB. It
    // is set before jpeg_set_defaults because that call reads in_color_space.
    cinfo.in_color_space = layout.components == 1 ? JCS_GRAYSCALE : layout.components == 4 ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, layout.quality, TRUE);
    // Progression is chosen after the defaults and before compression starts, so the file is
    // written as several progressive scans.
    if (layout.progressive)
        jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    Bytes row(static_cast<size_t>(width) * layout.components);
    // Rows are written one at a time; next_scanline advances with each written row and serves as
    // y.
    while (cinfo.next_scanline < cinfo.image_height) {
        const int y = static_cast<int>(cinfo.next_scanline);
        for (int x = 0; x < width; ++x) {
            const Bgr p = patternPixel(x, y, seed);
            if (layout.components == 1) {
                // Grey files take the green value of the pattern.
                row[x] = p.g;
                continue;
            }
            // CMYK pixels are red, green, blue and 0; RGB copies only the first three samples.
            const uint8_t samples[4] = {p.r, p.g, p.b, 0};
            std::copy(samples, samples + layout.components,
                      row.begin() + static_cast<ptrdiff_t>(x) * layout.components);
        }
        JSAMPROW pointer = row.data();
        jpeg_write_scanlines(&cinfo, &pointer, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // libjpeg allocated the buffer, so its bytes are copied into the result and the buffer is
    // released with free.
    Bytes out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

Bytes makeGif(int width, int height)
{
    Bytes b = {'G', 'I', 'F', '8', '9', 'a'};
    // The logical screen width and height follow the signature, little-endian; they are the sizes
    // that probeImage is expected to report.
    put16(b, static_cast<uint32_t>(width));
    put16(b, static_cast<uint32_t>(height));
    // A two-colour table, then one 1 x 1 image in the corner: a complete file
    // of the declared screen size.
    b.insert(b.end(), {0x80, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0});
    b.insert(b.end(), {0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0});
    b.insert(b.end(), {0x02, 0x02, 0x44, 0x01, 0x00, 0x3B});
    return b;
}

Bytes withJpegSize(Bytes jpeg, int width, int height)
{
    // Looks for the first FF C0 frame marker after the two-byte start marker; i + 9 < size keeps
    // the rewritten bytes in range. The frame's height is big-endian at i + 5 and its width at i +
    // 7. Only the FF C0 marker is searched for.
    for (size_t i = 2; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            jpeg[i + 5] = static_cast<uint8_t>(height >> 8);
            jpeg[i + 6] = static_cast<uint8_t>(height);
            jpeg[i + 7] = static_cast<uint8_t>(width >> 8);
            jpeg[i + 8] = static_cast<uint8_t>(width);
            break;
        }
    }
    return jpeg;
}

Bytes withMetadata(const Bytes& png, size_t bytes)
{
    constexpr size_t kAfterHeader = 8 + 25; // signature and IHDR chunk
    // The chunk starts with its type, tEXt, then the keyword Comment and its zero separator,
    // followed by the requested number of 'x' text bytes.
    Bytes chunk = {'t', 'E', 'X', 't', 'C', 'o', 'm', 'm', 'e', 'n', 't', 0};
    chunk.resize(chunk.size() + bytes, 'x');
    Bytes out(png.begin(), png.begin() + kAfterHeader);
    // The length counts only the data, not the four type bytes, while the CRC below covers type
    // and data. With bytes 10 the chunk is 22 bytes long, so the length is 18.
    const uint32_t length = static_cast<uint32_t>(chunk.size() - 4);
    // Big-endian, like every PNG integer.
    out.insert(out.end(), {static_cast<uint8_t>(length >> 24), static_cast<uint8_t>(length >> 16),
                           static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length)});
    out.insert(out.end(), chunk.begin(), chunk.end());
    const uLong crc = crc32(0, chunk.data(), static_cast<uInt>(chunk.size()));
    out.insert(out.end(), {static_cast<uint8_t>(crc >> 24), static_cast<uint8_t>(crc >> 16),
                           static_cast<uint8_t>(crc >> 8), static_cast<uint8_t>(crc)});
    // The rest of the file follows unchanged, so the text chunk sits between IHDR and the chunks
    // that came after it.
    out.insert(out.end(), png.begin() + kAfterHeader, png.end());
    return out;
}

Bytes withFlippedPixelByte(Bytes png)
{
    constexpr uint8_t kIdat[] = {'I', 'D', 'A', 'T'};
    // Finds the first IDAT type; the four bytes before it are the chunk's big-endian data length,
    // and the data starts four bytes after it.
    const auto chunk = std::search(png.begin(), png.end(), std::begin(kIdat), std::end(kIdat));
    if (chunk == png.end())
        throw std::runtime_error("no pixel data");
    const size_t length = (size_t{chunk[-4]} << 24) | (size_t{chunk[-3]} << 16) | (size_t{chunk[-2]} << 8) | chunk[-1];
    // Flips bit 4 of the byte halfway into the chunk's data.
    chunk[4 + length / 2] ^= 0x10;
    return png;
}

Bytes readFile(const std::string& path)
{
    // Reads the whole file in binary mode. A path that cannot be opened throws, and an empty file
    // gives empty Bytes.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const std::string& path, const Bytes& bytes)
{
    // Truncates any existing file. A failure to open or to write leaves the stream failed, and
    // that is checked once after the write.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

std::string identify(const std::string& path, const std::string& format)
{
    std::string text;
    // Runs identify through the shell with the format and path each placed in single quotes and
    // its error output discarded. A failed popen or a nonzero exit status gives an empty string.
    FILE* pipe = ::popen(("identify -format '" + format + "' '" + path + "' 2>/dev/null").c_str(), "r");
    if (pipe == nullptr)
        return text;
    char buffer[256];
    // Collects the output up to 255 bytes at a time, newlines included, until the end of the
    // stream.
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
        text += buffer;
    return ::pclose(pipe) == 0 ? text : std::string();
}

} // namespace fixtures
