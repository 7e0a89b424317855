// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/DesktopMessageBox.h"

#include <SDL.h>

#include <memory>

#include "shell/InputRouter.h"
#include "shell/MessageBoxDialog.h"
#include "shell/SdlDevice.h"
#include "shell/UiPainter.h"
#include "shell/VideoDriver.h"
#include "shell/VirtualKey.h"
#include "support/Error.h"

namespace tovi::shell {
namespace {

// The video subsystem for as long as the box is up.
class VideoSession {
public:
    // started_ records whether SDL_InitSubSystem succeeded, so the destructor quits the subsystem
    // only for a session that started it.
    VideoSession() : started_(start()) {}
    ~VideoSession()
    {
        if (started_)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    VideoSession(const VideoSession&) = delete;
    VideoSession& operator=(const VideoSession&) = delete;

    // False when the subsystem did not start or the current driver is headless; desktopMessageBox
    // then gives nullopt without making a window.
    bool onDisplay() const { return started_ && !isHeadlessDriver(SDL_GetCurrentVideoDriver()); }

private:
    static bool start()
    {
        preferWaylandInItsSessions();
        return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }

    bool started_;
};

struct WindowDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

void paint(SdlDevice& device, UiPainter& painter, ModalDialog& dialog)
{
    // The window is exactly the dialog's client size, so the dialog paints from origin 0,0 over
    // the whole output.
    device.clear(ui::kFace);
    device.selectWholeOutput();
    painter.setOrigin(0, 0);
    dialog.paint(painter);
    device.present();
}

// Both a quit request and a window close reach onClose; keys whose virtual key is 0 are dropped,
// as are key-ups, and only the left button clicks.
void handle(const SDL_Event& event, ModalDialog& dialog)
{
    switch (event.type) {
    case SDL_QUIT:
        dialog.onClose();
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE)
            dialog.onClose();
        break;
    case SDL_KEYDOWN:
        if (const KeyEvent key = InputRouter::keyEvent(event); key.key != 0)
            dialog.onKey(key);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            dialog.onMouseDown(event.button.x, event.button.y, event.button.clicks);
        break;
    case SDL_MOUSEMOTION:
        dialog.onMouseMove(event.motion.x, event.motion.y);
        break;
    default:
        break;
    }
}

int runBox(SDL_Window* window, const std::string& text, const std::string& caption, MessageBoxButtons buttons)
{
    SdlDevice device(window, false);
    UiPainter painter(device);
    MessageBoxDialog dialog(text, caption, buttons, painter);
    // The window was made hidden at 1x1; only now, with the dialog's size known, is it sized,
    // centred and shown, and the game area gets no strip at the top.
    SDL_SetWindowSize(window, dialog.clientWidth(), dialog.clientHeight());
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    SDL_ShowWindow(window);
    SDL_RaiseWindow(window);
    device.placeGameArea(dialog.clientWidth(), dialog.clientHeight(), 0);
    // Painted once before waiting, since SDL_WaitEvent blocks until an event arrives.
    paint(device, painter, dialog);
    SDL_Event event;
    while (!dialog.ended() && SDL_WaitEvent(&event) != 0) {
        handle(event, dialog);
        paint(device, painter, dialog);
    }
    // When SDL_WaitEvent fails, the loop stops with the dialog still open, and its cancel result
    // is given instead.
    return dialog.ended() ? dialog.result() : dialog.cancelResult();
}

} // namespace

std::optional<int> desktopMessageBox(const std::string& text, const std::string& caption, MessageBoxButtons buttons)
{
    const VideoSession video;
    if (!video.onDisplay())
        return std::nullopt;
    // Declared after video, so the window is destroyed before the video subsystem quits.
    const std::unique_ptr<SDL_Window, WindowDeleter> window(
        SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1, 1, SDL_WINDOW_HIDDEN));
    if (!window)
        return std::nullopt;
    try {
        return runBox(window.get(), text, caption, buttons);
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace tovi::shell
