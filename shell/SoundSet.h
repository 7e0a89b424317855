// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game's sounds on SDL2_mixer: `count` slots, each loaded once from a
// sound entry of an archive. Effects play on free mixer channels so that they
// overlap; music loops on a channel of its own.
#include <cstdint>
#include <memory>
#include <vector>

#include "shell/Sound.h"
#include "support/Error.h"

namespace tovi::shell {

class ArchiveMedia;

// No audio device could be opened: the program may say how to start without.
class NoSoundDevice : public Exception {
public:
    using Exception::Exception;
};

class SoundSet : public SoundPlayer {
public:
    explicit SoundSet(int count = 18);
    ~SoundSet() override; // stops everything, frees the sounds, closes the mixer
    SoundSet(const SoundSet&) = delete;
    SoundSet& operator=(const SoundSet&) = delete;

    // Opens the audio device and the mixer. Throws NoSoundDevice
    // "サウンドカードがありません" when there is no audio device and
    // tovi::shell::Exception "DirectMusicの初期化に失敗" for any other
    // failure (detail on stderr). Once told to play silently, it opens SDL's
    // silent driver instead, which needs no device and plays nothing.
    void startUp();
    void playSilently() { silent_ = true; }
    bool started() const;

    // Loads sound entry `entry` of `archive` into `slot`. Archive problems
    // throw AirError; a sound the mixer cannot read throws
    // tovi::shell::Exception "サウンドロード失敗". A failure leaves the slot's
    // previous sound in place.
    void load(const ArchiveMedia& archive, uint32_t entry, int slot);

    int count() const { return static_cast<int>(slots_.size()); }
    bool loaded(int slot) const;
    // The loader for ArchiveMedia::segment (valid after startUp).
    SegmentLoader& loader();

    void playEffect(int slot) override;
    void playMusic(int slot) override;
    void stopSound(int slot) override;
    void stopSound() override;
    void pauseMusic() override;
    void resumeMusic() override;
    // Whether the mixer holds the music channel (for tests).
    bool musicHeld() const;

    // Mixer channels currently sounding the slot's sound (for tests).
    int playingInstances(int slot) const;

    // Loudness of the music and of the effects, 0 (off) to kFullVolume;
    // applied at once and kept for a mixer opened later.
    static constexpr int kFullVolume = 128;
    void setVolumes(int music, int effects);
    // What the mixer's channels are set to now; -1 before startUp.
    int mixerMusicVolume() const;
    int mixerEffectVolume() const;

private:
    class Mixer;
    const SoundSlot* slotAt(int slot) const;

    std::unique_ptr<Mixer> mixer_;
    bool silent_ = false;
    std::vector<SoundSlot> slots_;
    int musicVolume_ = kFullVolume;
    int effectVolume_ = kFullVolume;
    bool musicPaused_ = false;
};

} // namespace tovi::shell
