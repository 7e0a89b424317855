// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "support/Error.h"

using namespace tovi;

TEST(Error, NamedFormPutsTheNameTwoLinesBelowTheSentence)
{
    // The named form joins the sentence, an empty line and the detail. detail() returns the name
    // alone.
    const StreamError e(StreamError::NotFound, "data/missing.bin");
    EXPECT_EQ(e.message(), "ファイルが見つかりません。\n\ndata/missing.bin");
    EXPECT_EQ(e.detail(), "data/missing.bin");
    EXPECT_EQ(e.code(), StreamError::NotFound);
    EXPECT_EQ(e.category(), 1);
}

TEST(Error, NumberedImageMessages)
{
    struct Case {
        ImageError error;
        std::string text;
    };
    // Numbers are formatted into the sentence, with width and height joined by an x, so 0 by 480
    // reads 0x480. Every ImageError reports category 4.
    const Case cases[] = {
        {ImageError(ImageError::BadSize, 0, 480), "イメージの大きさが正しくありません(0x480)"},
        {ImageError(ImageError::UnsupportedDepth, 32), "非対応のイメージデータです(32bpp))"},
        {ImageError(ImageError::BadColourCount, 300), "イメージの色数が正しくありません(300色)"},
        {ImageError(ImageError::BadData), "イメージデータが正しくありません。"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.error.message(), c.text);
        EXPECT_EQ(c.error.category(), 4);
    }
    EXPECT_EQ(ImageError(ImageError::BadSize, 0, 480).height(), 480);
    EXPECT_EQ(ImageError(ImageError::UnsupportedDepth, 32).value(), 32);
    // Values not given stay 0. An UnsupportedDepth error keeps its depth in value() and has width
    // 0.
    EXPECT_EQ(ImageError(ImageError::UnsupportedDepth, 32).width(), 0);
}

TEST(Error, TablesKeepTheirDoubledPunctuation)
{
    EXPECT_EQ(StreamError(StreamError::NotOpen).message(), "無効なストリームを使用しました。。");
    EXPECT_EQ(ImageError(ImageError::NotValid).message(), "無効なイメージを使用しました。。");
    EXPECT_EQ(FileError(FileError::NoParent).message(), "親ディレクトリは存在しません。");
    EXPECT_EQ(FileError(FileError::TempDirectoryFailed).message(), "テンポラリディレクトリの作成に失敗しました。");
    // Giving a name appends an empty line and the name, as with StreamError.
    EXPECT_EQ(FileError(FileError::NotDirectory, "/x").message(), "ディレクトリではありません。\n\n/x");
}

TEST(Error, FamilyMembersCaughtAsErrorKeepTheirText)
{
    try {
        throw AirError(AirError::WrongType);
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), "データ型が一致しません。");
        EXPECT_EQ(e.category(), 6);
        EXPECT_EQ(e.code(), AirError::WrongType);
    }
    const Error own("画像ファイルが指定されていません。");
    EXPECT_EQ(own.code(), Error::Unspecified);
    EXPECT_EQ(own.category(), 0);
    // A plain Error has category 0 and code Unspecified, while shell::Exception reports category
    // 0x1000 and its kCode.
    const shell::Exception layer("デバイスの作成に失敗");
    EXPECT_EQ(layer.category(), 0x1000);
    EXPECT_EQ(layer.code(), shell::Exception::kCode);
}

TEST(Error, EveryStreamErrorHasCategoryOne)
{
    // This walks every code from OpenFailed to DecompressFailed, so the codes between them must be
    // contiguous. Both constructor forms are checked.
    for (int32_t n = StreamError::OpenFailed; n <= StreamError::DecompressFailed; ++n) {
        const auto code = static_cast<StreamError::Code>(n);
        EXPECT_EQ(StreamError(code).category(), 1);
        EXPECT_EQ(StreamError(code, "n").category(), 1);
    }
}

// The codes are the indexes of the message tables: each name must land on the
// sentence it is named after.
TEST(Error, EachNamedCodeYieldsTheSentenceItIsNamedAfter)
{
    struct Case {
        // Each case holds a copy of type Error, so code and message must survive being copied into
        // the base class. Error("x") gives code 2 and its own text.
        Error error;
        int32_t number;
        std::string text;
    };
    const Case cases[] = {
        {Error("x"), 2, "x"},
        {StreamError(StreamError::ShortInput), 4, "入力に必要なデータが足りません。"},
        {StreamError(StreamError::SeekFailed), 5, "ストリームのシークに失敗しました。"},
        {StreamError(StreamError::NotOpen), 10, "無効なストリームを使用しました。。"},
        {FileError(FileError::NotFile), 7, "ファイルではありません。\n\n"},
        {FileError(FileError::BadName), 6, "ファイル名が正しくありません。\n\n"},
        {AirError(AirError::NotAir), 0, "AiRデータではありません。"},
        {AirError(AirError::Damaged), 2, "データに異常があります。"},
        {AirError(AirError::BadIndex), 4, "データ番号が異常です。"},
        {ImageError(ImageError::DecodeFailed), 9, "イメージの展開に失敗しました。"},
        {ImageError(ImageError::EncodeFailed), 10, "イメージの圧縮に失敗しました。"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.error.code(), c.number) << c.text;
        EXPECT_EQ(c.error.message(), c.text);
    }
}
