// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/scenes/TitleTask.h"

#include <array>
#include <cstring>

#include "content/EntryLayout.h"
#include "content/SoundSlot.h"
#include "game/draw/ShadowText.h"
#include "game/draw/SmallText.h"
#include "game/draw/SpriteDrawing.h"
#include "game/scenes/Game.h"
#include "game/scenes/StaffTable.h"

namespace kerbloom {
namespace {

// Three full turns in radians (3 × 2π); the subtitle is tilted by -π/6, i.e. 30 degrees.
constexpr float kThreeTurns = 18.849556f;
constexpr float kSubtitleAngle = -0.523599f;
constexpr float kLogoX = 320;
constexpr float kLogoY = 150;
constexpr float kSubtitleX = 520; // where the subtitle's swing ends
constexpr float kSubtitleY = 190;
// The subtitle starts off the left edge and swings to kSubtitleX.
constexpr float kSubtitleStartX = -115;
constexpr float kPromptX = 320;
constexpr float kPromptY = 370;
constexpr float kSignX = 320; // the ready, clear and failure signs
constexpr float kSignY = 150;
constexpr float kClearNoteY = 200; // just under the clear sign
constexpr SmallTextStyle kClearNoteStyle{0.6f, tovi::shell::kWhite, tovi::shell::kOpaqueBlack};
constexpr float kFailureRestY = 200;
// The failure sign starts above the top of the screen and falls to kFailureRestY.
constexpr float kFailureStartY = -71;
constexpr int kStaffRoleX = 80;
constexpr int kStaffCreditX = 260;
constexpr int kStaffTop = 80;
constexpr int kStaffRowHeight = 41;
// During the roll, the role slides in from 1000 pixels to the right and the credit from 1000
// pixels to the left, meeting at their columns.
constexpr int kStaffSlide = 1000; // a row's slide starts this far out

} // namespace

void TitleTask::onScene(SceneID scene)
{
    switch (scene) {
    case Title:
        // Entering Title silences what was playing; the title music starts later, in
        // WaitingForStart.
        game_.sound().stopSound();
        return enterState(LogoSpinning);
    case Ready:
        return enterState(ReadyBlinking);
    case Cleared:
        return enterState(ClearShown);
    case Failed:
        return enterState(FailureFalling);
    case FailedMessage:
        return enterState(FailureShown);
    case StaffRoll:
        return enterState(StaffRolling);
    case StaffList:
        return enterState(StaffShown);
    default:
        state_ = Hidden;
    }
}

void TitleTask::onKey(int key)
{
    // Space works only through start()'s checks, so it does nothing during the logo animation or
    // once the fade has begun.
    if (key == kSpaceKey)
        start();
}

void TitleTask::start()
{
    // Game::continueGame calls this too, after setting the stage, so both paths share this guard.
    if (currentScene != Title || state_ != WaitingForStart)
        return;
    game_.sound().stopSound(content::titleMusic);
    game_.sound().playEffect(content::titleStartSound);
    enterState(TitleFading);
}

void TitleTask::enterState(State state)
{
    // Each case prepares its own move, fade, blink or sound; state_ is set only afterwards.
    switch (state) {
    case LogoSpinning:
        // The move runs from 0 to 1 over 1500 ms; draw uses it both as the logo's scale and as the
        // fraction of the three turns.
        move_.set(0, 1, 1500);
        break;
    case LogoResting:
        // Here the move is only a 300 ms pause; its value is not drawn.
        move_.set(0, 1, 300);
        break;
    case SubtitleSwinging:
        move_.set(kSubtitleStartX, kSubtitleX, 200);
        game_.sound().playEffect(content::subtitleSound);
        break;
    case WaitingForStart:
        game_.enableTitleCommands(true);
        // The prompt starts hidden and toggles every 700 ms for as long as the screen waits.
        blinkPeriod_ = 700;
        blinkTime_ = 0;
        blink_ = false;
        game_.sound().playMusic(content::titleMusic);
        break;
    case TitleFading:
        game_.enableTitleCommands(false);
        // The alpha goes from 255 to 0 over 800 ms, then StageEnter is requested.
        fade_.set(255, 0, 800);
        sceneAfterFade_ = StageEnter;
        break;
    case ReadyBlinking:
        clearNote.clear();
        blinkPeriod_ = 300;
        blinkTime_ = 0;
        blink_ = true;
        // With blink_ starting true and four toggles 300 ms apart, the sign is shown, hidden,
        // shown and hidden, and the fade begins at 1200 ms.
        counter_ = 4;
        break;
    case ReadyFading:
        fade_.set(255, 0, 500);
        sceneAfterFade_ = Play;
        break;
    case ClearShown:
        game_.sound().playEffect(content::clearSound);
        // The clear sign stays for one 1500 ms period; then ClearMessage is requested.
        blinkPeriod_ = 1500;
        blinkTime_ = 0;
        break;
    case FailureFalling:
        game_.sound().playEffect(content::failedSound);
        move_.set(kFailureStartY, kFailureRestY, 4000);
        break;
    case StaffRolling: {
        game_.sound().playMusic(content::staffMusic);
        // The credit is taken from the zero-terminated text readText returns, which is the data
        // set's own entry at kCreditOffset.
        const unsigned char* text = game_.readText(static_cast<uint32_t>(game_.baseIndex + content::kCreditOffset));
        dataCredit_ = reinterpret_cast<const char*>(text);
        // Here counter_ is the row sliding in, starting at row 0.
        counter_ = 0;
        move_.set(kStaffSlide, 0, 3000);
        break;
    }
    default: // the others start nothing
        break;
    }
    state_ = state;
}

bool TitleTask::blinkPeriodPassed(int elapsedMs)
{
    blinkTime_ += elapsedMs;
    // As in TextTask, the remainder is kept, so periods do not drift.
    if (blinkTime_ < blinkPeriod_)
        return false;
    blinkTime_ -= blinkPeriod_;
    return true;
}

void TitleTask::advanceMove(int elapsedMs)
{
    move_.advance(elapsedMs);
    if (!move_.done())
        return;
    // The falling sign ends by requesting FailedMessage.
    if (state_ == FailureFalling)
        game_.taskList.nextScene = FailedMessage;
    else // the title's three moves follow one another
        enterState(static_cast<State>(state_ + 1));
}

void TitleTask::advanceStaffRoll(int elapsedMs)
{
    move_.advance(elapsedMs);
    if (!move_.done())
        return;
    // Each row slides in for 3000 ms; once the last row has arrived, StaffList is requested.
    if (counter_ + 1 < kStaffRows) {
        ++counter_;
        move_.set(kStaffSlide, 0, 3000);
    } else {
        game_.taskList.nextScene = StaffList;
    }
}

void TitleTask::update(int elapsedMs)
{
    switch (state_) {
    case LogoSpinning:
    case LogoResting:
    case SubtitleSwinging:
    case FailureFalling:
        return advanceMove(elapsedMs);
    case WaitingForStart:
        if (blinkPeriodPassed(elapsedMs))
            blink_ = !blink_;
        return;
    case TitleFading:
    case ReadyFading:
        fade_.advance(elapsedMs);
        // The request is repeated on every update after the fade ends, until the scene actually
        // changes.
        if (fade_.done())
            game_.taskList.nextScene = sceneAfterFade_;
        return;
    case ReadyBlinking:
        if (blinkPeriodPassed(elapsedMs)) {
            blink_ = !blink_;
            // Counting down from 4 makes the fade start after four toggles.
            if (--counter_ == 0)
                enterState(ReadyFading);
        }
        return;
    case ClearShown:
        if (blinkPeriodPassed(elapsedMs))
            game_.taskList.nextScene = ClearMessage;
        return;
    case StaffRolling:
        return advanceStaffRoll(elapsedMs);
    default:
        return;
    }
}

void TitleTask::draw(tovi::shell::SpriteBatch& batch)
{
    const SpriteTable& sprites = game_.sprites;
    switch (state_) {
    case LogoSpinning:
        // move_.current is both the scale and, multiplied by kThreeTurns, the angle, so the logo
        // grows while it spins.
        return drawSpriteScaledRotated(batch, sprites[titleLogo], kLogoX, kLogoY, move_.current,
                                       move_.current * kThreeTurns, true);
    case LogoResting:
        return drawSprite(batch, sprites[titleLogo], kLogoX, kLogoY);
    case SubtitleSwinging:
        drawSprite(batch, sprites[titleLogo], kLogoX, kLogoY);
        // move_.current is the subtitle's x here, moving from kSubtitleStartX to kSubtitleX.
        return drawSpriteRotated(batch, sprites[titleSubtitle], move_.current, kSubtitleY, kSubtitleAngle, true);
    case WaitingForStart:
        drawSprite(batch, sprites[titleLogo], kLogoX, kLogoY);
        drawSpriteRotated(batch, sprites[titleSubtitle], kSubtitleX, kSubtitleY, kSubtitleAngle, true);
        if (blink_)
            drawSprite(batch, sprites[startPrompt], kPromptX, kPromptY);
        return;
    case TitleFading:
        return drawSpriteAlpha(batch, sprites[titleLogo], fade_.current, kLogoX, kLogoY);
    case ReadyBlinking:
        if (blink_)
            drawSprite(batch, sprites[readySign], kSignX, kSignY);
        return;
    case ReadyFading:
        return drawSpriteAlpha(batch, sprites[readySign], fade_.current, kSignX, kSignY);
    case ClearShown:
        drawSprite(batch, sprites[clearSign], kSignX, kSignY);
        return drawClearNote(batch);
    case FailureFalling:
        return drawSprite(batch, sprites[failureSign], kSignX, move_.current);
    case FailureShown:
        return drawSprite(batch, sprites[failureSign], kSignX, kFailureRestY);
    case StaffRolling:
        // The slide offset runs from 1000 down to 0, truncated to whole pixels.
        return drawStaff(batch, counter_, static_cast<int>(move_.current));
    case StaffShown:
        // Passing kStaffRows means no row slides, so every row is drawn at rest.
        return drawStaff(batch, kStaffRows, 0);
    default:
        return;
    }
}

void TitleTask::drawClearNote(tovi::shell::SpriteBatch& batch)
{
    if (clearNote.empty() || game_.font == nullptr)
        return;
    // The note is centred horizontally under the clear sign.
    const float width = smallTextWidth(clearNote, kClearNoteStyle);
    drawSmallText(batch, *game_.font, kSignX - width / 2, kClearNoteY, clearNote, kClearNoteStyle);
}

// Rows below `rows` stand in place; row `rows` (if any) is sliding in by `slide`.
void TitleTask::drawStaff(tovi::shell::SpriteBatch& batch, int rows, int slide)
{
    drawSprite(batch, game_.sprites[staffPanel], 320, 240);
    // When rows equals kStaffRows, the loop stops at the final row; otherwise it draws rows 0 to
    // `rows`, with only the last of them offset.
    const int last = rows < kStaffRows ? rows : kStaffRows - 1;
    for (int i = 0; i <= last; ++i) {
        const int v = i == rows ? slide : 0;
        const int y = kStaffTop + kStaffRowHeight * i;
        const StaffRow& row = staffRow(i);
        drawText(batch, kStaffRoleX + v, y, row.role);
        // The final row's credit comes from the data set instead of the table.
        drawText(batch, kStaffCreditX - v, y, i == kStaffRows - 1 ? dataCredit_ : row.credit);
    }
}

void TitleTask::drawText(tovi::shell::SpriteBatch& batch, int x, int y, const std::string& cp932)
{
    if (game_.font != nullptr)
        drawShadowText(batch, *game_.font, x, y, cp932);
}

} // namespace kerbloom
