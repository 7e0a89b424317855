// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/PngCodec.h"

#include "support/DataStream.h"
#include "support/Error.h"

namespace tovi {
namespace {

// The error pointer is the PngIo given when the struct was created.
PngIo& ioOf(png_structp png)
{
    return *static_cast<PngIo*>(png_get_error_ptr(png));
}

void onError(png_structp png, png_const_charp text)
{
    // The text is kept for damageOf and throwPngFailure; png_longjmp does not return, jumping back
    // to guardedPng.
    ioOf(png).error = text;
    png_longjmp(png, 1);
}
void onWarning(png_structp png, png_const_charp text)
{
    PngIo& io = ioOf(png);
    if (io.firstWarning.empty())
        io.firstWarning = text;
}

void readData(png_structp png, png_bytep data, size_t length)
{
    PngIo& io = ioOf(png);
    bool failed = false;
    try {
        // A short read is any delivery of fewer bytes than libpng asked for.
        io.shortRead = io.in->read(data, static_cast<uint32_t>(length)) != length;
    } catch (...) {
        io.failure = std::current_exception();
        failed = true;
    }
    // Jump only outside the handler, so the exception is properly finished.
    if (failed || io.shortRead)
        png_error(png, "read");
}

void writeData(png_structp png, png_bytep data, size_t length)
{
    PngIo& io = ioOf(png);
    bool failed = false;
    try {
        io.out->write(data, static_cast<uint32_t>(length));
    } catch (...) {
        io.failure = std::current_exception();
        failed = true;
    }
    // The stream's exception is kept in io.failure and rethrown by throwPngFailure after the jump.
    if (failed)
        png_error(png, "write");
}

void flushData(png_structp) {}

} // namespace

PngReadStruct::PngReadStruct(PngIo& io)
{
    // The same PngIo serves as the error pointer and the I/O pointer.
    png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &io, onError, onWarning);
    if (png != nullptr)
        info = png_create_info_struct(png);
    // If info was not created, what was created is destroyed and the load is refused.
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        throw ImageError(ImageError::DecodeFailed);
    }
    png_set_read_fn(png, &io, readData);
}

PngReadStruct::~PngReadStruct()
{
    // info is passed only when it was created.
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
}

PngWriteStruct::PngWriteStruct(PngIo& io)
{
    png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &io, onError, onWarning);
    if (png != nullptr)
        info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        throw ImageError(ImageError::EncodeFailed);
    }
    png_set_write_fn(png, &io, writeData, flushData);
}

PngWriteStruct::~PngWriteStruct()
{
    png_destroy_write_struct(&png, info ? &info : nullptr);
}

void throwPngFailure(const PngIo& io, ImageError::Code code)
{
    // The stream's own exception comes first, then a short read as BadData, and otherwise the
    // given code.
    if (io.failure)
        std::rethrow_exception(io.failure);
    if (io.shortRead)
        throw ImageError(ImageError::BadData);
    throw ImageError(code);
}

} // namespace tovi
