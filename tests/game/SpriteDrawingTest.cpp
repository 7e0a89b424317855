// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The atlas records and the sprite drawing operations on the recording device.
#include <gtest/gtest.h>

#include "game/draw/SpriteDrawing.h"
#include "tests/game/TestArchive.h"
#include "tests/standins/RecordingDevice.h"

namespace kerbloom {
namespace {

using tovi::shell::Matrix;
using tovi::shell::Rect;
using tovi::shell::Vec3;

// Fixture that gives each test a new recording device, a sprite table built over a 1024x1024 atlas
// texture, and a batch that has already begun, so tests can draw at once.
class SpriteDrawing : public ::testing::Test {
protected:
    // The batch is created from device in the initialiser list. This works only because device is
    // declared before batch and so is constructed first.
    SpriteDrawing() : batch(device.createSpriteBatch())
    {
        const std::vector<uint8_t> png = test::pngBytes(1024, 1024);
        // The atlas is passed as the argument that receives the texture. The sprite table is built
        // after it because makeSpriteTable takes the atlas pointer, which the draw checks compare
        // against.
        device.createTextureFromMemory(png.data(), png.size(), atlas);
        sprites = makeSpriteTable(atlas.get());
        batch->begin();
    }

    // Tests check only the most recent draw call, so each check must directly follow the draw it
    // is about.
    const tovi::shell::RecordingDevice::DrawCall& last() const { return device.draws().back(); }

    tovi::shell::RecordingDevice device;
    std::unique_ptr<tovi::shell::SpriteBatch> batch;
    std::unique_ptr<tovi::shell::Texture> atlas;
    SpriteTable sprites;
};

TEST_F(SpriteDrawing, PanelsAreAnchoredAtTheirTopLeftOthersAtTheirCentre)
{
    // Every sprite name is drawn at (10, 20). Only doorPanel and gaugePanel are drawn without a
    // centre, so their top-left corner lands on that point.
    for (int name = 0; name < kSpriteCount; ++name) {
        drawSprite(*batch, sprites[name], 10, 20);
        const bool topLeft = name == doorPanel || name == gaugePanel;
        EXPECT_EQ(last().hasCentre, !topLeft) << name;
        EXPECT_EQ(last().position, (Vec3{10, 20, 0}));
        EXPECT_EQ(last().source, sprites[name].rect);
        EXPECT_EQ(last().texture, atlas.get());
        if (!topLeft) {
            // A centred sprite's centre is half its source rect, so a 32x32 rect gives (16, 16,
            // 0).
            EXPECT_EQ(last().centre, (Vec3{sprites[name].rect.width() / 2.0f, sprites[name].rect.height() / 2.0f, 0}));
        }
    }
}

TEST_F(SpriteDrawing, FramesLieSideBySideAndDownward)
{
    // The 16-pixel centre shows the frames are 32x32. Frame column 3, row 1 then ends at the atlas
    // corner (1024, 1024), and the colour is passed through unchanged.
    drawSpriteFrame(*batch, sprites[birdSheet], 3, 1, 5, 6, 0x80FFFFFF);
    EXPECT_EQ(last().source, (Rect{992, 992, 1024, 1024}));
    EXPECT_EQ(last().centre, (Vec3{16, 16, 0}));
    EXPECT_EQ(last().colour, 0x80FFFFFFu);
}

TEST_F(SpriteDrawing, AlphaGoesIntoTheTopByte)
{
    // Alpha 0x7F replaces the top byte of opaque white, giving 0x7FFFFFFF.
    drawSpriteAlpha(*batch, sprites[titleLogo], 0x7F, 320, 150);
    EXPECT_EQ(last().colour, 0x7FFFFFFFu);
}

TEST_F(SpriteDrawing, TransformedDrawsCarryThePositionAndResetAfterwards)
{
    // The position goes into the transform rather than the draw's own position. Because the last
    // argument is true, the batch transform is back to identity afterwards.
    drawSpriteScaledRotated(*batch, sprites[titleLogo], 320, 150, 1, 0, true);
    EXPECT_FALSE(last().hasPosition);
    EXPECT_TRUE(last().hasCentre);
    // Scale 1 and angle 0 put the centre where drawSprite would.
    EXPECT_EQ(last().transform.apply({0, 0, 0}), (Vec3{320, 150, 0}));
    EXPECT_EQ(batch->transform(), Matrix::identity());

    // The angle is close to pi/2. A point 10 to the right of the centre ends up 10 below it, at
    // (100, 60), because screen y grows downward.
    drawSpriteRotated(*batch, sprites[titleSubtitle], 100, 50, 1.5707964f, true);
    const Vec3 turned = last().transform.apply({10, 0, 0});
    EXPECT_NEAR(turned.x, 100, 1e-4); // clockwise on screen: +x goes to +y
    EXPECT_NEAR(turned.y, 60, 1e-4);
    drawSprite(*batch, sprites[titleLogo], 1, 2);
    EXPECT_EQ(last().transform, Matrix::identity());
}

TEST_F(SpriteDrawing, ScaledRotatedScalesAboutTheCentre)
{
    drawSpriteScaledRotated(*batch, sprites[titleLogo], 320, 150, 0.5f, 0, false);
    // Scale 0.5 about the centre at (320, 150): the local point (100, 10) moves to (320 + 50, 150
    // + 5), which is (370, 155).
    EXPECT_EQ(last().transform.apply({100, 10, 0}), (Vec3{370, 155, 0}));
    // When the last argument is false, the transform is left set on the batch.
    EXPECT_NE(batch->transform(), Matrix::identity());
}

} // namespace
} // namespace kerbloom
