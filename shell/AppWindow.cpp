// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The application's side of the window and of input: what window events
// mean for the game (activation, size, exposure), the menu bar's outcomes
// and the full-screen bar, screen modes and device resets, dialogs, and
// what the loop does after the waiting events.
#include <SDL.h>

#include "shell/App.h"
#include "shell/ScreenModes.h"
#include "shell/SdlDevice.h"
#include "support/Error.h"

namespace tovi::shell {

// Activation follows the focus, and a minimised window counts as inactive;
// only real changes reach the program, so every pause meets its resume.
void App::setActive()
{
    const bool active = focused_ && !minimised_;
    if (active == active_)
        return;
    active_ = active;
    onActivate(active);
    pause_.set(PauseOwner::Reason::Inactive, !active);
}

void App::windowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        SDL_LogInfo(SDL_LOG_CATEGORY_VIDEO, "Window: keyboard focus");
        focused_ = true;
        setActive();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        if (menuBar_ && menuBar_->state() != MenuBar::State::Closed)
            applyMenu(menuBar_->close());
        focused_ = false;
        setActive();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        minimised_ = true;
        setActive();
        onWindowState(WindowState::Minimised);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: {
        const bool restored = event.event == SDL_WINDOWEVENT_RESTORED;
        minimised_ = minimised_ && !restored;
        onWindowState(restored ? WindowState::Restored : WindowState::Maximised);
        if (device_ && !resetDevice())
            postClose();
        setActive();
        break;
    }
    case SDL_WINDOWEVENT_EXPOSED:
        if (!running_ || pause_.paused())
            repaint();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        onResized();
        break;
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        updateSizeItems();
        break;
    case SDL_WINDOWEVENT_CLOSE:
        closeRequested();
        break;
    default:
        break;
    }
}

void App::applyMenu(const MenuBar::Outcome& outcome)
{
    if (outcome.entered) {
        if (!windowed() && !menuShown()) {
            showMenuBar();
            barByKeyboard_ = true;
        }
        pause_.set(PauseOwner::Reason::Menu, true);
    }
    if (outcome.left) {
        pause_.set(PauseOwner::Reason::Menu, false);
        if (barByKeyboard_) {
            barByKeyboard_ = false;
            if (menuShown())
                hideMenuBar();
        }
    }
    if (outcome.command)
        postCommand(*outcome.command);
    if (outcome.changed && pause_.paused())
        repaint();
}

void App::showMenuBar()
{
    pause_.set(PauseOwner::Reason::MenuBar, true);
}

void App::hideMenuBar()
{
    pause_.set(PauseOwner::Reason::MenuBar, false);
    if (pause_.paused())
        repaint();
}

void App::pointer(const SDL_Event& event, int x, int y)
{
    if (!menuBar_)
        return;
    if (!windowed() && running_ && event.type == SDL_MOUSEMOTION) {
        // In full screen the bar shows while the mouse is on the top row or on the bar.
        if (!menuShown() && y <= 0)
            showMenuBar();
        else if (menuShown() && !barByKeyboard_ && menuBar_->state() == MenuBar::State::Closed &&
                 !menuBar_->contains(x, y))
            hideMenuBar();
    }
    if (!windowed() && !menuShown())
        return;
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT)
        applyMenu(menuBar_->mouseDown(x, y));
    else if (event.type == SDL_MOUSEMOTION)
        applyMenu(menuBar_->mouseMove(x, y));
}

void App::toggleScreenMode()
{
    if (!device_)
        return;
    pause_.set(PauseOwner::Reason::Switching, true);
    if (menuBar_ && menuBar_->state() != MenuBar::State::Closed)
        applyMenu(menuBar_->close());
    if (menuShown())
        hideMenuBar();
    screen_->show(!screen_->windowed());
    updateSizeItems();
    if (!resetDevice())
        postClose();
    pause_.set(PauseOwner::Reason::Switching, false);
}

bool App::setWindowSize(int factor)
{
    if (!device_ || !screen_->fits(factor))
        return false;
    if (!windowed())
        toggleScreenMode();
    screen_->applySize(factor);
    onResized();
    return true;
}

void App::updateSizeItems()
{
    if (menu_ && screen_)
        screen_->markSizeItems(*menu_);
}

// The window's real size changed (the user, the window manager or a size
// from the menu): the game area is laid out again and a paused picture drawn
// at the new size.
void App::onResized()
{
    if (!device_)
        return;
    screen_->onResized();
    updateSizeItems();
    if (pause_.paused() || !running_)
        repaint();
}

bool App::resetDevice()
{
    redrawNeeded_ = true;
    if (!onLostDevice())
        return false;
    if (screen_)
        screen_->placeGameArea();
    return onResetDevice();
}

void App::restoreLostDevice()
{
    if (!device_)
        return;
    device_->restoreTextures();
    if (!resetDevice())
        throw Exception("ロストしたデバイスの復帰失敗");
    deviceLost_ = false;
}

void App::showDialog(std::unique_ptr<ModalDialog> dialog, DialogStack::Ending ending)
{
    dialogs_.push(std::move(dialog), std::move(ending));
    pause_.set(PauseOwner::Reason::Dialog, true);
    // Drawn by the present step: at once between frames, after the frame
    // that opened it otherwise.
}

void App::dialogTookInput()
{
    while (dialogs_.settle()) {}
    pause_.set(PauseOwner::Reason::Dialog, !dialogs_.empty());
    repaint();
}

void App::dialogPoint(int& x, int& y)
{
    device_->toGame(x, y);
    const Rect client = dialogs_.topClient(*painter_, width_, height_);
    x -= client.left;
    y -= client.top;
}

void App::togglePlayerPause()
{
    pause_.set(PauseOwner::Reason::Player, !playerPaused());
    repaint();
}

void App::postClose()
{
    posted_.emplace_back([this] { closeWindow(); });
}

void App::postCommand(Command command)
{
    posted_.emplace_back([this, command] { onCommand(command); });
}

void App::closeWindow()
{
    if (window_)
        SDL_HideWindow(window_.get());
    windowGone_ = true;
    quit_ = true;
}

void App::closeRequested()
{
    if (ModalDialog* dialog = dialogs_.top()) {
        dialog->onClose();
        dialogTookInput();
        return;
    }
    onCloseRequest();
}

// Dialogs end as cancelled; nothing waits for an answer.
void App::quitRequested()
{
    dialogs_.cancelAll();
    closeWindow();
}

void App::onCloseRequest()
{
    closeWindow();
}

} // namespace tovi::shell
