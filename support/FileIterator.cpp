// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/FileIterator.h"

#include <cctype>
#include <sys/stat.h>

#include "support/File.h"

namespace tovi {
namespace {

// Matches recursively with letter case ignored: '?' takes exactly one character, so it fails at
// the end of name, and '*' takes any run, including none. Example: "a.TXT" against "*.txt" tries
// the rests "a.TXT" (fails) and then ".TXT" (matches).
bool matchFrom(const char* name, const char* pattern)
{
    for (; *pattern != '\0'; ++pattern, ++name) {
        if (*pattern == '*') {
            // A run of stars matches what one star does, and collapsing it saves trying every
            // split once for each star.
            while (pattern[1] == '*')
                ++pattern;
            // Tries every rest of name in turn; the end check comes after the call, so the empty
            // rest is tried before giving up.
            for (const char* rest = name;; ++rest) {
                if (matchFrom(rest, pattern + 1))
                    return true;
                if (*rest == '\0')
                    return false;
            }
        }
        if (*name == '\0')
            return false;
        if (*pattern != '?' &&
            std::tolower(static_cast<unsigned char>(*pattern)) != std::tolower(static_cast<unsigned char>(*name)))
            return false;
    }
    // The pattern is used up, so the match holds only if the name is used up too.
    return *name == '\0';
}

std::string withSlash(const std::string& directory)
{
    const std::string full = fullPath(directory);
    // The root already ends in '/', so it is not doubled into "//name".
    return full == "/" ? full : full + "/";
}

} // namespace

bool matchesPattern(const std::string& name, const std::string& pattern)
{
    // A plain match would require a dot, so without this case "*.*" would not take a name like
    // "README".
    return pattern == "*.*" || matchFrom(name.c_str(), pattern.c_str());
}

FileIterator::FileIterator(const Dir& directory, const std::string& pattern, bool recursive)
    : FileIterator(directory.path(), pattern, recursive)
{
}

FileIterator::FileIterator(const std::string& directory, const std::string& pattern, bool recursive)
    : directory_(withSlash(directory)), pattern_(pattern), recursive_(recursive)
{
    // Makes two passes over the same directory: first the matching files, then, if recursive,
    // every entry to find subdirectories. A directory that cannot be opened leaves listing_ null,
    // so both passes find nothing.
    openListing();
    if (advance())
        skipToFile();
    else
        startSubdirectories();
}

FileIterator::~FileIterator()
{
    if (listing_ != nullptr)
        ::closedir(listing_);
}

void FileIterator::openListing()
{
    // startSubdirectories reopens the directory for its second pass, so a handle still open from
    // the first pass is closed here.
    if (listing_ != nullptr)
        ::closedir(listing_);
    listing_ = ::opendir(directory_.c_str());
}

// Moves to the next entry of the listing that the current pass looks at:
// names matching the pattern, or every name while walking the subdirectories.
bool FileIterator::advance()
{
    while (listing_ != nullptr) {
        const dirent* entry = ::readdir(listing_);
        if (entry == nullptr) {
            ::closedir(listing_);
            // Cleared so that the destructor and openListing do not close the listing a second
            // time.
            listing_ = nullptr;
            break;
        }
        current_ = entry->d_name;
        if (current_ == "." || current_ == "..")
            continue;
        if (listingFolders_ || matchesPattern(current_, pattern_))
            return true;
    }
    return false;
}

bool FileIterator::currentIsDirectory() const
{
    // Links are not followed into: a link to a folder is neither listed as a
    // file nor descended into, so a loop of links cannot trap the walk.
    struct stat st {};
    // An entry that cannot be examined is treated like a folder, so it is never returned as a
    // file.
    if (::lstat((directory_ + current_).c_str(), &st) != 0)
        return true;
    return S_ISDIR(st.st_mode) ||
           (S_ISLNK(st.st_mode) && ::stat((directory_ + current_).c_str(), &st) == 0 && S_ISDIR(st.st_mode));
}

void FileIterator::skipToFile()
{
    while (currentIsDirectory()) {
        if (!advance()) {
            startSubdirectories();
            return;
        }
    }
    state_ = kAtFile;
}

void FileIterator::startSubdirectories()
{
    if (recursive_) {
        listingFolders_ = true;
        openListing();
        if (advance()) {
            descend();
            return;
        }
    }
    // During construction state_ is still kNothing and stays so; hasNext is false for both
    // kNothing and kDone.
    if (state_ != kNothing)
        state_ = kDone;
}

void FileIterator::descend()
{
    do {
        struct stat st {};
        const std::string path = directory_ + current_;
        // A failed lstat skips the entry.
        if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
            continue;
        // The parent's listing stays open while the child runs, so one directory handle is held
        // per level of depth.
        child_ = std::make_unique<FileIterator>(path, pattern_, recursive_);
        // A subdirectory without matches is dropped, and the next one is tried.
        if (child_->hasNext()) {
            state_ = kInChild;
            return;
        }
    } while (advance());
    child_.reset();
    if (state_ != kNothing)
        state_ = kDone;
}

std::string FileIterator::next()
{
    if (state_ == kAtFile) {
        // Taken before advance, which overwrites current_.
        std::string result = directory_ + current_;
        if (advance())
            skipToFile();
        else
            startSubdirectories();
        return result;
    }
    if (state_ == kInChild) {
        std::string result = child_->next();
        // After the child's last match, the parent moves on to its next subdirectory.
        if (!child_->hasNext()) {
            if (advance())
                descend();
            else
                state_ = kDone;
        }
        return result;
    }
    return {};
}

} // namespace tovi
