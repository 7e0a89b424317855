// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/ImageLoaderJPEG.h"

// jpeglib.h needs size_t and FILE declared first.
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <exception>
#include <string>

#include <jpeglib.h>

#include "support/DataStream.h"
#include "support/Error.h"
#include "support/Image.h"

namespace tovi {
namespace {

constexpr size_t kBlockSize = 8192;
constexpr JOCTET kEndOfImage[2] = {0xFF, 0xD9};

// The decompressor with its error handler and our source manager. libjpeg
// reports fatal errors by jumping back to the guard; a stream error met while
// filling the buffer is kept and rethrown after the jump.
struct JpegDecoder {
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr errors{};
    jpeg_source_mgr source{};
    std::jmp_buf jump{};
    DataReadStream* stream = nullptr;
    std::exception_ptr failure;
    bool truncated = false;   // the data ended before the picture did
    std::string firstWarning; // libjpeg's text of its first warning
    JOCTET buffer[kBlockSize];

    explicit JpegDecoder(DataReadStream& in);
    ~JpegDecoder() { jpeg_destroy_decompress(&cinfo); }
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;

    static JpegDecoder& of(j_common_ptr c) { return *static_cast<JpegDecoder*>(c->client_data); }
    static JpegDecoder& of(j_decompress_ptr c) { return *static_cast<JpegDecoder*>(c->client_data); }
};

void onFatal(j_common_ptr c)
{
    std::longjmp(JpegDecoder::of(c).jump, 1);
}
// Called for warnings only (fatal errors jump first); the first one is kept.
void onOutput(j_common_ptr c)
{
    JpegDecoder& d = JpegDecoder::of(c);
    if (!d.firstWarning.empty())
        return;
    char text[JMSG_LENGTH_MAX];
    c->err->format_message(c, text);
    d.firstWarning = text;
}

void initSource(j_decompress_ptr) {}
void termSource(j_decompress_ptr) {}

boolean fillBuffer(j_decompress_ptr c)
{
    JpegDecoder& d = JpegDecoder::of(c);
    uint32_t got = 0;
    bool failed = false;
    try {
        got = d.stream->read(d.buffer, kBlockSize);
    } catch (...) {
        d.failure = std::current_exception();
        failed = true;
    }
    if (failed)
        c->err->error_exit(reinterpret_cast<j_common_ptr>(c));
    if (got == 0) {
        // The data has ended: finish it with an end marker.
        d.truncated = true;
        d.source.next_input_byte = kEndOfImage;
        d.source.bytes_in_buffer = sizeof kEndOfImage;
        return TRUE;
    }
    d.source.next_input_byte = d.buffer;
    d.source.bytes_in_buffer = got;
    return TRUE;
}

void skipInput(j_decompress_ptr c, long count)
{
    jpeg_source_mgr& s = JpegDecoder::of(c).source;
    while (count > static_cast<long>(s.bytes_in_buffer)) {
        count -= static_cast<long>(s.bytes_in_buffer);
        fillBuffer(c);
    }
    if (count > 0) {
        s.next_input_byte += count;
        s.bytes_in_buffer -= static_cast<size_t>(count);
    }
}

JpegDecoder::JpegDecoder(DataReadStream& in) : stream(&in)
{
    cinfo.err = jpeg_std_error(&errors);
    errors.error_exit = onFatal;
    errors.output_message = onOutput;
    cinfo.client_data = this;
    if (setjmp(jump))
        throw ImageError(ImageError::DecodeFailed);
    jpeg_create_decompress(&cinfo);
    source.init_source = initSource;
    source.fill_input_buffer = fillBuffer;
    source.skip_input_data = skipInput;
    source.resync_to_restart = jpeg_resync_to_restart;
    source.term_source = termSource;
    cinfo.src = &source;
}

[[noreturn]] void throwFailure(const JpegDecoder& d)
{
    if (d.failure)
        std::rethrow_exception(d.failure);
    throw ImageError(ImageError::DecodeFailed);
}

// Reads the header and works out the output size. Decoded rows come out blue,
// green, red where the file has colour; other spaces keep their own count of
// components and are refused.
[[gnu::noinline]] bool readHeader(JpegDecoder& d)
{
    if (setjmp(d.jump))
        return false;
    jpeg_read_header(&d.cinfo, TRUE);
    if (d.cinfo.out_color_space == JCS_RGB)
        d.cinfo.out_color_space = JCS_EXT_BGR;
    jpeg_calc_output_dimensions(&d.cinfo);
    return true;
}

[[gnu::noinline]] bool decode(JpegDecoder& d, Image& image)
{
    if (setjmp(d.jump))
        return false;
    jpeg_start_decompress(&d.cinfo);
    while (d.cinfo.output_scanline < d.cinfo.output_height) {
        JSAMPROW row = image.row(static_cast<int32_t>(d.cinfo.output_scanline));
        jpeg_read_scanlines(&d.cinfo, &row, 1);
    }
    jpeg_finish_decompress(&d.cinfo);
    return true;
}

void readCheckedHeader(JpegDecoder& d)
{
    if (!readHeader(d))
        throwFailure(d);
    if (d.cinfo.output_components != 3)
        throw ImageError(ImageError::Unsupported);
}

} // namespace

void ImageLoaderJPEG::load(Image& image)
{
    JpegDecoder d(stream());
    readCheckedHeader(d);
    // Checked and made before decoding starts, so an absurd size is refused
    // before libjpeg decodes or buffers anything for it.
    checkDeclaredSize(d.cinfo.output_width, d.cinfo.output_height);
    image.create24(static_cast<int32_t>(d.cinfo.output_width), static_cast<int32_t>(d.cinfo.output_height));
    if (!decode(d, image))
        throwFailure(d);
    // A picture decoded from data that ended early or that libjpeg had to
    // guess at loads, but is marked; a failed load keeps its error alone.
    if (d.truncated)
        noteWarning(ImageDamage::Truncated, "Premature end of JPEG file");
    if (!d.firstWarning.empty())
        noteWarning(ImageDamage::Corrupt, d.firstWarning);
}

} // namespace tovi
