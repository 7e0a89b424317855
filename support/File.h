// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Files and directories named by their full (absolute, normalised) path. The
// objects hold no handles: every operation looks at the file system anew.
#include <cstdint>
#include <string>

namespace tovi {

class Dir;

// A calendar date and time in UTC; all zero when the file does not exist.
struct FileTime {
    uint16_t year = 0, month = 0, dayOfWeek = 0, day = 0;
    uint16_t hour = 0, minute = 0, second = 0, millisecond = 0;
    bool operator==(const FileTime&) const = default;
};

class FileBase {
public:
    virtual ~FileBase() = default;
    virtual void create() const = 0;
    virtual void remove() const = 0;
    virtual void verify() const = 0;

    const std::string& path() const { return path_; }
    bool exists() const;
    // The path without its last component; FileError::NoParent for a root.
    Dir parent() const;

protected:
    explicit FileBase(const std::string& name);

private:
    std::string path_;
};

class File : public FileBase {
public:
    explicit File(const std::string& name, bool createParent = false);

    void create() const override; // creates the parent chain, not the file
    void remove() const override;
    void verify() const override;

    uint32_t size() const { return size_; }
    const FileTime& modified() const { return modified_; }

private:
    uint32_t size_ = 0;
    FileTime modified_;
};

class Dir : public FileBase {
public:
    explicit Dir(const std::string& name, bool create = false);

    void create() const override; // with every missing ancestor
    void remove() const override; // with everything in it
    void verify() const override;

private:
    void createFor(const std::string& requested) const;
};

// The absolute, normalised form of name ("." and ".." resolved) without
// requiring that it exists; FileError::BadName + name when it cannot be formed.
std::string fullPath(const std::string& name);

// FileError::NotFile + path when path exists and is not a regular file (a directory,
// device, FIFO or socket, or a link to one): what may be written over.
void requireRegularOrAbsent(const std::string& path);

// A directory under $TMPDIR (or /tmp) named name, or name followed by a
// hexadecimal suffix 0 … ff when that is taken; FileError::TempDirectoryFailed when all 257 are.
Dir createTempDir(const std::string& name);

// Owns a temporary directory and removes it, ignoring failures, when it goes.
class TempDir {
public:
    explicit TempDir(const std::string& name);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const Dir& dir() const { return dir_; }
    const std::string& path() const { return dir_.path(); }

private:
    Dir dir_;
};

} // namespace tovi
