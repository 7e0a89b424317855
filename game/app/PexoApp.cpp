// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/app/PexoApp.h"

#include <filesystem>
#include <iostream>
#include <utility>

#include "content/MessageWindow.h"
#include "content/VersionText.h"
#include "game/addon/AddOnData.h"
#include "game/replay/ReplayFile.h"
#include "shell/MessageBox.h"
#include "shell/VirtualKey.h"
#include "support/Error.h"

namespace kerbloom {

using tovi::dx::MessageResult;
using tovi::dx::MessageType;
using tovi::dx::Result;
using tovi::dx::WindowMessage;

// Members are built in header order: recorder_ is given game_, and settings_ is loaded from
// settingsFile_, so both depend on the order of the declarations.
PexoApp::PexoApp(LaunchOptions options)
    : recorder_(game_, content::versionNumber()), options_(std::move(options)), settingsFile_(Settings::defaultPath()),
      settings_(Settings::load(settingsFile_))
{
    game_.progress = Progress(Progress::defaultPath());
    game_.testPlayPassword = options_.testPlayPassword;
}

// The Game goes first, then the font, then the sprite batch.
PexoApp::~PexoApp() = default;

void PexoApp::onDeviceCreated()
{
    // The old batch and font are released before new ones are made from the current device.
    spriteBatch_.reset();
    spriteBatch_ = device()->createSpriteBatch();
    font_.reset();
    tovi::dx::FontDescription description;
    description.height = content::kMessageFontHeight;
    description.width = 0;
    description.weight = 400;
    description.face = "ＭＳ ゴシック";
    font_ = device()->createFont(description);
    // game_ only borrows the font, which font_ owns.
    game_.font = font_.get();
}

void PexoApp::onStart()
{
    game_.menu = menu();
    game_.start(*device(), findStandardArchive(options_.programDir));
    // Settings come after start because they reach the started game's sound set, hints and data.
    applySettings();
}

void PexoApp::applySettings()
{
    // Only a scale other than 1 is requested; a refused size leaves the window as it opened, while
    // windowScale stays as stored.
    if (settings_.windowScale != 1)
        setWindowSize(settings_.windowScale);
    applyComfortSettings();
    if (settings_.fullScreen && windowed())
        toggleScreenMode();
    // Said over the first frame rather than over the start-up text.
    AddOnData(game_, AddOnList::folders(options_.programDir)).restore(settings_.dataSet, [&](const std::string& text) {
        // The notice is kept until update shows it over the first frame.
        startNotice_ = text;
    });
}

void PexoApp::saveSettings()
{
    // The mode and the data set are read back at every save.
    settings_.fullScreen = !windowed();
    settings_.dataSet = game_.addOnPath;
    settings_.save(settingsFile_);
}

Result PexoApp::onLostDevice()
{
    font_->onLostDevice();
    spriteBatch_->onLostDevice();
    return tovi::dx::kOk;
}

Result PexoApp::onResetDevice()
{
    spriteBatch_->onResetDevice();
    font_->onResetDevice();
    return tovi::dx::kOk;
}

MessageResult PexoApp::windowProc(const WindowMessage& message)
{
    // Checks run in order: pause keys are taken first, other fresh presses go to the field, F1 and
    // focus loss update the help hold, and handled commands stop; everything else goes on to the
    // shell's windowProc.
    if (message.type == MessageType::KeyDown && !message.repeat && pauseKey(message.key))
        return 0;
    // While the player has paused, the field takes no keys.
    if (message.type == MessageType::KeyDown && !message.repeat && !playerPaused())
        handleInput([&] { recorder_.key(message.key); });
    // Both the press and the release of F1 set helpHeld, so the labels show only while it is held.
    if ((message.type == MessageType::KeyDown || message.type == MessageType::KeyUp) && message.key == tovi::dx::vk::F1)
        game_.keyHints.helpHeld = message.type == MessageType::KeyDown;
    if (message.type == MessageType::Activate && !message.active)
        game_.keyHints.helpHeld = false;
    if (message.type == MessageType::Command && onCommand(message.command))
        return 0;
    return App::windowProc(message);
}

// Escape and Pause pause play and resume it.
bool PexoApp::pauseKey(int key)
{
    if (key != tovi::dx::vk::Escape && key != tovi::dx::vk::Pause)
        return false;
    // Outside play, unless play is paused, the key is not taken and goes on to the field.
    if (!playerPaused() && currentScene != Task::Play)
        return false;
    togglePlayerPause();
    return true;
}

bool PexoApp::onCommand(int command)
{
    switch (command) {
    case tovi::dx::kCommandStart:
        handleInput([&] { game_.titleTask.start(); });
        return true;
    case tovi::dx::kCommandExit:
        // Exit posts a close at once, asking nothing.
        postClose();
        return true;
    case tovi::dx::kCommandScreenMode:
        toggleScreenMode();
        saveSettings();
        return true;
    case tovi::dx::kCommandChangeData:
        // changeData runs inside handleInput, so a tovi::Error closes the window; the settings are
        // saved after it either way.
        handleInput([&] { AddOnData(game_, AddOnList::folders(options_.programDir)).changeData(*this); });
        saveSettings();
        return true;
    default:
        if (const int factor = tovi::dx::windowSizeFactor(command); factor != 0) {
            // A size that does not fit the desktop is refused and not kept.
            if (setWindowSize(factor))
                settings_.windowScale = factor;
            saveSettings();
            return true;
        }
        // A command none of these handle returns false, so windowProc passes it to the shell.
        return onComfortCommand(command);
    }
}

bool PexoApp::onComfortCommand(int command)
{
    using namespace tovi::dx;
    static_assert(Settings::kVolumeSteps == kVolumeSteps);
    if (command == kCommandContinue) {
        handleInput([&] { game_.continueGame(); });
        return true;
    }
    // Example: kCommandMusicVolume + 3 sets music to step 3; each range spans kVolumeSteps + 1
    // commands.
    if (command >= kCommandMusicVolume && command <= kCommandMusicVolume + kVolumeSteps)
        settings_.musicVolume = command - kCommandMusicVolume;
    else if (command >= kCommandEffectVolume && command <= kCommandEffectVolume + kVolumeSteps)
        settings_.effectVolume = command - kCommandEffectVolume;
    else if (command == kCommandKeyHints)
        settings_.keyHints = !settings_.keyHints;
    else
        return false;
    applyComfortSettings();
    saveSettings();
    return true;
}

void PexoApp::applyComfortSettings()
{
    using namespace tovi::dx;
    // Loudness grows faster than the steps, as the ear hears it.
    static constexpr int kLoudness[kVolumeSteps + 1] = {0, 16, 40, 80, SoundSet::kFullVolume};
    game_.soundSet.setVolumes(kLoudness[settings_.musicVolume], kLoudness[settings_.effectVolume]);
    game_.keyHints.always = settings_.keyHints;
    Menu* items = menu();
    if (items == nullptr)
        return;
    // Only the current step is ticked in each volume group.
    for (int step = 0; step <= kVolumeSteps; ++step) {
        items->checkItem(kCommandMusicVolume + step, step == settings_.musicVolume);
        items->checkItem(kCommandEffectVolume + step, step == settings_.effectVolume);
    }
    items->checkItem(kCommandKeyHints, settings_.keyHints);
}

// Input arrives outside the frame, so an error here closes the window itself.
void PexoApp::handleInput(const std::function<void()>& step)
{
    try {
        // guarded rethrows a tovi::Error once it has shown it; here the error becomes a close
        // request instead of leaving the window procedure.
        guarded(step);
    } catch (const tovi::Error&) {
        postClose();
    }
}

void PexoApp::update(uint32_t elapsedMs)
{
    if (!startNotice_.empty())
        showError(std::exchange(startNotice_, {}));
    // This call is not wrapped in handleInput, so a tovi::Error rethrown by guarded leaves update
    // for its caller.
    guarded([&] { recorder_.update(static_cast<int>(elapsedMs)); });
    keepFinishedReplay();
}

void PexoApp::keepFinishedReplay()
{
    // Only the latest stage is kept: each finished replay overwrites kLastStageReplayName beside
    // the progress file, and nothing is written without a progress path.
    const std::optional<Replay> replay = recorder_.takeFinished();
    const std::string progressPath = Progress::defaultPath();
    if (!replay || progressPath.empty())
        return;
    const std::string path = (std::filesystem::path(progressPath).parent_path() / kLastStageReplayName).string();
    try {
        writeReplay(path, *replay);
    } catch (const tovi::Error& error) {
        // A failed write is only reported on the error stream, and play goes on.
        std::cerr << "kerbloom: " << error.message() << std::endl;
    }
}

void PexoApp::guarded(const std::function<void()>& step)
{
    try {
        step();
    } catch (Task::SceneID) {
        // The box is closed before the fallback to the standard data runs.
        showError(kDataErrorText);
        // The fallback is guarded again, so its own tovi::Error is shown and rethrown.
        guarded([&] { game_.revertToStandardData(); });
        // A package that broke in play is not chosen again at the next start.
        saveSettings();
    } catch (const tovi::Error& error) {
        showError(error.message());
        // The error is rethrown for handleInput or the caller of update to handle.
        throw;
    }
}

void PexoApp::showError(const std::string& text)
{
    // The box is shown between enterModal and leaveModal.
    enterModal();
    tovi::dx::messageBox(this, text, kErrorCaption);
    leaveModal();
}

Result PexoApp::render()
{
    tovi::dx::Device& target = *device();
    target.clear(tovi::dx::kOpaqueBlack);
    const Result begun = target.beginScene();
    // A failed beginScene result is passed back unchanged, and nothing is drawn.
    if (tovi::dx::failed(begun))
        return begun;
    spriteBatch_->begin();
    game_.draw(*spriteBatch_);
    spriteBatch_->end();
    return target.endScene();
}

} // namespace kerbloom
