// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/InstanceBeacon.h"

#include <SDL.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace tovi::shell {
namespace {

constexpr int kBacklog = 4;

std::optional<sockaddr_un> addressOf(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path))
        return std::nullopt;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

} // namespace

InstanceBeacon::InstanceBeacon(std::string path, uint32_t eventType) : path_(std::move(path)), eventType_(eventType)
{
    const auto address = addressOf(path_);
    if (!address)
        return;
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0)
        return;
    ::unlink(path_.c_str());
    if (::bind(fd_, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0 ||
        ::chmod(path_.c_str(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd_, kBacklog) != 0) {
        ::close(fd_);
        fd_ = -1;
        return;
    }
    listener_ = std::thread([this] { listen(); });
}

InstanceBeacon::~InstanceBeacon()
{
    if (fd_ < 0)
        return;
    // Wakes the listener out of accept.
    ::shutdown(fd_, SHUT_RDWR);
    listener_.join();
    ::close(fd_);
    ::unlink(path_.c_str());
}

void InstanceBeacon::listen()
{
    for (;;) {
        const int caller = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (caller < 0 && (errno == EINTR || errno == ECONNABORTED))
            continue;
        if (caller < 0)
            return;
        ::close(caller);
        SDL_Event event{};
        event.type = eventType_;
        SDL_PushEvent(&event);
    }
}

bool InstanceBeacon::ring(const std::string& path)
{
    const auto address = addressOf(path);
    if (!address)
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool answered = ::connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) == 0;
    ::close(fd);
    return answered;
}

} // namespace tovi::shell
