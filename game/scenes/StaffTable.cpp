// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/scenes/StaffTable.h"

#include <array>
#include <string_view>

#include "content/StaffCredits.h"
#include "support/Cp932.h"

namespace kerbloom {
namespace {

constexpr std::array<std::string_view, 8> kRoles = {
    "きっかけ", "デザイン", "製作", "画像", "効果音", "ＢＧＭ", "ﾃｽﾄﾌﾟﾚｲ", "ﾃﾞｰﾀ作成",
};

std::string toCp932(std::string_view utf8)
{
    // A conversion failure yields an empty string, so that row shows nothing instead of raising an
    // error.
    return tovi::utf8ToCp932(std::string(utf8)).value_or(std::string());
}

std::array<StaffRow, 8> makeTable()
{
    std::array<StaffRow, 8> table;
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i].role = toCp932(kRoles[i]);
        // Rows with no entry in kStaffCredits keep an empty credit; TitleTask supplies row 7's
        // credit from the data set.
        if (i < content::kStaffCredits.size())
            table[i].credit = toCp932(content::kStaffCredits[i]);
    }
    return table;
}

} // namespace

const StaffRow& staffRow(int row)
{
    // The table is built once, on the first call. at() throws std::out_of_range for a row outside
    // 0 to 7.
    static const std::array<StaffRow, 8> table = makeTable();
    return table.at(static_cast<std::size_t>(row));
}

} // namespace kerbloom
