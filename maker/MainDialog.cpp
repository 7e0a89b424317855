// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker/MainDialog.h"

#include <memory>
#include <optional>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>

#include "content/PackageFile.h"
#include "maker/Anchors.h"
#include "maker/Autosave.h"
#include "maker/ByteLimitValidator.h"
#include "maker/ChangeCommand.h"
#include "maker/DialogUnits.h"
#include "maker/FitDialog.h"
#include "maker/MakerIcon.h"
#include "maker/MakerUi.h"
#include "maker/PackageBuilder.h"
#include "maker/PackageReader.h"
#include "maker/PasswordDialog.h"
#include "maker/PictureCheckView.h"
#include "maker/PictureData.h"
#include "maker/PictureLoadError.h"
#include "maker/Project.h"
#include "maker/ProjectWriter.h"
#include "maker/RecentProjects.h"
#include "maker/StageEditor.h"
#include "maker/StageListDelegate.h"
#include "maker/StagingFolder.h"
#include "support/Error.h"
#include "support/Random.h"

namespace maker {

namespace {

constexpr size_t kTitleLimit = 259;
// From this many stages on a build shows its progress and can be cancelled.
constexpr size_t kProgressStages = 10;
constexpr int kAutosaveMs = 60 * 1000;
constexpr const char* kUnsavedWork = "保存されていない変更があります。";

constexpr const char* kNothingSelected = "項目が選択されていません。";

// Thrown from the progress report when the user cancels a build.
struct BuildCancelled {};

std::string text(const QLineEdit* field)
{
    return field->text().toStdString();
}

} // namespace

MainDialog::MainDialog(std::string workFolder, QWidget* parent) : QDialog(parent), workFolder_(std::move(workFolder))
{
    setWindowTitle(QString::fromUtf8(kAppName));
    setWindowIcon(makerIcon());
    // The maker's one window: it may go to the task bar while the author
    // works on pictures elsewhere.
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    setAcceptDrops(true);
    undo_ = new QUndoStack(this);
    createControls();
}

void MainDialog::createControls()
{
    auto* menuBar = new QMenuBar(this);
    // The dialog holds the actions too, so that their keys work wherever the
    // focus is.
    auto command = [this](QMenu* menu, const char* label, QList<QKeySequence> keys, auto handler) {
        QAction* action = menu->addAction(QString::fromUtf8(label), this, handler);
        action->setShortcuts(keys);
        addAction(action);
        return action;
    };
    QMenu* fileMenu = menuBar->addMenu(QStringLiteral("ファイル(&F)"));
    fileMenu->addAction(QStringLiteral("データファイルロード(&L)"), this, [this] { reopen(); });
    fileMenu->addSeparator();
    command(fileMenu, "プロジェクトを開く(&O)...", {QKeySequence::Open}, [this] { openProject(); });
    recentMenu_ = fileMenu->addMenu(QStringLiteral("最近使ったプロジェクト(&R)"));
    connect(recentMenu_, &QMenu::aboutToShow, this, [this] { fillRecentMenu(); });
    command(fileMenu, "プロジェクトを上書き保存(&S)", {QKeySequence::Save}, [this] { saveProject(); });
    command(fileMenu, "名前を付けてプロジェクトを保存(&A)...", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
            [this] { saveProjectAs(); });
    QMenu* editMenu = menuBar->addMenu(QStringLiteral("編集(&E)"));
    QAction* undo = command(editMenu, "元に戻す(&U)", {QKeySequence(Qt::CTRL | Qt::Key_Z)}, [this] { undo_->undo(); });
    QAction* redo = command(editMenu, "やり直し(&R)",
                            {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
                            [this] { undo_->redo(); });
    editMenu->addSeparator();
    fitTitle_ = command(editMenu, "タイトル画像を 640×480 に合わせる(&F)…", {}, [this] { fitTitle(); });
    fitTitle_->setObjectName(QStringLiteral("fitTitle"));
    fitTitle_->setEnabled(false);
    undo->setEnabled(false);
    redo->setEnabled(false);
    connect(undo_, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(undo_, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);

    // The controls keep their places within a client area of the dialog's
    // size; the menu bar sits above it, outside, as a window's menu does.
    // The dialog may grow but never shrinks below that size; the list and
    // the fields grow with it.
    auto* client = new QWidget(this);
    const DialogUnits du(font());
    client->setMinimumSize(du.size(237, 197));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(menuBar);
    layout->addWidget(client);
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    auto field = [&](const char* name, size_t limit, int y, int width) {
        auto* edit = new QLineEdit(client);
        edit->setObjectName(QString::fromUtf8(name));
        edit->setValidator(new ByteLimitValidator(limit, edit));
        du.place(edit, 56, y, width, 12);
        return edit;
    };
    auto button = [&](const char* name, const char* label, QRect place, auto handler) {
        auto* push = new QPushButton(QString::fromUtf8(label), client);
        push->setObjectName(QString::fromUtf8(name));
        du.place(push, place.x(), place.y(), place.width(), place.height());
        connect(push, &QPushButton::clicked, this, handler);
        return push;
    };

    du.placeLabel(new QLabel(QStringLiteral("編集パスワード"), client), 7, 9, 46, 8);
    passwordField_ = field("password", PackageBuilder::kPasswordLimit, 7, 136);
    passwordField_->setEchoMode(QLineEdit::Password);
    du.placeLabel(new QLabel(QStringLiteral("タイトル画像"), client), 7, 25, 37, 8);
    titleField_ = field("titlePath", kTitleLimit, 23, 154);
    QPushButton* browse = button("browse", "参照", {211, 22, 19, 14}, [this] { browseTitle(); });
    du.placeLabel(new QLabel(QStringLiteral("作者名"), client), 7, 41, 22, 8);
    authorField_ = field("author", PackageBuilder::kAuthorLimit, 39, 136);
    du.placeLabel(new QLabel(QStringLiteral("ステージデータ"), client), 7, 63, 46, 8);
    stageList_ = new QListWidget(client);
    stageList_->setObjectName(QStringLiteral("stageList"));
    stageList_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    du.place(stageList_, 56, 62, 136, 94);
    // Each row: number, thumbnail, file name and the start of the message.
    stageList_->setItemDelegate(new StageListDelegate(stageList_));
    const int rowHeight = 2 * stageList_->fontMetrics().height();
    stageList_->setIconSize({rowHeight * PictureData::kWidth / PictureData::kHeight, rowHeight});

    QPushButton* add = button("add", "追加", {195, 62, 35, 14}, [this] { addStage({}); });
    QPushButton* change = button("change", "変更", {195, 78, 35, 14}, [this] { changeStage(); });
    QPushButton* remove = button("delete", "削除", {195, 102, 35, 14}, [this] { deleteStage(); });
    upButton_ = button("up", "↑", {195, 126, 35, 14}, [this] { moveStage(-1); });
    downButton_ = button("down", "↓", {195, 142, 35, 14}, [this] { moveStage(1); });
    QPushButton* make = button("build", "データ作成", {7, 167, 50, 23}, [this] { build(); });
    QPushButton* close = button("close", "閉じる", {180, 176, 50, 14}, [this] { reject(); });
    // The title picture is judged as soon as it is named.
    titleCheck_ = new PictureCheckView(client, "タイトル画像");
    du.place(titleCheck_, 60, 167, 117, 23);
    // A title picture refused for its size or kind is offered a fit from the
    // menu: the dialog has no room for another button.
    connect(titleCheck_, &PictureCheckView::checked, fitTitle_, &QAction::setEnabled);
    connect(titleField_, &QLineEdit::textChanged, this, [this] { titleCheck_->check(titlePath()); });
    watchField(passwordField_, "編集パスワードの変更");
    watchField(titleField_, "タイトル画像の変更");
    watchField(authorField_, "作者名の変更");

    auto* anchors = new Anchors(client);
    for (QWidget* grows : std::initializer_list<QWidget*>{passwordField_, titleField_, authorField_})
        anchors->add(grows, Anchors::GrowX);
    anchors->add(stageList_, Anchors::GrowX | Anchors::GrowY);
    for (QWidget* follows : std::initializer_list<QWidget*>{browse, add, change, remove, upButton_, downButton_})
        anchors->add(follows, Anchors::MoveX);
    anchors->add(make, Anchors::MoveY);
    anchors->add(titleCheck_, Anchors::GrowX | Anchors::MoveY);
    anchors->add(close, Anchors::MoveX | Anchors::MoveY);

    // Enter and a double-click edit a stage, Delete removes it.
    connect(stageList_, &QListWidget::itemActivated, this, [this] { changeStage(); });
    connect(stageList_, &QListWidget::itemSelectionChanged, this, [this] { updateMoveButtons(); });
    stageList_->installEventFilter(this);
    updateMoveButtons();

    sendFileDropsToWindow(this);
    maker::setTabOrder({passwordField_, titleField_, browse, authorField_, stageList_, add, change, remove, upButton_,
                        downButton_, make, close});
    passwordField_->setFocus();
}

bool MainDialog::eventFilter(QObject* watched, QEvent* event)
{
    // A field's own undo would bypass the dialog's; its keys go to the
    // dialog's actions.
    if (event->type() == QEvent::ShortcutOverride && fieldTexts_.count(qobject_cast<QLineEdit*>(watched)) != 0) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QKeyCombination combination = key->keyCombination();
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
            combination == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
            combination == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)) {
            event->ignore();
            return true;
        }
    }
    if (watched == stageList_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        deleteStage();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void MainDialog::showStage(int row)
{
    const StageRecord& stage = stages_[static_cast<size_t>(row)];
    QListWidgetItem* item = stageList_->item(row);
    item->setText(fileTitle(stage.picturePath));
    // A picture that would stop the build is marked now, not at the build.
    const PictureMark mark = markOf(stage.picturePath, stagePictureField(row + 1), stageList_->iconSize());
    item->setIcon(mark.icon);
    item->setToolTip(mark.verdict);
    item->setData(StageListDelegate::kMessageRole, QString::fromStdString(stage.startMessage));
}

void MainDialog::updateMoveButtons()
{
    const int row = selectedRow();
    upButton_->setEnabled(row > 0);
    downButton_->setEnabled(row >= 0 && row + 1 < stageList_->count());
}

void MainDialog::keyPressEvent(QKeyEvent* event)
{
    // Enter builds nothing and closes nothing; a focused button still takes
    // it as a press before it gets here.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void MainDialog::reject()
{
    if (contents() == saved_) {
        if (askOkCancel(this, "終了します。", false))
            QDialog::reject();
        return;
    }
    switch (askSaveDiscardCancel(this, kUnsavedWork)) {
    case UnsavedAnswer::Save:
        if (saveProject())
            QDialog::reject();
        return;
    case UnsavedAnswer::Discard:
        QDialog::reject();
        return;
    case UnsavedAnswer::Cancel:
        return;
    }
}

void MainDialog::watchField(QLineEdit* field, const char* what)
{
    fieldTexts_[field] = field->text();
    field->installEventFilter(this);
    connect(field, &QLineEdit::textEdited, this, [this, field, what](const QString& typed) {
        undo_->push(new ChangeCommand<QString>(
            QString::fromUtf8(what), fieldTexts_[field], typed,
            [this, field](const QString& shown) { setFieldText(field, shown); }, field));
    });
}

void MainDialog::setFieldText(QLineEdit* field, const QString& shown)
{
    fieldTexts_[field] = shown;
    if (field->text() != shown)
        ByteLimitValidator::setUnlimitedText(field, shown);
}

void MainDialog::setFieldByUser(QLineEdit* field, const QString& text)
{
    // Not merged with typing: a chosen path is an edit of its own.
    undo_->push(new ChangeCommand<QString>(QStringLiteral("タイトル画像の変更"), fieldTexts_[field], text,
                                           [this, field](const QString& shown) { setFieldText(field, shown); }));
}

void MainDialog::dragEnterEvent(QDragEnterEvent* event)
{
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainDialog::dropEvent(QDropEvent* event)
{
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // A picture dropped on the stage list is a new stage's; anywhere else it
    // is the title picture.
    const QPoint onList = stageList_->mapFrom(this, event->position().toPoint());
    if (stageList_->rect().contains(onList))
        addStage(path.toStdString());
    else
        setFieldByUser(titleField_, path);
}

void MainDialog::browseTitle()
{
    const QString path = openPictureFile(this);
    if (!path.isEmpty())
        setFieldByUser(titleField_, path);
}

void MainDialog::fitTitle()
{
    const QString fitted = fitPicture(this, titlePath(), projectPath_);
    if (!fitted.isEmpty())
        setFieldByUser(titleField_, fitted);
}

int MainDialog::selectedRow() const
{
    const QList<QListWidgetItem*> selected = stageList_->selectedItems();
    return selected.isEmpty() ? -1 : stageList_->row(selected.first());
}

void MainDialog::addStage(const std::string& picture)
{
    StageEditor editor(this, StageRecord{picture, {}, {}, {}}, static_cast<int>(stages_.size()) + 1);
    editor.setPlaces(projectPath_, pictureFolder_);
    if (editor.exec() != QDialog::Accepted)
        return;
    StageList after{stages_, selectedRow()};
    after.stages.push_back(editor.record());
    editStages("ステージの追加", std::move(after));
}

void MainDialog::editStages(const char* what, StageList after)
{
    undo_->push(new ChangeCommand<StageList>(QString::fromUtf8(what), StageList{stages_, selectedRow()},
                                             std::move(after), [this](const StageList& list) { showStages(list); }));
}

void MainDialog::showStages(const StageList& list)
{
    const std::vector<StageRecord> before = std::exchange(stages_, list.stages);
    while (stageList_->count() > static_cast<int>(stages_.size()))
        delete stageList_->takeItem(stageList_->count() - 1);
    for (size_t row = 0; row < stages_.size(); ++row) {
        const bool added = row >= before.size();
        if (added)
            stageList_->addItem(new QListWidgetItem);
        if (added || !(before[row] == stages_[row]))
            showStage(static_cast<int>(row));
    }
    stageList_->setCurrentRow(list.selected);
    if (list.selected < 0)
        stageList_->clearSelection();
    updateMoveButtons();
    autosaveNow();
}

void MainDialog::changeStage()
{
    const int row = selectedRow();
    if (row < 0) {
        warn(this, kNothingSelected);
        return;
    }
    StageEditor editor(this, stages_[row], row + 1);
    editor.setPlaces(projectPath_, pictureFolder_);
    if (editor.exec() != QDialog::Accepted || editor.record() == stages_[row])
        return;
    StageList after{stages_, row};
    after.stages[row] = editor.record();
    editStages("ステージの変更", std::move(after));
}

void MainDialog::deleteStage()
{
    const int row = selectedRow();
    if (row < 0) {
        warn(this, kNothingSelected);
        return;
    }
    if (!askOkCancel(this, "データを削除します。", true))
        return;
    StageList after{stages_, -1};
    after.stages.erase(after.stages.begin() + row);
    editStages("ステージの削除", std::move(after));
}

void MainDialog::moveStage(int step)
{
    const int row = selectedRow();
    const int target = row + step;
    if (row < 0 || target < 0 || target >= static_cast<int>(stages_.size()))
        return;
    StageList after{stages_, target};
    std::swap(after.stages[row], after.stages[target]);
    editStages("ステージの移動", std::move(after));
}

void MainDialog::build()
{
    // A reopened package that had a password says so, lest it quietly lose it.
    const std::string noPassword = std::string(reopenedWithPassword_ ? kHadPassword : "") +
                                   "編集パスワードが指定されていません。\nパスワード無しでデータを作成します。";
    if (passwordField_->text().isEmpty() && !askOkCancel(this, noPassword, true))
        return;
    if (titleField_->text().isEmpty()) {
        warn(this, "タイトル画像が指定されていません。");
        return;
    }
    if (authorField_->text().isEmpty() &&
        !askOkCancel(this, "作成者名が入力されていません。\n作者不明でデータを作成します。", true))
        return;
    if (stages_.empty()) {
        warn(this, "データが1つも指定されていません。");
        return;
    }
    // An empty author field stays empty; the package says "不明".
    const PackagePlan plan{Password(text(passwordField_)), titlePath(), text(authorField_), stages_};
    PackageBuilder builder(tovi::Random::global());
    // Every fault is found before the author is asked where the package goes.
    if (!attempt(builder, [&] { builder.check(plan); }))
        return;
    // The package is proposed where the game looks, named after the title.
    const QString target =
        savePackageFile(this, QFileInfo(titleField_->text()).completeBaseName() + "." + content::kPackageExtension);
    if (target.isEmpty())
        return;
    if (!attempt(builder, [&] { writePackage(builder, plan, target.toStdString()); }))
        return;
    saved_ = contents();
    inform(this, "データを作成しました。\n\n" + target.toStdString());
}

template <typename Action>
bool MainDialog::attempt(const PackageBuilder& builder, Action action)
{
    try {
        action();
        return true;
    } catch (const BuildCancelled&) {
        // The user's choice; the builder has left nothing behind.
        return false;
    } catch (const PictureLoadError& e) {
        // The loader's own words first, then the maker's.
        showNote(this, e.cause());
        showFault(builder, e.message());
    } catch (const tovi::Error& e) {
        showFault(builder, e.message());
    } catch (const std::exception&) {
        showFault(builder, tovi::genericErrorText(tovi::Error::Unspecified));
    }
    return false;
}

void MainDialog::showFault(const PackageBuilder& builder, const std::string& message)
{
    // The stage at fault is the one selected when the message shows.
    if (const std::optional<size_t> stage = builder.failedStage())
        stageList_->setCurrentRow(static_cast<int>(*stage));
    showError(this, message);
}

void MainDialog::writePackage(PackageBuilder& builder, const PackagePlan& plan, const std::string& target)
{
    // A long build shows its progress and a cancel button; a short one, the
    // wait cursor. Either is gone before any message shows.
    std::unique_ptr<QProgressDialog> progress;
    if (plan.stages.size() >= kProgressStages)
        progress = makeBuildProgress(this, static_cast<int>(plan.stages.size()) + 1);
    std::optional<WaitCursor> wait;
    if (!progress)
        wait.emplace();
    builder.build(plan, target, [&](size_t done, size_t) {
        if (!progress)
            return;
        progress->setValue(static_cast<int>(done));
        if (progress->wasCanceled())
            throw BuildCancelled{};
    });
}

void MainDialog::reopen()
{
    if (!mayReplaceWork())
        return;
    const QString path = openPackageFile(this);
    if (!path.isEmpty())
        reopen(path);
}

void MainDialog::reopen(const QString& path)
{
    reporting(this, [&] {
        PackageReader reader(path.toStdString());
        PasswordDialog input(path.toStdString(), this);
        if (input.exec() != QDialog::Accepted) {
            inform(this, "編集をキャンセルします。");
            return;
        }
        if (!reader.unlock(input.takePassword())) {
            showError(this, PackageReader::kPasswordMismatch);
            return;
        }
        // The package loads into a folder of its own and the dialog changes
        // only when all of it has loaded: a damaged package costs no work,
        // and the pictures of the work shown are never overwritten.
        StagingFolder folder(workFolder_ + "/package");
        PackageContents contents;
        {
            WaitCursor wait;
            reader.extractTo(folder.path(), contents);
        }
        folder.keep();
        reopenedWithPassword_ = reader.hasPassword();
        projectPassword_ = reopenedWithPassword_ ? "prompt" : "none";
        // The title shows the name the package recorded; the folder it was
        // extracted to is the maker's own.
        pictureFolder_ = folder.path();
        replaceContents(contents);
    });
}

void MainDialog::openProject()
{
    if (!mayReplaceWork())
        return;
    const QString path = openProjectFile(this);
    if (!path.isEmpty())
        openProject(path);
}

void MainDialog::openProject(const QString& path)
{
    reporting(this, [&] {
        const Project project = Project::load(path.toStdString());
        const PackageContents contents = project.contents(folderOf(path.toStdString()));
        projectPassword_ = project.password;
        reopenedWithPassword_ = false;
        pictureFolder_.clear();
        replaceContents(contents);
        projectPath_ = path;
        RecentProjects().add(path);
    });
}

void MainDialog::fillRecentMenu()
{
    recentMenu_->clear();
    const QStringList paths = RecentProjects().paths();
    for (const QString& path : paths)
        recentMenu_->addAction(path, this, [this, path] {
            if (mayReplaceWork())
                openProject(path);
        });
    recentMenu_->setEnabled(!paths.isEmpty());
}

bool MainDialog::saveProject()
{
    return projectPath_.isEmpty() ? saveProjectAs() : writeProject(projectPath_);
}

bool MainDialog::saveProjectAs()
{
    const QString path = saveProjectFile(this);
    return !path.isEmpty() && writeProject(path);
}

bool MainDialog::writeProject(const QString& path)
{
    bool written = false;
    reporting(this, [&] {
        // The password itself is never written; the build asks for it.
        ProjectWriter::save(contents(), projectPassword_.empty() ? "prompt" : projectPassword_, path.toStdString());
        saved_ = contents();
        projectPath_ = path;
        RecentProjects().add(path);
        written = true;
        autosaveNow();
        inform(this, "プロジェクトを保存しました。\n\n" + path.toStdString());
    });
    return written;
}

bool MainDialog::mayReplaceWork()
{
    return contents() == saved_ ||
           askOkCancel(this, std::string(kUnsavedWork) + "\n変更を破棄して読み込みます。", true);
}

void MainDialog::useAutosave(Autosave* autosave)
{
    autosave_ = autosave;
    autosaveTimer_ = new QTimer(this);
    connect(autosaveTimer_, &QTimer::timeout, this, [this] { autosaveNow(); });
    autosaveTimer_->start(kAutosaveMs);
    if (!autosave_->leftover().empty())
        offerRecovery();
}

void MainDialog::autosaveNow()
{
    if (autosave_ == nullptr)
        return;
    if (contents() == saved_)
        autosave_->clear();
    else
        autosave_->save(contents());
}

void MainDialog::offerRecovery()
{
    if (!askOkCancel(this, "前回の作業が保存されないまま終了しました。\n自動保存された作業を復元します。", false)) {
        autosave_->discardLeftovers();
        return;
    }
    reporting(this, [&] {
        const std::string file = autosave_->leftover();
        replaceContents(Project::load(file).contents(folderOf(file)));
        // Recovered work is unsaved work until the author saves it.
        saved_ = {};
        projectPath_.clear();
        autosave_->discardLeftovers();
        autosaveNow();
    });
}

PackageContents MainDialog::contents() const
{
    return {titlePath(), text(authorField_), stages_};
}

std::string MainDialog::titlePath() const
{
    return pictureBehind(text(titleField_), pictureFolder_);
}

void MainDialog::replaceContents(const PackageContents& contents)
{
    // What was there before is not an edit to take back.
    undo_->clear();
    projectPath_.clear();
    setFieldText(passwordField_, {});
    setFieldText(titleField_, shownPicture(contents.titlePath, pictureFolder_));
    setFieldText(authorField_, QString::fromStdString(contents.author));
    showStages({contents.stages, -1});
    // As the dialog gives it back: a title shown by name is the picture's path.
    saved_ = this->contents();
}

} // namespace maker
