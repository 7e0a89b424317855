// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The project's Japanese faces (Debian package fonts-ipafont-gothic). The
// fixed-pitch one draws the game's messages and dialogs, the maker's message
// field and preview, and the lettering the generator puts in the atlas.
namespace content {

inline constexpr const char* kFixedPitchFace = "IPAGothic";
inline constexpr const char* kProportionalFace = "IPAPGothic";

} // namespace content
