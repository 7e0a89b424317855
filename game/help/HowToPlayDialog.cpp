// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/help/HowToPlayDialog.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "content/SpriteAtlas.h"
#include "shell/VirtualKey.h"

namespace kerbloom {

using namespace content;
using tovi::shell::Colour;
using tovi::shell::DialogPainter;
using tovi::shell::Rect;
namespace vk = tovi::shell::vk;

namespace {

// The caption is passed to ModalDialog when the dialog is built.
constexpr const char* kCaption = "遊び方";
constexpr const char* kFooter = "← →: ページ　Esc: 閉じる";

// The game's night-blue panel, its white text and its yellow signs.
constexpr Colour kPanel = 0xFF1C2440;
constexpr Colour kText = 0xFFFFFFFF;
constexpr Colour kHeading = 0xFFFFE040;
constexpr Colour kKeyFace = 0xFF3A4670;
constexpr Colour kKeyEdge = 0xFF8C9CC8;

constexpr int kMargin = 20;
constexpr int kLineHeight = 20;
constexpr int kHeadingTop = 14;
constexpr int kBodyTop = 48;
constexpr int kSpriteBox = 40; // sprites are drawn into a square this wide
// Text beside a sprite starts 12 pixels past the sprite box: 20 + 40 + 12 = 72.
constexpr int kTextIndent = kMargin + kSpriteBox + 12;
constexpr int kItemGap = 10;
// The field's keys at half size.
constexpr int kKeyboardScale = 2;
// Top of the keyboard drawing, clear of the first page's three text lines, which end at 48 + 3 x
// 20 = 108.
constexpr int kKeyboardTop = 150;

// One block of a page: an optional sprite at the left margin and the lines drawn beside it from
// the same top.
struct Item {
    std::optional<SpriteName> sprite;
    std::vector<const char*> lines;
};

struct Page {
    const char* heading;
    std::vector<Item> items;
    // Only the first page sets this, to add the drawing of the player's keys below its text.
    bool keyboard = false;
};

const std::vector<Page>& pages()
{
    // Built on first use and shared by every dialog; the order here is the order in which turn
    // steps through the pages.
    static const std::vector<Page> kPages = {
        {"絵を現す",
         {{std::nullopt,
           {"カバーの下に絵が隠れています。キーを押すと、キーボードの",
            "その位置に弾が飛び、カバーを削ります。カバーを全部削れば",
            "ステージクリアです。下の図が、あなたのキーボードでの並びです。"}}},
         true},
        {"人と鳥とアイテム",
         {{personSheet,
           {"歩く人: 撃たないで下さい。歩いている人に当てると", "ライフが大きく、立ち止まった人でも少し減ります。"}},
          {nurseSheet, {"看護師: 削ったカバーを直してしまいます。", "撃つと帰って行きます。"}},
          {birdSheet, {"鳥: 撃つとアイテムを落とします。"}},
          {itemBox,
           {"アイテム: 撃って取ると特殊弾が一つ増えます（12 個まで）。",
            "カバーを撃ったときにも、ときどき飛び出します。"}}}},
        {"特殊弾",
         {{rainIcon, {"Ctrl + キー: 雨。そのキーのまわりのカバーを一度に削り、", "雨の下の人を立ち止まらせます。"}},
          {healthIcon,
           {"Shift + キー: 回復弾。歩く人に当てるとライフが回復します。",
            "カバーに当たると、そこのカバーが元に戻ってしまいます。"}},
          {timeIcon, {"Enter: 時間停止。しばらくの間、人も鳥も止まります。"}}}},
        {"ゲージ",
         {{gaugePanel, {}},
          {std::nullopt,
           {"ライフ: 人を撃つと減ります。撃たなくても、画面の端まで",
            "歩いて行った人がいると少しずつ減っていきます。0 で失敗です。"}},
          {std::nullopt,
           {"進み具合: 残りのカバーです。看護師がカバーを直すと戻ります。",
            "撃たずにいれば、それだけ看護師に直されてしまいます。"}}}},
        {"操作",
         {{std::nullopt,
           {"Esc / Pause: 一時停止と再開", "Alt+Enter: フルスクリーンとウィンドウの切り替え",
            "F1: 押している間、カバーにキーの名前を表示", "（設定 → キー表示を常に出す で、いつも表示）",
            "ゲーム → 続きから: 前に着いたステージから", "ゲーム → 記録: ステージごとの最高記録とそのリプレイ",
            "音の出ない環境では kerbloom --nosound で起動できます。"}}}},
    };
    return kPages;
}

Rect rectOf(const AtlasRect& r)
{
    return {r.left, r.top, r.right, r.bottom};
}

// The sprite's first frame at (x, y): a small one enlarged to fill a box of
// kSpriteBox, a larger one (the gauges) at half its size.
Rect placeOf(const AtlasRect& r, int x, int y)
{
    // A 16 x 16 sprite gets scale 40 / 16 = 2 and fills 32 x 32, while a 16 x 24 one gets 40 / 24
    // = 1 by integer division and stays as it is.
    if (r.width() > kSpriteBox || r.height() > kSpriteBox)
        return {x, y, x + r.width() / 2, y + r.height() / 2};
    const int scale = kSpriteBox / std::max(r.width(), r.height());
    return {x, y, x + r.width() * scale, y + r.height() * scale};
}

} // namespace

HowToPlayDialog::HowToPlayDialog(std::vector<uint8_t> atlas, KeyLabels keyLabels)
    : ModalDialog(kCaption), atlas_(std::move(atlas)), keyLabels_(std::move(keyLabels))
{
}

int HowToPlayDialog::pageCount()
{
    return static_cast<int>(pages().size());
}

void HowToPlayDialog::turn(int step)
{
    // Adding pageCount before the modulo keeps the result non-negative when stepping back from the
    // first page: (0 - 1 + 5) % 5 = 4, so turning wraps both ways.
    page_ = (page_ + step + pageCount()) % pageCount();
}

void HowToPlayDialog::paint(DialogPainter& painter)
{
    // page_ stays within 0 to pageCount - 1, because turn is the only code here that changes it.
    const Page& page = pages()[static_cast<std::size_t>(page_)];
    painter.fillRect({0, 0, kWidth, kHeight}, kPanel);
    painter.drawText(page.heading, kMargin, kHeadingTop, kHeading);
    const std::string number = std::to_string(page_ + 1) + " / " + std::to_string(pageCount());
    // The page number is right-aligned by taking its measured width off the right margin.
    painter.drawText(number, kWidth - kMargin - painter.textWidth(number), kHeadingTop, kHeading);
    int y = kBodyTop;
    for (const Item& item : page.items) {
        // An item is as tall as its text or its sprite, whichever is taller, so the next item
        // starts below both with kItemGap between them.
        int height = static_cast<int>(item.lines.size()) * kLineHeight;
        if (item.sprite) {
            const Rect place = placeOf(kAtlasTable[*item.sprite].rect, kMargin, y);
            painter.drawPicturePart(atlas_, rectOf(kAtlasTable[*item.sprite].rect), place);
            height = std::max(height, place.height());
        }
        // Text moves right of the sprite only when both are present; an item with a sprite and no
        // lines, like the gauge panel, needs no indent.
        const int x = item.sprite && !item.lines.empty() ? kTextIndent : kMargin;
        for (std::size_t i = 0; i < item.lines.size(); ++i)
            painter.drawText(item.lines[i], x, y + static_cast<int>(i) * kLineHeight, kText);
        y += height + kItemGap;
    }
    if (page.keyboard)
        paintKeyboard(painter, kKeyboardTop);
    // The footer sits one line above the bottom margin: 400 - 20 - 20 = 360.
    painter.drawText(kFooter, kMargin, kHeight - kMargin - kLineHeight, kHeading);
}

// The 38 keys where they sit on the field, named as the player's keyboard
// names them.
void HowToPlayDialog::paintKeyboard(DialogPainter& painter, int top)
{
    // Half the side of a key face at half scale, less one pixel; each face is drawn from the key's
    // centre out by this much each way.
    constexpr int kHalfKey = kKeySize / kKeyboardScale / 2 - 1;
    // Centres a 640-pixel-wide layout drawn at half scale: (600 - 320) / 2 = 140.
    const int left = (kWidth - 640 / kKeyboardScale) / 2;
    for (int key = 0; key < kKeyCount; ++key) {
        const int x = left + keyX[key] / kKeyboardScale;
        const int y = top + keyY[key] / kKeyboardScale;
        const Rect face{x - kHalfKey, y - kHalfKey, x + kHalfKey, y + kHalfKey};
        painter.fillRect(face, kKeyFace);
        painter.frameRect(face, kKeyEdge);
        const std::string& label = keyLabels_[static_cast<std::size_t>(key)];
        // Each label is centred on its key by half its measured width and half the painter's line
        // height.
        painter.drawText(label, x - painter.textWidth(label) / 2, y - painter.lineHeight() / 2, kText);
    }
}

void HowToPlayDialog::onKey(const tovi::shell::KeyEvent& key)
{
    switch (key.key) {
    case vk::Left:
    case vk::Up:
    case vk::PageUp:
        // Up and PageUp act as Left; returning the void call only ends the case.
        return turn(-1);
    case vk::Right:
    case vk::Down:
    case vk::PageDown:
        return turn(1);
    case vk::Escape:
    case vk::Return:
        // Closing gives 0, the same result cancelResult reports, so every way of leaving the
        // dialog gives the same result.
        return end(0);
    default:
        return;
    }
}

// A click turns to the next page.
void HowToPlayDialog::onMouseDown(int /*x*/, int /*y*/, int /*clicks*/)
{
    // Any button and any number of clicks turn forward, wrapping from the last page to the first.
    turn(1);
}

} // namespace kerbloom
