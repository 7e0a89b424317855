// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The furthest stage the player reached, per data set, kept between runs in
// progress.ini of the user's state folder so that a long run can be continued.
#include <map>
#include <string>

#include "game/saved/IniFile.h"

namespace kerbloom {

class Progress {
public:
    // The standard data's key; a package's is packageKey of its file.
    static constexpr const char* kStandardKey = "standard";

    // Not kept anywhere (tests, or no folder known).
    Progress() = default;
    // Kept in the file at path, read now.
    explicit Progress(std::string path);

    // $XDG_STATE_HOME/kerbloom/progress.ini; empty when no folder is known.
    static std::string defaultPath();
    // A package is known by its content, whatever its file is called and
    // however it was scrambled: the BLAKE2b hash of its title picture, author,
    // stage pictures and messages as read. Empty when the file is no readable
    // package.
    static std::string packageKey(const std::string& packagePath);

    // The furthest stage (from 0) reached in the data set, 0 when none.
    int furthest(const std::string& dataSet) const;
    // Records that stage was reached; only a further one changes anything.
    void reach(const std::string& dataSet, int stage);
    // The data set was played to its end.
    void forget(const std::string& dataSet);

private:
    void save();

    IniFile file_{""};
    // The whole file as read, so that a save keeps what it does not know.
    IniSections sections_;
    std::map<std::string, int> furthest_;
};

} // namespace kerbloom
