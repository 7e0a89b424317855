// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The standard archive as the build wrote it: layout, entry kinds, pictures,
// texts, sounds, and that generating again gives the same bytes.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "content/EntryLayout.h"
#include "content/SpriteAtlas.h"
#include "support/Air.h"
#include "support/Cp932.h"
#include "support/FileStream.h"
#include "tools/stdgen/Preview.h"
#include "tools/stdgen/StandardContent.h"

namespace {

using tovi::Air;

// Index from which the title, credit and stage entries are counted.
constexpr uint32_t kBase = content::kStandardBaseIndex;

// Deleter so a Surface drops its cairo reference on scope exit, including when an ASSERT returns
// early.
struct SurfaceFree {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceFree>;

struct Reader {
    const std::vector<uint8_t>& bytes;
    size_t at = 0;
};

Surface decodePng(const std::vector<uint8_t>& bytes)
{
    Reader reader{bytes};
    // Serves each chunk cairo asks for; a request past the end fails the read, so a truncated PNG
    // yields an error surface instead of reading past the vector.
    auto read = [](void* closure, unsigned char* data, unsigned int length) {
        auto* r = static_cast<Reader*>(closure);
        if (r->at + length > r->bytes.size())
            return CAIRO_STATUS_READ_ERROR;
        std::memcpy(data, r->bytes.data() + r->at, length);
        r->at += length;
        return CAIRO_STATUS_SUCCESS;
    };
    Surface s(cairo_image_surface_create_from_png_stream(read, &reader));
    EXPECT_EQ(cairo_surface_status(s.get()), CAIRO_STATUS_SUCCESS);
    return s;
}

uint32_t pixelAt(cairo_surface_t* s, int x, int y)
{
    // For ARGB32, pixels are native 32-bit words, alpha in the top byte then red, green and blue,
    // premultiplied; rows step by the stride, which can exceed width*4. Callers keep x and y
    // inside the surface.
    const auto* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    return reinterpret_cast<const uint32_t*>(row)[x];
}

uint32_t le32(const std::vector<uint8_t>& b, size_t at)
{
    // The top byte is widened before shifting so a byte of 0x80 or more does not land in an int's
    // sign bit.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

uint16_t le16(const std::vector<uint8_t>& b, size_t at)
{
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

// The step from the last sample back to the first is like the steps around
// it: the loop has no click.
bool loopsWithoutAJump(const std::vector<uint8_t>& wav)
{
    // Samples are 16-bit words after the 44-byte header; sample() wraps its index by count, so
    // index count reads the first sample again.
    const size_t count = (wav.size() - 44) / 2;
    auto sample = [&](size_t i) { return static_cast<int>(static_cast<int16_t>(le16(wav, 44 + 2 * (i % count)))); };
    int nearby = 0;
    for (size_t i = 1; i <= 8; ++i) {
        nearby = std::max(nearby, std::abs(sample(i) - sample(i - 1)));
        nearby = std::max(nearby, std::abs(sample(count - i) - sample(count - i - 1)));
    }
    // The largest of the first and last eight steps sets the tolerance: if it is 100, the jump
    // from the last sample to the first may be up to 2*100+64 = 264.
    return std::abs(sample(0) - sample(count - 1)) <= 2 * nearby + 64;
}

class StandardArchive : public ::testing::Test {
protected:
    // The archive is opened once for the suite and shared by every test; air_ reads through
    // stream_, so it is deleted first on teardown.
    static void SetUpTestSuite()
    {
        stream_ = new tovi::FileReadStream(KERBLOOM_STANDARD_ARCHIVE);
        air_ = new Air(*stream_);
    }
    static void TearDownTestSuite()
    {
        delete air_;
        delete stream_;
    }
    static Air& air() { return *air_; }
    static uint32_t stages() { return content::stageCountOf(kBase, air().count()); }
    static uint32_t entry(uint32_t stage, content::StageEntry part)
    {
        return static_cast<uint32_t>(content::stageEntry(kBase, static_cast<int>(stage), part));
    }
    static std::vector<uint8_t> entryBytes(uint32_t index) { return air().read(index, true); }

    static tovi::FileReadStream* stream_;
    static Air* air_;
};

tovi::FileReadStream* StandardArchive::stream_ = nullptr;
Air* StandardArchive::air_ = nullptr;

TEST_F(StandardArchive, HoldsAtlasSoundsAndAtLeastTwelveStages)
{
    // Asserted first, so a count that fails the check stops the test before any per-stage lookup.
    ASSERT_TRUE(content::holdsWholeStages(kBase, air().count()));
    ASSERT_GE(stages(), 12u);
    EXPECT_EQ(air().record(content::kAtlasEntry).type, tovi::kPictureEntry);
    for (uint32_t e : content::kSoundEntries) {
        EXPECT_EQ(air().record(e).type, tovi::kSoundEntry) << e;
        EXPECT_EQ(air().record(e).subtype, 1) << e;
    }
    EXPECT_EQ(air().record(kBase + content::kTitlePictureOffset).type, tovi::kPictureEntry);
    EXPECT_EQ(air().record(kBase + content::kCreditOffset).type, tovi::kDataEntry);
    for (uint32_t n = 0; n < stages(); ++n) {
        EXPECT_EQ(air().record(entry(n, content::stagePicture)).type, tovi::kPictureEntry) << n;
        for (auto text : {content::startMessage, content::clearMessage, content::pictureMessage})
            EXPECT_EQ(air().record(entry(n, text)).type, tovi::kDataEntry) << n;
    }
    // Every picture entry in the archive, not only the ones named above, must have subtype 0,
    // which the failure message calls PNG.
    for (uint32_t e = 0; e < air().count(); ++e) {
        if (air().record(e).type == tovi::kPictureEntry) {
            EXPECT_EQ(air().subtype(e), 0u) << "PNG expected in entry " << e;
        }
    }
}

TEST_F(StandardArchive, AtlasHasEveryRecordDrawnAndAWhiteGaugeStrip)
{
    const Surface atlas = decodePng(entryBytes(0));
    ASSERT_EQ(cairo_image_surface_get_width(atlas.get()), content::kAtlasSize);
    ASSERT_EQ(cairo_image_surface_get_height(atlas.get()), content::kAtlasSize);
    ASSERT_EQ(cairo_image_surface_get_format(atlas.get()), CAIRO_FORMAT_ARGB32);
    // Each frame of each record must be more than 1% fully opaque: a 64 by 64 frame of 4096 texels
    // needs at least 41, since 4096/100 is 40.
    for (const auto& entry : content::kAtlasTable) {
        for (int row = 0; row < entry.rows; ++row)
            for (int column = 0; column < entry.columns; ++column) {
                const auto f = entry.frame(column, row);
                int opaque = 0;
                for (int y = f.top; y < f.bottom; ++y)
                    for (int x = f.left; x < f.right; ++x)
                        opaque += (pixelAt(atlas.get(), x, y) >> 24) == 0xFF;
                EXPECT_GT(opaque, f.width() * f.height() / 100) << entry.name << " frame " << column << "," << row;
            }
    }
    const auto strip = content::kGaugeStrip;
    // Every strip texel must be fully opaque with equal red, green and blue; ASSERT stops at the
    // first bad texel instead of reporting the whole strip.
    for (int y = strip.top; y < strip.bottom; ++y)
        for (int x = strip.left; x < strip.right; ++x) {
            const uint32_t p = pixelAt(atlas.get(), x, y);
            ASSERT_EQ(p >> 24, 0xFFu) << x << "," << y;
            const uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            ASSERT_TRUE(r == g && g == b) << "the strip must be grey so that tinting gives the life colour";
        }
}

// Average colour of a frame's opaque texels, and how many of them there are.
struct FrameColour {
    int r = 0, g = 0, b = 0, opaque = 0, dark = 0;
};

FrameColour colourOf(cairo_surface_t* atlas, const content::AtlasRect& f)
{
    // Only fully opaque texels are counted, so transparent edges don't pull the average; with
    // none, all fields stay 0. A texel is dark when its channel sum is under 330, a mean channel
    // under 110.
    FrameColour c;
    long r = 0, g = 0, b = 0;
    for (int y = f.top; y < f.bottom; ++y)
        for (int x = f.left; x < f.right; ++x) {
            const uint32_t p = pixelAt(atlas, x, y);
            if ((p >> 24) != 0xFF)
                continue;
            ++c.opaque;
            r += (p >> 16) & 0xFF;
            g += (p >> 8) & 0xFF;
            b += p & 0xFF;
            c.dark += ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 3 * 110;
        }
    if (c.opaque > 0) {
        c.r = static_cast<int>(r / c.opaque);
        c.g = static_cast<int>(g / c.opaque);
        c.b = static_cast<int>(b / c.opaque);
    }
    return c;
}

TEST_F(StandardArchive, WalkersAndNursesDifferInColourAndAMissStandsOutOnWhite)
{
    const Surface atlas = decodePng(entryBytes(0));
    // The first four rows and columns of both sheets are compared frame by frame; a walker with
    // mean red 90 needs blue of at least 111, since 110 is not above 90+20.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            const FrameColour walker =
                colourOf(atlas.get(), content::kAtlasTable[content::personSheet].frame(column, row));
            const FrameColour nurse =
                colourOf(atlas.get(), content::kAtlasTable[content::nurseSheet].frame(column, row));
            EXPECT_GT(walker.b, walker.r + 20) << column << "," << row; // blue
            EXPECT_GT(nurse.r, nurse.b + 20) << column << "," << row;   // pink and white
        }
    // A dark rim: a good share of the mark is far from the cover's white.
    const FrameColour miss = colourOf(atlas.get(), content::kAtlasTable[content::shotMark].rect);
    // More than a fifth of the mark's opaque texels must be dark: with 500 opaque, at least 101.
    EXPECT_GT(miss.dark * 5, miss.opaque);
}

TEST_F(StandardArchive, TheFirstStartMessageExplainsTheSpecialShots)
{
    const auto bytes = air().read(entry(0, content::startMessage));
    // The final byte, the terminating NUL, is dropped before conversion.
    const std::string text = tovi::cp932ToUtf8ForDisplay(std::string(bytes.begin(), bytes.end() - 1));
    for (const char* key : {"Shift", "Ctrl", "Enter"})
        EXPECT_NE(text.find(key), std::string::npos) << key;
}

TEST_F(StandardArchive, DoorPanelLetsTheCoverGridShowThroughItsUpperPart)
{
    const Surface atlas = decodePng(entryBytes(0));
    const auto door = content::kAtlasTable[content::doorPanel].rect;
    int seeThrough = 0, solid = 0;
    for (int x = door.left; x < door.right; ++x) {
        // Two rows are sampled across the door: 140 below its top more than 90% must be fully
        // transparent, 400 below every texel fully opaque. For a 200-wide door that means at least
        // 181 clear texels.
        seeThrough += (pixelAt(atlas.get(), x, door.top + 140) >> 24) == 0;
        solid += (pixelAt(atlas.get(), x, door.top + 400) >> 24) == 0xFF;
    }
    EXPECT_GT(seeThrough, door.width() * 9 / 10);
    EXPECT_EQ(solid, door.width());
}

TEST_F(StandardArchive, EveryPictureIs640By480)
{
    for (uint32_t e : {kBase + content::kTitlePictureOffset}) {
        const Surface s = decodePng(entryBytes(e));
        EXPECT_EQ(cairo_image_surface_get_width(s.get()), 640);
        EXPECT_EQ(cairo_image_surface_get_height(s.get()), 480);
    }
    for (uint32_t n = 0; n < stages(); ++n) {
        const Surface s = decodePng(entryBytes(entry(n, content::stagePicture)));
        EXPECT_EQ(cairo_image_surface_get_width(s.get()), 640) << n;
        EXPECT_EQ(cairo_image_surface_get_height(s.get()), 480) << n;
    }
}

TEST_F(StandardArchive, TextsEndWithOneNulUseCrLfConvertFromCp932AndFitTheWindow)
{
    std::vector<uint32_t> texts{kBase + content::kCreditOffset};
    for (uint32_t n = 0; n < stages(); ++n)
        for (auto text : {content::startMessage, content::clearMessage, content::pictureMessage})
            texts.push_back(entry(n, text));
    for (uint32_t e : texts) {
        const auto bytes = air().read(e);
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(bytes.back(), 0) << e;
        const std::string text(bytes.begin(), bytes.end() - 1);
        EXPECT_EQ(text.find('\0'), std::string::npos) << e;
        EXPECT_TRUE(tovi::cp932ToUtf8(text).has_value()) << e;
        size_t start = 0;
        // Splits at each LF; every line before an LF must end in CR, the last need not. For AB CR
        // LF C the lines are AB, after its CR is removed, and C; with <= a text ending in LF also
        // checks the empty line after it.
        while (start <= text.size()) {
            const size_t end = std::min(text.find('\n', start), text.size());
            std::string line = text.substr(start, end - start);
            if (end < text.size()) {
                ASSERT_TRUE(!line.empty() && line.back() == '\r') << "bare line feed in entry " << e;
                line.pop_back();
            }
            // A double-byte character takes two columns: bytes are columns.
            EXPECT_LE(line.size(), 32u) << "entry " << e << ": " << *tovi::cp932ToUtf8(line);
            start = end + 1;
        }
    }
}

TEST_F(StandardArchive, EverySoundIsAPlayableWavLoopsAreLongEffectsShort)
{
    // Entries 1 to 18 are read as sounds; each header field is read at its fixed offset of a
    // 44-byte WAV header, and the byte rate must be rate*channels*bits/8, e.g. 22050*1*16/8 =
    // 44100.
    for (uint32_t e = 1; e <= 18; ++e) {
        const auto wav = entryBytes(e);
        ASSERT_GE(wav.size(), 44u) << e;
        EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
        EXPECT_EQ(le32(wav, 4), wav.size() - 8);
        EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
        EXPECT_EQ(le16(wav, 20), 1) << "PCM";
        const uint16_t channels = le16(wav, 22), bits = le16(wav, 34);
        const uint32_t rate = le32(wav, 24);
        EXPECT_EQ(le32(wav, 28), rate * channels * bits / 8);
        EXPECT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data");
        const uint32_t data = le32(wav, 40);
        EXPECT_EQ(data, wav.size() - 44);
        // Length from the data size: 441000 bytes at 44100 bytes per second is 10 s, enough for
        // music (entries 12 on, over 8 s) but too long for an effect (under 3 s).
        const double seconds = double(data) / (rate * channels * bits / 8);
        if (e >= 12) {
            EXPECT_GT(seconds, 8.0) << "music entry " << e;
            EXPECT_TRUE(loopsWithoutAJump(wav)) << "music entry " << e;
        } else {
            EXPECT_LT(seconds, 3.0) << "effect entry " << e;
        }
    }
}

// Generated on first use: only the tests that need it pay its few seconds.
const stdgen::StandardContent& generatedHere()
{
    // A function-local static is built once, on first call, with initialisation made thread-safe
    // by the language; the reproducibility and preview tests share it.
    static const stdgen::StandardContent content = stdgen::generateContent();
    return content;
}

TEST_F(StandardArchive, GeneratingAgainGivesTheSameBytes)
{
    // The archive is rebuilt from freshly generated content and compared byte for byte with the
    // whole file; the stream is rewound first since earlier reads through air_ may have moved it.
    const auto again = stdgen::buildArchive(generatedHere());
    std::vector<uint8_t> built(stream_->size());
    stream_->seek(0, tovi::kSeekBegin);
    // A short read stops the test here, before a comparison against a partly filled buffer.
    ASSERT_EQ(stream_->read(built.data(), static_cast<uint32_t>(built.size())), built.size());
    EXPECT_TRUE(again == built) << "the generator is not reproducible";
}

TEST(Preview, WritesAtlasSheetPicturesSoundsAndTexts)
{
    // The process id keeps concurrent runs apart; the directory is listed and removed before any
    // check, so a failed EXPECT does not leave it behind.
    const auto dir = std::filesystem::temp_directory_path() / ("stdgen_preview_" + std::to_string(::getpid()));
    stdgen::writePreview(generatedHere(), dir.string());
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::filesystem::remove_all(dir);
    const auto count = [&](std::string_view prefix, std::string_view suffix) {
        return std::count_if(names.begin(), names.end(),
                             [&](const std::string& n) { return n.starts_with(prefix) && n.ends_with(suffix); });
    };
    EXPECT_EQ(count("atlas", ".png"), 1);
    EXPECT_EQ(count("contact_sheet", ".png"), 1);
    EXPECT_EQ(count("title", ".png"), 1);
    // One stage picture per generated stage, so the count follows the content rather than a fixed
    // number.
    EXPECT_EQ(count("stage_", ".png"), static_cast<long>(generatedHere().stages.size()));
    EXPECT_EQ(count("sound_", ".wav"), 18);
    EXPECT_EQ(count("texts", ".txt"), 1);
}

} // namespace
