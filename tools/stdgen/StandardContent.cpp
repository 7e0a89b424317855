// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/stdgen/StandardContent.h"

#include "content/ArchiveText.h"
#include "content/EntryLayout.h"
#include "content/StaffCredits.h"
#include "support/AirWriter.h"
#include "support/MemStream.h"
#include "support/Random.h"
#include "tools/stdgen/AtlasPainter.h"
#include "tools/stdgen/FixedSeed.h"
#include "tools/stdgen/Pictures.h"
#include "tools/stdgen/SoundBank.h"
#include "tools/stdgen/Stages.h"

namespace stdgen {

namespace {

// The scramble generator starts from a fixed seed, so building the same content twice gives the
// same archive bytes.
constexpr uint32_t kScrambleSeed = 0x4B65726Cu;
// The title uses seed 1 and stage i uses 101 + i, so no stage shares the title's seed.
constexpr uint32_t kFirstStageSeed = 101;

std::vector<uint8_t> paintPicture(void (*paint)(Scenery&), uint32_t seed)
{
    // The unsigned multiplication wraps modulo 2^32, giving the second generator input a value
    // derived from the seed but different from it.
    tovi::Random random(seed, fixedRand(seed * 2654435761u));
    Canvas canvas(kPictureWidth, kPictureHeight, false);
    Scenery scenery(canvas, random);
    paint(scenery);
    return canvas.toPng();
}

void addText(tovi::AirWriter& writer, const std::string& stored)
{
    // The size counts every byte encodeText produced, so the closing NUL of the stored form is
    // written as well.
    writer.addData(reinterpret_cast<const uint8_t*>(stored.data()), static_cast<uint32_t>(stored.size()));
}

// A text as archives store it: CR LF line ends, CP932, one NUL at the end.
std::string storedText(std::string_view utf8)
{
    const std::vector<uint8_t> bytes = content::encodeText(std::string(utf8), "標準データのテキスト");
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

// The atlas, sounds, title picture and credit are produced first, then one StageContent per plan,
// in table order.
StandardContent generateContent()
{
    StandardContent content;
    content.atlas = AtlasPainter().png();
    content.sounds = standardSounds();
    content.titlePicture = {"title.png", paintPicture(paintTitlePicture, 1)};
    content.credit = storedText(content::kStandardDataCredit);
    for (size_t i = 0; i < standardStages().size(); ++i) {
        const StagePlan& stage = standardStages()[i];
        content.stages.push_back(
            {stagePicture(i), {storedText(stage.start), storedText(stage.clear), storedText(stage.picture)}});
    }
    return content;
}

GeneratedFile stagePicture(size_t index)
{
    // at() throws std::out_of_range for an index past the last stage, rather than reading outside
    // the table.
    const StagePlan& stage = standardStages().at(index);
    return {"stage_" + std::string(stage.name) + ".png",
            paintPicture(stage.paint, kFirstStageSeed + static_cast<uint32_t>(index))};
}

uint32_t archiveEntryCount(size_t stages)
{
    return content::dataSetEntryCount(content::kStandardBaseIndex, static_cast<uint32_t>(stages));
}

std::vector<uint8_t> buildArchive(const StandardContent& content)
{
    tovi::MemWriteStream stream(1 << 24);
    tovi::Random random(kScrambleSeed, fixedRand(kScrambleSeed));
    // The writer is told the total entry count before anything is added. The order of the add
    // calls below sets the entry numbers: atlas, sounds, title, credit, then each stage's picture
    // followed by its three messages.
    tovi::AirWriter writer(stream, archiveEntryCount(content.stages.size()), random);
    writer.addPicture(content.atlas.data(), static_cast<uint32_t>(content.atlas.size()), 0);
    for (const auto& sound : content.sounds)
        writer.addSound(sound.bytes.data(), static_cast<uint32_t>(sound.bytes.size()), 1);
    const auto& title = content.titlePicture.bytes;
    writer.addPicture(title.data(), static_cast<uint32_t>(title.size()), 0);
    addText(writer, content.credit);
    for (const auto& stage : content.stages) {
        writer.addPicture(stage.picture.bytes.data(), static_cast<uint32_t>(stage.picture.bytes.size()), 0);
        for (const auto& message : stage.messages)
            addText(writer, message);
    }
    // finish runs only after every entry has been added, and the stream's bytes are copied out
    // afterwards.
    writer.finish();
    return {stream.data(), stream.data() + stream.size()};
}

} // namespace stdgen
