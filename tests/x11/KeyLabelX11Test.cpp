// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The labels of the 38 shot keys as the X server's keyboard layout names
// them: QWERTY gives the US characters, AZERTY its own at the same places.
// Runs on a virtual display of its own (run-under-x.sh), where setxkbmap
// changes nothing but that display.
#include <gtest/gtest.h>

#include <SDL.h>
#include <X11/XKBlib.h>
#include <X11/extensions/XKBstr.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/play/KeyLayout.h"
#include "shell/VirtualKey.h"

namespace kerbloom {
namespace {

// The component named in setxkbmap's keymap for a section ("xkb_symbols"),
// e.g. "pc+fr+inet(evdev)".
std::string component(const std::string& keymap, const std::string& section)
{
    const std::size_t at = keymap.find(section);
    const std::size_t open = keymap.find('"', at);
    const std::size_t close = keymap.find('"', open + 1);
    return at == std::string::npos || close == std::string::npos ? "" : keymap.substr(open + 1, close - open - 1);
}

// Switches the display's layout: setxkbmap composes the keymap, and the
// server loads it without its geometry, which Xvfb cannot compile (with it,
// setxkbmap's own upload changes nothing, without a word).
bool useLayout(const std::string& layout)
{
    std::string keymap;
    FILE* out = popen(("setxkbmap -layout " + layout + " -print").c_str(), "r");
    if (out == nullptr)
        return false;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, out) != nullptr)
        keymap += buffer;
    if (pclose(out) != 0)
        return false;
    std::string keycodes = component(keymap, "xkb_keycodes"), types = component(keymap, "xkb_types"),
                compat = component(keymap, "xkb_compat"), symbols = component(keymap, "xkb_symbols");
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return false;
    XkbComponentNamesRec names{};
    names.keycodes = keycodes.data();
    names.types = types.data();
    names.compat = compat.data();
    names.symbols = symbols.data();
    constexpr unsigned kParts = XkbGBN_AllComponentsMask & ~XkbGBN_GeometryMask;
    XkbDescPtr loaded = XkbGetKeyboardByName(display, XkbUseCoreKbd, &names, kParts, kParts, True);
    const bool done = loaded != nullptr;
    if (loaded != nullptr)
        XkbFreeKeyboard(loaded, XkbAllComponentsMask, True);
    XCloseDisplay(display);
    return done;
}

// The labels as the game reads them, with the layout set before SDL asks
// the server for its keymap.
std::vector<std::string> labelsWithLayout(const std::string& layout)
{
    EXPECT_TRUE(useLayout(layout)) << layout;
    EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("key labels", 0, 0, 320, 200, 0);
    EXPECT_NE(window, nullptr) << SDL_GetError();
    SDL_PumpEvents();
    std::vector<std::string> labels;
    for (int code : keyCodes)
        labels.push_back(tovi::shell::keyLabel(code));
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return labels;
}

std::vector<std::string> split(const std::string& spaced)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : spaced + " ") {
        if (c != ' ') {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

class KeyLabelsOnX11 : public testing::Test {
protected:
    void SetUp() override
    {
        if (std::getenv("DISPLAY") == nullptr)
            GTEST_SKIP() << "needs an X display (run-under-x.sh)";
    }
};

TEST_F(KeyLabelsOnX11, QwertyNamesTheUsKeys)
{
    EXPECT_EQ(labelsWithLayout("us"), split("1 2 3 4 5 6 7 8 9 0 Q W E R T Y U I O P A S D F G H J K L "
                                            "Z X C V B N M , ."));
}

TEST_F(KeyLabelsOnX11, AzertyNamesItsOwnKeysAtTheSamePlaces)
{
    // SDL names the digit row by its digits whatever the layout prints
    // there first; letters and punctuation follow the layout.
    const std::vector<std::string> labels = labelsWithLayout("fr");
    const std::vector<std::string> letters = split("A Z E R T Y U I O P Q S D F G H J K L W X C V B N , ; :");
    EXPECT_EQ(std::vector<std::string>(labels.begin() + 10, labels.end()), letters);
    EXPECT_EQ(std::vector<std::string>(labels.begin(), labels.begin() + 10), split("1 2 3 4 5 6 7 8 9 0"));
}

} // namespace
} // namespace kerbloom
