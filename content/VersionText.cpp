// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/VersionText.h"

namespace content {

std::string versionText(const std::string& program)
{
    // The build gives the project's version and the year of its release.
    return program +
           " " KERBLOOM_VERSION "\n"
           "Copyright (C) " KERBLOOM_RELEASE_YEAR " The Kerbloom developers\n"
           "License GPL-3.0-or-later: GNU GPL version 3 or later <https://www.gnu.org/licenses/gpl-3.0.html>\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

std::string versionNumber()
{
    return KERBLOOM_VERSION;
}

} // namespace content
