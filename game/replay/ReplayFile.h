// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Replays on disk: a small binary file players may pass around, so reading
// trusts nothing in it.
#include <string>
#include <string_view>

#include "game/replay/Replay.h"

namespace kerbloom {

inline constexpr const char* kBadReplayText = "リプレイが正しくありません。";
// The last stage the player played, kept in the game's state folder.
inline constexpr const char* kLastStageReplayName = "last-stage.kbreplay";
// Larger than a stage of an hour at 1000 frames a second.
inline constexpr std::size_t kMaxReplayBytes = 4 << 20;

// The bytes of a replay; decoding them gives the same replay back.
std::string encodeReplay(const Replay& replay);
// Throws tovi::Error with kBadReplayText and `name` for damaged, truncated
// or foreign bytes, and a message of its own for another format version.
Replay decodeReplay(std::string_view bytes, const std::string& name);

// Reads at most kMaxReplayBytes; errors as decodeReplay, naming the file.
Replay readReplay(const std::string& path);
// Replaces the file atomically; throws tovi::Error when it cannot be written.
void writeReplay(const std::string& path, const Replay& replay);

} // namespace kerbloom
