// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The base of a single-window game program: one window with a menu bar and
// accelerators, a guard against a second running copy, the display device,
// and a loop that runs frames on a pausable millisecond clock.
//
// A program derives from App, overrides the hooks it needs, and calls create
// then run. Input reaches the hooks through the InputRouter as typed events.
// Game time stands still while the PauseOwner says so (window inactive or
// minimised, a menu open, the full-screen menu bar shown, a dialog up, the
// player's own pause); an error escaping a frame closes the window in order.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "shell/Command.h"
#include "shell/Device.h"
#include "shell/DialogStack.h"
#include "shell/FrameClock.h"
#include "shell/InputRouter.h"
#include "shell/KeyEvent.h"
#include "shell/Menu.h"
#include "shell/MenuBar.h"
#include "shell/PauseOwner.h"
#include "shell/SdlHandles.h"
#include "shell/WindowSetup.h"

namespace tovi::shell {

class InstanceBeacon;
class InstanceLock;
class PauseSign;
class ScreenModes;
class SdlDevice;
class UiPainter;

// What became of the window, for App::onWindowState.
enum class WindowState { Minimised, Restored, Maximised };

class App : private InputTarget {
public:
    App();
    ~App() override;
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Connects to the display, takes the single-instance guard named after
    // the title, opens the window (the game area, plus the menu strip when
    // there is a menu), makes the device and calls
    // onDeviceCreated. Throws tovi::shell::Exception with the Japanese messages
    // of each step, and StartError when there is no display (headless
    // drivers only when SDL_VIDEODRIVER asks for them; the guard is not
    // taken) or when another copy runs: that copy is asked to bring its
    // window forward, and this one fails before any window appears.
    void create(WindowSetup setup);

    // Calls onStart, then runs the loop until the window is gone; returns the
    // quit code.
    int run();

    // Puts a dialog over the game and returns at once; the main loop draws
    // it, the router feeds it, and `ending` runs with its result once it has
    // ended. Game time stands still while any dialog is up.
    void showDialog(std::unique_ptr<ModalDialog> dialog, DialogStack::Ending ending = {});
    bool dialogUp() const { return !dialogs_.empty(); }

    // Hands one SDL event to the input router, as the loop does with each.
    void offer(const SDL_Event& event);

    // The player's own pause (a key during play): game time stands still,
    // the field is dimmed with the pause sign, until it is toggled again.
    void togglePlayerPause();
    bool playerPaused() const { return pause_.holds(PauseOwner::Reason::Player); }

    // Full screen only: the menu bar over the top of the screen.
    void showMenuBar();
    void hideMenuBar();
    bool menuShown() const { return pause_.holds(PauseOwner::Reason::MenuBar); }

    // Switches between the window and full screen (ScreenModes).
    void toggleScreenMode();
    // The window at factor times the game area (in the desktop's units),
    // back from full screen first. Refused when it would not fit.
    bool setWindowSize(int factor);
    // onLostDevice, reset, onResetDevice; false at the first failure.
    bool resetDevice();
    // Called every 100 ms while the device is lost. Throws
    // "ロストしたデバイスの復帰失敗" when it cannot be brought back.
    void restoreLostDevice();

    // Done by the loop after the events already waiting.
    void postClose();
    void postCommand(Command command);

    FrameClock& clock() { return clock_; }
    const PauseOwner& pause() const { return pause_; }
    bool running() const { return running_; }
    bool windowed() const;
    bool deviceLost() const { return deviceLost_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Null before create.
    Device* device();
    SdlDevice* sdlDevice() { return device_.get(); }
    // Null before create and after the window is destroyed.
    SDL_Window* window() { return windowGone_ ? nullptr : window_.get(); }
    // Null when created without a menu.
    Menu* menu() { return menu_.get(); }
    // Draws the shell's own controls; null before create.
    UiPainter* painter() { return painter_.get(); }
    MenuBar* menuBar() { return menuBar_.get(); }

    // Draws the last picture again and presents it, as needed while paused.
    void repaint();
    // Whether the next frame must be drawn whole even if the program's own
    // picture did not change: something happened (an event, a posted step,
    // a repaint) since the last one was presented.
    bool redrawNeeded() const { return redrawNeeded_; }

protected:
    virtual void onDeviceCreated() {}
    virtual void onStart() {}
    virtual bool onLostDevice() { return true; }
    virtual bool onResetDevice() { return true; }
    // Only called when at least one millisecond has passed.
    virtual void update(uint32_t /*elapsedMs*/) {}
    // The base clears to opaque black. Presenting is done by the shell,
    // unless render called keepLastPicture.
    virtual bool render();
    // From render: the picture would be the one on screen, and no redraw is
    // needed; this frame presents nothing and the screen stays as it is.
    void keepLastPicture() { keepPicture_ = true; }
    // A key no dialog, menu or accelerator took (down and up).
    virtual void onKey(const KeyEvent& /*key*/) {}
    // A menu item or accelerator, after any menu has closed.
    virtual void onCommand(Command /*command*/) {}
    // The window became active or inactive (minimised counts as inactive).
    virtual void onActivate(bool /*active*/) {}
    virtual void onWindowState(WindowState /*state*/) {}
    // Game time stopped or goes on again (PauseOwner).
    virtual void onPause(bool /*paused*/) {}
    // The window's close box (no dialog up): the default closes at once.
    virtual void onCloseRequest();

private:
    // InputTarget
    void dialogTookInput() override;
    void applyMenu(const MenuBar::Outcome& outcome) override;
    void runCommand(Command command) override { onCommand(command); }
    void gameKey(const KeyEvent& key) override { onKey(key); }
    void windowEvent(const SDL_WindowEvent& event) override;
    void closeRequested() override;
    void quitRequested() override;
    void pointer(const SDL_Event& event, int x, int y) override;
    void dialogPoint(int& x, int& y) override;
    void renderTargetsLost() override { deviceLost_ = true; }

    bool nextEvent(bool wait);
    bool waitEvent(SDL_Event& event);
    void runFrame();
    void present();
    void paceFrame();
    void drawOverlays();
    void paintStartupText();
    void startVideo();
    void takeInstanceGuard(const std::string& title);
    void bringToFront(const std::string& token);
    void closeWindow();
    void setActive();
    void onResized();
    void updateSizeItems();
    int stripHeight() const;

    std::unique_ptr<InstanceLock> lock_;
    std::unique_ptr<InstanceBeacon> beacon_;
    uint32_t raiseEvent_ = 0;
    std::unique_ptr<Menu> menu_;
    bool running_ = false;
    bool deviceLost_ = false;
    WindowHandle window_;
    bool windowGone_ = false;
    bool videoStarted_ = false;
    bool pollingDriver_ = false;
    int width_ = 0;
    int height_ = 0;
    std::string startupText_;
    std::string pauseText_;
    FrameClock clock_;
    PauseOwner pause_{clock_};
    DialogStack dialogs_;
    InputRouter router_{*this, dialogs_};
    std::unique_ptr<SdlDevice> device_;
    std::unique_ptr<UiPainter> painter_;
    std::unique_ptr<MenuBar> menuBar_;
    std::unique_ptr<ScreenModes> screen_;
    std::unique_ptr<PauseSign> pauseSign_;
    bool barByKeyboard_ = false;
    bool inFrame_ = false;
    bool redrawNeeded_ = true;
    bool keepPicture_ = false;
    bool startWindowed_ = true;

    std::deque<std::function<void()>> posted_;
    bool quit_ = false;
    bool focused_ = true;
    bool minimised_ = false;
    bool active_ = true;
    uint64_t lastPresent_ = 0;
    uint32_t framePeriod_ = 16;
};

} // namespace tovi::shell
