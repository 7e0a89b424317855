// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/play/CoverGrid.h"

#include <cstring>

#include "support/Error.h"

namespace kerbloom {

void CoverGrid::create(tovi::dx::Device& device)
{
    texture_.reset();
    texture_ = device.createLockableTexture(kTextureWidth, kTextureHeight);
}

void CoverGrid::reset()
{
    const tovi::dx::Rect cells{0, 0, kColumns, kRows};
    tovi::dx::LockedRect locked;
    const tovi::dx::Result result = texture_->lock(&cells, locked);
    if (tovi::dx::failed(result))
        throw tovi::dx::Exception("テクスチャのロックに失敗", result);
    for (int row = 0; row < kRows; ++row)
        std::memset(locked.bits + row * locked.pitch, 0xFF, kColumns * 4);
    texture_->unlock();
}

} // namespace kerbloom
