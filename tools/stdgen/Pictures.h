// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The painted pictures of the standard data set: the title picture and one
// scene per stage, each 640 x 480.
#include "content/Screen.h"
#include "tools/stdgen/Scenery.h"

namespace stdgen {

inline constexpr int kPictureWidth = content::kScreenWidth;
inline constexpr int kPictureHeight = content::kScreenHeight;

void paintTitlePicture(Scenery& s);
void paintFlowerMeadow(Scenery& s);
void paintSummerSea(Scenery& s);
void paintSunsetMountains(Scenery& s);
void paintNightCity(Scenery& s);
void paintOuterSpace(Scenery& s);
void paintUnderwater(Scenery& s);
void paintSnowyForest(Scenery& s);
void paintCherryRiver(Scenery& s);
void paintDesertNight(Scenery& s);
void paintBalloonValley(Scenery& s);
void paintAutumnFalls(Scenery& s);
void paintMushroomForest(Scenery& s);
void paintFireworksFair(Scenery& s);
void paintSunflowerField(Scenery& s);

} // namespace stdgen
