// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/Error.h"

#include <array>
#include <boost/format.hpp>
#include <cstring>

namespace tovi {
namespace {

// These texts are indexed by Error::Code, and lookup falls back to the text at index Unspecified.
const std::array<std::string, 3> kGenericTexts = {
    "文字列の数値変換が行えませんでした。",
    "値がオーバーフローしました。",
    "エラーが発生しました。",
};

// The order must match AirError::Code, because the code is the index.
const std::array<std::string, 6> kAirTexts = {
    "AiRデータではありません。", "非対応のバージョンです。", "データに異常があります。",
    "データ型が一致しません。",  "データ番号が異常です。",   "処理対象外のデータです。",
};

// Texts that a name is appended to end with two line feeds, so the name stands
// two lines below the sentence.
const std::array<std::string, 8> kFileTexts = {
    "ディレクトリではありません。\n\n",
    "ディレクトリの作成に失敗しました。\n\n",
    "ディレクトリの削除に失敗しました。\n\n",
    "ファイルの削除に失敗しました。\n\n",
    "テンポラリディレクトリの作成に失敗しました。",
    "親ディレクトリは存在しません。",
    "ファイル名が正しくありません。\n\n",
    "ファイルではありません。\n\n",
};

// There are fourteen texts for the fourteen StreamError::Code values. Those ending in two line
// feeds are the ones that constructors usually append a name to.
const std::array<std::string, 14> kStreamTexts = {
    "ファイルのオープンに失敗しました。\n\n", "ファイルが見つかりません。\n\n",
    "ファイルの読み込みに失敗しました。\n\n", "ファイル操作に失敗しました。\n\n",
    "入力に必要なデータが足りません。",       "ストリームのシークに失敗しました。",
    "ファイルの書き込みに失敗しました。\n\n", "出力に必要なデータ領域がありません。",
    "この機能はサポートされていません。",     "データの入出力に何らかのエラーが発生しました。",
    "無効なストリームを使用しました。。",     "圧縮ライブラリの初期化に失敗しました。",
    "データの圧縮に失敗しました。",           "データの展開に失敗しました。",
};

// The %d and %s directives are filled only by the ImageError constructors that take numbers.
// ImageError(Code) uses the text unformatted, so a directive stays literal there.
const std::array<std::string, 17> kImageTexts = {
    "イメージの作成に失敗しました。",
    "イメージの描画に失敗しました。",
    "イメージデータが正しくありません。",
    "イメージの指定が正しくありません。",
    "イメージの大きさが正しくありません(%dx%d)",
    "イメージの色数が正しくありません(%d色)",
    "パレットが指定されていません。",
    "非対応のイメージデータです(%dbpp))",
    "非対応のイメージデータです。",
    "イメージの展開に失敗しました。",
    "イメージの圧縮に失敗しました。",
    "プラグインが見つかりません。\n\n%s",
    "プラグインが正しくありません。\n\n%s",
    "プラグインが一致しません。",
    "展開可能なプラグインがありません。",
    "イメージの形式が一致しません",
    "無効なイメージを使用しました。。",
};

template <std::size_t N>
const std::string& lookup(const std::array<std::string, N>& table, int32_t code)
{
    // A negative code or a code past the end gives the generic text. For example, code 17 in this
    // 17-entry image table falls back.
    if (code < 0 || static_cast<std::size_t>(code) >= N)
        return kGenericTexts[Error::Unspecified];
    return table[static_cast<std::size_t>(code)];
}

// A code whose text has fewer directives than numbers given still yields its
// text rather than a formatting exception.
boost::format imageFormat(ImageError::Code code)
{
    boost::format f(imageErrorText(code));
    // Only the argument-count checks are turned off. A malformed directive still throws.
    f.exceptions(boost::io::all_error_bits ^ (boost::io::too_many_args_bit | boost::io::too_few_args_bit));
    return f;
}

} // namespace

const std::string& genericErrorText(int32_t code)
{
    return lookup(kGenericTexts, code);
}
const std::string& airErrorText(int32_t code)
{
    return lookup(kAirTexts, code);
}
const std::string& fileErrorText(int32_t code)
{
    return lookup(kFileTexts, code);
}
const std::string& streamErrorText(int32_t code)
{
    return lookup(kStreamTexts, code);
}
const std::string& imageErrorText(int32_t code)
{
    return lookup(kImageTexts, code);
}

// Category kGenericCategory, which is 0, is what tells an application message apart from a table
// message with code Unspecified.
Error::Error(std::string text) : Error(Unspecified, kGenericCategory, std::move(text)) {}

Error::Error(int32_t code, int32_t category, std::string message)
    : code_(code), category_(category), message_(std::move(message))
{
}

// With no name given, the message is the table text alone.
StreamError::StreamError(Code code) : Error(code, kStreamCategory, streamErrorText(code)) {}

StreamError::StreamError(Code code, const std::string& name)
    : Error(code, kStreamCategory, streamErrorText(code) + name), detail_(name)
{
}

// A systemError of 0 adds no reason line. Otherwise the strerror text follows the name on a new
// line, in parentheses.
StreamError::StreamError(Code code, const std::string& name, int systemError)
    : Error(code, kStreamCategory,
            streamErrorText(code) + name +
                (systemError != 0 ? "\n(" + std::string(std::strerror(systemError)) + ")" : "")),
      detail_(name), systemError_(systemError)
{
}

StreamError StreamError::about(const std::string& name) const
{
    // The message is rebuilt, because the name is part of the text. The code and the errno are
    // kept.
    return StreamError(static_cast<Code>(code()), name, systemError_);
}

FileError::FileError(Code code) : Error(code, kFileCategory, fileErrorText(code)) {}

FileError::FileError(Code code, const std::string& name)
    : Error(code, kFileCategory, fileErrorText(code) + name), detail_(name)
{
}

ImageError::ImageError(Code code) : Error(code, kImageCategory, imageErrorText(code)) {}

// For example, BadColourCount with 3 gives "イメージの色数が正しくありません(3色)".
ImageError::ImageError(Code code, int32_t value)
    : Error(code, kImageCategory, (imageFormat(code) % value).str()), value_(value)
{
}

ImageError::ImageError(Code code, int32_t width, int32_t height)
    : Error(code, kImageCategory, (imageFormat(code) % width % height).str()), width_(width), height_(height)
{
}

AirError::AirError(Code code) : Error(code, kAirCategory, airErrorText(code)) {}

namespace shell {
// Every shell exception carries code 0 in kShellCategory, and its text is used as it stands.
Exception::Exception(std::string text) : Error(kCode, kShellCategory, std::move(text)) {}
} // namespace shell

} // namespace tovi
