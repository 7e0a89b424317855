// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Stand-in for the sound set in unit tests: remembers every call in order.
#include <vector>

#include "shell/Sound.h"

namespace tovi::shell {

class SoundRecorder : public SoundPlayer {
public:
    enum class Call { Effect, Music, Stop, StopAll, PauseMusic, ResumeMusic };
    struct Event {
        Call call;
        int slot; // -1 for StopAll and the music's pause and resume
        bool operator==(const Event&) const = default;
    };

    void playEffect(int slot) override { events_.push_back({Call::Effect, slot}); }
    void playMusic(int slot) override { events_.push_back({Call::Music, slot}); }
    void stopSound(int slot) override { events_.push_back({Call::Stop, slot}); }
    void stopSound() override { events_.push_back({Call::StopAll, -1}); }
    void pauseMusic() override { events_.push_back({Call::PauseMusic, -1}); }
    void resumeMusic() override { events_.push_back({Call::ResumeMusic, -1}); }

    const std::vector<Event>& events() const { return events_; }
    void clear() { events_.clear(); }

private:
    std::vector<Event> events_;
};

} // namespace tovi::shell
