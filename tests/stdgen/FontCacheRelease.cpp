// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every test program of the generator frees the font caches at its end, so
// that the sanitizer build's leak check passes.
#include <gtest/gtest.h>

#include "tools/stdgen/FontCleanup.h"

namespace {

class FontCacheRelease : public ::testing::Environment {
public:
    void TearDown() override { stdgen::releaseFontCaches(); }
};

const ::testing::Environment* const registered = ::testing::AddGlobalTestEnvironment(new FontCacheRelease);

} // namespace
