// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/help/AboutText.h"

#include <utility>

#include "content/VersionText.h"
#include "game/saved/Progress.h"
#include "game/saved/Records.h"
#include "game/saved/Settings.h"

namespace kerbloom {

// Builds the version line, then one line for each file the game keeps with its path; an empty path
// is shown as the not-saved note.
std::string aboutText()
{
    const std::pair<const char*, std::string> places[] = {
        {"設定", Settings::defaultPath()},
        {"進み具合", Progress::defaultPath()},
        {"記録", Records::defaultPath()},
    };
    std::string text = content::versionText("Kerbloom") + "\n";
    for (const auto& [what, path] : places)
        text += std::string(what) + ": " + (path.empty() ? "（保存されません）" : path) + "\n";
    return text;
}

} // namespace kerbloom
