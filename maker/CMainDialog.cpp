/*
 * The maker's main window gathers an edit password, a title picture path, an author name and an
 * ordered list of stage records, then builds a package from them or loads one back for editing.
 * stages_ and stageList_ are kept in step row for row: every add, change, delete, move or reload
 * updates both at the same index. A build checks the fields in turn, asks for a target file and
 * runs PackageBuilder behind a progress dialog or a wait cursor. Loading asks for the package's
 * password, extracts it into the work folder and replaces every field. Each user action runs
 * inside reporting, which turns exceptions into messages.
 */
#include "maker/CMainDialog.h"

#include <memory>
#include <optional>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include "maker/ByteLimitValidator.h"
#include "maker/DataDialog.h"
#include "maker/DialogUnits.h"
#include "maker/InputDialog.h"
#include "maker/MakerIcon.h"
#include "maker/MakerUi.h"
#include "maker/PackageBuilder.h"
#include "maker/PackageReader.h"
#include "maker/PictureLoadError.h"
#include "support/Error.h"
#include "support/Random.h"

namespace {

// Only typing is limited to this many CP932 bytes; paths that are dropped, browsed or loaded go in
// whole through setUnlimitedText.
constexpr size_t kTitleLimit = 259;
// From this many stages on a build shows its progress and can be cancelled.
constexpr size_t kProgressStages = 10;

// Thrown from the progress report when the user cancels a build.
struct BuildCancelled {};

// The wait cursor for as long as a long piece of work runs.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    // The destructor also runs during unwinding, so the normal cursor is back before any catch
    // handler shows a message.
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

std::string text(const QLineEdit* field)
{
    // toStdString yields UTF-8.
    return field->text().toStdString();
}

// Runs an action of the user and shows any failure with the error caption;
// no exception may leave a Qt event handler.
template <typename Action>
void reporting(QWidget* owner, Action action)
{
    try {
        // Only tovi::Error and std::exception are caught here. Anything else, such as
        // BuildCancelled, would escape, which is why writePackage catches it first.
        action();
    } catch (const tovi::Error& e) {
        maker::showError(owner, e.message());
    } catch (const std::exception&) {
        // A tovi::Error shows its own message; any other std::exception gets this general one.
        maker::showError(owner, "エラーが発生しました。");
    }
}

} // namespace

CMainDialog::CMainDialog(std::string workFolder, QWidget* parent) : QDialog(parent), workFolder_(std::move(workFolder))
{
    setWindowTitle(QString::fromUtf8(maker::kAppName));
    setWindowIcon(maker::makerIcon());
    // The maker's one window: it may go to the task bar while the author
    // works on pictures elsewhere.
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    // Accepting drops lets dragEnterEvent and dropEvent put a dropped file's path into the title
    // field.
    setAcceptDrops(true);
    createControls();
}

void CMainDialog::createControls()
{
    auto* menuBar = new QMenuBar(this);
    QMenu* fileMenu = menuBar->addMenu(QStringLiteral("ファイル(&F)"));
    fileMenu->addAction(QStringLiteral("データファイルロード(&L)"), this, [this] { reopen(); });

    // The controls keep their places within a client area of the dialog's
    // size; the menu bar sits above it, outside, as a window's menu does.
    auto* client = new QWidget(this);
    const maker::DialogUnits du(font());
    // du converts dialog units to pixels for the dialog's font, so the 237 by 197 area scales with
    // that font.
    client->setFixedSize(du.size(237, 197));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(menuBar);
    layout->addWidget(client);
    // SetFixedSize fixes the dialog at the layout's size, which is the client area plus the menu
    // bar, so the window cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Every edit starts at x 56 and is 12 units high. Its validator is parented to the edit, so it
    // is freed along with the edit.
    auto field = [&](const char* name, size_t limit, int y, int width) {
        auto* edit = new QLineEdit(client);
        edit->setObjectName(QString::fromUtf8(name));
        edit->setValidator(new maker::ByteLimitValidator(limit, edit));
        du.place(edit, 56, y, width, 12);
        return edit;
    };
    auto button = [&](const char* name, const char* label, QRect place, auto handler) {
        auto* push = new QPushButton(QString::fromUtf8(label), client);
        push->setObjectName(QString::fromUtf8(name));
        du.place(push, place.x(), place.y(), place.width(), place.height());
        // With this as the context object, the connection ends when the dialog is destroyed.
        connect(push, &QPushButton::clicked, this, handler);
        return push;
    };

    du.placeLabel(new QLabel(QStringLiteral("編集パスワード"), client), 7, 9, 46, 8);
    passwordField_ = field("password", maker::PackageBuilder::kPasswordLimit, 7, 136);
    passwordField_->setEchoMode(QLineEdit::Password);
    du.placeLabel(new QLabel(QStringLiteral("タイトル画像"), client), 7, 25, 37, 8);
    titleField_ = field("titlePath", kTitleLimit, 23, 154);
    QPushButton* browse = button("browse", "参照", {211, 22, 19, 14}, [this] { browseTitle(); });
    du.placeLabel(new QLabel(QStringLiteral("作者名"), client), 7, 41, 22, 8);
    authorField_ = field("author", maker::PackageBuilder::kAuthorLimit, 39, 136);
    du.placeLabel(new QLabel(QStringLiteral("ステージデータ"), client), 7, 63, 46, 8);
    stageList_ = new QListWidget(client);
    stageList_->setObjectName(QStringLiteral("stageList"));
    // A scroll bar that always shows keeps the list's usable width the same whether it holds few
    // stages or many.
    stageList_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    du.place(stageList_, 56, 62, 136, 94);

    QPushButton* add = button("add", "追加", {195, 62, 35, 14}, [this] { addStage(); });
    QPushButton* change = button("change", "変更", {195, 78, 35, 14}, [this] { changeStage(); });
    QPushButton* remove = button("delete", "削除", {195, 102, 35, 14}, [this] { deleteStage(); });
    QPushButton* up = button("up", "↑", {195, 126, 35, 14}, [this] { moveStage(-1); });
    QPushButton* down = button("down", "↓", {195, 142, 35, 14}, [this] { moveStage(1); });
    QPushButton* make = button("build", "データ作成", {7, 167, 50, 23}, [this] { build(); });
    QPushButton* close = button("close", "閉じる", {180, 176, 50, 14}, [this] { reject(); });
    maker::sendFileDropsToWindow(this);
    maker::setTabOrder(
        {passwordField_, titleField_, browse, authorField_, stageList_, add, change, remove, up, down, make, close});
    passwordField_->setFocus();
}

void CMainDialog::keyPressEvent(QKeyEvent* event)
{
    // Enter builds nothing and closes nothing; a focused button still takes
    // it as a press before it gets here.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Accepting here keeps Return from QDialog::keyPressEvent, which would press a default
        // button. Escape still passes through and ends in reject, which asks first.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CMainDialog::reject()
{
    // QDialog routes both Escape and the window's close button through reject, so every way out
    // asks for confirmation, as the close button does.
    if (maker::askOkCancel(this, "終了します。", false))
        QDialog::reject();
}

void CMainDialog::dragEnterEvent(QDragEnterEvent* event)
{
    // Unless the drag is accepted here, no drop follows.
    if (!maker::droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CMainDialog::dropEvent(QDropEvent* event)
{
    const QString path = maker::droppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    // The validator is taken off for this call, so a long path is not cut to the typing limit.
    maker::ByteLimitValidator::setUnlimitedText(titleField_, path);
    event->acceptProposedAction();
}

void CMainDialog::browseTitle()
{
    const QString path = maker::openPictureFile(this);
    if (!path.isEmpty())
        maker::ByteLimitValidator::setUnlimitedText(titleField_, path);
}

int CMainDialog::selectedRow() const
{
    const QList<QListWidgetItem*> selected = stageList_->selectedItems();
    // -1 when nothing is selected; otherwise the row of the first selected item.
    return selected.isEmpty() ? -1 : stageList_->row(selected.first());
}

void CMainDialog::addStage()
{
    DataDialog editor(this);
    if (editor.exec() != QDialog::Accepted)
        return;
    // The record and its list item are appended together, so list row i always shows stages_[i].
    stages_.push_back(editor.record());
    stageList_->addItem(maker::fileTitle(editor.record().picturePath));
}

void CMainDialog::changeStage()
{
    const int row = selectedRow();
    if (row < 0) {
        maker::warn(this, "項目が選択されていません。");
        return;
    }
    // The editor opens with the stage's current record; cancelling leaves both the record and the
    // list unchanged.
    DataDialog editor(this, stages_[row]);
    if (editor.exec() != QDialog::Accepted)
        return;
    stages_[row] = editor.record();
    stageList_->item(row)->setText(maker::fileTitle(stages_[row].picturePath));
    // Selecting the row again keeps it ready for another change or move.
    stageList_->setCurrentRow(row);
}

void CMainDialog::deleteStage()
{
    const int row = selectedRow();
    if (row < 0) {
        maker::warn(this, "項目が選択されていません。");
        return;
    }
    if (!maker::askOkCancel(this, "データを削除します。", true))
        return;
    stages_.erase(stages_.begin() + row);
    // takeItem only detaches the item, so it is deleted here.
    delete stageList_->takeItem(row);
    stageList_->setCurrentRow(-1);
    // With no selection left, a following change or delete warns instead of acting on a
    // neighbouring row.
    stageList_->clearSelection();
}

void CMainDialog::moveStage(int step)
{
    const int row = selectedRow();
    const int target = row + step;
    // Example: row 0 with step -1 gives target -1, and the last row with step 1 gives
    // stages_.size(); neither moves anything.
    if (row < 0 || target < 0 || target >= static_cast<int>(stages_.size()))
        return;
    std::swap(stages_[row], stages_[target]);
    QListWidgetItem* moved = stageList_->takeItem(row);
    // The list item is moved, not copied, and the swap above keeps stages_ in the same order.
    stageList_->insertItem(target, moved);
    stageList_->setCurrentRow(target);
}

void CMainDialog::build()
{
    // The checks run in order: password and author may be left empty once confirmed, while the
    // title and at least one stage are required. The first refusal stops before a target is asked
    // for.
    if (passwordField_->text().isEmpty() &&
        !maker::askOkCancel(this, "編集パスワードが指定されていません。\nパスワード無しでデータを作成します。", true))
        return;
    if (titleField_->text().isEmpty()) {
        maker::warn(this, "タイトル画像が指定されていません。");
        return;
    }
    if (authorField_->text().isEmpty() &&
        !maker::askOkCancel(this, "作成者名が入力されていません。\n作者不明でデータを作成します。", true))
        return;
    if (stages_.empty()) {
        maker::warn(this, "データが1つも指定されていません。");
        return;
    }
    const QString target = maker::savePackageFile(this);
    // Empty when the save dialog was cancelled.
    if (target.isEmpty())
        return;
    // An empty author field stays empty; the package says "不明".
    const maker::PackagePlan plan{maker::Password(text(passwordField_)), text(titleField_), text(authorField_),
                                  stages_};
    // Errors from the build reach reporting. A PictureLoadError arrives there after writePackage
    // has shown its note.
    reporting(this, [&] { writePackage(plan, target.toStdString()); });
}

void CMainDialog::writePackage(const maker::PackagePlan& plan, const std::string& target)
{
    // A long build shows its progress and a cancel button; a short one, the
    // wait cursor. Either is gone before any message shows.
    std::unique_ptr<QProgressDialog> progress;
    // Example: 10 stages give a progress dialog whose maximum is 11, one more than the stage
    // count; 9 stages get only the wait cursor.
    if (plan.stages.size() >= kProgressStages)
        progress = maker::makeBuildProgress(this, static_cast<int>(plan.stages.size()) + 1);
    try {
        // Because it is optional, the cursor exists only when there is no progress dialog. It ends
        // with the try block, before any catch handler here or in reporting shows a message.
        std::optional<WaitCursor> wait;
        if (!progress)
            wait.emplace();
        // The report's second argument, the total, is not used. Throwing BuildCancelled inside the
        // callback unwinds out of build to the catch below.
        maker::PackageBuilder(tovi::Random::global()).build(plan, target, [&](size_t done, size_t) {
            if (!progress)
                return;
            progress->setValue(static_cast<int>(done));
            // Cancelling is checked after every report, so a build stops at the next step that
            // reports.
            if (progress->wasCanceled())
                throw BuildCancelled{};
        });
    } catch (const BuildCancelled&) {
        // The user's choice; the builder has left nothing behind.
    } catch (const maker::PictureLoadError& e) {
        // The progress dialog is closed before the note. On other exceptions, unwinding destroys
        // it before reporting's message.
        progress.reset();
        // The loader's own words first, then the maker's.
        maker::showNote(this, e.cause());
        // Rethrown so that reporting shows the maker's message after the loader's note.
        throw;
    }
}

void CMainDialog::reopen()
{
    const QString path = maker::openPackageFile(this);
    // An empty path means the open dialog was cancelled, and nothing is touched.
    if (!path.isEmpty())
        reopen(path);
}

void CMainDialog::reopen(const QString& path)
{
    reporting(this, [&] {
        // The reader is built before the password is asked for, so a failure there ends the action
        // before the password dialog opens.
        maker::PackageReader reader(path.toStdString());
        InputDialog input(path.toStdString(), this);
        if (input.exec() != QDialog::Accepted) {
            maker::inform(this, "編集をキャンセルします。");
            return;
        }
        // A wrong password leaves the dialog's current contents as they were.
        if (!reader.unlock(input.takePassword())) {
            maker::showError(this, maker::PackageReader::kPasswordMismatch);
            return;
        }
        // From here on the dialog shows the package, however far it loads.
        maker::PackageContents contents;
        try {
            WaitCursor wait;
            // The wait cursor ends with this block, before the catch below or reporting shows
            // anything.
            reader.extractTo(workFolder_, contents);
        } catch (...) {
            replaceContents(contents);
            // Whatever loaded before the failure is shown first, then the error goes on to
            // reporting.
            throw;
        }
        replaceContents(contents);
    });
}

void CMainDialog::replaceContents(const maker::PackageContents& contents)
{
    // The loaded password is not shown; a build with the field left empty asks whether to build
    // without one.
    passwordField_->clear();
    maker::ByteLimitValidator::setUnlimitedText(titleField_, QString::fromStdString(contents.titlePath));
    maker::ByteLimitValidator::setUnlimitedText(authorField_, QString::fromStdString(contents.author));
    // stages_ is replaced and the list is rebuilt from it, keeping the row-for-row match.
    stages_ = contents.stages;
    stageList_->clear();
    for (const maker::StageRecord& stage : stages_)
        stageList_->addItem(maker::fileTitle(stage.picturePath));
}
