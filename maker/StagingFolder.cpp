// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker/StagingFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include "support/Error.h"
#include "support/File.h"

namespace maker {

StagingFolder::StagingFolder(const std::string& target)
{
    // The target may be a file or a folder.
    const std::string parent = std::filesystem::path(tovi::fullPath(target)).parent_path().string();
    const std::string pattern = parent + (parent.ends_with('/') ? "" : "/") + ".kerbloom-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr)
        throw tovi::StreamError(tovi::StreamError::OpenFailed, target, errno);
    path_ = name.data();
}

StagingFolder::~StagingFolder()
{
    if (kept_)
        return;
    try {
        tovi::Dir(path_).remove();
    } catch (const tovi::Error&) {
        // A leftover hidden folder is all that can remain.
    }
}

} // namespace maker
