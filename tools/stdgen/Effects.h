// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The eleven sound effects, each a short one-shot sound.
#include <cstdint>
#include <vector>

namespace stdgen {

std::vector<int16_t> subtitleSwish(); // the subtitle slides in
std::vector<int16_t> doorsClosing();  // the doors start closing
std::vector<int16_t> doorsOpening();  // the doors start opening
std::vector<int16_t> titleConfirm();  // Space on the title screen
std::vector<int16_t> pageBlip();      // Space on a text page, an item collected
std::vector<int16_t> stageClearJingle();
std::vector<int16_t> rainShower(); // a rain shot is launched
std::vector<int16_t> nurseChime(); // a nurse reaches her key
std::vector<int16_t> stageLostJingle();
std::vector<int16_t> walkerOuch();  // a walking passer-by is shot
std::vector<int16_t> newcomerPop(); // a new passer-by enters

} // namespace stdgen
