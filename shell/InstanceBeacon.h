// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The running copy's doorbell: a Unix socket beside the single-instance
// lock. A second start rings it so that the window it could not open brings
// the running one forward instead; each ring arrives in SDL's event queue as
// an event of the type given (which also wakes a waiting loop). A ring
// carries the second start's activation token, which a desktop gives the
// program it launches and without which a Wayland compositor lets no window
// take the focus.
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace tovi::shell {

class InstanceBeacon {
public:
    // Only the holder of the single-instance lock listens, so a socket file
    // left at path by a crash is stale and replaced. Where no socket can be
    // made, the program runs without one.
    InstanceBeacon(std::string path, uint32_t eventType);
    ~InstanceBeacon();
    InstanceBeacon(const InstanceBeacon&) = delete;
    InstanceBeacon& operator=(const InstanceBeacon&) = delete;

    // Rings the copy listening at path with the token (may be empty);
    // false when nobody answers.
    static bool ring(const std::string& path, const std::string& token);
    // The token of the latest ring since the last call; empty when it had
    // none or one that is not a token.
    std::string takeToken();

    // Tokens are short printable strings; anything else is not one.
    static constexpr size_t kLongestToken = 255;

private:
    void listen();
    void answer(int caller);

    std::string path_;
    uint32_t eventType_;
    int fd_ = -1;
    std::mutex tokenLock_;
    std::string token_;
    std::thread listener_;
};

} // namespace tovi::shell
