// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "記録": the best clear of each stage of the current data set, one row a
// stage, and the buttons "再生" (the selected stage's best clear played in
// the window) and "閉じる". Up and Down select, Enter plays, Escape closes;
// a double click on a row plays it.
#include <string>
#include <vector>

#include "game/saved/Records.h"
#include "shell/ModalDialog.h"

namespace kerbloom {

struct RecordRow {
    int stage = 0; // from 0
    StageRecord record;
    bool replayKept = false;
};

class RecordsDialog : public tovi::shell::ModalDialog {
public:
    // The result when closed; otherwise the stage to play.
    static constexpr int kClosed = -1;

    RecordsDialog(std::string dataSetName, std::vector<RecordRow> rows);

    int clientWidth() const override { return kWidth; }
    int clientHeight() const override { return kHeight; }
    void paint(tovi::shell::DialogPainter& painter) override;
    void onKey(const tovi::shell::KeyEvent& key) override;
    void onMouseDown(int x, int y, int clicks) override;
    int cancelResult() const override { return kClosed; }

    int selected() const { return selected_; }
    bool playEnabled() const { return buttons_[0].enabled; }

    static constexpr int kWidth = 560;
    static constexpr int kVisibleRows = 12;
    static constexpr int kRowHeight = 20;
    static constexpr int kTableTop = 44;
    static constexpr int kHeight = kTableTop + (kVisibleRows + 1) * kRowHeight + 56;

private:
    void select(int row);
    void play();
    void paintRow(tovi::shell::DialogPainter& painter, int row, int y);

    std::string dataSetName_;
    std::vector<RecordRow> rows_;
    std::vector<tovi::shell::DialogButton> buttons_;
    int selected_ = 0;
    int top_ = 0;
};

} // namespace kerbloom
