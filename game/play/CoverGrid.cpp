// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/play/CoverGrid.h"

#include <cstring>

#include "support/Error.h"

namespace kerbloom {

void CoverGrid::create(tovi::shell::Device& device)
{
    // The old texture is released before the new one is created, so the two never exist at the
    // same time.
    texture_.reset();
    texture_ = device.createLockableTexture(kTextureWidth, kTextureHeight);
}

void CoverGrid::reset()
{
    const tovi::shell::Rect cells{0, 0, kColumns, kRows};
    tovi::shell::LockedRect locked;
    if (!texture_->lock(&cells, locked))
        throw tovi::shell::Exception("テクスチャのロックに失敗");
    for (int row = 0; row < kRows; ++row)
        std::memset(locked.bits + row * locked.pitch, 0xFF, kColumns * 4);
    texture_->unlock();
}

} // namespace kerbloom
