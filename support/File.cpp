// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/File.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "support/Error.h"

namespace tovi {
namespace {

bool statPath(const std::string& path, struct stat& st)
{
    // stat follows links. On failure it leaves errno set, and requireRegularOrAbsent relies on
    // that.
    return ::stat(path.c_str(), &st) == 0;
}

bool isDirectory(const std::string& path)
{
    struct stat st {};
    return statPath(path, st) && S_ISDIR(st.st_mode);
}

bool isRoot(const std::string& path)
{
    // This compares the text exactly. That is enough because fullPath strips trailing slashes, so
    // only the root is "/".
    return path == "/";
}

FileTime utcTimeOf(const struct timespec& ts)
{
    struct tm tm {};
    const time_t seconds = ts.tv_sec;
    // If the conversion fails, a default FileTime is returned. The milliseconds come from
    // nanoseconds, so 123456789 ns gives 123.
    if (::gmtime_r(&seconds, &tm) == nullptr)
        return {};
    FileTime t;
    t.year = static_cast<uint16_t>(tm.tm_year + 1900);
    t.month = static_cast<uint16_t>(tm.tm_mon + 1);
    t.dayOfWeek = static_cast<uint16_t>(tm.tm_wday);
    t.day = static_cast<uint16_t>(tm.tm_mday);
    t.hour = static_cast<uint16_t>(tm.tm_hour);
    t.minute = static_cast<uint16_t>(tm.tm_min);
    t.second = static_cast<uint16_t>(tm.tm_sec);
    t.millisecond = static_cast<uint16_t>(ts.tv_nsec / 1000000);
    return t;
}

// The entries of a directory other than "." and "..", as full paths.
std::vector<std::string> entriesOf(const std::string& path)
{
    std::vector<std::string> entries;
    // An unreadable directory yields an empty list. readdir returns entries in no particular
    // order.
    DIR* listing = ::opendir(path.c_str());
    if (listing == nullptr)
        return entries;
    while (const dirent* e = ::readdir(listing)) {
        const std::string name = e->d_name;
        if (name != "." && name != "..")
            entries.push_back(path + "/" + name);
    }
    ::closedir(listing);
    return entries;
}

// Deletes a file or a link (never what it points to).
void removeEntry(const std::string& path)
{
    struct stat st {};
    // A path that is already gone is not an error. lstat also sees a dangling link, so such a link
    // is still unlinked.
    if (::lstat(path.c_str(), &st) != 0)
        return;
    if (::unlink(path.c_str()) != 0)
        throw FileError(FileError::DeleteFileFailed, path);
}

} // namespace

std::string fullPath(const std::string& name)
{
    // An embedded NUL would cut the name short at c_str(), so it is rejected as a bad name.
    if (name.empty() || name.find('\0') != std::string::npos)
        throw FileError(FileError::BadName, name);
    std::filesystem::path p;
    try {
        // A relative name is resolved against the working directory, and "." and ".." are removed
        // textually without following links. For example, "a/../b/" in /home/u becomes
        // "/home/u/b/", and the loop below trims that to "/home/u/b".
        p = std::filesystem::absolute(name).lexically_normal();
    } catch (const std::filesystem::filesystem_error&) {
        throw FileError(FileError::BadName, name);
    }
    std::string result = p.string();
    while (result.size() > 1 && result.back() == '/')
        result.pop_back();
    return result;
}

FileBase::FileBase(const std::string& name) : path_(fullPath(name)) {}

bool FileBase::exists() const
{
    struct stat st {};
    return ::lstat(path_.c_str(), &st) == 0;
}

Dir FileBase::parent() const
{
    if (isRoot(path_))
        throw FileError(FileError::NoParent);
    // fullPath makes the path absolute and strips trailing slashes, so a slash is always found. A
    // slash at 0 means the parent is the root, as with "/usr".
    const auto slash = path_.find_last_of('/');
    return Dir(slash == 0 ? std::string("/") : path_.substr(0, slash));
}

File::File(const std::string& name, bool createParent) : FileBase(name)
{
    // A path that does not exist passes verify. The size and modification time are filled only
    // when stat succeeds, and the size is cut to 32 bits.
    verify();
    if (createParent)
        create();
    struct stat st {};
    if (statPath(path(), st)) {
        size_ = static_cast<uint32_t>(st.st_size);
        modified_ = utcTimeOf(st.st_mtim);
    }
}

void File::create() const
{
    // This creates only the chain of parent directories. The file itself is not created here.
    parent().create();
}

void File::remove() const
{
    removeEntry(path());
}

void File::verify() const
{
    if (isDirectory(path()))
        throw FileError(FileError::NotFile, path());
}

Dir::Dir(const std::string& name, bool create) : FileBase(name)
{
    verify();
    if (create)
        this->create();
}

void Dir::create() const
{
    createFor(path());
}

void Dir::createFor(const std::string& requested) const
{
    // Creation runs from the topmost missing ancestor downward. requested is carried along so that
    // reaching the root names the directory the caller asked for.
    if (exists())
        return;
    if (isRoot(path()))
        throw FileError(FileError::CreateDirectoryFailed, requested);
    parent().createFor(requested);
    // EEXIST is accepted when the path turns out to be a directory, which happens when it was
    // created between the check and mkdir.
    if (::mkdir(path().c_str(), 0777) != 0 && !(errno == EEXIST && isDirectory(path())))
        throw FileError(FileError::CreateDirectoryFailed, path());
}

void Dir::remove() const
{
    // Removal is depth-first, and a directory that is already absent is left alone.
    if (!exists())
        return;
    for (const std::string& entry : entriesOf(path())) {
        // A link is removed, never followed: removing a folder must not reach
        // outside it.
        struct stat st {};
        if (::lstat(entry.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            Dir(entry).remove();
        else
            removeEntry(entry);
    }
    // rmdir needs the directory to be empty, so it runs after every entry is gone.
    if (::rmdir(path().c_str()) != 0)
        throw FileError(FileError::RemoveDirectoryFailed, path());
}

void Dir::verify() const
{
    struct stat st {};
    // A missing path passes. Only an existing non-directory is rejected.
    if (statPath(path(), st) && !S_ISDIR(st.st_mode))
        throw FileError(FileError::NotDirectory, path());
}

void requireRegularOrAbsent(const std::string& path)
{
    struct stat st {};
    // A link to a regular file passes, because stat follows links. A stat failure other than
    // ENOENT, such as EACCES, is reported as NotFile.
    if (statPath(path, st) ? !S_ISREG(st.st_mode) : errno != ENOENT)
        throw FileError(FileError::NotFile, path);
}

Dir createTempDir(const std::string& name)
{
    const char* tmp = std::getenv("TMPDIR");
    std::string base;
    try {
        // An unset or empty TMPDIR falls back to /tmp.
        base = fullPath(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/" + name;
    } catch (const FileError&) {
        throw FileError(FileError::TempDirectoryFailed);
    }
    static const char kHex[] = "0123456789abcdef";
    // 257 names are tried: the base alone, then one hex digit for 0 to 15, then two digits for 16
    // to 255. For example, 0x2a appends "2a".
    for (int suffix = -1; suffix <= 0xff; ++suffix) {
        std::string candidate = base;
        if (suffix >= 0x10)
            candidate += kHex[suffix >> 4];
        if (suffix >= 0)
            candidate += kHex[suffix & 0xf];
        // mkdir claims the name atomically, so two programs never share one.
        if (::mkdir(candidate.c_str(), 0700) == 0)
            return Dir(candidate);
        // Any error other than an existing name stops the search at once.
        if (errno != EEXIST)
            throw FileError(FileError::TempDirectoryFailed);
    }
    throw FileError(FileError::TempDirectoryFailed);
}

TempDir::TempDir(const std::string& name) : dir_(createTempDir(name)) {}

TempDir::~TempDir()
{
    // A destructor must not throw, so removal failures are swallowed here.
    try {
        dir_.remove();
    } catch (const Error&) {
        // Nothing to tell anybody at this point; the folder stays behind.
    }
}

} // namespace tovi
