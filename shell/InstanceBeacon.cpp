// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/InstanceBeacon.h"

#include <SDL.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

namespace tovi::shell {
namespace {

constexpr int kBacklog = 4;
// A caller that connects and says nothing holds the listener no longer.
constexpr timeval kCallerPatience{1, 0};

bool isToken(const std::string& text)
{
    return text.size() <= InstanceBeacon::kLongestToken &&
           std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

// Only a copy run by the same user may ring.
bool sameUser(int caller)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(caller, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

// Reads until end of stream, a read error, or the one-second receive timeout set on the next line,
// which ends a silent caller's read with -1. It also stops once more than kLongestToken bytes have
// arrived. Each read takes up to 256 bytes, so 255 bytes gathered allow one more read and at most
// 511 bytes come back. Anything over 255 then fails isToken.
std::string readAll(int caller)
{
    ::setsockopt(caller, SOL_SOCKET, SO_RCVTIMEO, &kCallerPatience, sizeof kCallerPatience);
    std::string text;
    char buffer[InstanceBeacon::kLongestToken + 1];
    ssize_t n = 0;
    while (text.size() <= InstanceBeacon::kLongestToken && (n = ::read(caller, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<size_t>(n));
    return text;
}

// sun_path must hold the path and its terminating NUL. A path as long as sun_path or longer gives
// nullopt, and then both the constructor and ring give up.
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

// Every early return leaves fd_ at -1 and starts no thread, and the destructor relies on that to
// skip the join.
InstanceBeacon::InstanceBeacon(std::string path, uint32_t eventType) : path_(std::move(path)), eventType_(eventType)
{
    const auto address = addressOf(path_);
    if (!address)
        return;
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0)
        return;
    ::unlink(path_.c_str());
    // bind fails on an existing file, hence the unlink just before. chmod limits the socket to its
    // owner. On any failure fd_ is closed and reset to -1, so the object stays inert.
    if (::bind(fd_, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0 ||
        ::chmod(path_.c_str(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd_, kBacklog) != 0) {
        ::close(fd_);
        fd_ = -1;
        return;
    }
    // Started last, only once the socket listens. The thread uses this, so the destructor must
    // join it before any member goes.
    listener_ = std::thread([this] { listen(); });
}

InstanceBeacon::~InstanceBeacon()
{
    if (fd_ < 0)
        return;
    // Wakes the listener out of accept.
    ::shutdown(fd_, SHUT_RDWR);
    // The descriptor is closed only after the join, so the listener never calls accept4 on a
    // closed or reused descriptor.
    listener_.join();
    ::close(fd_);
    ::unlink(path_.c_str());
}

void InstanceBeacon::listen()
{
    for (;;) {
        // EINTR and ECONNABORTED are retried. Any other failure, including the one the
        // destructor's shutdown causes, ends the thread.
        const int caller = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (caller < 0 && (errno == EINTR || errno == ECONNABORTED))
            continue;
        if (caller < 0)
            return;
        // Callers are answered one at a time on this thread, and readAll's timeout bounds how long
        // one can keep the next waiting.
        answer(caller);
        ::close(caller);
    }
}

void InstanceBeacon::answer(int caller)
{
    // A caller run by another user changes no token and pushes no event.
    if (!sameUser(caller))
        return;
    std::string token = readAll(caller);
    {
        const std::lock_guard lock(tokenLock_);
        // A newer ring overwrites a token not yet taken. Text that is not a token clears it, so a
        // ring without one never leaves an older token to be used.
        token_ = isToken(token) ? std::move(token) : std::string();
    }
    // The event is pushed after the lock is released; the main loop then fetches the token with
    // takeToken.
    SDL_Event event{};
    event.type = eventType_;
    SDL_PushEvent(&event);
}

std::string InstanceBeacon::takeToken()
{
    const std::lock_guard lock(tokenLock_);
    // Leaves token_ empty, so a second call before the next ring returns an empty string.
    return std::exchange(token_, {});
}

bool InstanceBeacon::ring(const std::string& path, const std::string& token)
{
    const auto address = addressOf(path);
    if (!address)
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // The result reflects only whether connect succeeded. A token that fails isToken is not sent,
    // yet ring still reports the copy as answering.
    const bool answered = ::connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) == 0;
    if (answered && isToken(token))
        ::send(fd, token.data(), token.size(), MSG_NOSIGNAL);
    ::close(fd);
    return answered;
}

} // namespace tovi::shell
