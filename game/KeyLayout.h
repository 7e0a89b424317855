#pragma once
// The 38 shot keys laid over the play field in four staggered rows, as on the
// keyboard under the player's hands: 1 to 0, Q to P, A to L, Z to M with comma
// and period.
#include <array>

namespace kerbloom {

inline constexpr int kKeyCount = 38;

// Virtual-key codes of the keys, by key index.
extern const std::array<int, kKeyCount> keyCodes;
// Where each key sits on the field (screen pixels).
extern const std::array<int, kKeyCount> keyX;
extern const std::array<int, kKeyCount> keyY;

// The key index of a virtual-key code, or -1 for a code that is no shot key.
int keyIndexOf(int virtualKey);

// The code a key press stands for on the field. The shot keys go by where
// they are (an SDL scancode of the US layout's position), whatever the layout
// prints on them, so that AZERTY and JIS players find the field under their
// hands; a key elsewhere that happens to type a shot character shoots
// nothing. Keys that are no shot keys keep their virtual-key code. A
// scancode of 0 (unknown) leaves the code as it is.
int fieldKeyCode(int scancode, int virtualKey);

} // namespace kerbloom
