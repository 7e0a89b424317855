// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker/MakerUi.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTranslator>

#include "content/PackageFile.h"
#include "content/XdgFolder.h"
#include "support/Error.h"
#include "support/File.h"

namespace maker {
namespace {

// For example, caption("確認") gives "確認 [" followed by kAppName and "]".
QString caption(const char* kind)
{
    return QString::fromUtf8(kind) + " [" + QString::fromUtf8(kAppName) + "]";
}

// The maker's own names for the standard buttons its boxes use.
void nameButtons(QMessageBox& box)
{
    static const std::pair<QMessageBox::StandardButton, const char*> kNames[] = {
        {QMessageBox::Save, "保存"}, {QMessageBox::Discard, "破棄"}, {QMessageBox::Cancel, "キャンセル"}};
    // box.button gives null for a button the box was not made with, so only the buttons present
    // are renamed.
    for (const auto& [button, name] : kNames)
        if (QAbstractButton* shown = box.button(button))
            shown->setText(QString::fromUtf8(name));
}

// Keeps the box at least as wide as its caption needs in the title bar.
// QMessageBox fixes its size from its layout's minimum when shown, so a
// minimum set on the box itself is lost: a strut across its grid holds.
void makeRoomForCaption(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr)
        return;
    const QMargins margins = grid->contentsMargins();
    // With a 200 px caption and 12 px side margins, the strut is 200 + 160 - 24 = 336 px wide, and
    // the box's inside is at least 360 px wide.
    const int width = QFontMetrics(QApplication::font()).horizontalAdvance(box.windowTitle()) + kTitleBarAllowance -
                      margins.left() - margins.right();
    // The spacer has no height and sits in a new row under everything else, spanning all columns,
    // so it widens the grid without moving any item.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

// Every message box of the maker: owned by, and so shown over and centred on,
// its owner.
int showBox(QWidget* owner, QMessageBox::Icon icon, const QString& title, const std::string& text,
            QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    CentredOnOwner<QMessageBox> box(icon, title, QString::fromStdString(text), buttons, owner);
    // Paths and messages are plain text, never markup.
    box.setTextFormat(Qt::PlainText);
    // The default button is the one Enter presses.
    box.setDefaultButton(defaultButton);
    nameButtons(box);
    makeRoomForCaption(box);
    return box.exec();
}

// Where a window's span along one axis starts so that it stays on the
// screen's; one longer than the screen starts with it.
int keepInside(int start, int length, int screenStart, int screenLength)
{
    // On a screen starting at 0 and 1920 long, an 800-long window at 1500 moves back to 1120; a
    // 2000-long one gives min = -80, which max raises to 0.
    return std::max(screenStart, std::min(start, screenStart + screenLength - length));
}

// The folder a file was last chosen in, for as long as the maker runs.
QString& lastFolder()
{
    // Starts empty, so the first file dialog opens where QFileDialog opens by default.
    static QString folder;
    return folder;
}

QString runFileDialog(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().first();
    // Only the folder is kept; every later file dialog of any kind starts there, unless saveNew is
    // given a folder.
    lastFolder() = QFileInfo(chosen).absolutePath();
    return chosen;
}

std::unique_ptr<QFileDialog> makeFileDialog(QWidget* owner, QFileDialog::AcceptMode mode, const QStringList& filters)
{
    auto dialog = std::make_unique<CentredOnOwner<QFileDialog>>(owner);
    dialog->setAcceptMode(mode);
    // Until a file has been chosen the dialog keeps its own starting folder.
    if (!lastFolder().isEmpty())
        dialog->setDirectory(lastFolder());
    // The filters' visible texts are the maker's own; the patterns behind
    // them also take the upper-case spellings that Windows files often have.
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    dialog->setNameFilters(filters);
    return dialog;
}

QString openExisting(QWidget* owner, const QStringList& filters)
{
    const std::unique_ptr<QFileDialog> dialog = makeFileDialog(owner, QFileDialog::AcceptOpen, filters);
    dialog->setFileMode(QFileDialog::ExistingFile);
    return runFileDialog(*dialog);
}

// Asks before overwriting; suffix is added when no extension is typed.
QString saveNew(QWidget* owner, const QStringList& filters, const QString& suffix, const QString& proposed,
                const QString& folder = {})
{
    const std::unique_ptr<QFileDialog> dialog = makeFileDialog(owner, QFileDialog::AcceptSave, filters);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDefaultSuffix(suffix);
    if (!folder.isEmpty())
        dialog->setDirectory(folder);
    if (!proposed.isEmpty())
        dialog->selectFile(proposed);
    return runFileDialog(*dialog);
}

// The game's folder for the user's packages, made when missing; empty when
// there is none.
QString packageFolder()
{
    // An empty folder name, or a failure while making the folder, both give empty, and
    // savePackageFile then opens in the last folder used.
    const std::string folder = content::dataFolder();
    if (folder.empty())
        return {};
    try {
        tovi::Dir(folder, true);
    } catch (const tovi::Error&) {
        return {};
    }
    return QString::fromStdString(folder);
}

QString projectFilter()
{
    return QStringLiteral("プロジェクトファイル(*.txt) (*.txt *.TXT)");
}

// Turns a field's own handling of dragged files down, so that the drag goes
// on to the window.
class FileDropForwarder : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Only a drag entering with URLs is stopped; dragged plain text still reaches the field as
        // usual.
        if (event->type() != QEvent::DragEnter)
            return false;
        auto* drag = static_cast<QDragEnterEvent*>(event);
        if (!drag->mimeData()->hasUrls())
            return false;
        // Returning true keeps the field's own handler from running; the event stays ignored, so
        // it is not taken here and Qt offers it to the parent widgets in turn.
        drag->ignore();
        return true;
    }
};

QString packageExtension()
{
    return QString::fromLatin1(content::kPackageExtension);
}

QString packageFilter()
{
    // The first pattern is the extension as content declares it and the second its lower-case
    // form, so either spelling matches; the visible text shows only the first.
    return QStringLiteral("データファイル(*.%1) (*.%1 *.%2)").arg(packageExtension(), packageExtension().toLower());
}

} // namespace

void centreOnOwner(QWidget& window)
{
    const QWidget* owner = window.parentWidget();
    if (owner == nullptr)
        return;
    // The owner's top-level window is used, so an owner inside a dialog centres on that whole
    // dialog; each axis is then kept on the owner's screen by keepInside.
    QRect placed(QPoint(), window.size());
    placed.moveCenter(owner->window()->geometry().center());
    const QRect screen = owner->screen()->availableGeometry();
    window.setGeometry(keepInside(placed.x(), placed.width(), screen.x(), screen.width()),
                       keepInside(placed.y(), placed.height(), screen.y(), screen.height()), placed.width(),
                       placed.height());
}

bool installQtTranslations(QCoreApplication& app)
{
    // The translator belongs to app and lives as long as it; when loading fails it is deleted at
    // once instead.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

bool askOkCancel(QWidget* owner, const std::string& text, bool cancelIsDefault)
{
    return showBox(owner, QMessageBox::Question, caption("確認"), text, QMessageBox::Ok | QMessageBox::Cancel,
                   cancelIsDefault ? QMessageBox::Cancel : QMessageBox::Ok) == QMessageBox::Ok;
}

UnsavedAnswer askSaveDiscardCancel(QWidget* owner, const std::string& text)
{
    // Any other result maps to Cancel, as Cancel is also the default.
    switch (showBox(owner, QMessageBox::Question, caption("確認"), text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Cancel)) {
    case QMessageBox::Save:
        return UnsavedAnswer::Save;
    case QMessageBox::Discard:
        return UnsavedAnswer::Discard;
    default:
        return UnsavedAnswer::Cancel;
    }
}

void warn(QWidget* owner, const std::string& text)
{
    showBox(owner, QMessageBox::Warning, caption("確認"), text, QMessageBox::Ok, QMessageBox::Ok);
}

void inform(QWidget* owner, const std::string& text)
{
    showBox(owner, QMessageBox::Information, caption("確認"), text, QMessageBox::Ok, QMessageBox::Ok);
}

void showError(QWidget* owner, const std::string& text)
{
    showBox(owner, QMessageBox::Warning, caption("エラー"), text, QMessageBox::Ok, QMessageBox::Ok);
}

void showNote(QWidget* owner, const std::string& text)
{
    showBox(owner, QMessageBox::NoIcon, QString::fromUtf8(kAppName), text, QMessageBox::Ok, QMessageBox::Ok);
}

std::unique_ptr<QProgressDialog> makeBuildProgress(QWidget* owner, int pictures)
{
    // The range runs from 0 to the picture count, so each finished picture is one step.
    auto progress = std::make_unique<CentredOnOwner<QProgressDialog>>(QStringLiteral("データを作成しています。"),
                                                                      QStringLiteral("キャンセル"), 0, pictures, owner);
    progress->setWindowTitle(QString::fromUtf8(kAppName));
    progress->setWindowModality(Qt::WindowModal);
    // With auto-reset off, reaching the last picture leaves the dialog at its maximum instead of
    // resetting and hiding it; it stays until its owner destroys it.
    progress->setAutoReset(false);
    // A minimum duration of 0 with setValue(0) shows the dialog at once instead of after Qt's
    // delay.
    progress->setMinimumDuration(0);
    progress->setValue(0);
    return progress;
}

QString openPictureFile(QWidget* owner)
{
    return openExisting(owner, {QStringLiteral("画像ファイル(*.bmp, *.png, *.jpg) "
                                               "(*.bmp *.png *.jpg *.jpeg *.BMP *.PNG *.JPG *.JPEG)")});
}

QString openPackageFile(QWidget* owner)
{
    return openExisting(owner, {packageFilter()});
}

QString savePackageFile(QWidget* owner, const QString& name)
{
    return saveNew(owner, {packageFilter(), QStringLiteral("全てのファイル(*.*) (*)")}, packageExtension(), name,
                   packageFolder());
}

QString openProjectFile(QWidget* owner)
{
    return openExisting(owner, {projectFilter()});
}

QString saveProjectFile(QWidget* owner)
{
    return saveNew(owner, {projectFilter()}, QStringLiteral("txt"), QStringLiteral("project.txt"));
}

QString droppedFile(const QMimeData* data)
{
    // Only the first URL is looked at: when it is a folder or not local the result is empty, even
    // if a later URL is a file.
    if (!data->hasUrls() || data->urls().isEmpty() || !data->urls().first().isLocalFile())
        return {};
    const QString path = data->urls().first().toLocalFile();
    return QFileInfo(path).isDir() ? QString() : path;
}

void sendFileDropsToWindow(QWidget* window)
{
    // The forwarder belongs to the window and is shared by all its fields; only children present
    // at this call get it, so it must run after the controls are made.
    auto* forwarder = new FileDropForwarder(window);
    for (QLineEdit* edit : window->findChildren<QLineEdit*>())
        edit->installEventFilter(forwarder);
    // Drag events of a list or other scroll area arrive at its viewport, not at the area itself.
    for (QAbstractScrollArea* area : window->findChildren<QAbstractScrollArea*>())
        area->viewport()->installEventFilter(forwarder);
}

void setTabOrder(std::initializer_list<QWidget*> widgets)
{
    QWidget* previous = nullptr;
    // Each widget is chained to the one before; a list of one or none sets nothing.
    for (QWidget* widget : widgets) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

QString fileTitle(const std::string& path)
{
    return QFileInfo(QString::fromStdString(path)).fileName();
}

WaitCursor::WaitCursor()
{
    // Override cursors stack, so nested WaitCursors each restore the cursor that came before them.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    QApplication::restoreOverrideCursor();
}

QString shownPicture(const std::string& path, const std::string& folder)
{
    const std::filesystem::path picture(path);
    // Only a picture directly in folder is shortened: with folder /w, /w/a.png shows as a.png,
    // while /w/sub/a.png stays whole.
    if (folder.empty() || picture.parent_path() != std::filesystem::path(folder))
        return QString::fromStdString(path);
    return QString::fromStdString(picture.filename().string());
}

std::string pictureBehind(const std::string& shown, const std::string& folder)
{
    // The reverse of shownPicture: with folder /w, a.png becomes /w/a.png, while an empty text or
    // an absolute path is returned unchanged.
    if (folder.empty() || shown.empty() || shown.starts_with('/'))
        return shown;
    return folder + "/" + shown;
}

} // namespace maker
