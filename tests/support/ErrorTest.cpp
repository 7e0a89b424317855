#include <gtest/gtest.h>

#include "support/Error.h"

using namespace tovi;

TEST(Error, NamedFormPutsTheNameTwoLinesBelowTheSentence)
{
    const StreamError e(1, "data/missing.bin");
    EXPECT_EQ(e.message(), "ファイルが見つかりません。\n\ndata/missing.bin");
    EXPECT_EQ(e.detail(), "data/missing.bin");
    EXPECT_EQ(e.code(), 1);
    EXPECT_EQ(e.category(), 1);
}

TEST(Error, NumberedImageMessages)
{
    struct Case {
        ImageError error;
        std::string text;
    };
    const Case cases[] = {
        {ImageError(4, 0, 480), "イメージの大きさが正しくありません(0x480)"},
        {ImageError(7, 32), "非対応のイメージデータです(32bpp))"},
        {ImageError(5, 300), "イメージの色数が正しくありません(300色)"},
        {ImageError(2), "イメージデータが正しくありません。"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.error.message(), c.text);
        EXPECT_EQ(c.error.category(), 4);
    }
    EXPECT_EQ(ImageError(4, 0, 480).height(), 480);
    EXPECT_EQ(ImageError(7, 32).value(), 32);
    EXPECT_EQ(ImageError(7, 32).width(), 0);
}

TEST(Error, TablesKeepTheirDoubledPunctuation)
{
    EXPECT_EQ(StreamError(10).message(), "無効なストリームを使用しました。。");
    EXPECT_EQ(ImageError(16).message(), "無効なイメージを使用しました。。");
    EXPECT_EQ(FileError(5).message(), "親ディレクトリは存在しません。");
    EXPECT_EQ(FileError(4).message(), "テンポラリディレクトリの作成に失敗しました。");
    EXPECT_EQ(FileError(0, "/x").message(), "ディレクトリではありません。\n\n/x");
}

TEST(Error, FamilyMembersCaughtAsErrorKeepTheirText)
{
    try {
        throw AirError(3);
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), "データ型が一致しません。");
        EXPECT_EQ(e.category(), 6);
        EXPECT_EQ(e.code(), 3);
    }
    const Error own("画像ファイルが指定されていません。");
    EXPECT_EQ(own.code(), 2);
    EXPECT_EQ(own.category(), 0);
    const dx::Exception dx("デバイスの作成に失敗", -1);
    EXPECT_EQ(dx.category(), 0x1000);
    EXPECT_EQ(dx.code(), 0);
    EXPECT_EQ(dx.hresult(), -1);
}

TEST(Error, EveryStreamErrorHasCategoryOne)
{
    for (int code = 0; code <= 13; ++code) {
        EXPECT_EQ(StreamError(code).category(), 1);
        EXPECT_EQ(StreamError(code, "n").category(), 1);
    }
}
