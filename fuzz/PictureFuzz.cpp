// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Add-on packages are anyone's files: their picture entries reach the header
// check and the PNG and JPEG decoders of the drawing layer.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "shell/SdlDevice.h"
#include "support/ImageHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::unique_ptr<tovi::shell::SdlDevice> device = tovi::shell::SdlDevice::offscreen(64, 64);
    tovi::readImageHeader(data, size);
    std::unique_ptr<tovi::shell::Texture> texture;
    device->createTextureFromMemory(data, size, texture);
    return 0;
}
