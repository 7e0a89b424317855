// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The maker's icon (resource 105 of the dialog): a picture half uncovered
// under the game's white cover cells, drawn at the sizes a desktop asks for.
#include <QIcon>
#include <QPixmap>

namespace maker {

// The icon at each size the installed icon theme has.
QIcon makerIcon();

// The icon drawn for one size, not scaled from another.
QPixmap makerIconPixmap(int size);

} // namespace maker
