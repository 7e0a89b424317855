#pragma once
// Finds font files through fontconfig.
#include <string>

namespace tovi::dx {

// The file of the installed face whose family is exactly `family` (letter
// case ignored); empty when fontconfig only offers a fallback for it.
std::string findFontFile(const std::string& family);

} // namespace tovi::dx
