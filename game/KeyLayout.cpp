/*
 * Builds the shot keys' virtual-key codes and field positions in one index order, which keyCodes,
 * keyX, keyY and kScancodes all share, and maps key presses to field codes. Index k counts along
 * rows 0 to 3 of lengths 10, 10, 9 and 9, so these arrays must keep that same order.
 */
#include "game/KeyLayout.h"

#include <SDL_scancode.h>

#include <algorithm>

namespace kerbloom {
namespace {

constexpr int kRowLength[4] = {10, 10, 9, 9};
// Each row starts further right by its offset, staggering the rows.
constexpr int kRowOffset[4] = {28, 56, 70, 98};

constexpr std::array<int, kKeyCount> makeCodes()
{
    // The last two codes stand at the comma and period positions of kScancodes.
    return {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', 'Q', 'W', 'E', 'R', 'T', 'Y', 'U', 'I', 'O', 'P',
            'A', 'S', 'D', 'F', 'G', 'H', 'J', 'K', 'L', 'Z', 'X', 'C', 'V', 'B', 'N', 'M', 188, 190};
}

// x = o + 28 + 56 i and y = 56 (r + 1) for key i of row r.
constexpr std::array<int, kKeyCount> makePositions(bool wantX)
{
    std::array<int, kKeyCount> values{};
    int k = 0;
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i < kRowLength[row]; ++i)
            values[k++] = wantX ? kRowOffset[row] + 28 + 56 * i : 56 * (row + 1);
    return values;
}

// The scancodes of the keys, by key index.
constexpr SDL_Scancode kScancodes[kKeyCount] = {
    SDL_SCANCODE_1, SDL_SCANCODE_2, SDL_SCANCODE_3, SDL_SCANCODE_4,     SDL_SCANCODE_5,     SDL_SCANCODE_6,
    SDL_SCANCODE_7, SDL_SCANCODE_8, SDL_SCANCODE_9, SDL_SCANCODE_0,     SDL_SCANCODE_Q,     SDL_SCANCODE_W,
    SDL_SCANCODE_E, SDL_SCANCODE_R, SDL_SCANCODE_T, SDL_SCANCODE_Y,     SDL_SCANCODE_U,     SDL_SCANCODE_I,
    SDL_SCANCODE_O, SDL_SCANCODE_P, SDL_SCANCODE_A, SDL_SCANCODE_S,     SDL_SCANCODE_D,     SDL_SCANCODE_F,
    SDL_SCANCODE_G, SDL_SCANCODE_H, SDL_SCANCODE_J, SDL_SCANCODE_K,     SDL_SCANCODE_L,     SDL_SCANCODE_Z,
    SDL_SCANCODE_X, SDL_SCANCODE_C, SDL_SCANCODE_V, SDL_SCANCODE_B,     SDL_SCANCODE_N,     SDL_SCANCODE_M,
    SDL_SCANCODE_COMMA, SDL_SCANCODE_PERIOD,
};

} // namespace

const std::array<int, kKeyCount> keyCodes = makeCodes();
const std::array<int, kKeyCount> keyX = makePositions(true);
const std::array<int, kKeyCount> keyY = makePositions(false);

int keyIndexOf(int virtualKey)
{
    const auto found = std::find(keyCodes.begin(), keyCodes.end(), virtualKey);
    return found == keyCodes.end() ? -1 : static_cast<int>(found - keyCodes.begin());
}

int fieldKeyCode(int scancode, int virtualKey)
{
    if (scancode == SDL_SCANCODE_UNKNOWN)
        return virtualKey;
    const auto found = std::find(std::begin(kScancodes), std::end(kScancodes), scancode);
    // A shot key's scancode gives that key's code, whatever virtualKey says.
    if (found != std::end(kScancodes))
        return keyCodes[found - std::begin(kScancodes)];
    // Any other scancode that types a shot character gives 0 and shoots nothing; every other key
    // keeps its code.
    return keyIndexOf(virtualKey) >= 0 ? 0 : virtualKey;
}

} // namespace kerbloom
