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

namespace tovi::shell {

namespace {

// The enumerator's value doubles as the SDL button id, so the Answer(int) casts below give back
// the same enumerator that went in.
int id(Answer answer)
{
    return static_cast<int>(answer);
}

Answer systemBox(const std::string& text, const std::string& caption, MessageBoxButtons kind)
{
    std::vector<SDL_MessageBoxButtonData> buttons;
    switch (kind) {
    case MessageBoxButtons::Ok:
        buttons = {
            {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, id(Answer::Ok), "OK"}};
        break;
    case MessageBoxButtons::OkCancel:
        buttons = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, id(Answer::Ok), "OK"},
                   {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, id(Answer::Cancel), MessageBoxDialog::kCancelLabel}};
        break;
    case MessageBoxButtons::YesNo:
        buttons = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, id(Answer::Yes), MessageBoxDialog::kYesLabel},
                   {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, id(Answer::No), MessageBoxDialog::kNoLabel}};
        break;
    }
    // The error icon is used and no parent window is given. The data points into `buttons`,
    // `caption` and `text`, so all three must outlive the SDL_ShowMessageBox call.
    const SDL_MessageBoxData data{
        SDL_MESSAGEBOX_ERROR, nullptr, caption.c_str(), text.c_str(), static_cast<int>(buttons.size()),
        buttons.data(),       nullptr};
    // The answer is preset to the last, cautious button.
    int chosen = buttons.back().buttonid;
    // Where no box can be shown (no display, or a headless run), the text on
    // stderr is all there is, and the answer is the cautious one.
    if (isHeadlessDriver(requestedVideoDriver()) || SDL_ShowMessageBox(&data, &chosen) != 0)
        return Answer(buttons.back().buttonid);
    return Answer(chosen);
}

} // namespace

// The text goes to stderr before any box is shown. The shell's own desktop box is tried first, and
// SDL's system box is used only when that one yields no answer.
Answer desktopMessage(const std::string& text, const std::string& caption, MessageBoxButtons buttons)
{
    std::cerr << caption << ": " << text << std::endl;
    if (const std::optional<int> chosen = desktopMessageBox(text, caption, buttons))
        return Answer(*chosen);
    return systemBox(text, caption, buttons);
}

void showMessageBox(App& owner, const std::string& text, const std::string& caption, MessageBoxButtons buttons,
                    Answered answered)
{
    // An owner without a window or a painter cannot host a dialog. The desktop path then blocks,
    // and `answered` runs before this function returns.
    if (owner.window() == nullptr || owner.painter() == nullptr) {
        const Answer answer = desktopMessage(text, caption, buttons);
        if (answered)
            answered(answer);
        return;
    }
    // Printed here because this path skips desktopMessage, which prints for the other path.
    std::cerr << caption << ": " << text << std::endl;
    // The dialog measures and wraps its text with the owner's painter as it is built. The stack
    // later hands the continuation the dialog's int result, and a close without an answer gives
    // the last button's id.
    owner.showDialog(std::make_unique<MessageBoxDialog>(text, caption, buttons, *owner.painter()),
                     [answered = std::move(answered)](int result) {
                         if (answered)
                             answered(Answer(result));
                     });
}

} // namespace tovi::shell
