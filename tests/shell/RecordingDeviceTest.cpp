// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "tests/shell/ShellFixtures.h"
#include "tests/standins/RecordingDevice.h"
#include "tests/standins/SoundRecorder.h"

using namespace tovi::shell;

TEST(RecordingDevice, RecordsDrawsWithRectanglePositionTransformAndColour)
{
    RecordingDevice device;
    // A real PNG is needed because the device decodes it. The texture takes its 32-pixel width
    // from the picture.
    const auto png = shelltest::makePng(32, 16, [](int, int) { return 0xFFFFFFFFu; });
    std::unique_ptr<Texture> texture;
    ASSERT_TRUE(device.createTextureFromMemory(png.data(), png.size(), texture));
    EXPECT_EQ(texture->width(), 32);
    auto batch = device.createSpriteBatch();
    auto font = device.createFont({});
    device.clear(kOpaqueBlack);
    ASSERT_TRUE(device.beginScene());
    const Rect r{1, 2, 3, 4};
    const Vec3 centre{1, 1, 0}, pos{10, 20, 0};
    // The first draw is recorded exactly as given, with the identity transform, because
    // `setTransform` has not been called yet.
    batch->draw(*texture, &r, &centre, &pos, 0x80FFFFFF);
    batch->setTransform(translation(5, 6, 0));
    // A null source rectangle is recorded as the whole texture (0, 0, 32, 16). The draw carries no
    // position and uses the transform set just before it.
    batch->draw(*texture, nullptr, nullptr, nullptr, kWhite);
    // Text goes to `texts()` rather than `draws()`, which is why the draw count stays at two.
    font->drawText(*batch, "\x82\xa0", 7, 8, 0xFF00FF00);

    ASSERT_EQ(device.draws().size(), 2u);
    const auto& first = device.draws()[0];
    EXPECT_EQ(first.texture, texture.get());
    EXPECT_EQ(first.source, r);
    EXPECT_TRUE(first.hasCentre);
    EXPECT_EQ(first.position, pos);
    EXPECT_EQ(first.transform, Matrix::identity());
    EXPECT_EQ(first.colour, 0x80FFFFFFu);
    const auto& second = device.draws()[1];
    EXPECT_EQ(second.source, (Rect{0, 0, 32, 16}));
    EXPECT_FALSE(second.hasPosition);
    EXPECT_EQ(second.transform, translation(5, 6, 0));
    ASSERT_EQ(device.texts().size(), 1u);
    EXPECT_EQ(device.texts()[0].text, "\x82\xa0");
    EXPECT_EQ(device.texts()[0].x, 7);
    EXPECT_EQ(device.clears(), std::vector<Colour>{kOpaqueBlack});
    // `clearLog` empties the recorded draws.
    device.clearLog();
    EXPECT_TRUE(device.draws().empty());
}

TEST(RecordingDevice, RefusesWhatIsNotAPicture)
{
    RecordingDevice device;
    std::unique_ptr<Texture> texture;
    const std::vector<uint8_t> junk(64, 1);
    EXPECT_FALSE(device.createTextureFromMemory(junk.data(), junk.size(), texture));
    EXPECT_FALSE(texture);
    // `failNextBeginScene` fails only the next call; the one after succeeds again.
    device.failNextBeginScene();
    EXPECT_FALSE(device.beginScene());
    EXPECT_TRUE(device.beginScene());
}

TEST(SoundRecorder, RecordsPlaysAndStopsInOrder)
{
    SoundRecorder sound;
    SoundPlayer& player = sound;
    player.playMusic(13);
    player.playEffect(4);
    player.stopSound(13);
    player.stopSound();
    using C = SoundRecorder::Call;
    // `stopSound()` without a slot is recorded as StopAll, with -1 in place of a slot.
    const std::vector<SoundRecorder::Event> want = {{C::Music, 13}, {C::Effect, 4}, {C::Stop, 13}, {C::StopAll, -1}};
    EXPECT_EQ(sound.events(), want);
}
