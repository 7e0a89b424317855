// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The add-on packages a player can choose from: the files ending in ".ZUDA"
// (in any letter case) of the user's data folder and of the program's folder.
#include <string>
#include <vector>

namespace kerbloom {

struct AddOnPackage {
    std::string name; // the file name without folder and last extension
    std::string path; // where the file is
};

class AddOnList {
public:
    // Lists the folders in order, each in the order the folder listing gives;
    // a name already listed from an earlier folder is not listed again.
    explicit AddOnList(const std::vector<std::string>& folders);

    // Where the game looks for packages: the user's folder first, so that a
    // package there wins over one of the same name beside the program.
    static std::vector<std::string> folders(const std::string& programDir);
    // $XDG_DATA_HOME/kerbloom, else ~/.local/share/kerbloom; empty when
    // neither an absolute XDG_DATA_HOME nor HOME is set.
    static std::string userFolder();

    const std::vector<AddOnPackage>& packages() const { return packages_; }
    std::vector<std::string> names() const;

private:
    void addFolder(const std::string& folder);
    bool listed(const std::string& name) const;

    std::vector<AddOnPackage> packages_;
};

} // namespace kerbloom
