// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Archive reading against the plain memory and zlib work it cannot avoid.
#include <benchmark/benchmark.h>

#include <cstring>
#include <zlib.h>

#include "bench/RatioReporter.h"
#include "support/Air.h"
#include "support/AirWriter.h"
#include "support/MemStream.h"
#include "support/Random.h"

namespace {

// Every buffer here is 16 MiB (16 << 20 bytes), and each throughput figure counts that many bytes
// per iteration.
constexpr uint32_t kEntrySize = 16u << 20;

// Compressible content, like pictures and texts: runs broken by noise.
std::vector<uint8_t> content()
{
    std::vector<uint8_t> bytes(kEntrySize);
    uint32_t x = 1;
    for (size_t i = 0; i < bytes.size(); ++i) {
        // A linear congruential step; the unsigned arithmetic wraps modulo 2^32, so the sequence
        // is the same on every run.
        x = x * 1664525u + 1013904223u;
        // When the top four bits of x are zero (about one byte in sixteen), the byte is noise from
        // bits 20 to 27. Otherwise it is i / 64 truncated to a byte, giving runs of 64 equal
        // bytes: i = 130 gives 2.
        bytes[i] = (x >> 28) == 0 ? static_cast<uint8_t>(x >> 20) : static_cast<uint8_t>(i / 64);
    }
    return bytes;
}

std::vector<uint8_t> archiveOf(const std::vector<uint8_t>& bytes, bool compressed)
{
    tovi::Random random(1, [] { return 1; });
    tovi::MemWriteStream out(1u << 20);
    tovi::AirWriter writer(out, 1, random);
    // A compressed entry goes through addData. A stored one goes through addPicture, whose 32-bit
    // size holds 16 MiB easily.
    if (compressed)
        writer.addData(bytes);
    else
        writer.addPicture(bytes.data(), static_cast<uint32_t>(bytes.size()), 0);
    // The writer is finished before the stream's bytes are copied out. The copy is returned so
    // that the archive outlives both the writer and the stream.
    writer.finish();
    return std::vector<uint8_t>(out.data(), out.data() + out.size());
}

void BM_Memcpy(benchmark::State& state)
{
    const std::vector<uint8_t> source = content();
    std::vector<uint8_t> target(source.size());
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), source.size());
        // DoNotOptimize and ClobberMemory together keep the copy from being dropped as dead work.
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kEntrySize);
}

void BM_ReadStoredEntry(benchmark::State& state)
{
    const std::vector<uint8_t> archive = archiveOf(content(), false);
    tovi::MemReadStream stream(archive.data(), static_cast<uint32_t>(archive.size()));
    const tovi::Air air(stream);
    // The archive holds one entry, so record 0 is the stored picture.
    for (auto _ : state)
        benchmark::DoNotOptimize(air.readStored(air.record(0)));
    state.SetBytesProcessed(int64_t(state.iterations()) * kEntrySize);
}

// The unscramble and check pass alone, over a buffer already in memory.
void BM_UnscrambleAndCheck(benchmark::State& state)
{
    std::vector<uint8_t> words = content();
    for (auto _ : state) {
        const uint32_t k = tovi::unscrambleWords(words.data(), kEntrySize, tovi::startKey(7, tovi::kAirKey));
        // The check byte of the returned key is kept live so the whole pass cannot be optimized
        // away.
        benchmark::DoNotOptimize(tovi::checkByteOf(k));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kEntrySize);
}

void BM_Uncompress(benchmark::State& state)
{
    const std::vector<uint8_t> bytes = content();
    std::vector<uint8_t> packed(compressBound(kEntrySize));
    uLongf packedLength = packed.size();
    // The data is compressed once, outside the timed loop; packedLength comes back as the real
    // compressed size.
    compress2(packed.data(), &packedLength, bytes.data(), kEntrySize, Z_DEFAULT_COMPRESSION);
    std::vector<uint8_t> target(kEntrySize);
    for (auto _ : state) {
        // The length is reset each time because uncompress overwrites it with the number of bytes
        // it produced.
        uLongf length = kEntrySize;
        uncompress(target.data(), &length, packed.data(), packedLength);
        benchmark::DoNotOptimize(target.data());
    }
}

void BM_ReadCompressedEntry(benchmark::State& state)
{
    const std::vector<uint8_t> archive = archiveOf(content(), true);
    tovi::MemReadStream stream(archive.data(), static_cast<uint32_t>(archive.size()));
    const tovi::Air air(stream);
    for (auto _ : state)
        benchmark::DoNotOptimize(air.read(0));
}

BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnscrambleAndCheck)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadStoredEntry)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Uncompress)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCompressedEntry)->Unit(benchmark::kMillisecond);

} // namespace

// The second ratio keeps the default at-most direction, so reading a compressed entry may cost at
// most 15% more than uncompress alone. By the first, a 2 ms memcpy allows the unscramble and check
// pass up to about 6.7 ms.
int main(int argc, char** argv)
{
    // Throughput ratios: memcpy time over read time must stay at least 0.3.
    return kerbloom::bench::runWithRatios(
        argc, argv,
        {{"memcpy time / unscramble+check time of a 16 MiB entry", "BM_Memcpy", "BM_UnscrambleAndCheck", 0.3, false},
         {"read of a compressed 16 MiB entry / uncompress alone", "BM_ReadCompressedEntry", "BM_Uncompress", 1.15}});
}
