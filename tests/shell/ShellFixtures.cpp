// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/shell/ShellFixtures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "shell/SdlHandles.h"
#include "support/AirWriter.h"
#include "support/MemStream.h"
#include "support/Random.h"

namespace shelltest {

namespace {

// The image is encoded by saving to a temporary file named after the process id, then reading it
// back and removing it. Calls in one process reuse that name, so they must not overlap.
std::vector<uint8_t> saved(const tovi::shell::SurfaceHandle& surface, bool jpeg)
{
    const auto path =
        std::filesystem::temp_directory_path() / ("shelltest-" + std::to_string(::getpid()) + (jpeg ? ".jpg" : ".png"));
    if (jpeg)
        IMG_SaveJPG(surface.get(), path.c_str(), 95);
    else
        IMG_SavePNG(surface.get(), path.c_str());
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    return bytes;
}

// Writes little-endian, low byte first, and only the low 16 bits of `x`: 0x1234 becomes 0x34,
// 0x12.
void put16(std::vector<uint8_t>& v, uint32_t x)
{
    v.push_back(static_cast<uint8_t>(x));
    v.push_back(static_cast<uint8_t>(x >> 8));
}
void put32(std::vector<uint8_t>& v, uint32_t x)
{
    put16(v, x & 0xFFFF);
    put16(v, x >> 16);
}
void putTag(std::vector<uint8_t>& v, const char* tag)
{
    for (int i = 0; i < 4; ++i)
        v.push_back(static_cast<uint8_t>(tag[i]));
}

} // namespace

// `pitch / 4` gives the pixels per row. This can exceed `width` when rows are padded, so rows are
// not assumed to be packed.
std::vector<uint8_t> makePng(int width, int height, const std::function<uint32_t(int, int)>& pixel)
{
    const tovi::shell::SurfaceHandle s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] = pixel(x, y);
    return saved(s, false);
}

std::vector<uint8_t> makeJpeg(int width, int height, uint32_t rgb)
{
    const tovi::shell::SurfaceHandle s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
    SDL_FillRect(s.get(), nullptr, SDL_MapRGB(s->format, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
    return saved(s, true);
}

std::vector<uint8_t> makeWav(int milliseconds, int hertz)
{
    const uint32_t rate = 22050;
    // For 100 ms this gives 22050 * 100 / 1000 = 2205 samples. `rate * milliseconds` wraps in 32
    // bits above about 194,783 ms.
    const uint32_t samples = rate * static_cast<uint32_t>(milliseconds) / 1000;
    std::vector<uint8_t> v;
    putTag(v, "RIFF");
    // The RIFF size counts the 36 header bytes after this field plus 2 bytes per sample.
    put32(v, 36 + samples * 2);
    putTag(v, "WAVE");
    putTag(v, "fmt ");
    put32(v, 16);
    put16(v, 1); // PCM
    put16(v, 1); // mono
    put32(v, rate);
    // Byte rate is 2 bytes per mono 16-bit sample times the rate; block align is 2 and bits per
    // sample 16.
    put32(v, rate * 2);
    put16(v, 2);
    put16(v, 16);
    putTag(v, "data");
    put32(v, samples * 2);
    // `half` is the samples per half period: 22050 / 440 / 2 = 25 by integer division. `hertz`
    // must stay at or below 11025 for `half` to be at least 1.
    const uint32_t half = rate / static_cast<uint32_t>(hertz) / 2;
    for (uint32_t i = 0; i < samples; ++i)
        put16(v, (i / half) % 2 ? 0x1000 : 0xF000);
    return v;
}

std::unique_ptr<tovi::shell::ArchiveMedia> makeArchive(const std::vector<Entry>& entries)
{
    tovi::MemWriteStream out;
    tovi::Random random(1, [] { return 7; });
    // The entry count is given up front and entries are added in vector order. The tests load
    // entries by their position in the vector.
    tovi::AirWriter writer(out, static_cast<uint32_t>(entries.size()), random);
    for (const Entry& e : entries) {
        const auto size = static_cast<uint32_t>(e.bytes.size());
        switch (e.kind) {
        case Entry::Data:
            writer.addData(e.bytes.data(), size);
            break;
        case Entry::Picture:
            writer.addPicture(e.bytes.data(), size, e.subtype);
            break;
        case Entry::Sound:
            writer.addSound(e.bytes.data(), size, e.subtype);
            break;
        }
    }
    writer.finish();
    std::vector<uint8_t> bytes(out.data(), out.data() + out.size());
    // The encoded bytes are moved into the read stream that the returned archive owns.
    return std::make_unique<tovi::shell::ArchiveMedia>(std::make_unique<tovi::MemReadStream>(std::move(bytes)));
}

} // namespace shelltest
