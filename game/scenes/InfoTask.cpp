// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/scenes/InfoTask.h"

#include <algorithm>

#include "content/SpriteAtlas.h"
#include "game/draw/SpriteDrawing.h"
#include "game/scenes/Game.h"

namespace kerbloom {
namespace {

// The panel's place, the gauges' left end and rows, and the stock rows.
constexpr float kPanelX = 41;
// The panel sprite is drawn at kPanelX/kPanelY; the two gauges share kGaugeX and differ only in
// row, while the three stock rows start at kStockX and step right by kStockSpacing per icon.
constexpr float kPanelY = 283;
constexpr float kGaugeX = 87;
constexpr float kCellsGaugeY = 286;
constexpr float kLifeGaugeY = 320;
constexpr float kRainRowY = 369;
constexpr float kHealthRowY = 403;
constexpr float kTimeRowY = 437;
constexpr float kStockX = 57;
constexpr float kStockSpacing = 34;

// Packs 8-bit channels into an opaque 0xAARRGGBB value; each channel must be 0 to 255 or it spills
// into the next one, e.g. argb(0xFF, 0x80, 0) gives 0xFFFF8000.
tovi::shell::Colour argb(uint32_t r, uint32_t g, uint32_t b)
{
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

} // namespace

tovi::shell::Colour InfoTask::lifeColour(int life)
{
    // Clamping keeps the band index at 0 to 3 and m at 0 to 255, so a negative life cannot turn
    // into a huge unsigned channel. For example, life 300 gives band 1 and m 44, so the colour is
    // red 211, green 255: a yellow-green.
    const int clamped = std::clamp(life, 0, StageProgress::kFullLife);
    const uint32_t m = static_cast<uint32_t>(clamped % 256);
    switch (clamped / 256) {
    case 0:
        return argb(0xFF, m, 0x00);
    case 1:
        return argb(0xFF - m, 0xFF, 0x00);
    case 2:
        return argb(0x00, 0xFF, m);
    default:
        // Only exactly kFullLife (768 / 256 = 3) reaches this case, so full life shows as pure
        // cyan.
        return argb(0x00, 0xFF, 0xFF);
    }
}

int InfoTask::gaugeWidth(int value, int total)
{
    // A total of zero or less would divide by zero; it draws an empty gauge instead.
    if (total <= 0)
        return 0;
    // The multiplication comes before the division so the result is not truncated to whole steps;
    // 125 of 250 gives half of kGaugeLength, and values outside 0..total are pinned to an empty or
    // full gauge.
    return std::clamp(value, 0, total) * content::kGaugeLength / total;
}

void InfoTask::onScene(SceneID scene)
{
    // The panel shows only from the ready sign through play and its outcomes; the title, messages
    // and staff roll hide it.
    visible = scene == Ready || scene == Play || scene == Cleared || scene == Failed || scene == FailedMessage;
}

void InfoTask::draw(tovi::shell::SpriteBatch& batch)
{
    if (!visible)
        return;
    const StageProgress& data = game_.stageProgress;
    drawSprite(batch, game_.sprites[gaugePanel], kPanelX, kPanelY);
    drawGauge(batch, gaugeWidth(data.cellsLeft, data.cellsTotal), kCellsGaugeY, tovi::shell::kWhite);
    drawGauge(batch, gaugeWidth(data.life, StageProgress::kFullLife), kLifeGaugeY, lifeColour(data.life));
    drawStock(batch, rainIcon, data.rainStock, kRainRowY);
    drawStock(batch, healthIcon, data.healthStock, kHealthRowY);
    drawStock(batch, timeIcon, data.timeStock, kTimeRowY);
}

void InfoTask::drawGauge(tovi::shell::SpriteBatch& batch, int width, float y, tovi::shell::Colour colour) const
{
    constexpr content::AtlasRect strip = content::kGaugeStrip;
    // The source rectangle is cut at `width` pixels from the strip's left edge, so the gauge
    // empties from the right; a width of 0 gives an empty rectangle.
    const tovi::shell::Rect source{strip.left, strip.top, strip.left + width, strip.bottom};
    const tovi::shell::Vec3 position{kGaugeX, y, 0};
    batch.draw(*game_.atlas, &source, nullptr, &position, colour);
}

void InfoTask::drawStock(tovi::shell::SpriteBatch& batch, int record, int count, float y) const
{
    // Icons run left to right, 34 pixels apart; a count of zero or less draws none.
    for (int i = 0; i < count; ++i)
        drawSprite(batch, game_.sprites[record], kStockX + kStockSpacing * static_cast<float>(i), y);
}

} // namespace kerbloom
