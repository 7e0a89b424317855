// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The input router on its own: each SDL event becomes one typed call, offered
// in the fixed order dialog, menu bar, accelerators, game.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "shell/DialogStack.h"
#include "shell/InputRouter.h"
#include "shell/VirtualKey.h"

using namespace tovi::shell;

namespace {

// Logs every call as a string, so a test can compare both the kind and the order of routed calls;
// dialogPoint leaves the point as it is and logs nothing.
class RecordingTarget : public InputTarget {
public:
    std::vector<std::string> calls;

    void dialogTookInput() override { calls.push_back("dialog"); }
    void applyMenu(const MenuBar::Outcome&) override { calls.push_back("menu"); }
    void runCommand(Command command) override
    {
        calls.push_back("command " + std::to_string(static_cast<int>(command)));
    }
    void gameKey(const KeyEvent& key) override
    {
        // The key code is printed as a char, so the letter codes here are expected to be uppercase
        // ASCII, such as 'Q'.
        calls.push_back(std::string("key ") + static_cast<char>(key.key) + (key.down ? " down" : " up") +
                        (key.modifiers.shift ? " shift" : "") + (key.repeat ? " repeat" : ""));
    }
    void windowEvent(const SDL_WindowEvent&) override { calls.push_back("window"); }
    void closeRequested() override { calls.push_back("close"); }
    void quitRequested() override { calls.push_back("quit"); }
    void pointer(const SDL_Event&, int, int) override { calls.push_back("pointer"); }
    void dialogPoint(int&, int&) override {}
    void renderTargetsLost() override { calls.push_back("lost"); }
};

// A fixed 10x10 dialog that cancels with 0 and keeps every key code it is given.
class KeyTakingDialog : public ModalDialog {
public:
    KeyTakingDialog() : ModalDialog("keys") {}
    int clientWidth() const override { return 10; }
    int clientHeight() const override { return 10; }
    int cancelResult() const override { return 0; }
    void paint(DialogPainter&) override {}
    void onKey(const KeyEvent& key) override { keys.push_back(key.key); }
    void onMouseDown(int, int, int) override {}
    std::vector<int> keys;
};

// All other event fields stay zeroed; repeat is stored as 1 to mark an auto-repeat.
SDL_Event key(SDL_Keycode sym, SDL_Scancode scancode, bool down, Uint16 modifiers = KMOD_NONE, bool repeat = false)
{
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.sym = sym;
    event.key.keysym.scancode = scancode;
    event.key.keysym.mod = modifiers;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

struct RouteCase {
    const char* what;
    SDL_Event event;
    std::vector<std::string> calls;
};

TEST(InputRouter, EachEventBecomesOneTypedCall)
{
    // Quit and device-reset events carry nothing but their type.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;
    // Alt+Return is logged by the numeric value of Command::ScreenMode; a held accelerator, an
    // Alt+letter or F10 with no menu bar, and F20 (which has no key code) produce no call at all.
    const RouteCase cases[] = {
        {"Shift+Q to the game", key(SDLK_q, SDL_SCANCODE_Q, true, KMOD_LSHIFT), {"key Q down shift"}},
        {"its release", key(SDLK_q, SDL_SCANCODE_Q, false), {"key Q up"}},
        {"an auto-repeat", key(SDLK_q, SDL_SCANCODE_Q, true, KMOD_NONE, true), {"key Q down repeat"}},
        {"an accelerator", key(SDLK_RETURN, SDL_SCANCODE_RETURN, true, KMOD_LALT), {"command 40003"}},
        {"the accelerator held", key(SDLK_RETURN, SDL_SCANCODE_RETURN, true, KMOD_LALT, true), {}},
        {"Alt with a letter: the menu's, and no bar here", key(SDLK_o, SDL_SCANCODE_O, true, KMOD_LALT), {}},
        {"F10: the menu's", key(SDLK_F10, SDL_SCANCODE_F10, true), {}},
        {"a key without a code", key(SDLK_F20, SDL_SCANCODE_F20, true), {}},
        {"the system ending the program", quit, {"quit"}},
        {"a lost device", reset, {"lost"}},
    };
    // Each case gets a fresh target, stack and router, so no state carries over between cases.
    for (const RouteCase& c : cases) {
        RecordingTarget target;
        DialogStack dialogs;
        InputRouter router(target, dialogs);
        // One accelerator: Return with the third modifier flag set, which the Alt+Return cases
        // match.
        router.setAccelerators({{vk::Return, {false, false, true}, Command::ScreenMode}});
        router.route(c.event);
        EXPECT_EQ(target.calls, c.calls) << c.what;
    }
}

TEST(InputRouter, TheDialogOnTopTakesKeysBeforeAnythingElse)
{
    RecordingTarget target;
    DialogStack dialogs;
    auto dialog = std::make_unique<KeyTakingDialog>();
    const KeyTakingDialog& shown = *dialog;
    // Pushed with an empty completion callback.
    dialogs.push(std::move(dialog), {});
    InputRouter router(target, dialogs);
    router.setAccelerators({{vk::Return, {false, false, true}, Command::ScreenMode}});
    // Alt+Return would be an accelerator, but the open dialog takes it first.
    router.route(key(SDLK_RETURN, SDL_SCANCODE_RETURN, true, KMOD_LALT));
    router.route(key(SDLK_q, SDL_SCANCODE_Q, true));
    router.route(key(SDLK_q, SDL_SCANCODE_Q, false));
    // Only key presses reach the dialog: the release of Q adds nothing here and logs no call on
    // the target either.
    EXPECT_EQ(shown.keys, (std::vector<int>{vk::Return, 'Q'}));
    // The target logs one "dialog" call for each key the dialog took.
    EXPECT_EQ(target.calls, (std::vector<std::string>{"dialog", "dialog"}));
}

TEST(DialogStack, AnEndedDialogComesOffAndItsEndingMayOpenTheNext)
{
    DialogStack dialogs;
    std::vector<int> results;
    // The completion callback runs during settle and pushes a second dialog from inside it, so the
    // stack has to accept a push made during settling.
    dialogs.push(std::make_unique<KeyTakingDialog>(), [&](int result) {
        results.push_back(result);
        dialogs.push(std::make_unique<KeyTakingDialog>(), [&](int second) { results.push_back(second); });
    });
    // Settle returns false while the top dialog is still open, and true once it has removed an
    // ended one and run its callback.
    EXPECT_FALSE(dialogs.settle()) << "still open";
    dialogs.top()->end(7);
    EXPECT_TRUE(dialogs.settle());
    ASSERT_FALSE(dialogs.empty()) << "the ending opened another";
    // Cancelling ends the second dialog with its cancelResult of 0, which its callback records
    // after the 7.
    dialogs.cancelAll();
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(results, (std::vector<int>{7, 0}));
}

} // namespace
