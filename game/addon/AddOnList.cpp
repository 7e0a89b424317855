// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/addon/AddOnList.h"

#include <algorithm>

#include "content/PackageFile.h"
#include "content/XdgFolder.h"
#include "support/FileIterator.h"

namespace kerbloom {
namespace {

// For "/d/Pack.v1.zuda" this gives "Pack.v1". With no '/' the whole path is kept (npos + 1 is 0),
// and with no '.' the whole file name is kept.
std::string withoutFolderAndExtension(const std::string& path)
{
    const std::string file = path.substr(path.find_last_of('/') + 1);
    return file.substr(0, file.find_last_of('.'));
}

} // namespace

AddOnList::AddOnList(const std::vector<std::string>& folders)
{
    // Empty folder entries, such as a user folder that could not be found, are skipped.
    for (const std::string& folder : folders)
        if (!folder.empty())
            addFolder(folder);
}

std::vector<std::string> AddOnList::folders(const std::string& programDir)
{
    // The user folder comes first, so the duplicate check in addFolder keeps its package over one
    // of the same name.
    return {userFolder(), programDir};
}

std::string AddOnList::userFolder()
{
    return content::dataFolder();
}

std::vector<std::string> AddOnList::names() const
{
    std::vector<std::string> result;
    for (const AddOnPackage& package : packages_)
        result.push_back(package.name);
    return result;
}

void AddOnList::addFolder(const std::string& folder)
{
    // A folder that does not exist lists nothing.
    tovi::FileIterator files(folder, std::string("*.") + content::kPackageExtension, false);
    while (files.hasNext()) {
        std::string path = files.next();
        std::string name = withoutFolderAndExtension(path);
        // A file named only by its extension gives an empty name and is skipped. A repeated name
        // is skipped, so the first folder's package wins.
        if (!name.empty() && !listed(name))
            packages_.push_back({std::move(name), std::move(path)});
    }
}

bool AddOnList::listed(const std::string& name) const
{
    // A linear search by name over what has been listed so far.
    return std::any_of(packages_.begin(), packages_.end(),
                       [&](const AddOnPackage& package) { return package.name == name; });
}

} // namespace kerbloom
