// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A Wayland compositor stand-in on a socket of its own: it offers surfaces
// and, when asked to, xdg-activation, and writes down the activations asked
// of it. Served on a thread of its own.
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct wl_display;

namespace shelltest {

class StandInCompositor {
public:
    // The socket is made in XDG_RUNTIME_DIR.
    explicit StandInCompositor(bool offersActivation);
    ~StandInCompositor();
    StandInCompositor(const StandInCompositor&) = delete;
    StandInCompositor& operator=(const StandInCompositor&) = delete;

    const std::string& socket() const { return socket_; }
    // The tokens of the activations asked for a surface, in order.
    std::vector<std::string> activations();
    void recordActivation(const std::string& token);

private:
    wl_display* display_;
    std::string socket_;
    std::mutex lock_;
    std::vector<std::string> activations_;
    std::atomic<bool> stop_{false};
    std::thread server_;
};

} // namespace shelltest
