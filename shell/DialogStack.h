// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The dialogs over the game, the newest on top. The main loop draws them all
// and the input router feeds the top one; a dialog that has ended is taken
// off and its ending runs with the result. Nothing here waits: whoever opens
// a dialog goes on at once, and what depends on the answer is its ending.
#include <functional>
#include <memory>
#include <vector>

#include "shell/Device.h"
#include "shell/ModalDialog.h"

namespace tovi::shell {

class UiPainter;

class DialogStack {
public:
    using Ending = std::function<void(int result)>;

    void push(std::unique_ptr<ModalDialog> dialog, Ending ending);
    bool empty() const { return dialogs_.empty(); }
    ModalDialog* top() { return empty() ? nullptr : dialogs_.back().dialog.get(); }

    // Takes off the top dialog if it has ended and runs its ending (which may
    // open another). True when one was taken off.
    bool settle();
    // The window is going away: every dialog ends as cancelled, newest first.
    void cancelAll();

    // Each dialog centred in the width x height game area with its frame and
    // caption, the oldest first.
    void paint(UiPainter& painter, int width, int height);
    // The client rectangle of the top dialog in game-area coordinates.
    Rect topClient(UiPainter& painter, int width, int height);

private:
    struct Entry {
        std::unique_ptr<ModalDialog> dialog;
        Ending ending;
    };
    static Rect client(const ModalDialog& dialog, UiPainter& painter, int width, int height);

    std::vector<Entry> dialogs_;
};

} // namespace tovi::shell
