// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/App.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>

#include "shell/InstanceBeacon.h"
#include "shell/InstanceLock.h"
#include "shell/ModalDialog.h"
#include "shell/PauseSign.h"
#include "shell/SdlDevice.h"
#include "shell/StartError.h"
#include "shell/UiPainter.h"
#include "shell/VideoDriver.h"
#include "shell/VirtualKey.h"
#include "shell/WindowGeometry.h"
#include "shell/WindowSizes.h"
#include "support/Error.h"

namespace tovi::dx {

namespace {

App* theApp = nullptr;

constexpr Colour kWindowBackground = 0xFFFFFFFF;

WindowMessage message(MessageType type)
{
    WindowMessage m;
    m.type = type;
    return m;
}

} // namespace

App::App()
{
    theApp = this;
}

App::~App()
{
    // What draws goes first: the bar, painter and pause sign before the
    // device and its renderer, the renderer before the window, the window
    // before video stops.
    menuBar_.reset();
    painter_.reset();
    pauseSign_.reset();
    device_.reset();
    window_.reset();
    beacon_.reset();
    lock_.reset();
    theApp = nullptr;
    menu_.reset();
    if (videoStarted_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

App* App::instance()
{
    return theApp;
}

Device* App::device()
{
    return device_.get();
}

int App::stripHeight() const
{
    return menuBar_ ? menuBar_->height() : 0;
}

void App::create(const std::string& title, int width, int height, bool windowed, bool keepIme, int menuId,
                 DeviceKind kind)
{
    startVideo();
    takeInstanceGuard(title);
    width_ = width;
    height_ = height;
    windowed_ = windowed;
    if (menuId != 0 && !(menu_ = Menu::load(menuId)))
        throw Exception("メニューのロードに失敗", 0);
    // Sized in the desktop's units, drawn at the display's own pixels.
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window_ == nullptr)
        throw Exception("メインウィンドウの作成に失敗", kFail);
    device_ = std::make_unique<SdlDevice>(window_.get(), kind == DeviceKind::Software);
    painter_ = std::make_unique<UiPainter>(*device_);
    if (menu_)
        menuBar_ = std::make_unique<MenuBar>(*menu_, *painter_);
    sizes_ = std::make_unique<WindowSizes>(window_.get(), width, height, stripHeight());
    sizes_->applyInitial();
    SDL_ShowWindow(window_.get());
    updateSizeItems();
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0)
        framePeriod_ = static_cast<uint32_t>(1000 / mode.refresh_rate);
    applyDisplayMode();
    repaint();
    onDeviceCreated();
    // The game window takes no text input: keys arrive as keys only.
    if (!keepIme)
        SDL_StopTextInput();
}

// Without a display SDL falls back to drawing nowhere, which leaves a game
// nobody can see running; only a caller that asks for it (tests) gets that.
void App::startVideo()
{
    const bool asked = !requestedVideoDriver().empty();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::string reason = SDL_GetError();
        std::replace(reason.begin(), reason.end(), '\n', ' ');
        throw StartError(StartError::Kind::NoDisplay, "画面に接続できません (DISPLAY を確認して下さい): " + reason);
    }
    videoStarted_ = true;
    pollingDriver_ = isHeadlessDriver(SDL_GetCurrentVideoDriver());
    if (pollingDriver_ && !asked)
        throw StartError(StartError::Kind::NoDisplay, "画面に接続できません (DISPLAY を確認して下さい)");
}

void App::takeInstanceGuard(const std::string& title)
{
    const std::string beaconPath = InstanceLock::pathFor(title, ".socket");
    try {
        lock_ = std::make_unique<InstanceLock>(title);
    } catch (const StartError&) {
        InstanceBeacon::ring(beaconPath);
        throw;
    }
    raiseEvent_ = SDL_RegisterEvents(1);
    if (raiseEvent_ != static_cast<uint32_t>(-1))
        beacon_ = std::make_unique<InstanceBeacon>(beaconPath, raiseEvent_);
}

// Asked for by a second start.
void App::bringToFront()
{
    if (window() == nullptr)
        return;
    if (minimised_)
        SDL_RestoreWindow(window_.get());
    SDL_RaiseWindow(window_.get());
}

int App::run(int acceleratorId)
{
    if (acceleratorId != 0 && !(accelerators_ = loadAccelerators(acceleratorId)))
        throw Exception("アクセラレータのロードに失敗", 0);
    onStart();
    clock_.reset();
    running_ = true;
    while (!quit_) {
        if (nextMessage(false))
            continue;
        if (clock_.paused())
            nextMessage(true);
        else
            runFrame();
    }
    running_ = false;
    accelerators_.reset();
    return quitCode_;
}

bool App::nextMessage(bool wait)
{
    if (!posted_.empty()) {
        const WindowMessage m = posted_.front();
        posted_.pop_front();
        dispatch(m);
        return true;
    }
    SDL_Event event;
    if (!(wait ? waitEvent(event) : SDL_PollEvent(&event)))
        return false;
    handleEvent(event);
    return true;
}

// SDL blocks in its wait only where the video driver can be woken (X11,
// Wayland); elsewhere (the headless offscreen and dummy drivers) it polls
// every millisecond, so poll ten times less often ourselves.
bool App::waitEvent(SDL_Event& event)
{
    if (!pollingDriver_)
        return SDL_WaitEvent(&event) != 0;
    while (!SDL_PollEvent(&event))
        SDL_Delay(10);
    return true;
}

void App::runFrame()
{
    try {
        if (deviceLost_) {
            clock_.pause();
            SDL_Delay(100);
            restoreLostDevice();
            clock_.resume();
            if (deviceLost_)
                return;
        }
        if (const uint32_t elapsed = clock_.elapsed(); elapsed != 0)
            update(elapsed);
        if (device_) {
            render();
            present();
            paceFrame();
        }
    } catch (const Error&) {
        postClose();
    }
}

// Presenting waits for the display where vsync works; where it does not
// (software and headless renderers) the loop waits out the rest of the
// display's frame itself instead of burning a core.
void App::paceFrame()
{
    const uint64_t now = SDL_GetTicks64();
    if (lastPresent_ != 0 && now - lastPresent_ < framePeriod_)
        SDL_Delay(static_cast<uint32_t>(framePeriod_ - (now - lastPresent_)));
    lastPresent_ = SDL_GetTicks64();
}

Result App::render()
{
    if (device_)
        device_->clear(kOpaqueBlack);
    return kOk;
}

void App::present()
{
    drawOverlays();
    device_->present();
}

// A lost device is not drawn on: the next frame restores it first.
void App::repaint()
{
    if (!device_ || windowGone_ || deviceLost_)
        return;
    if (running_)
        render();
    else
        paintStartupText();
    present();
}

void App::paintStartupText()
{
    device_->clear(kWindowBackground);
    device_->selectGameArea();
    const std::string text = "初期化中・・・";
    painter_->setOrigin(0, 0);
    painter_->drawText(text, (width_ - painter_->textWidth(text)) / 2, (height_ - painter_->lineHeight()) / 2,
                       ui::kText);
}

void App::drawOverlays()
{
    device_->selectGameArea();
    if (running_ && clock_.paused()) {
        // Made at the first pause: its font costs start-up time.
        if (!pauseSign_)
            pauseSign_ = std::make_unique<PauseSign>(*device_);
        pauseSign_->paint(width_, height_);
    }
    for (ModalDialog* dialog : dialogs_)
        drawDialog(*dialog);
    device_->compose();
    if (menuBar_ && (windowed_ || menuShown_ || menuBar_->state() != MenuBar::State::Closed)) {
        device_->selectWholeOutput();
        painter_->setOrigin(0, 0);
        int barWidth = width_, unusedHeight = 0;
        SDL_GetWindowSize(window_.get(), &barWidth, &unusedHeight);
        menuBar_->paint(*painter_, barWidth);
    }
}

Rect App::dialogClient(const ModalDialog& dialog)
{
    const int caption = painter_->lineHeight() + 10;
    const int x = (width_ - dialog.clientWidth()) / 2;
    const int y = (height_ - dialog.clientHeight() - caption) / 2 + caption;
    return {x, y, x + dialog.clientWidth(), y + dialog.clientHeight()};
}

void App::drawDialog(ModalDialog& dialog)
{
    const Rect client = dialogClient(dialog);
    const int caption = painter_->lineHeight() + 10;
    painter_->setOrigin(0, 0);
    const Rect frame{client.left - 2, client.top - caption - 2, client.right + 2, client.bottom + 2};
    painter_->fillRect(frame, ui::kBorder);
    painter_->fillRect({client.left, client.top - caption, client.right, client.top}, ui::kHighlight);
    painter_->drawText(dialog.caption(), client.left + 8, client.top - caption + 5, ui::kHighlightText);
    painter_->fillRect(client, ui::kFace);
    painter_->setOrigin(client.left, client.top);
    dialog.paint(*painter_);
    painter_->setOrigin(0, 0);
}

void App::enterModal()
{
    if (modalDepth_++ == 0)
        clock_.pause();
}

void App::leaveModal()
{
    if (modalDepth_ == 0)
        return;
    if (--modalDepth_ == 0)
        clock_.resume();
}

int App::runModal(ModalDialog& dialog)
{
    dialogs_.push_back(&dialog);
    enterModal();
    repaint();
    while (!dialog.ended() && !quit_ && window())
        nextMessage(true);
    dialogs_.pop_back();
    leaveModal();
    repaint();
    if (!dialog.ended())
        dialog.end(dialog.cancelResult());
    return dialog.result();
}

void App::togglePlayerPause()
{
    playerPaused_ = !playerPaused_;
    if (playerPaused_)
        clock_.pause();
    else
        clock_.resume();
    repaint();
}

void App::showMenuBar()
{
    enterModal();
    menuShown_ = true;
    repaint();
}

void App::hideMenuBar()
{
    menuShown_ = false;
    leaveModal();
    if (clock_.paused())
        repaint();
}

void App::applyDisplayMode()
{
    if (!windowed_) {
        if (enterFullScreen())
            return;
        // No full screen to be had: the game carries on in its window.
        std::cerr << "SDL: " << SDL_GetError() << '\n';
        windowed_ = true;
    }
    leaveFullScreen();
}

Rect App::windowGeometry()
{
    if (const std::optional<Rect> real = actualGeometry(window_.get()))
        return *real;
    Rect r;
    SDL_GetWindowPosition(window_.get(), &r.left, &r.top);
    SDL_GetWindowSize(window_.get(), &r.right, &r.bottom);
    r.right += r.left;
    r.bottom += r.top;
    return r;
}

bool App::enterFullScreen()
{
    if ((SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) == 0)
        windowRect_ = windowGeometry();
    if (SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        return false;
    SDL_Rect display{};
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_.get()), 0), &display) == 0)
        settleGeometry(window_.get(), {display.x, display.y, display.x + display.w, display.y + display.h});
    device_->placeGameArea(width_, height_, 0);
    return true;
}

void App::leaveFullScreen()
{
    if ((SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        SDL_SetWindowFullscreen(window_.get(), 0);
        if (windowGeometry() != windowRect_ && !actualGeometry(window_.get())) {
            SDL_SetWindowSize(window_.get(), windowRect_.width(), windowRect_.height());
            SDL_SetWindowPosition(window_.get(), windowRect_.left, windowRect_.top);
        }
        // On X the window manager gets a moment to put the window back,
        // else it is put back directly.
        settleGeometry(window_.get(), windowRect_);
    }
    SDL_ShowWindow(window_.get());
    device_->placeGameArea(width_, height_, stripHeight());
}

bool App::setWindowSize(int factor)
{
    if (!device_ || !sizes_->fits(factor))
        return false;
    if (!windowed_)
        toggleScreenMode();
    sizes_->apply(factor);
    onResized();
    return true;
}

void App::updateSizeItems()
{
    if (!menu_)
        return;
    for (int factor = 1; factor <= kWindowSizeCount; ++factor)
        menu_->enableItem(windowSizeCommand(factor), sizes_->fits(factor));
}

// The window's real size changed (the user, the window manager or a size
// from the menu): the game area is laid out again and a paused picture drawn
// at the new size.
void App::onResized()
{
    if (!device_)
        return;
    if (windowed_)
        sizes_->keepOnDesktop();
    device_->placeGameArea(width_, height_, windowed_ ? stripHeight() : 0);
    if (clock_.paused() || !running_)
        repaint();
}

void App::toggleScreenMode()
{
    if (!device_)
        return;
    clock_.pause();
    if (menuBar_ && menuBar_->state() != MenuBar::State::Closed)
        applyMenu(menuBar_->close());
    if (menuShown_)
        hideMenuBar();
    windowed_ = !windowed_;
    applyDisplayMode();
    if (failed(resetDevice())) {
        postClose();
        return;
    }
    clock_.resume();
}

Result App::resetDevice()
{
    if (const Result r = onLostDevice(); failed(r))
        return r;
    if (device_)
        device_->placeGameArea(width_, height_, windowed_ ? stripHeight() : 0);
    if (const Result r = onResetDevice(); failed(r))
        return r;
    return kOk;
}

void App::restoreLostDevice()
{
    if (!device_)
        return;
    device_->restoreTextures();
    if (const Result r = resetDevice(); failed(r))
        throw Exception("ロストしたデバイスの復帰失敗", r);
    deviceLost_ = false;
}

void App::postMessage(const WindowMessage& m)
{
    posted_.push_back(m);
}

void App::postClose()
{
    postMessage(message(MessageType::Close));
}

void App::postCommand(int command)
{
    WindowMessage m = message(MessageType::Command);
    m.command = command;
    postMessage(m);
}

MessageResult App::windowProc(const WindowMessage& m)
{
    return defaultProc(m);
}

MessageResult App::defaultProc(const WindowMessage& m)
{
    switch (m.type) {
    case MessageType::Destroy:
        quit_ = true;
        quitCode_ = 0;
        windowGone_ = true;
        break;
    case MessageType::Close:
        if (window_)
            SDL_HideWindow(window_.get());
        dispatch(message(MessageType::Destroy));
        break;
    case MessageType::Size:
        if ((m.size == SizeType::Restored || m.size == SizeType::Maximized) && device_ && failed(resetDevice()))
            postClose();
        break;
    case MessageType::Activate:
        if (m.active) {
            clock_.resume();
        } else {
            clock_.pause();
            repaint(); // with the pause sign
        }
        break;
    case MessageType::Paint:
        if (!running_ || clock_.paused())
            repaint();
        break;
    case MessageType::EnterMenuLoop:
        if (windowed_ && running_) {
            clock_.pause();
            repaint();
        }
        break;
    case MessageType::ExitMenuLoop:
        if (windowed_ && running_) {
            clock_.resume();
            if (clock_.paused())
                repaint();
        }
        break;
    case MessageType::Command:
        if (const int factor = windowSizeFactor(m.command); factor != 0)
            setWindowSize(factor);
        break;
    case MessageType::KeyDown:
    case MessageType::KeyUp:
        break;
    }
    return 0;
}

void App::handleEvent(const SDL_Event& event)
{
    if (beacon_ && event.type == raiseEvent_) {
        bringToFront();
        return;
    }
    switch (event.type) {
    case SDL_QUIT:
        if (dialogs_.empty())
            dispatch(message(MessageType::Close));
        else
            dialogs_.back()->onClose();
        break;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        handleKey(event);
        break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEWHEEL:
        handleMouse(event);
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        deviceLost_ = true;
        break;
    default:
        break;
    }
}

// Activation follows the focus, and a minimised window counts as inactive;
// only real changes reach the program, so every pause meets its resume.
void App::setActive()
{
    const bool active = focused_ && !minimised_;
    if (active == active_)
        return;
    active_ = active;
    WindowMessage m = message(MessageType::Activate);
    m.active = active;
    dispatch(m);
}

void App::handleWindowEvent(const SDL_Event& event)
{
    WindowMessage size = message(MessageType::Size);
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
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
        size.size = SizeType::Minimized;
        dispatch(size);
        break;
    case SDL_WINDOWEVENT_RESTORED:
        minimised_ = false;
        size.size = SizeType::Restored;
        dispatch(size);
        setActive();
        break;
    case SDL_WINDOWEVENT_MAXIMIZED:
        size.size = SizeType::Maximized;
        dispatch(size);
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        dispatch(message(MessageType::Paint));
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        onResized();
        break;
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        updateSizeItems();
        break;
    case SDL_WINDOWEVENT_CLOSE:
        if (dialogs_.empty())
            dispatch(message(MessageType::Close));
        else
            dialogs_.back()->onClose();
        break;
    default:
        break;
    }
}

bool App::translateAccelerator(int key, int modifiers, bool repeat)
{
    if (!accelerators_)
        return false;
    for (const Accelerator& a : *accelerators_) {
        if (a.key != key || a.alt != ((modifiers & KMOD_ALT) != 0) || a.ctrl != ((modifiers & KMOD_CTRL) != 0) ||
            a.shift != ((modifiers & KMOD_SHIFT) != 0))
            continue;
        if (menuBar_)
            menuBar_->cancelAlt();
        // Holding the keys down must not switch back and forth.
        if (!repeat) {
            WindowMessage m = message(MessageType::Command);
            m.command = a.command;
            dispatch(m);
        }
        return true;
    }
    return false;
}

void App::applyMenu(const MenuBar::Outcome& outcome)
{
    if (outcome.entered) {
        if (!windowed_ && !menuShown_) {
            showMenuBar();
            barByKeyboard_ = true;
        }
        dispatch(message(MessageType::EnterMenuLoop));
    }
    if (outcome.left) {
        dispatch(message(MessageType::ExitMenuLoop));
        if (barByKeyboard_) {
            barByKeyboard_ = false;
            if (menuShown_)
                hideMenuBar();
        }
    }
    if (outcome.command != 0)
        postCommand(outcome.command);
    if (outcome.changed && clock_.paused())
        repaint();
}

namespace {

// Sets SDL's modifier state for the length of a scope and restores it after.
class ModifiersAsOf {
public:
    explicit ModifiersAsOf(int modifiers) : pumped_(SDL_GetModState())
    {
        SDL_SetModState(static_cast<SDL_Keymod>(modifiers));
    }
    ~ModifiersAsOf() { SDL_SetModState(pumped_); }
    ModifiersAsOf(const ModifiersAsOf&) = delete;
    ModifiersAsOf& operator=(const ModifiersAsOf&) = delete;

private:
    SDL_Keymod pumped_;
};

} // namespace

void App::handleKey(const SDL_Event& event)
{
    const int key = virtualKeyFromSdl(event.key.keysym.sym, event.key.keysym.scancode);
    const bool down = event.type == SDL_KEYDOWN;
    const bool repeat = event.key.repeat != 0;
    const int modifiers = event.key.keysym.mod;
    if (key == 0)
        return;
    if (!dialogs_.empty()) {
        if (down) {
            dialogs_.back()->onKey(key, repeat);
            repaint();
        }
        return;
    }
    if (menuBar_ && menuBar_->state() != MenuBar::State::Closed) {
        applyMenu(down ? menuBar_->keyDown(key, (modifiers & KMOD_ALT) != 0) : menuBar_->keyUp(key));
        return;
    }
    if (down && translateAccelerator(key, modifiers, repeat))
        return;
    // F10, Alt and anything pressed with Alt belong to the menu, not the program.
    if (key == vk::F10 || key == vk::Menu || (modifiers & KMOD_ALT) != 0) {
        if (menuBar_)
            applyMenu(down ? menuBar_->keyDown(key, true) : menuBar_->keyUp(key));
        return;
    }
    WindowMessage m = message(down ? MessageType::KeyDown : MessageType::KeyUp);
    m.key = key;
    m.repeat = repeat;
    // A key-state query made while the program handles this key sees the
    // modifiers as they were at this key, not as later events already pumped
    // left them: Shift released right after Q still makes Shift+Q.
    const ModifiersAsOf asOfThisKey(modifiers);
    dispatch(m);
}

void App::handleMouse(const SDL_Event& event)
{
    const bool button = event.type == SDL_MOUSEBUTTONDOWN;
    const bool motion = event.type == SDL_MOUSEMOTION;
    const int x = button ? event.button.x : motion ? event.motion.x : event.wheel.mouseX;
    const int y = button ? event.button.y : motion ? event.motion.y : event.wheel.mouseY;
    if (!dialogs_.empty()) {
        handleDialogMouse(event, x, y);
        return;
    }
    if (!menuBar_)
        return;
    if (!windowed_ && running_ && event.type == SDL_MOUSEMOTION) {
        // In full screen the bar shows while the mouse is on the top row or on the bar.
        if (!menuShown_ && y <= 0)
            showMenuBar();
        else if (menuShown_ && !barByKeyboard_ && menuBar_->state() == MenuBar::State::Closed &&
                 !menuBar_->contains(x, y))
            hideMenuBar();
    }
    if (!windowed_ && !menuShown_)
        return;
    if (button && event.button.button == SDL_BUTTON_LEFT)
        applyMenu(menuBar_->mouseDown(x, y));
    else if (event.type == SDL_MOUSEMOTION)
        applyMenu(menuBar_->mouseMove(x, y));
}

void App::handleDialogMouse(const SDL_Event& event, int x, int y)
{
    ModalDialog& dialog = *dialogs_.back();
    const Rect client = dialogClient(dialog);
    int gameX = x, gameY = y;
    device_->toGame(gameX, gameY);
    const int cx = gameX - client.left, cy = gameY - client.top;
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT)
        dialog.onMouseDown(cx, cy, event.button.clicks);
    else if (event.type == SDL_MOUSEMOTION)
        dialog.onMouseMove(cx, cy);
    else if (event.type == SDL_MOUSEWHEEL)
        dialog.onWheel(event.wheel.y);
    else
        return;
    repaint();
}

} // namespace tovi::dx
