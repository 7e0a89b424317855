// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Opens arbitrary bytes as an archive and reads every entry every way.
#include <cstddef>
#include <cstdint>

#include "support/Air.h"
#include "support/Error.h"
#include "support/MemStream.h"

namespace {

using Attempt = void (*)(const tovi::Air&, uint32_t);

// Each attempt reads entry n one way and drops the result; only a thrown Error or a crash matters.
void readPlain(const tovi::Air& air, uint32_t n)
{
    air.read(n);
}
void readAnyType(const tovi::Air& air, uint32_t n)
{
    air.read(n, true);
}
void readStored(const tovi::Air& air, uint32_t n)
{
    // Reads through the entry's record instead of its index.
    air.readStored(air.record(n));
}
void readSubtype(const tovi::Air& air, uint32_t n)
{
    air.subtype(n);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tovi::MemReadStream stream(data, static_cast<uint32_t>(size));
    try {
        // An Error while opening ends the input. Each attempt catches its own Error, so one
        // failing read leaves the other ways and later entries still tried.
        tovi::Air air(stream);
        for (uint32_t i = 0; i < air.count(); ++i) {
            for (Attempt attempt : {readPlain, readAnyType, readStored, readSubtype}) {
                try {
                    attempt(air, i);
                } catch (const tovi::Error&) {
                }
            }
        }
    } catch (const tovi::Error&) {
    }
    return 0;
}
