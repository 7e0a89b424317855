// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The maker's main dialog: edit password, title picture, author and the
// stage list, building a package from them and reopening a package for
// editing. List box and stage list always hold the same stages in the same
// order.
#include <map>
#include <string>
#include <vector>

#include <QDialog>
#include <QString>

#include "maker/PackageContents.h"
#include "maker/StageRecord.h"

class QAction;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QTimer;
class QUndoStack;

namespace maker {

class Autosave;
class PackageBuilder;
class PictureCheckView;
struct PackagePlan;

class MainDialog : public QDialog {
public:
    // workFolder receives the pictures of reopened packages; its owner
    // removes it when the maker ends.
    explicit MainDialog(std::string workFolder, QWidget* parent = nullptr);

    const std::vector<StageRecord>& stages() const { return stages_; }
    // The work as a project holds it: title picture, author and stages.
    PackageContents contents() const;

    // Escape, the close box and "閉じる" ask before the maker closes:
    // whether to save first when there is unsaved work.
    void reject() override;

    // Every edit of the fields and the stage list, for undo and redo.
    QUndoStack* undoStack() const { return undo_; }

    // From now on the work is written aside on every stage edit and once a
    // minute; a copy left over by an earlier run is offered first.
    void useAutosave(Autosave* autosave);

    // Asks first when the work differs from what was last opened or saved;
    // true when it may be replaced.
    bool mayReplaceWork();

    // Reopens this package for editing as the menu command does once a
    // package is chosen: password dialog first.
    void reopen(const QString& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void browseTitle();
    void fitTitle();
    // The stage editor for a new stage, its picture already named when one
    // was dropped on the list.
    void addStage(const std::string& picture);
    // The stage list and its selection as one undoable value.
    struct StageList {
        std::vector<StageRecord> stages;
        int selected = -1;
    };
    void editStages(const char* what, StageList after);
    void showStages(const StageList& list);
    // Field edits the user types become undoable; so do paths the program
    // puts in for the user.
    void watchField(QLineEdit* field, const char* what);
    void setFieldByUser(QLineEdit* field, const QString& text);
    void setFieldText(QLineEdit* field, const QString& shown);
    void changeStage();
    void deleteStage();
    void moveStage(int step);
    void build();
    // Runs a step of a build; a fault is shown, with the stage at fault
    // selected, and gives false, as does a build the author cancelled.
    template <typename Action>
    bool attempt(const PackageBuilder& builder, Action action);
    void showFault(const PackageBuilder& builder, const std::string& message);
    void writePackage(PackageBuilder& builder, const PackagePlan& plan, const std::string& target);
    void reopen();
    void openProject();
    void openProject(const QString& path);
    // Saves where the project was last opened or saved; the first time asks
    // for the place, as saveProjectAs does. False when nothing was saved.
    bool saveProject();
    bool saveProjectAs();
    bool writeProject(const QString& path);
    void fillRecentMenu();
    void autosaveNow();
    void offerRecovery();
    // The dialog shows contents, which count as saved; the password field is
    // emptied.
    void replaceContents(const PackageContents& contents);
    int selectedRow() const;
    // The list's row for a stage: file name, thumbnail, start message.
    void showStage(int row);
    // ↑ and ↓ only where the selected stage can move.
    void updateMoveButtons();

    // The title picture's path: the field's text, or for a name shown after
    // a reopen, that picture in the folder the package was extracted to.
    std::string titlePath() const;

    static constexpr const char* kHadPassword = "読み込んだデータには編集パスワードがありました。\n";

    std::string workFolder_;
    std::vector<StageRecord> stages_;
    PackageContents saved_;
    // The password line of the project last opened, kept when it is saved.
    std::string projectPassword_;
    // Whether the package last reopened had an edit password.
    bool reopenedWithPassword_ = false;
    // Where the package last reopened was extracted; empty after a project
    // was opened.
    std::string pictureFolder_;
    // Where Ctrl+S saves; empty until a project was opened or saved.
    QString projectPath_;
    QUndoStack* undo_ = nullptr;
    // Each field's text as last shown, the "before" of the next edit.
    std::map<const QLineEdit*, QString> fieldTexts_;
    Autosave* autosave_ = nullptr;
    QTimer* autosaveTimer_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QAction* fitTitle_ = nullptr;
    QLineEdit* passwordField_ = nullptr;
    QLineEdit* titleField_ = nullptr;
    QLineEdit* authorField_ = nullptr;
    QListWidget* stageList_ = nullptr;
    PictureCheckView* titleCheck_ = nullptr;
    QPushButton* upButton_ = nullptr;
    QPushButton* downButton_ = nullptr;
};

} // namespace maker
