// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker/FitDialog.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include "maker/FrameView.h"
#include "maker/MakerUi.h"
#include "maker/PictureLoadError.h"
#include "maker/ReplacingFile.h"
#include "support/File.h"

namespace maker {
namespace {

// The preview shows the 640 x 480 result at half its size.
constexpr QSize kPreviewSize(PictureFit::kWidth / 2, PictureFit::kHeight / 2);
// Sources larger than this on a side are viewed and previewed reduced, so
// that the preview keeps up with the frame.
constexpr int kWorkingSide = 1600;
// QTimer::start restarts a running timer, so while the frame keeps moving the preview is redrawn
// only once the frame has rested for 30 ms.
constexpr int kPreviewDelayMs = 30;
constexpr QSize kSwatchSize(16, 16);
// Appended to the source's base name. For example, "photo.bmp" saved as PNG becomes
// "photo-640x480.png".
constexpr const char* kFittedSuffix = "-640x480";
constexpr const char* kPicturesFolder = "pictures";

// The longer side shrinks to kWorkingSide and the aspect is kept. For example, 4000×3000 becomes
// 1600×1200, while 1600×900 is returned unchanged.
QImage reducedFor(const QImage& source)
{
    if (std::max(source.width(), source.height()) <= kWorkingSide)
        return source;
    return source.scaled(kWorkingSide, kWorkingSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// A frame of source in the pixels of reduced.
QRect reducedFrame(const QRect& frame, const QImage& source, const QImage& reduced)
{
    // One factor serves both axes because reducedFor kept the aspect. With s = 0.4, the frame
    // 400,300,2000,1500 becomes 160,120,800,600. The intersection trims any rounding that runs
    // past the edge.
    const double s = static_cast<double>(reduced.width()) / source.width();
    const QRectF scaled(frame.x() * s, frame.y() * s, frame.width() * s, frame.height() * s);
    return scaled.toRect().intersected(reduced.rect());
}

} // namespace

FitDialog::FitDialog(QWidget* owner, std::string sourcePath, QImage source, QString folder)
    : CentredOnOwner<QDialog>(owner), sourcePath_(std::move(sourcePath)), source_(std::move(source)),
      folder_(std::move(folder))
{
    setWindowTitle(QStringLiteral("640×480 に合わせる"));
    reduced_ = reducedFor(source_);
    // The view shows the reduced picture but is given the source size and a source frame, so
    // view_->frame() stays in source pixels.
    view_ = new FrameView(reduced_, source_.size(), PictureFit::centredFrame(source_.size()), this);
    preview_ = new QLabel(this);
    preview_->setObjectName(QStringLiteral("preview"));
    preview_->setFixedSize(kPreviewSize);
    auto* hint = new QLabel(
        QStringLiteral("枠をドラッグするか矢印キーで動かし、ホイールか + / - キーで大きさを変えます。"), this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancel"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
    connect(buttons, &QDialogButtonBox::accepted, this, &FitDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FitDialog::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(view_, 0, 0, 3, 1);
    layout->addWidget(new QLabel(QStringLiteral("仕上がり (640 × 480)"), this), 0, 1);
    layout->addWidget(preview_, 1, 1);
    layout->addWidget(createSettings(), 2, 1, Qt::AlignTop);
    layout->addWidget(hint, 3, 0, 1, 2);
    layout->addWidget(buttons, 4, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(2, 1);

    previewDelay_ = new QTimer(this);
    previewDelay_->setSingleShot(true);
    previewDelay_->setInterval(kPreviewDelayMs);
    connect(previewDelay_, &QTimer::timeout, this, [this] { showPreview(); });
    connect(view_, &FrameView::frameChanged, previewDelay_, qOverload<>(&QTimer::start));
    // Draws the first preview at once instead of waiting for a frame change; the focus then goes
    // to the view so arrow keys move the frame.
    showPreview();
    view_->setFocus();
}

QWidget* FitDialog::createSettings()
{
    auto* settings = new QWidget(this);
    auto* form = new QFormLayout(settings);
    form->setContentsMargins(0, 0, 0, 0);

    // Only a picture with transparency has anything to lay on a colour.
    backgroundButton_ = new QPushButton(QStringLiteral("色を選ぶ..."), settings);
    backgroundButton_->setObjectName(QStringLiteral("background"));
    // The button is enabled only when the source has an alpha channel.
    backgroundButton_->setEnabled(source_.hasAlphaChannel());
    backgroundButton_->setToolTip(QStringLiteral("透明な部分をこの色で塗ります。"));
    connect(backgroundButton_, &QPushButton::clicked, this, [this] { chooseBackground(); });
    showBackground();
    form->addRow(QStringLiteral("背景色"), backgroundButton_);

    // JPEG suits photographs, PNG everything else; the source's own kind is
    // proposed.
    format_ = new QComboBox(settings);
    format_->setObjectName(QStringLiteral("format"));
    format_->addItem(QStringLiteral("PNG (24ビット)"));
    format_->addItem(QStringLiteral("JPEG"));
    // The item order, PNG at 0 and JPEG at 1, must match the indices that encoding() tests.
    format_->setCurrentIndex(PictureFit::encodingFor(sourcePath_) == PictureFit::Encoding::Jpeg ? 1 : 0);
    form->addRow(QStringLiteral("形式"), format_);

    quality_ = new QSpinBox(settings);
    quality_->setObjectName(QStringLiteral("quality"));
    quality_->setRange(1, 100);
    quality_->setValue(PictureFit::kDefaultJpegQuality);
    form->addRow(QStringLiteral("JPEG の画質"), quality_);
    // The quality box is enabled only while JPEG is selected, and it follows every format change.
    const auto showQuality = [this] { quality_->setEnabled(encoding() == PictureFit::Encoding::Jpeg); };
    connect(format_, &QComboBox::currentIndexChanged, this, showQuality);
    showQuality();
    return settings;
}

PictureFit::Encoding FitDialog::encoding() const
{
    return format_->currentIndex() == 1 ? PictureFit::Encoding::Jpeg : PictureFit::Encoding::Png;
}

void FitDialog::showPreview()
{
    // The preview is fitted from the reduced picture for speed, while accept fits the full source.
    const QImage fitted = PictureFit::fit(reduced_, reducedFrame(view_->frame(), source_, reduced_), background_);
    preview_->setPixmap(
        QPixmap::fromImage(fitted.scaled(kPreviewSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

void FitDialog::chooseBackground()
{
    // Cancelling the colour dialog returns an invalid colour, which leaves the background as it
    // was.
    const QColor chosen = QColorDialog::getColor(background_, this, QStringLiteral("背景色"));
    if (!chosen.isValid())
        return;
    background_ = chosen;
    showBackground();
    showPreview();
}

void FitDialog::showBackground()
{
    QPixmap swatch(kSwatchSize);
    swatch.fill(background_);
    backgroundButton_->setIcon(swatch);
}

// Never overwrites an existing file. If "photo-640x480.png" exists, it tries
// "photo-640x480-2.png", then -3 and so on, using the currently chosen format's extension.
QString FitDialog::freshTarget() const
{
    const QString stem = folder_ + "/" + QFileInfo(QString::fromStdString(sourcePath_)).completeBaseName() +
                         QString::fromUtf8(kFittedSuffix);
    const QString extension =
        encoding() == PictureFit::Encoding::Jpeg ? QStringLiteral(".jpg") : QStringLiteral(".png");
    QString target = stem + extension;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = stem + "-" + QString::number(n) + extension;
    return target;
}

void FitDialog::accept()
{
    reporting(this, [this] {
        tovi::Dir(folder_.toStdString(), true);
        const QString target = freshTarget();
        {
            WaitCursor wait;
            // The full-resolution source is used with the frame in source pixels. The wait cursor
            // covers only this fit and the write.
            const QImage fitted = PictureFit::fit(source_, view_->frame(), background_);
            ReplacingFile::writeWhole(target.toStdString(), PictureFit::encode(fitted, encoding(), quality_->value()));
        }
        // These lines run only after the write returned, so a failure leaves the dialog open and
        // written_ unset.
        written_ = target;
        QDialog::accept();
    });
}

// The folder sits beside the project file, or beside the source when there is no project path. For
// example, "/p/game.txt" gives "/p/pictures".
QString FitDialog::picturesFolder(const QString& projectPath, const std::string& source)
{
    const QString beside = projectPath.isEmpty() ? QString::fromStdString(source) : projectPath;
    return QFileInfo(beside).absolutePath() + "/" + QString::fromUtf8(kPicturesFolder);
}

// Returns the path written, or an empty string when the picture would not load or the dialog was
// cancelled.
QString fitPicture(QWidget* owner, const std::string& source, const QString& projectPath)
{
    QImage picture;
    try {
        picture = PictureFit::load(source);
    } catch (const PictureLoadError& e) {
        showError(owner, e.cause() + "\n" + e.message());
        return {};
    }
    FitDialog dialog(owner, source, std::move(picture), FitDialog::picturesFolder(projectPath, source));
    return dialog.exec() == QDialog::Accepted ? dialog.written() : QString();
}

} // namespace maker
