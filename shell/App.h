// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The base of a single-window game program: one window with a menu bar and
// accelerators, a guard against a second running copy, the display device,
// and a loop that runs frames on a pausable millisecond clock.
//
// A program derives from App, overrides the hooks it needs, and calls create
// then run. Game time stands still while the window is inactive or minimised,
// a menu is open, the full-screen menu bar is shown, or a dialog or message
// box is up; an error escaping a frame closes the window in order.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/Device.h"
#include "shell/FrameClock.h"
#include "shell/Menu.h"
#include "shell/MenuBar.h"
#include "shell/SdlHandles.h"
#include "shell/WindowMessage.h"

union SDL_Event;

namespace tovi::dx {

class InstanceBeacon;
class InstanceLock;
class PauseSign;
class ModalDialog;
class SdlDevice;
class UiPainter;
class WindowSizes;

// How the display device is made.
enum class DeviceKind {
    Automatic, // accelerated where available, software otherwise
    Software,  // always the software renderer (tests, benchmarks)
};

class App {
public:
    App();
    virtual ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The one application object, or null.
    static App* instance();

    // Connects to the display, takes the single-instance guard named after
    // the title, opens the window (a width x height game area, plus the menu
    // strip when menuId is not 0), makes the device and calls
    // onDeviceCreated. Throws tovi::dx::Exception with the Japanese messages
    // of each step, and StartError when there is no display (headless
    // drivers only when SDL_VIDEODRIVER asks for them; the guard is not
    // taken) or when another copy runs: that copy is asked to bring its
    // window forward, and this one fails before any window appears.
    // keepIme is accepted for the platform's sake: the game window takes no
    // text input either way.
    void create(const std::string& title, int width, int height, bool windowed, bool keepIme, int menuId,
                DeviceKind kind = DeviceKind::Automatic);

    // Calls onStart, then runs the loop until the window is gone; returns the
    // quit code. Throws "アクセラレータのロードに失敗" for an unknown table.
    int run(int acceleratorId);

    // A nestable bracket around anything that blocks the loop: the first
    // enterModal pauses the clock, the matching last leaveModal resumes it.
    void enterModal();
    void leaveModal();
    int modalDepth() const { return modalDepth_; }

    // Runs a dialog in a nested loop inside enterModal / leaveModal and
    // returns its result. The game's picture stays beneath it.
    int runModal(ModalDialog& dialog);

    // The player's own pause (a key during play): game time stands still,
    // the field is dimmed with the pause sign, until it is toggled again.
    void togglePlayerPause();
    bool playerPaused() const { return playerPaused_; }

    // Full screen only: the menu bar over the top of the screen.
    void showMenuBar();
    void hideMenuBar();
    bool menuShown() const { return menuShown_; }

    // Switches between the window and full screen on the window's display
    // (the game area as large as fits, centred and letter-boxed); back in the
    // window it returns to the place and size it had before.
    void toggleScreenMode();
    // The window at factor times the game area (in the desktop's units),
    // back from full screen first. Refused when it would not fit.
    bool setWindowSize(int factor);
    // onLostDevice, reset, onResetDevice; the first failure's code.
    Result resetDevice();
    // Called every 100 ms while the device is lost. Throws
    // "ロストしたデバイスの復帰失敗" when it cannot be brought back.
    void restoreLostDevice();

    // Posts a message behind the ones already waiting.
    void postMessage(const WindowMessage& message);
    void postClose();
    void postCommand(int command);

    FrameClock& clock() { return clock_; }
    bool running() const { return running_; }
    bool windowed() const { return windowed_; }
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

    // Draws the last picture again and presents it, as a paint message does
    // while the clock is paused.
    void repaint();

protected:
    // Every message of the window passes here; an override hands what it
    // does not answer to App::windowProc.
    virtual MessageResult windowProc(const WindowMessage& message);
    virtual void onDeviceCreated() {}
    virtual void onStart() {}
    virtual Result onLostDevice() { return kOk; }
    virtual Result onResetDevice() { return kOk; }
    // Only called when at least one millisecond has passed.
    virtual void update(uint32_t /*elapsedMs*/) {}
    // The base clears to opaque black. Presenting is done by the shell.
    virtual Result render();

private:
    MessageResult defaultProc(const WindowMessage& message);
    MessageResult dispatch(const WindowMessage& message) { return windowProc(message); }
    bool nextMessage(bool wait);
    bool waitEvent(SDL_Event& event);
    void handleEvent(const SDL_Event& event);
    void handleWindowEvent(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void handleDialogMouse(const SDL_Event& event, int x, int y);
    void applyMenu(const MenuBar::Outcome& outcome);
    bool translateAccelerator(int key, int modifiers, bool repeat);
    void setActive();
    void runFrame();
    void present();
    void paceFrame();
    void drawOverlays();
    void drawDialog(ModalDialog& dialog);
    Rect dialogClient(const ModalDialog& dialog);
    void paintStartupText();
    void startVideo();
    void takeInstanceGuard(const std::string& title);
    void bringToFront();
    void applyDisplayMode();
    // The window's client rectangle as the window system really has it.
    Rect windowGeometry();
    bool enterFullScreen();
    void leaveFullScreen();
    void updateSizeItems();
    void onResized();
    int stripHeight() const;

    std::unique_ptr<InstanceLock> lock_;
    std::unique_ptr<InstanceBeacon> beacon_;
    uint32_t raiseEvent_ = 0;
    Rect windowRect_; // where the window was before full screen
    bool windowed_ = true;
    std::unique_ptr<Menu> menu_;
    bool running_ = false;
    bool deviceLost_ = false;
    bool menuShown_ = false;
    int modalDepth_ = 0;
    WindowHandle window_;
    bool windowGone_ = false;
    bool videoStarted_ = false;
    bool pollingDriver_ = false;
    int width_ = 0;
    int height_ = 0;
    FrameClock clock_;
    std::unique_ptr<SdlDevice> device_;
    std::unique_ptr<UiPainter> painter_;
    std::unique_ptr<MenuBar> menuBar_;
    std::unique_ptr<WindowSizes> sizes_;
    std::unique_ptr<PauseSign> pauseSign_;
    bool playerPaused_ = false;
    bool barByKeyboard_ = false;

    std::optional<std::vector<Accelerator>> accelerators_;
    std::vector<ModalDialog*> dialogs_;
    std::deque<WindowMessage> posted_;
    bool quit_ = false;
    int quitCode_ = 0;
    bool active_ = true;
    bool focused_ = true;
    bool minimised_ = false;
    uint64_t lastPresent_ = 0;
    uint32_t framePeriod_ = 16;
};

} // namespace tovi::dx
