// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/MessageBox.h"

#include <SDL.h>

#include <iostream>

#include "shell/App.h"
#include "shell/DesktopMessageBox.h"
#include "shell/MessageBoxDialog.h"
#include "shell/UiPainter.h"
#include "shell/VideoDriver.h"

namespace tovi::dx {

namespace {

int systemBox(const std::string& text, const std::string& caption, MessageBoxButtons kind)
{
    std::vector<SDL_MessageBoxButtonData> buttons;
    switch (kind) {
    case MessageBoxButtons::Ok:
        buttons = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kIdOk, "OK"}};
        break;
    case MessageBoxButtons::OkCancel:
        buttons = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kIdOk, "OK"},
                   {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kIdCancel, "キャンセル"}};
        break;
    case MessageBoxButtons::YesNo:
        buttons = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kIdYes, "はい"},
                   {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kIdNo, "いいえ"}};
        break;
    }
    const SDL_MessageBoxData data{
        SDL_MESSAGEBOX_ERROR, nullptr, caption.c_str(), text.c_str(), static_cast<int>(buttons.size()),
        buttons.data(),       nullptr};
    int chosen = buttons.back().buttonid;
    // Where no box can be shown (no display, or a headless run), the text on
    // stderr is all there is, and the answer is the cautious one.
    if (isHeadlessDriver(requestedVideoDriver()) || SDL_ShowMessageBox(&data, &chosen) != 0)
        return buttons.back().buttonid;
    return chosen;
}

} // namespace

int messageBox(App* owner, const std::string& text, const std::string& caption, MessageBoxButtons buttons)
{
    std::cerr << caption << ": " << text << std::endl;
    if (owner == nullptr || owner->window() == nullptr || owner->painter() == nullptr) {
        if (const std::optional<int> chosen = desktopMessageBox(text, caption, buttons))
            return *chosen;
        return systemBox(text, caption, buttons);
    }
    MessageBoxDialog dialog(text, caption, buttons, *owner->painter());
    return owner->runModal(dialog);
}

} // namespace tovi::dx
