// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads arbitrary bytes as a shared replay: either they are refused with an
// error, or they are a replay whose one encoding is exactly those bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/replay/ReplayFile.h"
#include "support/Error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const kerbloom::Replay replay = kerbloom::decodeReplay(bytes, "fuzz");
        if (kerbloom::encodeReplay(replay) != bytes)
            std::abort();
    } catch (const tovi::Error&) {
    }
    return 0;
}
