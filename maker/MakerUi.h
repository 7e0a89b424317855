// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the maker's dialogs share: message boxes and file dialogs with their
// captions, icons, buttons and filters, the build's progress dialog, dropped
// files and tab order. Texts are UTF-8.
#include <exception>
#include <initializer_list>
#include <memory>
#include <string>

#include <QString>

#include "support/Error.h"

class QCoreApplication;
class QMimeData;
class QProgressDialog;
class QShowEvent;
class QWidget;

namespace maker {

inline constexpr const char* kAppName = "Kerbloom 追加データ作成";

// A message box is this much wider than its caption: a title bar centres its
// caption on the whole window while its buttons and margins take up to half
// of this at one end (77 px in Qt's own Wayland title bar).
inline constexpr int kTitleBarAllowance = 160;

// Centres a window on its owner's, inside the owner's screen. Qt places a
// dialog by its frame, which it guesses (10 x 40 px) until it has learnt the
// desktop's; the insides of two windows on one desktop have the same frame
// around them, so centring the insides needs no guess.
void centreOnOwner(QWidget& window);

// A dialog that centres itself on its owner whenever it is shown, once its
// size is settled.
template <typename Dialog>
class CentredOnOwner : public Dialog {
public:
    using Dialog::Dialog;

protected:
    void showEvent(QShowEvent* event) override
    {
        Dialog::showEvent(event);
        centreOnOwner(*this);
    }
};

// Qt's own texts (file dialogs, standard buttons, context menus) in
// Japanese, as the maker's are; false when the translations are missing.
bool installQtTranslations(QCoreApplication& app);

// A question with OK and Cancel; true for OK. The default button is Cancel
// when cancelIsDefault is set, else OK.
bool askOkCancel(QWidget* owner, const std::string& text, bool cancelIsDefault);
// Whether to save unsaved work first: 保存, 破棄 or キャンセル, the default.
enum class UnsavedAnswer { Save, Discard, Cancel };
UnsavedAnswer askSaveDiscardCancel(QWidget* owner, const std::string& text);
// Caption "確認 [...]" with a warning or information icon and OK.
void warn(QWidget* owner, const std::string& text);
void inform(QWidget* owner, const std::string& text);
// Caption "エラー [...]", warning icon, OK.
void showError(QWidget* owner, const std::string& text);

// The wait cursor for as long as a long piece of work runs.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Runs an action of the user and shows any failure with the error caption;
// no exception may leave a Qt event handler.
template <typename Action>
void reporting(QWidget* owner, Action action)
{
    try {
        action();
    } catch (const tovi::Error& e) {
        showError(owner, e.message());
    } catch (const std::exception&) {
        showError(owner, tovi::genericErrorText(tovi::Error::Unspecified));
    }
}
// The application's name as caption, no icon, OK: a library's own message
// shown before the maker's.
void showNote(QWidget* owner, const std::string& text);

// A build's progress over this many pictures, with a cancel button; shown
// at once and modal to its owner.
std::unique_ptr<QProgressDialog> makeBuildProgress(QWidget* owner, int pictures);

// File dialogs; an empty result when the user cancels. They open in the
// folder a file was last chosen in.
QString openPictureFile(QWidget* owner);
QString openPackageFile(QWidget* owner);
// Asks before overwriting, adds ".ZUDA" when no extension is typed. Opens in
// the folder the game lists packages from (made when missing), proposing
// name.
QString savePackageFile(QWidget* owner, const QString& name);
// The project file of the command line; saving proposes "project.txt" and
// asks before overwriting.
QString openProjectFile(QWidget* owner);
QString saveProjectFile(QWidget* owner);

// The first dropped path when it is a local file that is not a folder, else
// empty: a drop takes the first file only, and a folder is no picture.
QString droppedFile(const QMimeData* data);

// Files dragged over the window's fields go to the window itself, which
// takes the first as its picture, rather than into a field as text.
void sendFileDropsToWindow(QWidget* window);

// Tab moves through the widgets in this order.
void setTabOrder(std::initializer_list<QWidget*> widgets);

// The list item text of a stage: the picture's file name without its folder.
QString fileTitle(const std::string& path);

// A reopened package's pictures lie in a folder of the maker's own: a field
// shows such a picture by the name the package recorded, any other path as it
// is, and a bare name shown stands for the picture of that name there.
QString shownPicture(const std::string& path, const std::string& folder);
std::string pictureBehind(const std::string& shown, const std::string& folder);

} // namespace maker
