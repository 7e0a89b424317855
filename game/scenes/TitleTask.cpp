#include "game/scenes/TitleTask.h"

#include <array>
#include <cstring>

#include "content/SoundSlot.h"
#include "game/draw/ShadowText.h"
#include "game/draw/SpriteDrawing.h"
#include "game/scenes/Game.h"
#include "game/scenes/StaffTable.h"

namespace kerbloom {
namespace {

constexpr float kThreeTurns = 18.849556f;
constexpr float kSubtitleAngle = -0.523599f;
constexpr float kLogoX = 320;
constexpr float kLogoY = 150;

} // namespace

void TitleTask::onScene(SceneID scene)
{
    switch (scene) {
    case Title:
        game_.sound().stopSound();
        return enterState(1);
    case Ready:
        return enterState(6);
    case Cleared:
        return enterState(8);
    case Failed:
        return enterState(9);
    case FailedMessage:
        return enterState(10);
    case StaffRoll:
        return enterState(11);
    case StaffList:
        return enterState(12);
    default:
        state_ = 0;
    }
}

void TitleTask::onKey(int key)
{
    if (key == kSpaceKey)
        start();
}

void TitleTask::start()
{
    if (currentScene != Title || state_ != 4)
        return;
    game_.sound().stopSound(content::titleMusic);
    game_.sound().playEffect(content::titleStartSound);
    enterState(5);
}

void TitleTask::enterState(int state)
{
    switch (state) {
    case 1:
        move_.set(0, 1, 1500);
        break;
    case 2:
        move_.set(0, 1, 300);
        break;
    case 3:
        move_.set(-115, 520, 200);
        game_.sound().playEffect(content::subtitleSound);
        break;
    case 4:
        game_.enableTitleCommands(true);
        blinkPeriod_ = 700;
        blinkTime_ = 0;
        blink_ = false;
        game_.sound().playMusic(content::titleMusic);
        break;
    case 5:
        game_.enableTitleCommands(false);
        fade_.set(255, 0, 800);
        sceneAfterFade_ = StageEnter;
        break;
    case 6:
        blinkPeriod_ = 300;
        blinkTime_ = 0;
        blink_ = true;
        counter_ = 4;
        break;
    case 7:
        fade_.set(255, 0, 500);
        sceneAfterFade_ = Play;
        break;
    case 8:
        game_.sound().playEffect(content::clearSound);
        blinkPeriod_ = 1500;
        blinkTime_ = 0;
        break;
    case 9:
        game_.sound().playEffect(content::failedSound);
        move_.set(-71, 200, 4000);
        break;
    case 11: {
        game_.sound().playMusic(content::staffMusic);
        const unsigned char* text = game_.readText(static_cast<uint32_t>(game_.baseIndex + 1));
        dataCredit_ = reinterpret_cast<const char*>(text);
        counter_ = 0;
        move_.set(1000, 0, 3000);
        break;
    }
    default: // 10 and 12 start nothing
        break;
    }
    state_ = state;
}

bool TitleTask::blinkPeriodPassed(int elapsedMs)
{
    blinkTime_ += elapsedMs;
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
    if (state_ == 9)
        game_.taskList.nextScene = FailedMessage;
    else
        enterState(state_ + 1);
}

void TitleTask::advanceStaffRoll(int elapsedMs)
{
    move_.advance(elapsedMs);
    if (!move_.done())
        return;
    if (counter_ + 1 < kStaffRows) {
        ++counter_;
        move_.set(1000, 0, 3000);
    } else {
        game_.taskList.nextScene = StaffList;
    }
}

void TitleTask::update(int elapsedMs)
{
    switch (state_) {
    case 1:
    case 2:
    case 3:
    case 9:
        return advanceMove(elapsedMs);
    case 4:
        if (blinkPeriodPassed(elapsedMs))
            blink_ = !blink_;
        return;
    case 5:
    case 7:
        fade_.advance(elapsedMs);
        if (fade_.done())
            game_.taskList.nextScene = sceneAfterFade_;
        return;
    case 6:
        if (blinkPeriodPassed(elapsedMs)) {
            blink_ = !blink_;
            if (--counter_ == 0)
                enterState(7);
        }
        return;
    case 8:
        if (blinkPeriodPassed(elapsedMs))
            game_.taskList.nextScene = ClearMessage;
        return;
    case 11:
        return advanceStaffRoll(elapsedMs);
    default:
        return;
    }
}

void TitleTask::draw(tovi::dx::SpriteBatch& batch)
{
    const SpriteTable& sprites = game_.sprites;
    switch (state_) {
    case 1:
        return drawSpriteScaledRotated(batch, sprites[titleLogo], kLogoX, kLogoY, move_.current,
                                       move_.current * kThreeTurns, true);
    case 2:
        return drawSprite(batch, sprites[titleLogo], kLogoX, kLogoY);
    case 3:
        drawSprite(batch, sprites[titleLogo], kLogoX, kLogoY);
        return drawSpriteRotated(batch, sprites[titleSubtitle], move_.current, 190, kSubtitleAngle, true);
    case 4:
        drawSprite(batch, sprites[titleLogo], kLogoX, kLogoY);
        drawSpriteRotated(batch, sprites[titleSubtitle], 520, 190, kSubtitleAngle, true);
        if (blink_)
            drawSprite(batch, sprites[startPrompt], 320, 370);
        return;
    case 5:
        return drawSpriteAlpha(batch, sprites[titleLogo], fade_.current, kLogoX, kLogoY);
    case 6:
        if (blink_)
            drawSprite(batch, sprites[readySign], 320, 150);
        return;
    case 7:
        return drawSpriteAlpha(batch, sprites[readySign], fade_.current, 320, 150);
    case 8:
        return drawSprite(batch, sprites[clearSign], 320, 150);
    case 9:
        return drawSprite(batch, sprites[failureSign], 320, move_.current);
    case 10:
        return drawSprite(batch, sprites[failureSign], 320, 200);
    case 11:
        return drawStaff(batch, counter_, static_cast<int>(move_.current));
    case 12:
        return drawStaff(batch, kStaffRows, 0);
    default:
        return;
    }
}

// Rows below `rows` stand in place; row `rows` (if any) is sliding in by `slide`.
void TitleTask::drawStaff(tovi::dx::SpriteBatch& batch, int rows, int slide)
{
    drawSprite(batch, game_.sprites[staffPanel], 320, 240);
    const int last = rows < kStaffRows ? rows : kStaffRows - 1;
    for (int i = 0; i <= last; ++i) {
        const int v = i == rows ? slide : 0;
        const int y = 80 + 41 * i;
        const StaffRow& row = staffRow(i);
        drawText(batch, 80 + v, y, row.role);
        drawText(batch, 260 - v, y, i == kStaffRows - 1 ? dataCredit_ : row.credit);
    }
}

void TitleTask::drawText(tovi::dx::SpriteBatch& batch, int x, int y, const std::string& cp932)
{
    if (game_.font != nullptr)
        drawShadowText(batch, *game_.font, x, y, cp932);
}

} // namespace kerbloom
