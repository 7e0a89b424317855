#pragma once
// The maker's main dialog: edit password, title picture, author and the
// stage list, building a package from them and reopening a package for
// editing. List box and stage list always hold the same stages in the same
// order.
#include <string>
#include <vector>

#include <QDialog>

#include "maker/StageRecord.h"

class QLineEdit;
class QListWidget;

namespace maker {
struct PackageContents;
struct PackagePlan;
} // namespace maker

class CMainDialog : public QDialog {
public:
    // workFolder receives the pictures of reopened packages; its owner
    // removes it when the maker ends.
    explicit CMainDialog(std::string workFolder, QWidget* parent = nullptr);

    const std::vector<maker::StageRecord>& stages() const { return stages_; }

    // Escape, the close box and "閉じる" ask before the maker closes.
    void reject() override;

    // Reopens this package for editing as the menu command does once a
    // package is chosen: password dialog first.
    void reopen(const QString& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createControls();
    void browseTitle();
    void addStage();
    void changeStage();
    void deleteStage();
    void moveStage(int step);
    void build();
    void writePackage(const maker::PackagePlan& plan, const std::string& target);
    void reopen();
    void replaceContents(const maker::PackageContents& contents);
    int selectedRow() const;

    std::string workFolder_;
    std::vector<maker::StageRecord> stages_;
    QLineEdit* passwordField_ = nullptr;
    QLineEdit* titleField_ = nullptr;
    QLineEdit* authorField_ = nullptr;
    QListWidget* stageList_ = nullptr;
};
