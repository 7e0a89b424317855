#pragma once
// The stage editor: a stage's picture path and its three messages (start,
// clear, picture), edited on one multi-line field under three tabs. OK is
// taken only when the path and all three messages are filled.
#include <string>

#include <QDialog>

#include "maker/StageRecord.h"

class QLineEdit;
class QPlainTextEdit;
class QTabBar;

namespace maker {

class MessagePreview;

class StageEditor : public QDialog {
public:
    explicit StageEditor(QWidget* owner);
    // stage is the stage's number in the list, counted from 1, when known:
    // a refused picture is named with it.
    StageEditor(QWidget* owner, const StageRecord& record, int stage = 0);

    // The edited stage; meaningful after the dialog ended with OK.
    const StageRecord& record() const { return record_; }

    void accept() override;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    std::string& message(int tab);
    void storeShownMessage();
    void showTab(int tab);
    void browse();

    StageRecord record_;
    QLineEdit* pathField_;
    QTabBar* tabs_;
    QPlainTextEdit* messageField_;
    MessagePreview* preview_;
    int shownTab_ = 0;
};

} // namespace maker
