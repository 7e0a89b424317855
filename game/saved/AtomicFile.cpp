// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/saved/AtomicFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace kerbloom {
namespace {

// Reads errno at the throw, so it is called straight after the failing call.
[[noreturn]] void fail(const std::string& what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

// A descriptor closed when it goes; the file it names is removed unless kept.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string pattern) : path_(std::move(pattern))
    {
        // mkstemp fills in the trailing XXXXXX in path_, which then names the file to remove or
        // rename.
        fd_ = mkstemp(path_.data());
        if (fd_ < 0)
            fail(path_);
    }
    // Removes the file unless renameTo finished, so a failed save leaves no temporary behind.
    ~TemporaryFile()
    {
        if (fd_ >= 0)
            close(fd_);
        if (!kept_)
            unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    void write(std::string_view bytes, mode_t mode)
    {
        while (!bytes.empty()) {
            const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
            // Retries on EINTR and keeps writing after a short write; a write of zero bytes fails
            // instead of looping.
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                fail(path_);
            bytes.remove_prefix(static_cast<size_t>(written));
        }
        // mkstemp makes the file private; the file it replaces keeps its mode.
        if (fchmod(fd_, mode) != 0 || fsync(fd_) != 0)
            fail(path_);
    }
    void renameTo(const std::string& target)
    {
        // Closing before the rename lets a close error stop the save with the target unchanged;
        // fd_ is cleared either way so the destructor does not close it again.
        if (close(fd_) != 0) {
            fd_ = -1;
            fail(path_);
        }
        fd_ = -1;
        if (rename(path_.c_str(), target.c_str()) != 0)
            fail(target);
        kept_ = true;
    }

private:
    std::string path_;
    int fd_ = -1;
    bool kept_ = false;
};

// The rename itself reaches the disk only with its folder.
void syncFolder(const std::filesystem::path& folder)
{
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    // Failing to open or sync the folder is ignored, since the new file is already in place.
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
}

} // namespace

void writeFileAtomically(const std::string& path, std::string_view bytes, mode_t mode)
{
    const std::filesystem::path target(path);
    const std::filesystem::path folder = target.parent_path();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw std::system_error(error, folder.string());
    // The temporary sits in the target's folder, so the rename stays on one file system:
    // saves/options.ini gets saves/.options.ini.XXXXXX.
    TemporaryFile temporary((folder / ("." + target.filename().string() + ".XXXXXX")).string());
    temporary.write(bytes, mode);
    temporary.renameTo(path);
    syncFolder(folder);
}

} // namespace kerbloom
