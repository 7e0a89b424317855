// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The application base with SDL's offscreen video driver and the software
// renderer: the loop, the clock, keys, menu commands, pausing, screen modes,
// dialogs and message boxes.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <list>
#include <optional>

#include "game/app/GameWindow.h"
#include "shell/App.h"
#include "shell/MessageBox.h"
#include "shell/ModalDialog.h"
#include "shell/PauseOwner.h"
#include "shell/SdlDevice.h"
#include "shell/UiPainter.h"
#include "shell/VirtualKey.h"
#include "support/Error.h"

using namespace tovi::shell;

namespace {

// The process id makes the title differ between test processes run at the same time.
std::string uniqueTitle()
{
    return "KerbloomShellTest-" + std::to_string(::getpid());
}

// Records every hook App calls into logs and counters. Tests drive it through steps: the nth
// update runs steps[n], and the update after the last step posts a close.
class TestApp : public App {
public:
    // One step per update, then the window is closed.
    std::vector<std::function<void(TestApp&)>> steps;
    std::vector<std::string> log;
    std::vector<KeyEvent> keys;
    std::vector<std::string> windowLog;
    std::vector<uint32_t> elapsed;
    int renders = 0;
    // These count renders while the device is lost and while the clock is paused.
    int rendersWhileLost = 0;
    int rendersWhilePaused = 0;
    int lost = 0;
    int reset = 0;
    // If set, it is called from onStart.
    std::function<void(TestApp&)> start;
    bool toggleOnCommand = true;

    // Must be called before run and before the event helpers, which read the window's id.
    void open() { create(kerbloom::gameWindow(uniqueTitle(), DeviceKind::Software)); }

    ~TestApp() override
    {
        // Removing the timers keeps a pending one from pushing an element of delayed_ after that
        // list is destroyed.
        for (const SDL_TimerID timer : timers_)
            SDL_RemoveTimer(timer);
    }

    // At once, or from SDL's timer thread `afterMs` later, while the loop waits.
    void push(SDL_Event e, Uint32 afterMs = 0)
    {
        if (afterMs == 0) {
            // SDL copies the event into its queue, so a local event is enough here.
            SDL_PushEvent(&e);
            return;
        }
        // The delayed event is stored in the list, and its address is handed to the timer.
        SDL_Event& kept = delayed_.emplace_back(e);
        const auto pushKept = [](Uint32, void* event) -> Uint32 {
            SDL_PushEvent(static_cast<SDL_Event*>(event));
            // Returning 0 makes the timer fire only once.
            return 0;
        };
        timers_.push_back(SDL_AddTimer(afterMs, pushKept, &kept));
    }
    void key(SDL_Keycode k, bool down, bool repeat = false, Uint16 mod = KMOD_NONE)
    {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        // The window id lets the event be matched to this app's window.
        e.key.windowID = SDL_GetWindowID(window());
        e.key.repeat = repeat;
        e.key.keysym.sym = k;
        e.key.keysym.mod = mod;
        push(e);
    }
    void sendWindowEvent(Uint8 what, Uint32 afterMs = 0)
    {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(window());
        e.window.event = what;
        push(e, afterMs);
    }
    void mouse(Uint32 type, int x, int y, Uint32 afterMs = 0)
    {
        SDL_Event e{};
        e.type = type;
        // Motion events and button events use different members of SDL's event union.
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = SDL_GetWindowID(window());
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.windowID = SDL_GetWindowID(window());
            e.button.button = SDL_BUTTON_LEFT;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
        }
        push(e, afterMs);
    }
    // Set only while update runs, so a dialog can tell whether a key reached it inside a frame.
    bool inFrame = false; // within update
    bool logRenders = false;

protected:
    void onKey(const KeyEvent& key) override { keys.push_back(key); }
    void onCommand(Command command) override
    {
        log.push_back("command " + std::to_string(static_cast<int>(command)));
        // Tests that only count commands turn this off, so a screen-mode command does not switch
        // the screen too.
        if (command == Command::ScreenMode && toggleOnCommand)
            toggleScreenMode();
    }
    void onPause(bool paused) override { log.push_back(paused ? "paused" : "resumed"); }
    void onActivate(bool active) override { windowLog.push_back(active ? "active" : "inactive"); }
    void onWindowState(WindowState state) override
    {
        windowLog.push_back(state == WindowState::Minimised ? "minimised" : "restored");
    }
    void onStart() override
    {
        if (start)
            start(*this);
    }
    bool onLostDevice() override
    {
        ++lost;
        // Reports the device as recovered. The counters show how many times each hook ran.
        return true;
    }
    bool onResetDevice() override
    {
        ++reset;
        return true;
    }
    void update(uint32_t ms) override
    {
        inFrame = true;
        elapsed.push_back(ms);
        log.push_back("update");
        // The index is taken after the push, so the first update runs steps[0]. With three steps,
        // updates 0 to 2 run them and update 3 posts the close.
        const size_t step = elapsed.size() - 1;
        if (step < steps.size())
            steps[step](*this);
        else if (step == steps.size())
            postClose();
        inFrame = false;
    }
    bool render() override
    {
        if (logRenders)
            log.push_back("render");
        ++renders;
        // These counters let tests check that nothing was drawn while the device was lost, and
        // count the frames drawn while paused.
        rendersWhileLost += deviceLost() ? 1 : 0;
        rendersWhilePaused += clock().paused() ? 1 : 0;
        // Filling with field lets the pause test see the game's picture dimmed.
        sdlDevice()->clear(field);
        return true;
    }

public:
    Colour field = kOpaqueBlack;

private:
    // List elements keep their addresses when more are added, which a timer's pointer needs. A
    // vector could move them.
    std::list<SDL_Event> delayed_; // a list, so that each keeps its address for its timer
    std::vector<SDL_TimerID> timers_;
};

// Grey levels of the field while paused, and how many pixels of the
// middle band are as bright as the sign's letters.
struct PausedLook {
    uint32_t corner = 0;
    int brightInMiddle = 0;
};

// Takes the low byte of the corner at (5, 5), then counts the samples in the 240 by 40 middle band
// whose low byte is above 0xE0.
PausedLook lookAt(const SdlDevice::Pixels& p)
{
    PausedLook look{p.at(5, 5) & 0xFF, 0};
    for (int y = 220; y < 260; ++y)
        for (int x = 200; x < 440; ++x)
            look.brightInMiddle += (p.at(x, y) & 0xFF) > 0xE0 ? 1 : 0;
    return look;
}

TEST(App, RunsFramesWithElapsedTimeUntilClosed)
{
    TestApp app;
    app.open();
    app.steps.resize(3, [](TestApp&) {});
    EXPECT_EQ(app.run(), 0);
    // Three empty steps plus the closing update make at least four updates.
    EXPECT_GE(app.elapsed.size(), 4u);
    for (uint32_t ms : app.elapsed)
        EXPECT_GE(ms, 1u) << "no update without a millisecond";
    EXPECT_GE(app.renders, 4);
    // After run returns, the window has been destroyed.
    EXPECT_EQ(app.window(), nullptr);
}

TEST(App, AnErrorEscapingAFrameClosesTheWindowInOrder)
{
    TestApp app;
    app.open();
    // The error escapes the first update, yet run still returns 0, and no second update happens.
    app.steps = {[](TestApp&) { throw tovi::Error("boom"); }};
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(app.elapsed.size(), 1u);
    EXPECT_EQ(app.window(), nullptr);
}

TEST(App, KeysCarryTheirVirtualCodeRepeatFlagAndModifiers)
{
    TestApp app;
    app.open();
    app.steps = {[](TestApp& a) {
                     a.key(SDLK_q, true);
                     a.key(SDLK_q, true, true);
                     a.key(SDLK_q, false);
                     a.key(SDLK_COMMA, true);
                     a.key(SDLK_SPACE, true);
                     // A modifier travels on the key's own event and is reported with that key.
                     a.key(SDLK_q, true, false, KMOD_RSHIFT);
                     a.key(SDLK_q, true, false, KMOD_LCTRL);
                 },
                 [](TestApp&) {}};
    // What SDL says is held now plays no part: the key's own modifiers do.
    SDL_SetModState(KMOD_NONE);
    app.run();
    using Seen = std::tuple<bool, int, bool, bool, bool>; // down, key, repeat, shift, ctrl
    std::vector<Seen> keys;
    for (const KeyEvent& k : app.keys)
        keys.emplace_back(k.down, k.key, k.repeat, k.modifiers.shift, k.modifiers.ctrl);
    // Letter keys come out as uppercase character codes, so SDLK_q gives 'Q'.
    const std::vector<Seen> want = {{true, 'Q', false, false, false},       {true, 'Q', true, false, false},
                                    {false, 'Q', false, false, false},      {true, vk::Comma, false, false, false},
                                    {true, vk::Space, false, false, false}, {true, 'Q', false, true, false},
                                    {true, 'Q', false, false, true}};
    EXPECT_EQ(keys, want);
    EXPECT_EQ(SDL_GetModState(), KMOD_NONE) << "nothing writes SDL's modifier state";
}

TEST(App, MenuCommandsArriveAfterTheMenuLoopAndGameTimeStandsStillMeanwhile)
{
    TestApp app;
    app.open();
    app.toggleOnCommand = false;
    app.steps = {[](TestApp& a) {
                     // These keys are handled as one menu session between two updates. The log
                     // expects a pause, a resume, and only then the command.
                     a.key(SDLK_F10, true);
                     a.key(SDLK_F10, false);
                     a.key(SDLK_RIGHT, true);
                     a.key(SDLK_DOWN, true);
                     a.key(SDLK_RETURN, true);
                 },
                 [](TestApp&) {}};
    app.run();
    const std::vector<std::string> want = {"update", "paused", "resumed", "command 40003", "update", "update"};
    EXPECT_EQ(app.log, want);
}

TEST(App, GreyedItemsSendNothingAndEnabledOnesTheirCommand)
{
    TestApp app;
    app.open();
    app.toggleOnCommand = false;
    // Alt, Alt+O and Alt+D reach for the item, then two Escapes close what is open. The first time
    // the item is greyed, so it sends nothing.
    auto choose = [](TestApp& a) {
        a.key(SDLK_LALT, true, false, KMOD_LALT);
        a.key(SDLK_o, true, false, KMOD_LALT);
        a.key(SDLK_d, true, false, KMOD_LALT);
        a.key(SDLK_ESCAPE, true);
        a.key(SDLK_ESCAPE, true);
    };
    // Step 2 enables the item, so only the third step's choice sends the command, and the count is
    // 1.
    app.steps = {choose, [](TestApp& a) { a.menu()->enableItem(Command::ChangeData, true); }, choose, [](TestApp&) {}};
    app.run();
    int changeData = 0;
    for (const auto& entry : app.log)
        changeData += entry == "command 40004";
    EXPECT_EQ(changeData, 1);
}

TEST(App, AltReturnSwitchesToFullScreenAndBackToTheCreationPlace)
{
    TestApp app;
    app.open();
    int x0 = 0, y0 = 0, w0 = 0, h0 = 0;
    SDL_GetWindowPosition(app.window(), &x0, &y0);
    SDL_GetWindowSize(app.window(), &w0, &h0);
    // The window size the window has is ticked; full screen has none.
    auto tickedSize = [](TestApp& a) {
        for (int factor = 1; factor <= kWindowSizeCount; ++factor)
            if (a.menu()->isChecked(windowSizeCommand(factor)))
                return factor;
        return 0;
    };
    EXPECT_EQ(tickedSize(app), 1);
    app.steps = {[](TestApp& a) {
                     a.key(SDLK_LALT, true, false, KMOD_LALT);
                     a.key(SDLK_RETURN, true, false, KMOD_LALT);
                     // A held Return arrives with the repeat flag and must not switch back.
                     a.key(SDLK_RETURN, true, true, KMOD_LALT); // held: no second switch
                 },
                 [&](TestApp& a) {
                     EXPECT_FALSE(a.windowed());
                     EXPECT_EQ(tickedSize(a), 0);
                     EXPECT_FALSE(a.clock().paused());
                     // The window is moved while in full screen. Returning must bring back the
                     // place it had when created, not (7, 9).
                     SDL_SetWindowPosition(a.window(), 7, 9);
                     a.key(SDLK_RETURN, true, false, KMOD_LALT);
                 },
                 [&](TestApp& a) {
                     EXPECT_TRUE(a.windowed());
                     int x = 0, y = 0, w = 0, h = 0;
                     SDL_GetWindowPosition(a.window(), &x, &y);
                     SDL_GetWindowSize(a.window(), &w, &h);
                     EXPECT_EQ(std::make_tuple(x, y, w, h), std::make_tuple(x0, y0, w0, h0));
                     EXPECT_EQ(tickedSize(a), 1);
                     // A width no factor gives must leave every size item unticked, as the last
                     // step checks.
                     SDL_SetWindowSize(a.window(), w0 + 100, h0);
                 },
                 [&](TestApp& a) { EXPECT_EQ(tickedSize(a), 0) << "a size of the user's own"; }};
    app.run();
    // Each of the two switches loses the device and resets it once.
    EXPECT_EQ(app.lost, 2);
    EXPECT_EQ(app.reset, 2);
    EXPECT_TRUE(app.keys.empty()) << "Alt combinations are the menu's";
}

TEST(App, TheMouseWorksTheMenuBarAboveTheGameArea)
{
    TestApp app;
    app.open();
    app.toggleOnCommand = false;
    app.steps = {[](TestApp& a) {
                     // The x is derived from the painter's label width for the first title, so the
                     // click follows the font in use.
                     const int settings = 2 + a.painter()->labelWidth("ゲーム(&G)") + 16 + 10;
                     const int h = a.menuBar()->height();
                     a.mouse(SDL_MOUSEBUTTONDOWN, settings, h / 2);
                     // The item is aimed at one bar height plus 2 pixels below the bar's middle.
                     a.mouse(SDL_MOUSEMOTION, settings + 20, h + 2 + h / 2);
                     a.mouse(SDL_MOUSEBUTTONDOWN, settings + 20, h + 2 + h / 2);
                     // This click falls in the game area. The log shows no command and no pause
                     // for it.
                     a.mouse(SDL_MOUSEBUTTONDOWN, 300, 300); // the game area: not the menu's
                 },
                 [](TestApp&) {}};
    app.run();
    const std::vector<std::string> want = {"update", "paused", "resumed", "command 40003", "update", "update"};
    EXPECT_EQ(app.log, want);
}

TEST(App, FullScreenMenuBarShowsAtTheTopRowAndStopsTheClock)
{
    TestApp app;
    app.open();
    uint64_t shownAt = 0;
    app.steps = {[](TestApp& a) { a.toggleScreenMode(); },
                 [&](TestApp& a) {
                     // The mouse on the top row shows the bar, which pauses the game. A timer
                     // moves the mouse away 300 ms later.
                     a.mouse(SDL_MOUSEMOTION, 300, 0);
                     shownAt = SDL_GetTicks64();
                     a.mouse(SDL_MOUSEMOTION, 300, 300, 300);
                 },
                 [&](TestApp& a) {
                     // At least 300 ms of wall time passed, yet the next elapsed must stay under
                     // 150 ms.
                     EXPECT_GE(SDL_GetTicks64() - shownAt, 300u);
                     EXPECT_FALSE(a.menuShown()) << "hidden when the mouse left it";
                     a.toggleScreenMode();
                 }};
    app.run();
    ASSERT_GE(app.elapsed.size(), 3u);
    EXPECT_LT(app.elapsed[2], 150u) << "game time stood still while the bar was shown";
}

TEST(App, SwitchingWhileTheFullScreenBarIsShownHidesItAndBalancesItsPause)
{
    TestApp app;
    app.open();
    app.toggleScreenMode();
    // Called straight on the app, with no run loop, to check that the pause count balances.
    app.showMenuBar();
    EXPECT_TRUE(app.clock().paused());
    app.toggleScreenMode();
    EXPECT_FALSE(app.menuShown());
    EXPECT_TRUE(app.windowed());
    EXPECT_FALSE(app.clock().paused());
}

TEST(App, FocusLossPausesAndTheInactiveTimeIsNotCounted)
{
    TestApp app;
    app.open();
    int rendersAtFocusLoss = 0;
    int rendersWhileInactive = -1;
    app.steps = {[&](TestApp& a) {
                     // The +1 counts the render of this frame itself, which comes after the step.
                     rendersAtFocusLoss = a.renders + 1; // this frame's own
                     a.sendWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
                     a.sendWindowEvent(SDL_WINDOWEVENT_EXPOSED); // redraws the last state once
                     // An event of no concern wakes the loop but runs no frame.
                     a.push(SDL_Event{SDL_USEREVENT}, 150);
                     a.sendWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED, 300);
                 },
                 [&](TestApp& a) { rendersWhileInactive = a.renders - rendersAtFocusLoss; }};
    const uint64_t begin = SDL_GetTicks64();
    app.run();
    ASSERT_GE(SDL_GetTicks64() - begin, 300u);
    ASSERT_EQ(app.elapsed.size(), 3u);
    // elapsed[1] is the update after focus returns. It must not include the 300 ms without focus.
    EXPECT_LT(app.elapsed[1], 150u) << "the 300 ms without focus must not reach the game";
    // Frames stood still (three updates in all); the exposure was painted. The
    // window's own first exposure may still be queued on a loaded machine and
    // be painted in the same pause, so more than one paint is no fault.
    EXPECT_GE(rendersWhileInactive, 1) << "the exposed window was not painted";
}

TEST(App, ThePlayersPauseDimsTheFieldUnderTheSignAndStopsTheClock)
{
    TestApp app;
    // Set before open, so every frame fills the field white, and dimming shows as a grey level.
    app.field = kWhite;
    app.open();
    PausedLook paused, resumed;
    app.steps = {[&](TestApp& a) {
                     a.togglePlayerPause();
                     EXPECT_TRUE(a.clock().paused());
                     // The pixels are read while the pause is on, then the pause is turned off in
                     // the same step.
                     paused = lookAt(a.sdlDevice()->readPixels());
                     a.togglePlayerPause();
                 },
                 [&](TestApp& a) { resumed = lookAt(a.sdlDevice()->readPixels()); }};
    app.run();
    // The corner must sit strictly between 0x30 and 0xA0, so it is dimmed but not black.
    EXPECT_GT(paused.corner, 0x30u) << "dimmed, not blacked out";
    EXPECT_LT(paused.corner, 0xA0u);
    EXPECT_GT(paused.brightInMiddle, 100) << "\"一時停止中\" over it";
    EXPECT_EQ(resumed.corner, 0xFFu);
    EXPECT_FALSE(app.playerPaused());
}

TEST(App, FocusLossShowsThePauseSignOnceAndThenDrawsNothing)
{
    TestApp app;
    app.open();
    app.steps = {[](TestApp& a) {
                     a.sendWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
                     a.sendWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED, 300);
                 },
                 [](TestApp&) {}};
    app.run();
    // One render in the 300 ms: the paused frame is drawn once, then nothing until focus returns.
    EXPECT_EQ(app.rendersWhilePaused, 1) << "the pause sign is painted once in 300 ms";
}

TEST(App, MinimiseAndRestore)
{
    TestApp app;
    app.open();
    app.steps = {[](TestApp& a) {
                     a.sendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
                     a.sendWindowEvent(SDL_WINDOWEVENT_RESTORED);
                 },
                 [](TestApp&) {}};
    app.run();
    // Minimising gives inactive before minimised, and restoring gives restored before active.
    const std::vector<std::string> want = {"inactive", "minimised", "restored", "active"};
    EXPECT_EQ(app.windowLog, want);
    // Restoring resets the device once.
    EXPECT_EQ(app.reset, 1) << "restoring resets the device";
}

TEST(App, LostDeviceIsRestoredBeforeTheNextFrame)
{
    TestApp app;
    app.open();
    uint64_t lostAt = 0;
    uint64_t restoredAt = 0;
    app.steps = {[&](TestApp& a) {
                     SDL_Event e{};
                     // This event marks the render device as lost.
                     e.type = SDL_RENDER_DEVICE_RESET;
                     a.push(e);
                     // Losing the focus while lost asks for a repaint, which must wait.
                     a.sendWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
                     a.sendWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
                     lostAt = SDL_GetTicks64();
                 },
                 [&](TestApp& a) {
                     restoredAt = SDL_GetTicks64();
                     EXPECT_FALSE(a.deviceLost());
                 }};
    app.run();
    EXPECT_EQ(app.lost, 1);
    EXPECT_EQ(app.reset, 1);
    EXPECT_EQ(app.rendersWhileLost, 0) << "nothing drawn while lost";
    // However slow the machine, the 100 ms wait lies between the two steps
    // and is not game time (a tick of rounding either way).
    EXPECT_GE(restoredAt - lostAt + 2, uint64_t{app.elapsed[1]} + 100) << "the 100 ms wait is not game time";
}

TEST(PauseOwner, TheGameIsPausedWhileAnyReasonHoldsAndTheClockFollows)
{
    // The time source is fixed at 0, so only pausing is tested, not time.
    FrameClock clock([] { return 0u; });
    PauseOwner pause(clock);
    std::vector<bool> heard;
    pause.setListener([&](bool paused) { heard.push_back(paused); });
    pause.set(PauseOwner::Reason::Dialog, true);
    pause.set(PauseOwner::Reason::Inactive, true);
    // Dropping Dialog while Inactive still holds leaves the game paused.
    pause.set(PauseOwner::Reason::Dialog, false);
    EXPECT_TRUE(pause.paused());
    EXPECT_TRUE(clock.paused());
    pause.set(PauseOwner::Reason::Inactive, false);
    EXPECT_FALSE(clock.paused());
    // Clearing a reason that never held changes nothing and is not heard.
    pause.set(PauseOwner::Reason::Menu, false); // a reason that never held
    EXPECT_EQ(clock.pauseCount(), 0);
    EXPECT_EQ(heard, (std::vector<bool>{true, false})) << "each change heard once";
}

TEST(App, StartupTextIsShownWhileOnStartRuns)
{
    TestApp app;
    int dark = 0, light = 0;
    // Checks the screen as it is while onStart runs: a white corner, with dark text in the middle
    // band.
    app.start = [&](TestApp& a) {
        const auto p = a.sdlDevice()->readPixels();
        for (int y = 200; y < 280; ++y)
            for (int x = 200; x < 440; ++x)
                (p.at(x, y) & 0xFF) < 0x80 ? ++dark : ++light;
        EXPECT_EQ(p.at(5, 5), 0xFFFFFFFFu);
    };
    app.open();
    app.run();
    EXPECT_GT(dark, 50) << "\"初期化中・・・\" in the middle";
    // More light samples than dark ones: dark letters on white.
    EXPECT_GT(light, dark);
}

TEST(App, AMessageBoxStopsGameTimeAndAnswersEnter)
{
    TestApp app;
    app.open();
    std::optional<Answer> answer;
    app.steps = {[&](TestApp& a) {
        // The Return is queued before the box opens. The box takes it, and it never reaches onKey.
        a.key(SDLK_RETURN, true);
        ::testing::internal::CaptureStderr();
        showMessageBox(a, "一行目\n二行目", "エラー [Kerbloom]", MessageBoxButtons::Ok, [&](Answer x) { answer = x; });
        EXPECT_TRUE(a.clock().paused());
        // The box also writes its caption and text to stderr.
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "エラー [Kerbloom]: 一行目\n二行目\n");
    }};
    app.run();
    EXPECT_EQ(answer, Answer::Ok);
    EXPECT_TRUE(app.keys.empty()) << "the box took the key";
}

TEST(App, MessageBoxButtonsWorkWithTheKeyboard)
{
    TestApp app;
    app.open();
    std::vector<Answer> answers;
    // Each answer opens the next box, as a caller that needs it would.
    app.steps = {[&](TestApp& a) {
        // The queued keys are taken by one box after another. Escape on Yes/No gives No. Right
        // then Return on OK/Cancel gives Cancel. Escape on the single OK gives Ok.
        a.key(SDLK_ESCAPE, true);
        a.key(SDLK_RIGHT, true);
        a.key(SDLK_RETURN, true);
        a.key(SDLK_ESCAPE, true);
        // Each box is opened from the previous box's callback, so the next box opens only after
        // the previous one has answered.
        showMessageBox(a, "?", "確認", MessageBoxButtons::YesNo, [&](Answer first) {
            answers.push_back(first);
            showMessageBox(a, "?", "確認", MessageBoxButtons::OkCancel, [&](Answer second) {
                answers.push_back(second);
                showMessageBox(a, "!", "エラー", MessageBoxButtons::Ok,
                               [&](Answer third) { answers.push_back(third); });
            });
        });
    }};
    ::testing::internal::CaptureStderr();
    app.run();
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(answers, (std::vector<Answer>{Answer::No, Answer::Cancel, Answer::Ok}));
}

// A dialog that notes when it is drawn and whether a key reached it inside a frame.
class TracingDialog : public ModalDialog {
public:
    // Logs when it is painted and whether each key came inside a frame. end(key.key) makes the key
    // code the result, so SDLK_x gives 'X', which is 88.
    explicit TracingDialog(TestApp& app) : ModalDialog("跡"), app_(app) {}
    int clientWidth() const override { return 100; }
    int clientHeight() const override { return 50; }
    int cancelResult() const override { return 0; }
    void paint(DialogPainter&) override { app_.log.push_back("box drawn"); }
    void onKey(const KeyEvent& key) override
    {
        app_.log.push_back(app_.inFrame ? "key inside the frame" : "key from the main loop");
        end(key.key);
    }
    void onMouseDown(int, int, int) override {}

private:
    TestApp& app_;
};

TEST(App, ABoxOpenedInAFrameIsDrawnAfterThatFrameAndFedByTheMainLoop)
{
    TestApp app;
    app.open();
    app.steps = {[](TestApp& a) {
                     // Renders are logged only between step one and step two, which are the frames
                     // around the box.
                     a.logRenders = true;
                     a.key(SDLK_x, true);
                     a.showDialog(std::make_unique<TracingDialog>(a),
                                  [&a](int result) { a.log.push_back("answer " + std::to_string(result)); });
                     a.log.push_back("the frame goes on");
                 },
                 [](TestApp& a) { a.logRenders = false; }};
    app.run();
    // The frame ran to its end before the box was drawn; no update came
    // between drawing and answering (game time stood still), and the key
    // came from the one loop, not from a loop inside the frame. The window
    // system may ask for more paints meanwhile.
    const auto at = [&](const std::string& entry) {
        // Gives the index of the first match, or the log's size when the entry is missing, which
        // fails the order check.
        return std::find(app.log.begin(), app.log.end(), entry) - app.log.begin();
    };
    const std::vector<std::string> order = {"update",    "paused",    "the frame goes on",
                                            "render",    "box drawn", "key from the main loop",
                                            "answer 88", "resumed"};
    for (size_t i = 1; i < order.size(); ++i)
        EXPECT_LT(at(order[i - 1]), at(order[i])) << order[i - 1] << " before " << order[i];
    // Only one update comes before the resume, so game time stood still while the box was open.
    EXPECT_EQ(std::count(app.log.begin(), app.log.begin() + at("resumed"), "update"), 1);
}

// A dialog that looks at the screen when a key reaches it.
class LookingDialog : public ModalDialog {
public:
    // Reads the screen from inside onKey, while the box is still drawn over the game.
    LookingDialog(App& app, SdlDevice::Pixels& pixels) : ModalDialog("見る"), app_(app), pixels_(pixels) {}
    int clientWidth() const override { return 200; }
    int clientHeight() const override { return 100; }
    int cancelResult() const override { return 0; }
    // Paints a red 20 by 20 square at (10, 10) in the client area.
    void paint(DialogPainter& p) override { p.fillRect({10, 10, 20, 20}, 0xFFFF0000); }
    void onKey(const KeyEvent& key) override
    {
        pixels_ = app_.sdlDevice()->readPixels();
        end(key.key);
    }
    void onMouseDown(int, int, int) override {}

private:
    App& app_;
    SdlDevice::Pixels& pixels_;
};

TEST(App, DialogsAreDrawnCentredOverTheGamesLastPicture)
{
    TestApp app;
    app.open();
    SdlDevice::Pixels p;
    int result = 0;
    app.steps = {[&](TestApp& a) {
        a.key(SDLK_x, true);
        a.showDialog(std::make_unique<LookingDialog>(a, p), [&](int r) { result = r; });
    }};
    app.run();
    // The lowercase x key gives 'X' as the result.
    EXPECT_EQ(result, 'X');
    ASSERT_EQ(p.width, 640);
    EXPECT_EQ(p.at(5, 5), kOpaqueBlack) << "the game's picture around it";
    EXPECT_EQ(p.at(320, 300), ui::kFace) << "the client area in the middle";
    // The client's (10, 10) lies at its centred origin plus 10.
    const int captionBottom = (480 - 100 - app.painter()->lineHeight() - 10) / 2 + app.painter()->lineHeight() + 10;
    EXPECT_EQ(p.at(220 + 15, captionBottom + 15), 0xFFFF0000u);
    // Five pixels above the client area lies the caption bar.
    EXPECT_EQ(p.at(320, captionBottom - 5), ui::kHighlight) << "the caption bar";
}

TEST(MessageBox, WithoutAWindowTheTextGoesToStderr)
{
    // Where no display can be reached SDL shows nothing and returns at once.
    unsetenv("DISPLAY");
    // With neither display variable set, the message cannot be shown on screen.
    unsetenv("WAYLAND_DISPLAY");
    ::testing::internal::CaptureStderr();
    // With no window, the answer is Ok, and the caption and text go to stderr, joined by a colon.
    EXPECT_EQ(desktopMessage("同じアプリケーションが既に起動しています", "エラー [Kerbloom]"), Answer::Ok);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "エラー [Kerbloom]: 同じアプリケーションが既に起動しています\n");
}

} // namespace
