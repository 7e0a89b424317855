// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Message boxes and file dialogs as a desktop shows them: boxes wide enough
// for their caption in the title bar, and every one over the window it
// belongs to.
#include <QApplication>
#include <QFontMetrics>
#include <QTest>
#include <QWindow>

#include <functional>

#include "maker/MakerUi.h"
#include "tests/maker_gui/GuiFixture.h"

namespace {

// A one-word text leaves the caption the widest thing in a box.
const std::string kOneWord = "完了";
// The frames a window manager puts around two windows may differ a little.
constexpr int kFewPixels = 4;

using Open = std::function<void(QWidget* owner)>;

// What a shown window looked like, taken before it was closed.
struct Shown {
    QString caption;
    QRect frame;
    int width = 0;
    QWindow* transientParent = nullptr;
};

class MessageBoxTest : public GuiFixture {
protected:
    // Opens a modal window on the main dialog and closes it with this button
    // (a file dialog is cancelled) once it is on screen.
    Shown showAndClose(const Open& open, QMessageBox::StandardButton answer = QMessageBox::Ok)
    {
        Shown shown;
        ModalScript script;
        script.then([&](QWidget* window) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
            shown = {window->windowTitle(), window->frameGeometry(), window->width(),
                     window->windowHandle()->transientParent()};
            if (auto* box = qobject_cast<QMessageBox*>(window))
                box->button(answer)->click();
            else
                window->close();
        });
        open(dialog_.get());
        EXPECT_TRUE(script.finished());
        return shown;
    }
};

} // namespace

TEST_F(MessageBoxTest, BoxesAreWideEnoughForTheirCaptionInTheTitleBar)
{
    const struct {
        const char* kind;
        Open open;
        QMessageBox::StandardButton answer;
    } cases[] = {
        {"warning", [](QWidget* owner) { maker::warn(owner, kOneWord); }, QMessageBox::Ok},
        {"note", [](QWidget* owner) { maker::showNote(owner, kOneWord); }, QMessageBox::Ok},
        {"unsaved work", [](QWidget* owner) { maker::askSaveDiscardCancel(owner, kOneWord); }, QMessageBox::Cancel},
    };
    for (const auto& c : cases) {
        const Shown shown = showAndClose(c.open, c.answer);
        const int needed =
            QFontMetrics(QApplication::font()).horizontalAdvance(shown.caption) + maker::kTitleBarAllowance;
        EXPECT_GE(shown.width, needed) << c.kind << ": \"" << shown.caption.toStdString() << "\"";
    }
}

TEST_F(MessageBoxTest, BoxesAndDialogsBelongToTheirOwnerAndAreCentredOnIt)
{
    if (QGuiApplication::platformName().startsWith(QStringLiteral("wayland")))
        GTEST_SKIP() << "Wayland leaves placing windows to the compositor";
    const struct {
        const char* kind;
        Open open;
    } cases[] = {
        {"message box", [](QWidget* owner) { maker::warn(owner, kOneWord); }},
        {"file dialog", [](QWidget* owner) { maker::openPictureFile(owner); }},
        {"stage editor", [this](QWidget*) { click("add"); }},
    };
    for (const auto& c : cases) {
        const Shown shown = showAndClose(c.open);
        EXPECT_EQ(shown.transientParent, dialog_->windowHandle()) << c.kind;
        const QPoint centre = dialog_->frameGeometry().center();
        EXPECT_LE((shown.frame.center() - centre).manhattanLength(), kFewPixels)
            << c.kind << " centred at " << shown.frame.center().x() << ", " << shown.frame.center().y()
            << ", its owner at " << centre.x() << ", " << centre.y();
    }
}
