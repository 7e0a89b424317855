// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Draws the shell's own controls (menu bar, dialogs, message boxes) on the
// device with a small proportional Japanese face. Without that face the
// controls are drawn without their texts rather than not at all.
#include <memory>
#include <optional>

#include "shell/ModalDialog.h"

struct SDL_Rect;

namespace tovi::shell {

class SdlDevice;
class SdlFont;
class Texture;

class UiPainter : public DialogPainter {
public:
    explicit UiPainter(SdlDevice& device);
    ~UiPainter() override;

    // Client coordinates are relative to this point.
    void setOrigin(int x, int y)
    {
        originX_ = x;
        originY_ = y;
    }

    void fillRect(const Rect& rect, Colour colour) override;
    void frameRect(const Rect& rect, Colour colour) override;
    void drawText(std::string_view utf8, int x, int y, Colour colour) override;
    int textWidth(std::string_view utf8) override;
    int lineHeight() override;
    void drawPicture(const std::vector<uint8_t>& encoded, const Rect& place) override;
    void drawPicturePart(const std::vector<uint8_t>& encoded, const Rect& source, const Rect& place) override;

    // A text with "&" before its mnemonic letter: the mark is not shown and
    // the letter is underlined.
    void drawLabel(std::string_view label, int x, int y, Colour colour);
    int labelWidth(std::string_view label);

    static constexpr int kFontHeight = 16;

private:
    // The texture of the encoded picture, made once while the same bytes are
    // asked for; null when they cannot be decoded.
    Texture* pictureOf(const std::vector<uint8_t>& encoded);
    void copyPicture(const std::vector<uint8_t>& encoded, const SDL_Rect* source, const Rect& place, bool smooth);

    SdlDevice& device_;
    std::unique_ptr<SdlFont> font_;
    std::unique_ptr<SpriteBatch> batch_;
    // The picture drawn last, kept while the same bytes are asked for.
    std::optional<size_t> pictureKey_;
    std::unique_ptr<Texture> picture_;
    int originX_ = 0;
    int originY_ = 0;
};

// The label without its "&" mark, and the byte offset of the mnemonic letter
// in it (npos when none).
std::string stripMnemonic(std::string_view label, size_t* mnemonicAt = nullptr);
// The mnemonic letter in upper case, 0 when none.
int mnemonicKey(std::string_view label);

} // namespace tovi::shell
