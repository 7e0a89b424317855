// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/app/ProgramEntry.h"

int main(int argc, char** argv)
{
    return kerbloom::runGame(argc, argv);
}
