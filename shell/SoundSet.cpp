// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/SoundSet.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <iostream>

#include "shell/ArchiveMedia.h"
#include "shell/SdlHandles.h"
#include "support/Error.h"

namespace tovi::shell {

namespace {

constexpr const char* kNoSoundCard = "サウンドカードがありません";
constexpr const char* kSilentDriver = "dummy";
constexpr const char* kSoundLoadFailed = "サウンドロード失敗";

constexpr int kChannels = 64;
constexpr int kMusicChannel = 0; // reserved: effects never take it

class MixSegment : public Segment {
public:
    explicit MixSegment(ChunkHandle chunk) : chunk_(std::move(chunk)) {}
    Mix_Chunk* chunk() const { return chunk_.get(); }

private:
    ChunkHandle chunk_;
};

Mix_Chunk* chunkOf(const SoundSlot* slot)
{
    return slot && slot->segment ? static_cast<const MixSegment&>(*slot->segment).chunk() : nullptr;
}

constexpr int kMixRate = 22050;
constexpr int kMixChannels = 1;
constexpr int kMixBufferFrames = 1024;

void reportMixer(const char* step)
{
    std::cerr << "SDL_mixer: " << step << ": " << Mix_GetError() << '\n';
}

} // namespace

// The audio device and the mixer, open for as long as this lives.
class SoundSet::Mixer : public SegmentLoader {
public:
    explicit Mixer(bool silent)
    {
        if (silent)
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, kSilentDriver, SDL_HINT_OVERRIDE);
        else
            SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            reportMixer("audio");
            throw NoSoundDevice(kNoSoundCard);
        }
        Mix_Init(MIX_INIT_OGG);
        // The standard sounds are 16-bit mono at 22050 Hz: a device in their
        // own format keeps each as it is stored, where any other would hold
        // a converted copy (a stereo one, twice the size, in a buffer
        // allocated for four times). SDL converts for the hardware as it plays.
        if (Mix_OpenAudioDevice(kMixRate, AUDIO_S16SYS, kMixChannels, kMixBufferFrames, nullptr, 0) != 0) {
            reportMixer("open");
            close(false);
            throw NoSoundDevice(kNoSoundCard);
        }
        if (Mix_AllocateChannels(kChannels) != kChannels || Mix_ReserveChannels(1) != 1) {
            reportMixer("channels");
            close(true);
            throw Exception("DirectMusicの初期化に失敗");
        }
    }
    ~Mixer() override { close(true); }
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    bool loadSegment(const uint8_t* bytes, size_t size, std::unique_ptr<Segment>& out) override
    {
        out.reset();
        // Closed here: the mixer does not free it when it refuses the data.
        const StreamHandle rw(SDL_RWFromConstMem(bytes, static_cast<int>(size)));
        ChunkHandle chunk(rw ? Mix_LoadWAV_RW(rw.get(), 0) : nullptr);
        if (chunk == nullptr) {
            reportMixer("load");
            return false;
        }
        out = std::make_unique<MixSegment>(std::move(chunk));
        return true;
    }

private:
    static void close(bool opened)
    {
        if (opened) {
            Mix_HaltChannel(-1);
            Mix_CloseAudio();
        }
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

SoundSet::SoundSet(int count) : slots_(static_cast<size_t>(count < 0 ? 0 : count)) {}

SoundSet::~SoundSet()
{
    stopSound();
    // The sounds are freed before the mixer closes the audio device.
    slots_.clear();
    mixer_.reset();
}

void SoundSet::startUp()
{
    stopSound();
    for (auto& slot : slots_)
        slot = SoundSlot{};
    mixer_.reset();
    mixer_ = std::make_unique<Mixer>(silent_);
    setVolumes(musicVolume_, effectVolume_);
}

// Music loops on its own channel, so its loudness is that channel's.
void SoundSet::setVolumes(int music, int effects)
{
    static_assert(kFullVolume == MIX_MAX_VOLUME);
    musicVolume_ = std::clamp(music, 0, kFullVolume);
    effectVolume_ = std::clamp(effects, 0, kFullVolume);
    if (!mixer_)
        return;
    Mix_Volume(-1, effectVolume_);
    Mix_Volume(kMusicChannel, musicVolume_);
}

int SoundSet::mixerMusicVolume() const
{
    return mixer_ ? Mix_Volume(kMusicChannel, -1) : -1;
}

int SoundSet::mixerEffectVolume() const
{
    return mixer_ ? Mix_Volume(kMusicChannel + 1, -1) : -1;
}

bool SoundSet::started() const
{
    return mixer_ != nullptr;
}

SegmentLoader& SoundSet::loader()
{
    if (!mixer_)
        throw Exception(kSoundLoadFailed);
    return *mixer_;
}

void SoundSet::load(const ArchiveMedia& archive, uint32_t entry, int slot)
{
    if (slot < 0 || slot >= count())
        throw Exception(kSoundLoadFailed);
    // Load beside the slot first, so that a failure keeps the old sound.
    SoundSlot fresh;
    if (!archive.segment(entry, loader(), fresh.segment, fresh.data))
        throw Exception(kSoundLoadFailed);
    // A decoded chunk holds its own samples: the entry's bytes are not kept.
    std::vector<uint8_t>().swap(fresh.data);
    std::swap(slots_[static_cast<size_t>(slot)], fresh);
}

const SoundSlot* SoundSet::slotAt(int slot) const
{
    if (!mixer_ || slot < 0 || slot >= count())
        return nullptr;
    return &slots_[static_cast<size_t>(slot)];
}

bool SoundSet::loaded(int slot) const
{
    return chunkOf(slotAt(slot)) != nullptr;
}

void SoundSet::playEffect(int slot)
{
    if (Mix_Chunk* chunk = chunkOf(slotAt(slot)))
        Mix_PlayChannel(-1, chunk, 0);
}

void SoundSet::playMusic(int slot)
{
    if (Mix_Chunk* chunk = chunkOf(slotAt(slot)))
        if (Mix_PlayChannel(kMusicChannel, chunk, -1) == kMusicChannel && musicPaused_)
            Mix_Pause(kMusicChannel);
}

void SoundSet::pauseMusic()
{
    musicPaused_ = true;
    if (mixer_)
        Mix_Pause(kMusicChannel);
}

void SoundSet::resumeMusic()
{
    musicPaused_ = false;
    if (mixer_)
        Mix_Resume(kMusicChannel);
}

bool SoundSet::musicHeld() const
{
    return mixer_ && Mix_Paused(kMusicChannel) != 0;
}

void SoundSet::stopSound(int slot)
{
    Mix_Chunk* chunk = chunkOf(slotAt(slot));
    if (chunk == nullptr)
        return;
    for (int channel = 0; channel < kChannels; ++channel)
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk)
            Mix_HaltChannel(channel);
}

void SoundSet::stopSound()
{
    if (mixer_)
        Mix_HaltChannel(-1);
}

int SoundSet::playingInstances(int slot) const
{
    Mix_Chunk* chunk = chunkOf(slotAt(slot));
    int n = 0;
    if (chunk)
        for (int channel = 0; channel < kChannels; ++channel)
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk)
                ++n;
    return n;
}

} // namespace tovi::shell
