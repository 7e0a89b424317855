// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Answers the modal windows that a test's action opens, one step for each
// window in the order they open. Every message box seen is recorded; a window
// that no step expects is closed and counts as a failure, so a test never
// hangs on an unexpected question. Of several scripts alive at once only the
// newest answers.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include "maker/StageRecord.h"

class ModalScript {
public:
    using Step = std::function<void(QWidget*)>;

    struct Box {
        std::string text;
        std::string caption;
        QMessageBox::Icon icon;
        QMessageBox::StandardButton defaultButton;
    };

    ModalScript();
    ~ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    ModalScript& then(Step step);
    // A message box, answered with this button.
    ModalScript& press(QMessageBox::StandardButton button);
    // A file dialog, answered with this path (or cancelled when it is empty).
    ModalScript& chooseFile(const std::string& path);
    // A stage editor, filled with the record and closed with OK.
    ModalScript& editStage(const maker::StageRecord& stage);

    bool finished() const { return steps_.empty(); }
    const std::vector<Box>& boxes() const { return boxes_; }
    std::vector<std::string> texts() const;

private:
    void poll();
    bool seen(QWidget* window) const;

    static ModalScript* newest_;
    ModalScript* older_;
    QTimer timer_;
    std::deque<Step> steps_;
    std::vector<QPointer<QWidget>> seen_;
    std::vector<Box> boxes_;
};

// Fills an open stage editor with a record, message by message through its
// tabs, as a user would.
void fillStageEditor(QWidget* editor, const maker::StageRecord& stage);
