// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The credit texts of staff-roll rows 0 to 6 (UTF-8): this project's own
// fixed texts, shared by the game's staff roll and the content generator.
// Row 7 is the data set's own credit entry; rows 3 and 4 share one text.
#include <array>
#include <string_view>

namespace content {

inline constexpr std::array<std::string_view, 7> kStaffCredits{
    "雨の日の窓ガラス",   // きっかけ
    "Kerbloom チーム",    // デザイン
    "Kerbloom チーム",    // 製作
    "Kerbloom 工房",      // 画像
    "Kerbloom 工房",      // 効果音
    "手作りシンセ",       // ＢＧＭ
    "遊んでくれた皆さん", // ﾃｽﾄﾌﾟﾚｲ
};

// The standard data set's credit (entry 20 of the standard archive).
inline constexpr std::string_view kStandardDataCredit = "標準データ班";

} // namespace content
