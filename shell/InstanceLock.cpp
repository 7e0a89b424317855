// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "shell/StartError.h"

namespace tovi::shell {
namespace {

constexpr const char* kLockFailed = "多重起動防止機能のエラー";
constexpr mode_t kPrivate = 0700;

// Without a runtime folder: a folder of the user's own in the temporary
// folder, which every user shares. Made if missing; used only when it is a
// real folder of this user that nobody else may enter.
std::filesystem::path privateTemporaryFolder()
{
    const uid_t user = ::getuid();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("kerbloom-" + std::to_string(user));
    if (::mkdir(folder.c_str(), kPrivate) != 0 && errno != EEXIST)
        throw Exception(kLockFailed);
    struct stat status {};
    if (::lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != user ||
        (status.st_mode & 0777) != kPrivate)
        throw Exception(kLockFailed);
    return folder;
}

} // namespace

std::string InstanceLock::pathFor(const std::string& name, const std::string& extension)
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::filesystem::path folder =
        runtime && *runtime ? std::filesystem::path(runtime) : privateTemporaryFolder();
    // The title is the program's own text, but keep it a single file name.
    std::string file = name;
    for (char& c : file)
        if (c == '/')
            c = '_';
    return (folder / (file + extension)).string();
}

InstanceLock::InstanceLock(const std::string& name)
{
    fd_ = ::open(pathFor(name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0)
        throw Exception(kLockFailed);
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd_);
        fd_ = -1;
        if (error == EWOULDBLOCK)
            throw StartError(StartError::Kind::AlreadyRunning, "同じアプリケーションが既に起動しています");
        throw Exception(kLockFailed);
    }
}

InstanceLock::~InstanceLock()
{
    if (fd_ >= 0) {
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
    }
}

} // namespace tovi::shell
