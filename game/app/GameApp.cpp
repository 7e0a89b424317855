// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/app/GameApp.h"

#include <filesystem>
#include <utility>

#include "content/MessageWindow.h"
#include "content/VersionText.h"
#include "game/addon/AddOnData.h"
#include "game/help/AboutText.h"
#include "game/help/HowToPlayDialog.h"
#include "game/records/RecordsDialog.h"
#include "game/replay/ReplayFile.h"
#include "shell/MessageBox.h"
#include "shell/VirtualKey.h"
#include "support/Error.h"

namespace kerbloom {
namespace {

// Asked only by leave, and only while a stage is under way.
constexpr const char* kQuitQuestion = "ゲームを終了しますか？";
constexpr const char* kQuestionCaption = "確認 [Kerbloom]";
// Shown as the data name in the records dialog when no add-on is in use; with an add-on, the last
// part of its folder path is shown instead.
constexpr const char* kStandardDataName = "標準データ";

} // namespace

// Members are built in header order, not in the order of this list: recorder_ is given game_,
// which is declared before it, and settings_ is loaded from settingsFile_, declared just before
// it, so reordering those members would hand them unbuilt objects.
GameApp::GameApp(LaunchOptions options)
    : recorder_(game_, content::versionNumber()), playedStages_(Records::defaultPath()), options_(std::move(options)),
      settingsFile_(Settings::defaultPath()), settings_(Settings::load(settingsFile_))
{
    // Progress and the test-play password are set on the game before onStart starts it.
    game_.progress = Progress(Progress::defaultPath());
    game_.testPlayPassword = options_.testPlayPassword;
}

// The Game goes first, then the font, then the sprite batch.
GameApp::~GameApp() = default;

void GameApp::onDeviceCreated()
{
    // The old batch and font are released before new ones are made from the current device, so a
    // second creation leaves nothing of the previous device behind.
    spriteBatch_.reset();
    spriteBatch_ = device()->createSpriteBatch();
    font_.reset();
    tovi::shell::FontDescription description;
    description.height = content::kMessageFontHeight;
    description.width = 0;
    description.weight = 400;
    description.face = "ＭＳ ゴシック";
    font_ = device()->createFont(description);
    // game_ only borrows the font while font_ owns it; game_ is declared after font_, so it is
    // destroyed first and is never left holding a pointer to a freed font.
    game_.font = font_.get();
}

void GameApp::onStart()
{
    game_.menu = menu();
    // Silence is chosen before the game starts, so nothing is heard even at start-up; either
    // --nosound or a sound setting of off leads here.
    if (options_.silent || !settings_.soundOn)
        game_.soundSet.playSilently();
    game_.start(*device(), findStandardArchive(options_.programDir));
    // Settings come only after start because they reach into the started game: its sound set, its
    // key hints and its data set.
    applySettings();
}

void GameApp::applySettings()
{
    // A remembered size that no longer fits (another monitor, another
    // scale) opens at the largest that does.
    for (int factor = settings_.windowScale; factor > 1 && !setWindowSize(factor); --factor) {}
    applyComfortSettings();
    // toggleScreenMode flips the mode, so full screen is entered only from windowed.
    if (settings_.fullScreen && windowed())
        toggleScreenMode();
    // Said over the first frame rather than over the start-up text.
    AddOnData(game_, AddOnList::folders(options_.programDir)).restore(settings_.dataSet, [&](const std::string& text) {
        // The notice is only kept here; update shows it on the first frame and empties it.
        startNotice_ = text;
    });
}

void GameApp::saveSettings()
{
    // The window mode and the data set are read back at every save, so each save stores them,
    // whatever change set it off.
    settings_.fullScreen = !windowed();
    settings_.dataSet = game_.addOnPath;
    settings_.save(settingsFile_);
}

bool GameApp::onLostDevice()
{
    font_->onLostDevice();
    spriteBatch_->onLostDevice();
    return true;
}

bool GameApp::onResetDevice()
{
    // The batch and font are restored in the reverse of the order in which they were lost.
    spriteBatch_->onResetDevice();
    font_->onResetDevice();
    return true;
}

void GameApp::onKey(const tovi::shell::KeyEvent& key)
{
    // F1 is followed on both press and release, and before the show check, so the help labels
    // follow it even during a show; onActivate clears it so a release in another window does not
    // leave it stuck.
    if (key.key == tovi::shell::vk::F1)
        game_.keyHints.helpHeld = key.down;
    // A show takes no keys but Escape, which ends it.
    if (show_) {
        if (key.down && key.key == tovi::shell::vk::Escape) {
            show_->stop();
            show_.reset();
        }
        return;
    }
    // Only fresh presses reach the field: releases and auto-repeats are dropped, and Escape or
    // Pause stop here once they have paused or resumed play.
    if (!key.down || key.repeat || pauseKey(key.key))
        return;
    // While the player has paused, the field takes no keys.
    if (!playerPaused())
        guarded([&] { recorder_.key(key.key, key.modifiers); });
}

void GameApp::onActivate(bool active)
{
    if (!active)
        game_.keyHints.helpHeld = false;
}

// The music stands still with the game: in the background, under a menu or
// a dialog, and while the player has paused.
void GameApp::onPause(bool paused)
{
    if (paused)
        game_.sound().pauseMusic();
    else
        game_.sound().resumeMusic();
}

// Escape and Pause pause play and resume it.
bool GameApp::pauseKey(int key)
{
    if (key != tovi::shell::vk::Escape && key != tovi::shell::vk::Pause)
        return false;
    // Outside play, unless play is paused, the key is not taken and onKey passes it on to the
    // field like any other key.
    if (!playerPaused() && currentScene != Task::Play)
        return false;
    togglePlayerPause();
    return true;
}

void GameApp::onCloseRequest()
{
    // The close box goes through leave, so mid-play the player is asked first.
    leave(true);
}

bool GameApp::midPlay() const
{
    // A best clear being watched is not play, so closing during a show asks nothing.
    return !show_ && (currentScene == Task::Ready || currentScene == Task::Play);
}

void GameApp::leave(bool closeBox)
{
    if (!midPlay()) {
        if (closeBox)
            App::onCloseRequest();
        else
            postClose();
        return;
    }
    // The answer comes later through the callback; only Yes closes, and No leaves the game as it
    // was.
    tovi::shell::showMessageBox(*this, kQuitQuestion, kQuestionCaption, tovi::shell::MessageBoxButtons::YesNo,
                                [this](tovi::shell::Answer answer) {
                                    if (answer == tovi::shell::Answer::Yes)
                                        App::onCloseRequest();
                                });
}

void GameApp::onCommand(tovi::shell::Command command)
{
    using tovi::shell::Command;
    switch (command) {
    case Command::Start:
        guarded([&] { game_.titleTask.start(); });
        return;
    case Command::Exit:
        leave(false);
        return;
    case Command::ScreenMode:
        toggleScreenMode();
        // Each change of the window is saved at once.
        saveSettings();
        return;
    case Command::ChangeData:
        // The data change is handed back as a step; it runs guarded, so a broken package falls
        // back to the standard data, and the data set in use is saved afterwards.
        AddOnData(game_, AddOnList::folders(options_.programDir))
            .changeData(*this, [this](const std::function<void()>& step) {
                guarded(step);
                saveSettings();
            });
        return;
    default:
        // Commands fall through guide, window size and comfort handling in turn; a command none of
        // them knows ends in onComfortCommand returning false.
        if (onGuideCommand(command))
            return;
        if (const int factor = tovi::shell::windowSizeFactor(command); factor != 0) {
            // A size that does not fit the desktop is refused and not kept.
            if (setWindowSize(factor))
                settings_.windowScale = factor;
            // Saved even when the size is refused, which still stores the screen mode and the data
            // set.
            saveSettings();
            return;
        }
        onComfortCommand(command);
    }
}

bool GameApp::onGuideCommand(tovi::shell::Command command)
{
    using tovi::shell::Command;
    switch (command) {
    case Command::HowToPlay:
        // The help dialog is built anew each time from the atlas in the standard archive and the
        // key labels as they are at that moment.
        showDialog(std::make_unique<HowToPlayDialog>(game_.standardArchive.read(content::kAtlasEntry, true),
                                                     KeyHints::currentLabels()));
        return true;
    case Command::About:
        tovi::shell::showMessageBox(*this, aboutText(), kAboutCaption);
        return true;
    case Command::Records:
        showRecords();
        return true;
    default:
        return false;
    }
}

void GameApp::showRecords()
{
    std::vector<RecordRow> rows;
    // One row for each stage that has a record in the data set in use, each noting whether that
    // stage's best-clear replay is kept.
    for (const auto& [stage, record] : playedStages_.records().of(game_.dataSetKey))
        rows.push_back({stage, record, playedStages_.bestReplayKept(game_.dataSetKey, stage)});
    // Example: an add-on in packs/Forest is shown as Forest.
    const std::string name =
        game_.addOnInUse() ? std::filesystem::path(game_.addOnPath).filename().string() : kStandardDataName;
    // The dialog reports a chosen stage, or kClosed when the player closed it without one; only a
    // chosen stage starts a show.
    showDialog(std::make_unique<RecordsDialog>(name, std::move(rows)), [this](int stage) {
        if (stage != RecordsDialog::kClosed)
            showBestClear(stage);
    });
}

void GameApp::showBestClear(int stage)
{
    // Only from the waiting title screen, as the menu item is.
    if (currentScene != Task::Title)
        return;
    // The replay path comes from the records for this data set and stage; if readReplay throws a
    // tovi::Error, its message is shown and no show starts.
    const std::string path = playedStages_.records().replayPath(game_.dataSetKey, stage);
    try {
        show_ = std::make_unique<ReplayShow>(game_, readReplay(path));
        // The title commands are greyed once the show has been made.
        game_.enableTitleCommands(false);
    } catch (const tovi::Error& error) {
        showError(error.message());
    }
}

bool GameApp::onComfortCommand(tovi::shell::Command command)
{
    using namespace tovi::shell;
    // Settings and shell must count the same steps, because the stored volumes index kLoudness and
    // choose which menu items are ticked.
    static_assert(Settings::kVolumeSteps == kVolumeSteps);
    if (command == Command::Continue) {
        guarded([&] { game_.continueGame(); });
        return true;
    }
    // volumeStep gives the step of a volume command and a negative number for any other. Example:
    // the music command for step 2 sets musicVolume to 2.
    if (const int step = volumeStep(command, Command::MusicVolume); step >= 0)
        settings_.musicVolume = step;
    else if (const int effectStep = volumeStep(command, Command::EffectVolume); effectStep >= 0)
        settings_.effectVolume = effectStep;
    else if (command == Command::KeyHints)
        settings_.keyHints = !settings_.keyHints;
    else
        return false;
    applyComfortSettings();
    saveSettings();
    return true;
}

void GameApp::applyComfortSettings()
{
    using namespace tovi::shell;
    // Loudness grows faster than the steps, as the ear hears it.
    static constexpr int kLoudness[kVolumeSteps + 1] = {0, 16, 40, 80, SoundSet::kFullVolume};
    game_.soundSet.setVolumes(kLoudness[settings_.musicVolume], kLoudness[settings_.effectVolume]);
    game_.keyHints.always = settings_.keyHints;
    // Without a menu, the sound and the hints still change; only the ticks are skipped.
    Menu* items = menu();
    if (items == nullptr)
        return;
    // Only the item of the current step is ticked in each volume group.
    for (int step = 0; step <= kVolumeSteps; ++step) {
        items->checkItem(musicVolumeCommand(step), step == settings_.musicVolume);
        items->checkItem(effectVolumeCommand(step), step == settings_.effectVolume);
    }
    items->checkItem(Command::KeyHints, settings_.keyHints);
}

void GameApp::update(uint32_t elapsedMs)
{
    // std::exchange empties the notice before the box is raised, so it is shown once.
    if (!startNotice_.empty())
        showError(std::exchange(startNotice_, {}));
    // While a show plays, the recorder is not advanced and no stage is kept.
    if (show_) {
        guarded([&] {
            // advance returns false once the show has ended, and the show is then dropped.
            if (!show_->advance(static_cast<int>(elapsedMs)))
                show_.reset();
        });
        return;
    }
    guarded([&] { recorder_.update(static_cast<int>(elapsedMs)); });
    keepFinishedStage();
}

void GameApp::keepFinishedStage()
{
    // The note returned from keeping the replay is handed to the title task as its clear note.
    if (const std::optional<Replay> replay = recorder_.takeFinished())
        game_.titleTask.clearNote = playedStages_.keep(*replay, game_.stageProgress.tally);
}

void GameApp::guarded(const std::function<void()>& step)
{
    try {
        step();
    } catch (Task::SceneID) {
        // The standard data's title comes once the player has read why.
        tovi::shell::showMessageBox(*this, kDataErrorText, kErrorCaption, tovi::shell::MessageBoxButtons::Ok,
                                    [this](tovi::shell::Answer) {
                                        // The fallback runs guarded again, so a tovi::Error raised
                                        // by it takes the closing branch.
                                        guarded([&] { game_.revertToStandardData(); });
                                        // A package that broke in play is not chosen again at the next start.
                                        saveSettings();
                                    });
    } catch (const tovi::Error& error) {
        // The game cannot go on: the window closes once the player has read why.
        tovi::shell::showMessageBox(*this, error.message(), kErrorCaption, tovi::shell::MessageBoxButtons::Ok,
                                    [this](tovi::shell::Answer) { postClose(); });
    }
}

void GameApp::showError(const std::string& text)
{
    // Unlike the boxes in guarded, this one leaves the game running once it is dismissed.
    tovi::shell::showMessageBox(*this, text, kErrorCaption);
}

// A still screen (a message waiting, a sign holding) is presented only when
// something on it changes, such as a blink step.
bool GameApp::render()
{
    // The game is always recorded into frame_, even when nothing ends up presented.
    frame_.begin();
    game_.draw(frame_);
    frame_.end();
    // Example: a waiting message that draws the same frame twice keeps the last picture and
    // reports success; redrawNeeded forces a present all the same.
    if (frame_ == shown_ && !redrawNeeded()) {
        keepLastPicture();
        return true;
    }
    std::swap(frame_, shown_);
    tovi::shell::Device& target = *device();
    target.clear(tovi::shell::kOpaqueBlack);
    // A failed beginScene returns false without drawing.
    if (!target.beginScene())
        return false;
    spriteBatch_->begin();
    shown_.drawThrough(*spriteBatch_);
    spriteBatch_->end();
    return target.endScene();
}

} // namespace kerbloom
