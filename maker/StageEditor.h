// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The stage editor: a stage's picture path and its three messages (start,
// clear, picture), edited on one multi-line field under three tabs. OK is
// taken only when the path and all three messages are filled.
#include <optional>
#include <string>

#include <QDialog>
#include <QString>

#include "maker/MakerUi.h"
#include "maker/StageRecord.h"

class QLineEdit;
class QPlainTextEdit;
class QTabBar;
class QTimer;

namespace maker {

class MessagePreview;

class StageEditor : public CentredOnOwner<QDialog> {
public:
    explicit StageEditor(QWidget* owner);
    // stage is the stage's number in the list, counted from 1, when known:
    // a refused picture is named with it.
    StageEditor(QWidget* owner, const StageRecord& record, int stage = 0);

    // The edited stage; meaningful after the dialog ended with OK.
    const StageRecord& record() const { return record_; }

    // Pictures fitted to 640 x 480 go beside projectPath; without one,
    // beside their source. A picture in pictureFolder, where a reopened
    // package was extracted, is shown by its recorded name.
    void setPlaces(const QString& projectPath, const std::string& pictureFolder);

    void accept() override;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    std::string& message(int tab);
    void storeShownMessage();
    void showTab(int tab);
    void browse();
    // The picture the path field names.
    std::string picturePath() const;
    // The message of a tab refused for its size, or nothing.
    std::optional<std::string> oversize(int tab);

    StageRecord record_;
    QLineEdit* pathField_;
    QTabBar* tabs_;
    QPlainTextEdit* messageField_;
    MessagePreview* preview_;
    int shownTab_ = 0;
    int stage_ = 0;
    QTimer* previewDelay_;
    QString projectPath_;
    std::string pictureFolder_;
};

} // namespace maker
