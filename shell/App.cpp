// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/App.h"

#include <SDL.h>

#include <algorithm>

#include "shell/InstanceBeacon.h"
#include "shell/InstanceLock.h"
#include "shell/PauseSign.h"
#include "shell/ScreenModes.h"
#include "shell/SdlDevice.h"
#include "shell/StartError.h"
#include "shell/UiPainter.h"
#include "shell/VideoDriver.h"
#include "shell/WindowActivation.h"
#include "shell/WindowGeometry.h"
#include "support/Error.h"

namespace tovi::shell {

namespace {
constexpr Colour kWindowBackground = 0xFFFFFFFF;
constexpr uint32_t kLostDeviceRetryMs = 100;
} // namespace

App::App()
{
    // The pause sign shows and hides with the pause; the program hears it too.
    // The pause sign is drawn once when the game stops; the next frame draws
    // over it when the game goes on. Within a frame its own present shows
    // the change; a screen switch is over before anyone could see a sign.
    pause_.setListener([this](bool paused) {
        if (paused && !inFrame_ && !pause_.holds(PauseOwner::Reason::Switching))
            repaint();
        onPause(paused);
    });
}

App::~App()
{
    // What draws goes first: the dialogs, the bar, painter and pause sign
    // before the device and its renderer, the renderer before the window,
    // the window before video stops.
    pause_.setListener({});
    dialogs_.cancelAll();
    menuBar_.reset();
    painter_.reset();
    pauseSign_.reset();
    screen_.reset();
    device_.reset();
    window_.reset();
    beacon_.reset();
    lock_.reset();
    menu_.reset();
    if (videoStarted_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Device* App::device()
{
    return device_.get();
}

bool App::windowed() const
{
    return screen_ ? screen_->windowed() : startWindowed_;
}

int App::stripHeight() const
{
    return menuBar_ ? menuBar_->height() : 0;
}

void App::create(WindowSetup setup)
{
    nameWindowsFor(setup.desktopId);
    startVideo();
    takeInstanceGuard(setup.title);
    width_ = setup.width;
    height_ = setup.height;
    startWindowed_ = setup.windowed;
    startupText_ = std::move(setup.startupText);
    pauseText_ = std::move(setup.pauseText);
    if (!setup.menu.empty())
        menu_ = std::make_unique<Menu>(std::move(setup.menu));
    // Sized in the desktop's units, drawn at the display's own pixels.
    window_.reset(SDL_CreateWindow(setup.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_, height_,
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window_ == nullptr)
        throw Exception("メインウィンドウの作成に失敗");
    if (!setup.icon.empty())
        if (const SurfaceHandle icon = decodePicture(setup.icon.data(), setup.icon.size()))
            SDL_SetWindowIcon(window_.get(), icon.get());
    device_ = std::make_unique<SdlDevice>(window_.get(), setup.device == DeviceKind::Software);
    painter_ = std::make_unique<UiPainter>(*device_);
    if (menu_)
        menuBar_ = std::make_unique<MenuBar>(*menu_, *painter_);
    router_.setMenuBar(menuBar_.get());
    router_.setAccelerators(std::move(setup.accelerators));
    screen_ = std::make_unique<ScreenModes>(window_.get(), *device_, width_, height_, stripHeight());
    screen_->applyInitial();
    SDL_ShowWindow(window_.get());
    updateSizeItems();
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0)
        framePeriod_ = static_cast<uint32_t>(1000 / mode.refresh_rate);
    screen_->show(setup.windowed);
    repaint();
    onDeviceCreated();
    if (!setup.keepIme)
        SDL_StopTextInput();
}

// Without a display SDL falls back to drawing nowhere, which leaves a game
// nobody can see running; only a caller that asks for it (tests) gets that.
void App::startVideo()
{
    const bool asked = !requestedVideoDriver().empty();
    preferWaylandInItsSessions();
    const std::string noDisplay = "画面に接続できません (" + displayVariablesTried() + " を確認して下さい)";
    // The close box arrives once, as the window's own event: SDL would follow
    // it with a quit, which a program that asks first would take as a second
    // request.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    surviveXErrors();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::string reason = SDL_GetError();
        std::replace(reason.begin(), reason.end(), '\n', ' ');
        throw StartError(StartError::Kind::NoDisplay, noDisplay + ": " + reason);
    }
    videoStarted_ = true;
    SDL_LogInfo(SDL_LOG_CATEGORY_VIDEO, "Video: %s", SDL_GetCurrentVideoDriver());
    pollingDriver_ = isHeadlessDriver(SDL_GetCurrentVideoDriver());
    if (pollingDriver_ && !asked)
        throw StartError(StartError::Kind::NoDisplay, noDisplay);
}

void App::takeInstanceGuard(const std::string& title)
{
    const std::string beaconPath = InstanceLock::pathFor(title, ".socket");
    try {
        lock_ = std::make_unique<InstanceLock>(title);
    } catch (const StartError&) {
        InstanceBeacon::ring(beaconPath, activationToken());
        throw;
    }
    raiseEvent_ = SDL_RegisterEvents(1);
    if (raiseEvent_ != static_cast<uint32_t>(-1))
        beacon_ = std::make_unique<InstanceBeacon>(beaconPath, raiseEvent_);
}

// Asked for by a second start, with the token its desktop gave it.
void App::bringToFront(const std::string& token)
{
    if (window() == nullptr)
        return;
    if (minimised_)
        SDL_RestoreWindow(window_.get());
    activateWindow(window_.get(), token);
}

int App::run()
{
    onStart();
    clock_.reset();
    if (pause_.paused())
        clock_.pause();
    running_ = true;
    while (!quit_) {
        if (nextEvent(false))
            continue;
        if (pause_.paused())
            nextEvent(true);
        else
            runFrame();
    }
    running_ = false;
    router_.setAccelerators({});
    return 0;
}

bool App::nextEvent(bool wait)
{
    if (!posted_.empty()) {
        const std::function<void()> step = std::move(posted_.front());
        posted_.pop_front();
        redrawNeeded_ = true;
        step();
        return true;
    }
    SDL_Event event;
    if (!(wait ? waitEvent(event) : SDL_PollEvent(&event)))
        return false;
    offer(event);
    return true;
}

// Whatever an event does (a key, the menu, the window exposed or resized)
// may change what is on screen.
void App::offer(const SDL_Event& event)
{
    redrawNeeded_ = true;
    if (beacon_ && event.type == raiseEvent_)
        bringToFront(beacon_->takeToken());
    else
        router_.route(event);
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

// One frame: the game's update on the clock, its picture, the shell's
// overlays (what the frame opened included), then the wait for the display.
void App::runFrame()
{
    try {
        if (deviceLost_) {
            pause_.set(PauseOwner::Reason::Switching, true);
            SDL_Delay(kLostDeviceRetryMs);
            restoreLostDevice();
            pause_.set(PauseOwner::Reason::Switching, false);
            if (deviceLost_)
                return;
        }
        inFrame_ = true;
        if (const uint32_t elapsed = clock_.elapsed(); elapsed != 0)
            update(elapsed);
        if (device_) {
            keepPicture_ = false;
            render();
            if (!keepPicture_)
                present();
        }
        inFrame_ = false;
        if (device_)
            paceFrame();
    } catch (const Error&) {
        inFrame_ = false;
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

bool App::render()
{
    if (device_)
        device_->clear(kOpaqueBlack);
    return true;
}

void App::present()
{
    drawOverlays();
    device_->present();
    redrawNeeded_ = false;
}

// A lost device is not drawn on: the next frame restores it first.
void App::repaint()
{
    if (!device_ || windowGone_ || deviceLost_)
        return;
    redrawNeeded_ = true;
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
    painter_->setOrigin(0, 0);
    painter_->drawText(startupText_, (width_ - painter_->textWidth(startupText_)) / 2,
                       (height_ - painter_->lineHeight()) / 2, ui::kText);
}

void App::drawOverlays()
{
    device_->selectGameArea();
    if (running_ && pause_.paused()) {
        // Made at the first pause: its font costs start-up time.
        if (!pauseSign_)
            pauseSign_ = std::make_unique<PauseSign>(*device_, pauseText_);
        pauseSign_->paint(width_, height_);
    }
    dialogs_.paint(*painter_, width_, height_);
    device_->compose();
    if (menuBar_ && (windowed() || menuShown() || menuBar_->state() != MenuBar::State::Closed)) {
        device_->selectWholeOutput();
        painter_->setOrigin(0, 0);
        int barWidth = width_, unusedHeight = 0;
        SDL_GetWindowSize(window_.get(), &barWidth, &unusedHeight);
        menuBar_->paint(*painter_, barWidth);
    }
}

} // namespace tovi::shell
