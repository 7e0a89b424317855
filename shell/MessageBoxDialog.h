// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The message box drawn by the shell: the text, line by line, above a row
// of buttons. Enter presses the focused button, Esc the cancelling one
// (OK in a box that has only OK), the arrows and Tab move the focus.
#include <string>
#include <vector>

#include "shell/MessageBox.h"
#include "shell/ModalDialog.h"

namespace tovi::shell {

class MessageBoxDialog : public ModalDialog {
public:
    static constexpr const char* kCancelLabel = "キャンセル";
    static constexpr const char* kYesLabel = "はい";
    static constexpr const char* kNoLabel = "いいえ";

    MessageBoxDialog(const std::string& text, const std::string& caption, MessageBoxButtons buttons,
                     DialogPainter& measure);

    int clientWidth() const override { return width_; }
    int clientHeight() const override { return height_; }
    void paint(DialogPainter& painter) override;
    void onKey(const KeyEvent& key) override;
    void onMouseDown(int x, int y, int clicks) override;
    int cancelResult() const override { return buttons_.back().id; }

    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
    std::vector<DialogButton> buttons_;
    size_t focus_ = 0;
    int lineHeight_ = 0;
    int width_ = 0;
    int height_ = 0;
};

} // namespace tovi::shell
