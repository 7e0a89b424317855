// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// libpng glue shared by the PNG loader and saver: structures released by RAII,
// stream callbacks that never let a C++ exception cross libpng, and the
// setjmp guard that turns libpng's errors back into C++ control flow.
#include <png.h>

#include <exception>
#include <string>

#include "support/Error.h"

namespace tovi {

class DataReadStream;
class DataWriteStream;

// What the stream callbacks leave behind when they make libpng stop.
struct PngIo {
    DataReadStream* in = nullptr;
    DataWriteStream* out = nullptr;
    bool shortRead = false;
    std::exception_ptr failure; // a stream error, rethrown as it was
    std::string error;          // libpng's text of the error that stopped it
    std::string firstWarning;   // and of its first warning
};

class PngReadStruct {
public:
    explicit PngReadStruct(PngIo& io); // ImageError::DecodeFailed when libpng refuses
    ~PngReadStruct();
    PngReadStruct(const PngReadStruct&) = delete;
    PngReadStruct& operator=(const PngReadStruct&) = delete;

    png_structp png = nullptr;
    png_infop info = nullptr;
};

class PngWriteStruct {
public:
    explicit PngWriteStruct(PngIo& io); // ImageError::EncodeFailed when libpng refuses
    ~PngWriteStruct();
    PngWriteStruct(const PngWriteStruct&) = delete;
    PngWriteStruct& operator=(const PngWriteStruct&) = delete;

    png_structp png = nullptr;
    png_infop info = nullptr;
};

// Runs step under libpng's error jump; returns false when libpng raised an
// error (the step must hold no object with a destructor of its own).
template <typename Step>
[[gnu::noinline]] bool guardedPng(png_structp png, Step step)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    step();
    return true;
}

// After a failed step: the stream's own error, else the given image error.
[[noreturn]] void throwPngFailure(const PngIo& io, ImageError::Code code);

} // namespace tovi
