// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A private folder made beside a target (mode 0700, so nobody else can slip a
// file in), on the same file system so that what is made in it can be renamed
// into place. It goes with everything still in it when the object goes,
// unless it is kept.
#include <string>

namespace maker {

class StagingFolder {
public:
    // StreamError::OpenFailed + target when nothing can be made beside it.
    explicit StagingFolder(const std::string& target);
    ~StagingFolder();
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    const std::string& path() const { return path_; }
    // The folder stays when the object goes: what was made in it is wanted.
    void keep() { kept_ = true; }

private:
    std::string path_;
    bool kept_ = false;
};

} // namespace maker
