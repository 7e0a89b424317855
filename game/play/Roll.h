// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// roll(n): the next output of the program's one generator, modulo n. The
// gameplay's rolls come in a fixed order, one output each.
#include <cstdint>

#include "support/Random.h"

namespace kerbloom {

inline int roll(int n)
{
    return static_cast<int>(tovi::Random::global().below(static_cast<uint32_t>(n)));
}

} // namespace kerbloom
