// Opens arbitrary bytes as an archive and reads every entry every way.
#include <cstddef>
#include <cstdint>

#include "support/Air.h"
#include "support/Error.h"
#include "support/MemStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tovi::MemReadStream stream(data, static_cast<uint32_t>(size));
    try {
        tovi::Air air(stream);
        for (uint32_t i = 0; i < air.count(); ++i) {
            for (auto attempt : {+[](const tovi::Air& a, uint32_t n) { a.read(n); },
                                 +[](const tovi::Air& a, uint32_t n) { a.read(n, true); },
                                 +[](const tovi::Air& a, uint32_t n) { a.readStored(a.record(n)); },
                                 +[](const tovi::Air& a, uint32_t n) { a.subtype(n); }}) {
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
