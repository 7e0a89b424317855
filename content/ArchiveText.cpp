// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/ArchiveText.h"

#include <algorithm>

#include "support/Cp932.h"
#include "support/Error.h"

namespace content {
namespace {

const char* const kMessageNames[3] = {"スタート", "クリア", "画像表示"};

// Every line break, bare LF or CR LF, as CR LF; one pass.
std::string withCrLf(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }
    return out;
}

// Every CR LF as LF; one pass.
std::string withoutCrLf(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' || i + 1 == text.size() || text[i + 1] != '\n')
            out += text[i];
    }
    return out;
}

} // namespace

std::string stageMessageName(size_t stageIndex, int message)
{
    return "ステージ" + std::to_string(stageIndex + 1) + "の" + kMessageNames[message] + "時のメッセージ";
}

void requireTextSize(const std::string& fieldName, uint64_t size, uint64_t limit)
{
    if (size > limit)
        throw tovi::Error(fieldName + "が長すぎます(" + std::to_string(size) + " バイト、" + std::to_string(limit) +
                          " バイトまで)。");
}

std::string toCp932(const std::string& text, const std::string& fieldName)
{
    std::optional<std::string> bytes = tovi::utf8ToCp932(text);
    if (!bytes)
        throw tovi::Error(fieldName + "にCP932(シフトJIS)で表せない文字が含まれています。");
    return *std::move(bytes);
}

std::vector<uint8_t> encodeText(const std::string& text, const std::string& fieldName)
{
    const std::string bytes = toCp932(withCrLf(text), fieldName);
    std::vector<uint8_t> out(bytes.begin(), bytes.end());
    out.push_back(0);
    return out;
}

std::optional<std::string> decodeText(const std::vector<uint8_t>& entry)
{
    if (entry.empty())
        return std::string();
    const auto end = std::find(entry.begin(), entry.end() - 1, 0);
    std::optional<std::string> text = tovi::cp932ToUtf8(std::string(entry.begin(), end));
    if (text)
        *text = withoutCrLf(*text);
    return text;
}

} // namespace content
