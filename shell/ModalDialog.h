// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Dialogs drawn by the shell over the game area. The application keeps them
// on a stack (DialogStack): the top one takes every key and click until it
// ends, game time stands still meanwhile, and the main loop draws them. A
// dialog paints its client area and reacts to keys and the mouse; the shell
// adds the frame and the caption bar, centres it, and keeps the game's last
// picture beneath it.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/Device.h"
#include "shell/KeyEvent.h"

namespace tovi::shell {

// Drawing operations for dialog contents, in client coordinates.
class DialogPainter {
public:
    virtual ~DialogPainter() = default;
    virtual void fillRect(const Rect& rect, Colour colour) = 0;
    virtual void frameRect(const Rect& rect, Colour colour) = 0;
    // UTF-8 text, one line, top-left at (x, y).
    virtual void drawText(std::string_view utf8, int x, int y, Colour colour) = 0;
    virtual int textWidth(std::string_view utf8) = 0;
    virtual int lineHeight() = 0;
    // A PNG or JPEG picture scaled into place; one that cannot be decoded
    // leaves the place as it was, as does a painter without pictures.
    virtual void drawPicture(const std::vector<uint8_t>& /*encoded*/, const Rect& /*place*/) {}
    // Part `source` of such a picture, scaled into place without smoothing:
    // the game's own sprites in its help.
    virtual void drawPicturePart(const std::vector<uint8_t>& /*encoded*/, const Rect& /*source*/, const Rect& /*place*/)
    {
    }
};

// Colours of the dialogs and the menu bar.
namespace ui {
inline constexpr Colour kFace = 0xFFF0F0F0;
inline constexpr Colour kText = 0xFF000000;
inline constexpr Colour kGreyText = 0xFF8C8C8C;
inline constexpr Colour kHighlight = 0xFF3366CC;
inline constexpr Colour kHighlightText = 0xFFFFFFFF;
inline constexpr Colour kBorder = 0xFF606060;
inline constexpr Colour kWindow = 0xFFFFFFFF;
} // namespace ui

// A push button drawn and hit-tested by the dialogs that use it.
struct DialogButton {
    int id = 0;
    std::string text;
    Rect rect;
    bool enabled = true;

    // A focused button shows a darker frame (Enter presses it).
    void paint(DialogPainter& painter, bool focused) const;
    bool hit(int x, int y) const;
};

class ModalDialog {
public:
    explicit ModalDialog(std::string caption) : caption_(std::move(caption)) {}
    virtual ~ModalDialog() = default;

    const std::string& caption() const { return caption_; }
    // Client area size in pixels.
    virtual int clientWidth() const = 0;
    virtual int clientHeight() const = 0;

    virtual void paint(DialogPainter& painter) = 0;
    // Keys going down, auto-repeats included.
    virtual void onKey(const KeyEvent& key) = 0;
    // Mouse in client coordinates; clicks counts 1 for a click, 2 for a
    // double click.
    virtual void onMouseDown(int x, int y, int clicks) = 0;
    virtual void onMouseMove(int /*x*/, int /*y*/) {}
    virtual void onWheel(int /*steps*/) {}
    // The window's close request; the default ends the dialog with `cancelResult`.
    virtual void onClose() { end(cancelResult()); }
    // The result of a dialog that was closed without an answer.
    virtual int cancelResult() const = 0;

    // Ends the dialog with the given result; the stack takes it off.
    void end(int result)
    {
        ended_ = true;
        result_ = result;
    }
    bool ended() const { return ended_; }
    int result() const { return result_; }

private:
    std::string caption_;
    bool ended_ = false;
    int result_ = 0;
};

} // namespace tovi::shell
