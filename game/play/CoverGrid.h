// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The cover over the stage picture: a 64 x 32 lockable texture whose top-left
// 46 x 20 texels are the cover cells, drawn magnified 14 times on the doors.
#include <memory>

#include "shell/Device.h"

namespace kerbloom {

class CoverGrid {
public:
    static constexpr int kColumns = 46;
    static constexpr int kRows = 20;
    static constexpr int kTextureWidth = 64;
    static constexpr int kTextureHeight = 32;
    // Screen pixels a cell covers each way.
    static constexpr int kCellSize = 14;

    // Replaces any previous texture.
    void create(tovi::shell::Device& device);
    // Every cell opaque white. Throws tovi::shell::Exception when the texture
    // cannot be locked, rather than leave the previous stage's holes.
    void reset();

    bool exists() const { return texture_ != nullptr; }
    const tovi::shell::Texture& texture() const { return *texture_; }
    tovi::shell::LockableTexture& lockable() { return *texture_; }

private:
    std::unique_ptr<tovi::shell::LockableTexture> texture_;
};

} // namespace kerbloom
