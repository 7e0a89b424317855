// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/VirtualKey.h"

#include <SDL.h>

namespace tovi::shell {

namespace {

struct KeyPair {
    SDL_Keycode sdl;
    int vk;
};

// Left and right modifiers, and keypad Enter, collapse to one code each; keys not listed here map
// to 0.
constexpr KeyPair kKeys[] = {
    {SDLK_BACKSPACE, vk::Back},  {SDLK_TAB, vk::Tab},           {SDLK_RETURN, vk::Return},
    {SDLK_KP_ENTER, vk::Return}, {SDLK_LSHIFT, vk::Shift},      {SDLK_RSHIFT, vk::Shift},
    {SDLK_LCTRL, vk::Control},   {SDLK_RCTRL, vk::Control},     {SDLK_LALT, vk::Alt},
    {SDLK_RALT, vk::Alt},        {SDLK_ESCAPE, vk::Escape},     {SDLK_SPACE, vk::Space},
    {SDLK_PAGEUP, vk::PageUp},   {SDLK_PAGEDOWN, vk::PageDown}, {SDLK_END, vk::End},
    {SDLK_HOME, vk::Home},       {SDLK_LEFT, vk::Left},         {SDLK_UP, vk::Up},
    {SDLK_RIGHT, vk::Right},     {SDLK_DOWN, vk::Down},         {SDLK_DELETE, vk::Delete},
    {SDLK_COMMA, vk::Comma},     {SDLK_PERIOD, vk::Period},     {SDLK_PAUSE, vk::Pause},
};

// Runs of scancodes whose US keys have consecutive codes.
struct PlacedRun {
    int scancode;
    int code;
    int length;
};

// SDL places scancode 0 after 9, so the zero key needs a run of its own. SDL_SCANCODE_1 plus 2,
// for example, gives '3'.
constexpr PlacedRun kPlacedRuns[] = {
    {SDL_SCANCODE_A, 'A', 26},
    {SDL_SCANCODE_1, '1', 9},
    {SDL_SCANCODE_0, '0', 1},
    {SDL_SCANCODE_COMMA, vk::Comma, 1},
    {SDL_SCANCODE_PERIOD, vk::Period, 1},
};

// The code of the US layout's digit, letter, comma or period key at a
// scancode, 0 for any other key.
int placedKey(int scancode)
{
    // The runs do not overlap, so the first run that holds the scancode decides; SDL_SCANCODE_A
    // plus 25 gives 'Z'.
    for (const PlacedRun& run : kPlacedRuns)
        if (scancode >= run.scancode && scancode < run.scancode + run.length)
            return run.code + (scancode - run.scancode);
    return 0;
}

// The scancode of such a code, SDL_SCANCODE_UNKNOWN for any other.
int placedScancode(int code)
{
    for (const PlacedRun& run : kPlacedRuns)
        if (code >= run.code && code < run.code + run.length)
            return run.scancode + (code - run.code);
    return SDL_SCANCODE_UNKNOWN;
}

// The character the US layout prints on the key.
std::string usLabel(int code)
{
    // Letters and digits are already their own characters, so only comma and period need
    // translating.
    return std::string(1, code == vk::Comma ? ',' : code == vk::Period ? '.' : static_cast<char>(code));
}

bool isPlacedCode(int code)
{
    return (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9') || code == vk::Comma || code == vk::Period;
}

} // namespace

// On AZERTY, the key at the US Q place gives 'Q' whatever it types. The M key sits at the US
// semicolon place, so its key code m would give 'M', but that 'M' is dropped to 0. This way a code
// never comes from two different keys.
int virtualKeyFromSdl(int key, int scancode)
{
    if (scancode == SDL_SCANCODE_UNKNOWN)
        return virtualKeyFromSdl(key);
    if (const int placed = placedKey(scancode))
        return placed;
    const int typed = virtualKeyFromSdl(key);
    return isPlacedCode(typed) ? 0 : typed;
}

int virtualKeyFromSdl(int key)
{
    // SDL's letter key codes are lower-case ASCII, so the offset from SDLK_a maps them onto 'A' to
    // 'Z'.
    if (key >= SDLK_a && key <= SDLK_z)
        return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9)
        return '0' + (key - SDLK_0);
    // F1 to F12 are consecutive in both SDL and the virtual-key codes (112 to 123).
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return vk::F1 + (key - SDLK_F1);
    for (const auto& k : kKeys)
        if (k.sdl == key)
            return k.vk;
    return 0;
}

std::string keyLabel(int virtualKey)
{
    // Codes outside the runs, such as Escape, get an empty label.
    const int scancode = placedScancode(virtualKey);
    if (scancode == SDL_SCANCODE_UNKNOWN)
        return {};
    // SDL tells which key the current layout has at that US place, and then its name.
    const SDL_Keycode key = SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(scancode));
    const char* name = key == SDLK_UNKNOWN ? "" : SDL_GetKeyName(key);
    return name[0] != '\0' ? std::string(name) : usLabel(virtualKey);
}

} // namespace tovi::shell
