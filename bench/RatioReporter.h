// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Runs the registered benchmarks and prints, after the usual table, each ratio
// of two of them measured in the same run, with its goal.
#include <string>
#include <vector>

namespace kerbloom::bench {

struct Ratio {
    std::string label;
    std::string numerator;   // benchmark name, e.g. "BM_ReadEntry"
    std::string denominator; // benchmark name
    double goal;             // the ratio must stay at or below (or above) this
    bool atMost = true;
};

// Returns the process exit code: 0 when every goal is met.
int runWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios);

} // namespace kerbloom::bench
