// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/XdgFolder.h"

#include <cstdlib>

namespace content {
namespace {

// Set and absolute, as the XDG base directory rules ask; anything else
// counts as unset.
const char* absoluteVariable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && value[0] == '/' ? value : nullptr;
}

} // namespace

std::string xdgFolder(const char* variable, const char* homeFallback)
{
    if (const char* base = absoluteVariable(variable))
        return std::string(base) + "/kerbloom";
    if (const char* home = absoluteVariable("HOME"))
        return std::string(home) + "/" + homeFallback + "/kerbloom";
    return {};
}

std::string configFolder()
{
    return xdgFolder("XDG_CONFIG_HOME", ".config");
}

std::string stateFolder()
{
    return xdgFolder("XDG_STATE_HOME", ".local/state");
}

std::string dataFolder()
{
    return xdgFolder("XDG_DATA_HOME", ".local/share");
}

} // namespace content
