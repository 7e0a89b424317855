// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/maker_gui/ModalScript.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>

// Head of the chain of live scripts, linked newest to oldest through older_; only the script it
// points at answers windows, so a script made inside another's step takes over until it ends.
ModalScript* ModalScript::newest_ = nullptr;

// The constructor pushes this script onto the chain and the destructor pops it, so scripts have to
// end in the reverse order of their making, as locals in one scope do.
ModalScript::ModalScript() : older_(newest_)
{
    newest_ = this;
    // A window open before the script started is not its to answer: a script
    // made inside another's step answers only what that step opens.
    if (QWidget* open = QApplication::activeModalWidget())
        seen_.emplace_back(open);
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    // Polling every 5 ms finds a window without any signal from it; the timer still fires while a
    // modal window's own event loop runs, which is how a script answers from inside exec().
    timer_.start(5);
}

ModalScript::~ModalScript()
{
    // The timer stops before the chain is restored, so no poll runs for a script that is no longer
    // the newest.
    timer_.stop();
    newest_ = older_;
}

ModalScript& ModalScript::then(Step step)
{
    steps_.push_back(std::move(step));
    return *this;
}

bool ModalScript::seen(QWidget* window) const
{
    // A QPointer turns null once its window is deleted, so a new window that happens to get a
    // deleted one's address does not count as seen.
    return std::any_of(seen_.begin(), seen_.end(), [&](const QPointer<QWidget>& w) { return w == window; });
}

void ModalScript::poll()
{
    QWidget* window = QApplication::activeModalWidget();
    // Polls repeat while a window stays open; skipping windows already seen gives each window
    // exactly one step.
    if (newest_ != this || window == nullptr || !window->isVisible() || seen(window))
        return;
    // Marked as seen before its step is queued, so the next poll, 5 ms later, does not take it
    // again.
    seen_.emplace_back(window);
    if (auto* box = qobject_cast<QMessageBox*>(window)) {
        QAbstractButton* def = box->defaultButton();
        boxes_.push_back({box->text().toStdString(), box->windowTitle().toStdString(), box->icon(),
                          def ? box->standardButton(def) : QMessageBox::NoButton});
    }
    Step step;
    if (steps_.empty()) {
        ADD_FAILURE() << "unexpected modal window " << window->metaObject()->className() << " \""
                      << window->windowTitle().toStdString() << "\"";
        // Closing the unexpected window ends its event loop, so the action that opened it returns
        // instead of waiting forever.
        step = [](QWidget* w) { w->close(); };
    } else {
        step = std::move(steps_.front());
        steps_.pop_front();
    }
    // A step of its own, so that the windows it opens are answered too.
    QPointer<QWidget> target(window);
    QTimer::singleShot(0, [step, target] {
        // If the window is gone before the queued call runs, the step is dropped.
        if (target)
            step(target);
    });
}

std::vector<std::string> ModalScript::texts() const
{
    std::vector<std::string> texts;
    for (const Box& box : boxes_)
        texts.push_back(box.text);
    return texts;
}

ModalScript& ModalScript::press(QMessageBox::StandardButton button)
{
    return then([button](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        ASSERT_NE(box, nullptr) << "expected a message box";
        ASSERT_NE(box->button(button), nullptr);
        box->button(button)->click();
    });
}

ModalScript& ModalScript::chooseFile(const std::string& path)
{
    return then([path](QWidget* window) {
        auto* dialog = qobject_cast<QFileDialog*>(window);
        ASSERT_NE(dialog, nullptr) << "expected a file dialog";
        // An empty path means cancel: reject() closes the dialog without a file.
        if (path.empty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(QString::fromStdString(path));
        // As the dialog's own accept button does, with its checks.
        // selectFile leaves a focused name field alone: type the name there.
        if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit"))
            name->setText(QString::fromStdString(path));
        // accept() is virtual, so the call still reaches QFileDialog's own accept through the
        // cast.
        static_cast<QDialog*>(dialog)->accept();
    });
}

ModalScript& ModalScript::editStage(const maker::StageRecord& stage)
{
    return then([stage](QWidget* editor) {
        fillStageEditor(editor, stage);
        // If the editor's checks refuse the record, the warning they open is a new modal window
        // for the next step or an unexpected one.
        editor->findChild<QPushButton*>("ok")->click();
    });
}

void fillStageEditor(QWidget* editor, const maker::StageRecord& stage)
{
    auto* path = editor->findChild<QLineEdit*>("picturePath");
    auto* tabs = editor->findChild<QTabBar*>("tabs");
    auto* message = editor->findChild<QPlainTextEdit*>("message");
    // The ASSERT returns from this void function early, leaving the editor untouched, when it is
    // not a stage editor.
    ASSERT_TRUE(path && tabs && message) << "expected a stage editor";
    path->setText(QString::fromStdString(stage.picturePath));
    // In tab order: start, clear, picture message. The one text field is switched to each tab
    // before it is filled, and tab 2 stays current afterwards.
    const std::string* messages[] = {&stage.startMessage, &stage.clearMessage, &stage.pictureMessage};
    for (int tab = 0; tab < 3; ++tab) {
        tabs->setCurrentIndex(tab);
        message->setPlainText(QString::fromStdString(*messages[tab]));
    }
}
