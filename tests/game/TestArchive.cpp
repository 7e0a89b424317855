// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/game/TestArchive.h"

#include <zlib.h>

#include "content/EntryLayout.h"
#include "content/Screen.h"
#include "support/AirWriter.h"
#include "support/FileStream.h"
#include "support/Random.h"

namespace kerbloom::test {
namespace {

// Writes the most significant byte first, as PNG lengths, sizes and CRCs require. For example, 13
// is written as 00 00 00 0D.
void putBigEndian(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

// Writes the least significant byte first, as the RIFF fields require. bytes selects a 2-byte or
// 4-byte field.
void putLittleEndian(std::vector<uint8_t>& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A PNG chunk is the data length (not counting the type), then the type and data, then the zlib
// CRC-32 of type plus data.
void putChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data)
{
    putBigEndian(out, static_cast<uint32_t>(data.size()));
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    putBigEndian(out, static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

// The archive stores text with its terminating zero, so one zero byte is appended after the
// characters.
std::vector<uint8_t> text(const std::string& s)
{
    std::vector<uint8_t> bytes(s.begin(), s.end());
    bytes.push_back(0);
    return bytes;
}

// Entry order is the title picture, the credit, then for each stage its picture, start text, clear
// text and picture text. Each broken flag swaps in the wrong kind of entry at its slot.
void addDataSet(tovi::AirWriter& writer, const DataSet& data)
{
    const std::vector<uint8_t> picture = pngBytes(content::kScreenWidth, content::kScreenHeight);
    const std::vector<uint8_t> broken = text("not a picture");
    const std::vector<uint8_t>& title = data.brokenTitlePicture ? broken : picture;
    writer.addPicture(title.data(), static_cast<uint32_t>(title.size()), 0);
    writer.addData(text(data.credit));
    const std::vector<uint8_t>& stagePicture = data.brokenStagePictures ? broken : picture;
    for (const StageTexts& stage : data.stages) {
        writer.addPicture(stagePicture.data(), static_cast<uint32_t>(stagePicture.size()), 0);
        if (data.brokenStartTexts)
            writer.addPicture(picture.data(), static_cast<uint32_t>(picture.size()), 0);
        else
            writer.addData(text(stage.start));
        writer.addData(text(stage.clear));
        writer.addData(text(stage.picture));
    }
}

uint32_t entryCount(int base, const DataSet& data)
{
    return content::dataSetEntryCount(base, static_cast<uint32_t>(data.stages.size()));
}

} // namespace

// The smallest image layout needed: signature, IHDR, one IDAT and IEND.
std::vector<uint8_t> pngBytes(int width, int height)
{
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    putBigEndian(header, static_cast<uint32_t>(width));
    putBigEndian(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8-bit RGBA
    putChunk(png, "IHDR", header);
    // Each row is one filter byte plus 4 bytes per pixel, all zero. For width 1024 that is 4097
    // bytes per row.
    const std::vector<uint8_t> raw(static_cast<std::size_t>(height) * (1 + 4 * width), 0);
    // compressBound sizes the buffer for the worst case. compress then writes the real length into
    // packedSize, which the resize keeps.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()));
    packed.resize(packedSize);
    putChunk(png, "IDAT", packed);
    putChunk(png, "IEND", {});
    return png;
}

std::vector<uint8_t> wavBytes()
{
    constexpr uint32_t kSamples = 64;
    std::vector<uint8_t> wav = {'R', 'I', 'F', 'F'};
    // The RIFF size counts "WAVE" (4), the fmt chunk (8 + 16) and the data header (8), which is
    // 36, plus 128 bytes of samples.
    putLittleEndian(wav, 36 + kSamples * 2, 4);
    wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    putLittleEndian(wav, 16, 4);
    putLittleEndian(wav, 1, 2);         // PCM
    putLittleEndian(wav, 1, 2);         // mono
    putLittleEndian(wav, 22050, 4);     // rate
    putLittleEndian(wav, 22050 * 2, 4); // bytes per second
    // Block align 2 and 16 bits per sample match one 16-bit channel.
    putLittleEndian(wav, 2, 2);
    putLittleEndian(wav, 16, 2);
    wav.insert(wav.end(), {'d', 'a', 't', 'a'});
    putLittleEndian(wav, kSamples * 2, 4);
    // The zero-filled samples are silence.
    wav.resize(wav.size() + kSamples * 2, 0);
    return wav;
}

void writeStandardArchive(const std::string& path, const DataSet& data)
{
    tovi::FileWriteStream stream(path);
    tovi::Random random;
    // The entry count is given before any entries are added, so it must match what follows: the
    // atlas, 18 sounds, then the data set.
    tovi::AirWriter writer(stream, entryCount(content::kStandardBaseIndex, data), random);
    const std::vector<uint8_t> atlas = pngBytes(1024, 1024);
    writer.addPicture(atlas.data(), static_cast<uint32_t>(atlas.size()), 0);
    const std::vector<uint8_t> sound = wavBytes();
    for (int i = 0; i < 18; ++i)
        writer.addSound(sound.data(), static_cast<uint32_t>(sound.size()), 0);
    addDataSet(writer, data);
    writer.finish();
}

void writeAddOnArchive(const std::string& path, const DataSet& data)
{
    tovi::FileWriteStream stream(path);
    tovi::Random random;
    tovi::AirWriter writer(stream, entryCount(content::kAddOnBaseIndex, data), random);
    // Entry 0 of an add-on is an empty zero-terminated text, ahead of the data set.
    writer.addData(text(""));
    addDataSet(writer, data);
    writer.finish();
}

} // namespace kerbloom::test
