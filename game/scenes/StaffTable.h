// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The staff roll's rows 0 to 6: a role and a credit each, as CP932 for the
// font. Row 7's credit comes from the data set itself.
#include <string>

namespace kerbloom {

struct StaffRow {
    std::string role;
    std::string credit;
};

// Rows 0 to 7; row 7's credit is empty here.
const StaffRow& staffRow(int row);

} // namespace kerbloom
