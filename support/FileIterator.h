// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Lists the files of a directory whose names match a pattern with "*" and "?",
// ignoring letter case ("*.*" matches every name); folders are skipped. With
// recursive set, the matches of each subdirectory follow, depth first.
#include <dirent.h>

#include <memory>
#include <string>

namespace tovi {

class Dir;

class FileIterator {
public:
    FileIterator(const Dir& directory, const std::string& pattern, bool recursive);
    FileIterator(const std::string& directory, const std::string& pattern, bool recursive);
    ~FileIterator();
    FileIterator(const FileIterator&) = delete;
    FileIterator& operator=(const FileIterator&) = delete;

    bool hasNext() const { return state_ == kAtFile || state_ == kInChild; }
    // The full path of the current match, then advances; empty when exhausted.
    std::string next();

private:
    enum State { kNothing = 0, kAtFile = 1, kInChild = 2, kDone = 3 };

    void openListing();
    bool advance();
    void skipToFile();
    void startSubdirectories();
    void descend();
    bool currentIsDirectory() const;
    bool currentMatches() const;

    std::string directory_; // with a trailing '/'
    std::string pattern_;
    bool recursive_;
    bool listingFolders_ = false;
    DIR* listing_ = nullptr;
    std::string current_;
    State state_ = kNothing;
    std::unique_ptr<FileIterator> child_;
};

// Windows-style wildcard match, letter case ignored; "*.*" matches every name.
bool matchesPattern(const std::string& name, const std::string& pattern);

} // namespace tovi
