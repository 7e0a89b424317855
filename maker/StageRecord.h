// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One stage of the maker's stage list: a picture and the three messages the
// game shows for it. Texts are UTF-8 with '\n' line breaks.
#include <string>

namespace maker {

struct StageRecord {
    std::string picturePath;
    std::string startMessage;
    std::string clearMessage;
    std::string pictureMessage;
    bool operator==(const StageRecord&) const = default;
};

} // namespace maker
