// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker/StageEditor.h"

#include <algorithm>
#include <array>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

#include "content/ArchiveText.h"
#include "content/Fonts.h"
#include "maker/Anchors.h"
#include "maker/ByteLimitValidator.h"
#include "maker/DialogUnits.h"
#include "maker/EnterMovesFocus.h"
#include "maker/FitDialog.h"
#include "maker/MakerUi.h"
#include "maker/MessagePreview.h"
#include "maker/PictureCheckView.h"
#include "support/Error.h"

namespace maker {

namespace {

// The tab index is the message's index everywhere in this dialog: 0 start, 1 clear, 2 picture,
// matching message(tab) and the tab passed to content::stageMessageName.
constexpr std::array<const char*, 3> kTabNames = {"スタート", "クリア", "画像表示"};
// The byte limit handed to the path field's ByteLimitValidator.
constexpr size_t kPathLimit = 259;
// In dialog units: the editor's own width, then the preview beside it.
constexpr int kEditorWidth = 258;
constexpr int kPreviewWidth = 180;
// The gap between the editor and the preview, counted into the minimum width.
constexpr int kMargin = 7;
constexpr int kPreviewDelayMs = 200;
// In dialog units; the button is widened further when its label needs more room in the current
// font.
constexpr int kFitButtonWidth = 90;

// The message field's font: 16 pixels, fixed pitch, with Japanese glyphs.
QFont messageFont()
{
    // The families are tried in order; the TypeWriter hint and fixed pitch let Qt fall back to
    // some monospace face when none of them is installed.
    QFont font;
    font.setFamilies({QString::fromUtf8(content::kFixedPitchFace), QStringLiteral("Noto Sans Mono CJK JP"),
                      QStringLiteral("VL Gothic"), QStringLiteral("monospace")});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(16);
    return font;
}

} // namespace

// An empty record, for a stage that does not exist yet.
StageEditor::StageEditor(QWidget* owner) : StageEditor(owner, StageRecord{}) {}

// record_ is the working copy the dialog edits; stage_ above zero names the stage in warnings and
// picture checks, otherwise generic names are used.
StageEditor::StageEditor(QWidget* owner, const StageRecord& record, int stage)
    : CentredOnOwner<QDialog>(owner), record_(record), stage_(stage)
{
    setWindowTitle(QStringLiteral("Kerbloom ステージ編集"));
    setAcceptDrops(true);
    // It may grow, the message field with it, but never below this size: the
    // editor's own and, to its right, the preview of the game's pages.
    const DialogUnits du(font());
    // Minimum width 258 + 180 + 7 = 445 dialog units by 195, and the dialog opens at exactly that
    // size.
    setMinimumSize(du.size(kEditorWidth + kPreviewWidth + kMargin, 195));
    resize(minimumSize());

    du.placeLabel(new QLabel(QStringLiteral("画像"), this), 7, 9, 15, 8);
    pathField_ = new EnterMovesFocus<QLineEdit>(QString::fromStdString(record_.picturePath), this);
    pathField_->setObjectName(QStringLiteral("picturePath"));
    pathField_->setValidator(new ByteLimitValidator(kPathLimit, pathField_));
    du.place(pathField_, 22, 7, 209, 12);
    auto* browseButton = new QPushButton(QStringLiteral("参照"), this);
    browseButton->setObjectName(QStringLiteral("browse"));
    du.place(browseButton, 232, 6, 19, 14);

    // The tab row and the one message field under it fill the tab control's
    // place; the field stands for whichever tab is selected.
    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QStringLiteral("tabs"));
    tabs_->setExpanding(false);
    for (const char* name : kTabNames)
        tabs_->addTab(QString::fromUtf8(name));
    // The tab row takes the top of this area and the message field the rest, shifted down by the
    // row's own height.
    const QRect tabArea = du.rect(7, 25, 244, 140);
    const int tabHeight = tabs_->sizeHint().height();
    tabs_->setGeometry(tabArea.x(), tabArea.y(), tabArea.width(), tabHeight);
    messageField_ = new QPlainTextEdit(this);
    messageField_->setObjectName(QStringLiteral("message"));
    messageField_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    messageField_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    messageField_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves focus instead of putting a tab character into the message.
    messageField_->setTabChangesFocus(true);
    messageField_->setFont(messageFont());
    messageField_->setGeometry(tabArea.adjusted(0, tabHeight, 0, 0));
    // Adding tabs makes the first tab, スタート, current, so the field starts with the start message.
    messageField_->setPlainText(QString::fromStdString(record_.startMessage));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    du.place(ok, 131, 174, 50, 14);
    auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    du.place(cancel, 201, 174, 50, 14);

    // Every message as the game will page it, kept up with the typing.
    preview_ = new MessagePreview(this);
    // Placed at x = 258, just right of the tab area, which ends at 7 + 244 = 251.
    du.place(preview_, kEditorWidth, 25, kPreviewWidth, 140);
    preview_->setMessage(record_.startMessage);
    // Paging waits for a pause in the typing, so that a long message never
    // slows the keys down.
    previewDelay_ = new QTimer(this);
    // Each textChanged restarts the single-shot timer, so the preview is paged 200 ms after the
    // last key, not on every key.
    previewDelay_->setSingleShot(true);
    previewDelay_->setInterval(kPreviewDelayMs);
    connect(previewDelay_, &QTimer::timeout, this,
            [this] { preview_->setMessage(messageField_->toPlainText().toStdString()); });
    connect(messageField_, &QPlainTextEdit::textChanged, previewDelay_, qOverload<>(&QTimer::start));

    // The picture is judged as soon as it is named: typed, browsed or dropped.
    auto* check = new PictureCheckView(this, stage > 0 ? stagePictureField(stage) : "画像");
    du.place(check, 7, 167, 120, 23);
    // A picture refused for its size or kind is offered a fit, in the room
    // below the preview.
    auto* fit = new QPushButton(QStringLiteral("640×480 に合わせる…"), this);
    fit->setObjectName(QStringLiteral("fit"));
    du.place(fit, kEditorWidth, 174, kFitButtonWidth, 14);
    fit->resize(std::max(fit->width(), fit->sizeHint().width()), fit->height());
    // The button is shown or hidden by the value each check reports.
    connect(check, &PictureCheckView::checked, fit, &QWidget::setVisible);
    connect(fit, &QPushButton::clicked, this, [this, check] {
        // An empty result leaves the path field as it is.
        const QString fitted = fitPicture(this, check->path(), projectPath_);
        if (!fitted.isEmpty())
            ByteLimitValidator::setUnlimitedText(pathField_, fitted);
    });
    // Checked once here for the record's path; any later change of the field, setPlaces included,
    // checks again through the connection below.
    check->check(record_.picturePath);
    connect(pathField_, &QLineEdit::textChanged, this, [this, check] { check->check(picturePath()); });

    // On resize the message field and preview take the extra room; buttons and the check view move
    // with the right and bottom edges.
    auto* anchors = new Anchors(this);
    anchors->add(check, Anchors::GrowX | Anchors::MoveY);
    anchors->add(preview_, Anchors::MoveX | Anchors::GrowY);
    anchors->add(pathField_, Anchors::GrowX);
    anchors->add(browseButton, Anchors::MoveX);
    anchors->add(tabs_, Anchors::GrowX);
    anchors->add(messageField_, Anchors::GrowX | Anchors::GrowY);
    anchors->add(ok, Anchors::MoveX | Anchors::MoveY);
    anchors->add(cancel, Anchors::MoveX | Anchors::MoveY);
    anchors->add(fit, Anchors::MoveX | Anchors::MoveY);

    connect(browseButton, &QPushButton::clicked, this, [this] { browse(); });
    connect(tabs_, &QTabBar::currentChanged, this, [this](int tab) { showTab(tab); });
    connect(ok, &QPushButton::clicked, this, &StageEditor::accept);
    connect(cancel, &QPushButton::clicked, this, &StageEditor::reject);
    sendFileDropsToWindow(this);
    maker::setTabOrder({pathField_, browseButton, tabs_, messageField_, ok, cancel, fit});
    pathField_->setFocus();
}

void StageEditor::setPlaces(const QString& projectPath, const std::string& pictureFolder)
{
    // Meant to be called after construction: the field then shows the record's picture in its
    // shownPicture form for pictureFolder, and picturePath turns it back with pictureBehind.
    projectPath_ = projectPath;
    pictureFolder_ = pictureFolder;
    ByteLimitValidator::setUnlimitedText(pathField_, shownPicture(record_.picturePath, pictureFolder_));
}

std::string StageEditor::picturePath() const
{
    return pictureBehind(pathField_->text().toStdString(), pictureFolder_);
}

std::string& StageEditor::message(int tab)
{
    // tab must be 0 to 2; it indexes this array with no check.
    std::string* messages[] = {&record_.startMessage, &record_.clearMessage, &record_.pictureMessage};
    return *messages[tab];
}

void StageEditor::storeShownMessage()
{
    // Saves the field's text into the slot of the tab it was showing.
    message(shownTab_) = messageField_->toPlainText().toStdString();
}

void StageEditor::showTab(int tab)
{
    // Storing must come before shownTab_ changes, or the old tab's text would land in the new
    // tab's slot.
    storeShownMessage();
    shownTab_ = tab;
    messageField_->setPlainText(QString::fromStdString(message(tab)));
}

void StageEditor::accept()
{
    // The shown tab's text reaches record_ only on a tab switch, so it is stored first here.
    storeShownMessage();
    record_.picturePath = picturePath();
    // Refusing leaves the dialog open with the edits kept.
    if (record_.picturePath.empty()) {
        warn(this, "画像ファイルが指定されていません。");
        return;
    }
    for (int tab = 0; tab < static_cast<int>(kTabNames.size()); ++tab) {
        if (message(tab).empty()) {
            // Selecting the tab fires currentChanged, so showTab stores the current text and shows
            // the empty message.
            tabs_->setCurrentIndex(tab);
            warn(this, std::string(kTabNames[tab]) + "時のメッセージが指定されていません。");
            return;
        }
    }
    // Sizes are checked only once all three messages are present.
    for (int tab = 0; tab < static_cast<int>(kTabNames.size()); ++tab) {
        if (const std::optional<std::string> refusal = oversize(tab)) {
            tabs_->setCurrentIndex(tab);
            warn(this, *refusal);
            return;
        }
    }
    QDialog::accept();
}

std::optional<std::string> StageEditor::oversize(int tab)
{
    const std::string name = stage_ > 0 ? content::stageMessageName(static_cast<size_t>(stage_ - 1), tab)
                                        : std::string(kTabNames[tab]) + "時のメッセージ";
    std::string stored;
    try {
        // Converted to CP932 first because the limit is on the stored bytes, not on the UTF-8
        // length.
        stored = content::toCp932(message(tab), name);
    } catch (const tovi::Error&) {
        // A character the package cannot hold is the build's to name.
        return std::nullopt;
    }
    try {
        // The same limit as a message file on the command line.
        content::requireTextSize(name, stored.size());
    } catch (const tovi::Error& e) {
        // The limit's own sentence becomes the warning.
        return e.message();
    }
    return std::nullopt;
}

void StageEditor::browse()
{
    const QString path = openPictureFile(this);
    // An empty path means nothing was chosen, and the field keeps its text.
    if (!path.isEmpty())
        ByteLimitValidator::setUnlimitedText(pathField_, path);
}

void StageEditor::dragEnterEvent(QDragEnterEvent* event)
{
    // Only drags that carry a file droppedFile accepts are taken; any other drag is refused.
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void StageEditor::dropEvent(QDropEvent* event)
{
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    // Replacing the text fires textChanged, so the dropped picture is checked at once.
    ByteLimitValidator::setUnlimitedText(pathField_, path);
    event->acceptProposedAction();
}

} // namespace maker
