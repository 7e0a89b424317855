// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The animation counter of the enemies: every `period` milliseconds the frame
// moves on by `step`, returning to `first` when it reaches `limit`.

namespace kerbloom {

struct FrameCycler {
    int first = 0;
    int step = 1;
    int current = 0;
    int limit = 4;
    int period = 100;
    int timer = 0;

    void advance(int dt);
};

} // namespace kerbloom
