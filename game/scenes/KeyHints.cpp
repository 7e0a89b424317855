// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/scenes/KeyHints.h"

#include "game/draw/SmallText.h"
#include "game/play/CoverCells.h"
#include "game/scenes/Game.h"
#include "shell/VirtualKey.h"

namespace kerbloom {
namespace {

// The face's half-width cell at full size; labels are one or two characters.
constexpr float kHalfWidth = 17;
// Together with kScale, this gives the label's vertical centring: 34 × 0.6 / 2 = 10.2 pixels above
// the key's centre.
constexpr float kLineHeight = 34;

// Counts UTF-8 characters by skipping continuation bytes (those of the form 10xxxxxx); e.g. "Tab"
// counts 3, and a three-byte kana counts 1.
int charactersOf(const std::string& utf8)
{
    int count = 0;
    for (unsigned char byte : utf8)
        count += (byte & 0xC0) != 0x80;
    return count;
}

} // namespace

void KeyHints::onScene(Task::SceneID scene)
{
    scene_ = scene;
    // Labels are captured only here, so a layout change during play shows up from the next stage's
    // Ready.
    if (scene == Task::Ready)
        labels_ = currentLabels();
    else if (scene == Task::Play)
        playMs_ = 0;
}

std::array<std::string, kKeyCount> KeyHints::currentLabels()
{
    std::array<std::string, kKeyCount> labels;
    for (int key = 0; key < kKeyCount; ++key)
        labels[key] = tovi::shell::keyLabel(keyCodes[key]);
    return labels;
}

void KeyHints::update(int elapsedMs)
{
    // Counting stops at kPlayShowMs, so a long stage cannot overflow the timer.
    if (scene_ == Task::Play && playMs_ < kPlayShowMs)
        playMs_ += elapsedMs;
}

bool KeyHints::visible() const
{
    if (scene_ == Task::Ready)
        return true;
    return scene_ == Task::Play && (playMs_ < kPlayShowMs || always || helpHeld);
}

std::array<bool, kKeyCount> KeyHints::shownKeys()
{
    std::array<bool, kKeyCount> shown{};
    // Without a cover grid no key is shown; otherwise a key is shown only while the centre of its
    // block is still covered.
    if (visible() && game_.coverGrid.exists())
        shown = centresCovered(game_);
    return shown;
}

void KeyHints::draw(tovi::shell::SpriteBatch& batch)
{
    if (game_.font == nullptr)
        return;
    const std::array<bool, kKeyCount> shown = shownKeys();
    const SmallTextStyle style{kScale, kColour, 0};
    for (int key = 0; key < kKeyCount; ++key) {
        if (!shown[key])
            continue;
        // The width is an estimate from the character count: a two-character label is 17 × 0.6 × 2
        // = 20.4 pixels wide, so it starts 10.2 pixels left of the key's centre.
        const float width = kHalfWidth * kScale * static_cast<float>(charactersOf(labels_[key]));
        drawSmallText(batch, *game_.font, static_cast<float>(keyX[key]) - width / 2,
                      static_cast<float>(keyY[key]) - kLineHeight * kScale / 2, labels_[key], style);
    }
}

} // namespace kerbloom
