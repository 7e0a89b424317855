// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "shell/StartError.h"

namespace tovi::shell {
namespace {

constexpr const char* kLockFailed = "多重起動防止機能のエラー";

} // namespace

std::string InstanceLock::pathFor(const std::string& name, const std::string& extension)
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::filesystem::path folder =
        runtime && *runtime ? std::filesystem::path(runtime) : std::filesystem::temp_directory_path();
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
