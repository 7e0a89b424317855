// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker/PictureCheckView.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>

#include <algorithm>

#include <QImage>
#include <QLabel>
#include <QPixmap>

#include "maker/PictureData.h"
#include "maker/PictureLoadError.h"

namespace maker {
namespace {

constexpr double kSmallestPoints = 6;

// The thumbnail's width for its height: pictures are 640 x 480.
int widthFor(int height)
{
    // Integer arithmetic: a view 120 pixels high gets a thumbnail 120 * 640 / 480 = 160 wide.
    return height * PictureData::kWidth / PictureData::kHeight;
}

QPixmap scaled(const PictureData& picture, QSize size)
{
    QImage image;
    // Bytes Qt cannot decode give an empty pixmap, which leaves the thumbnail blank.
    if (!image.loadFromData(picture.bytes.data(), static_cast<int>(picture.bytes.size())))
        return {};
    return QPixmap::fromImage(image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace

PictureCheckView::PictureCheckView(QWidget* parent, std::string field)
    : QWidget(parent), field_(std::move(field)), thumbnail_(new QLabel(this)), verdict_(new QLabel(this))
{
    setObjectName(QStringLiteral("pictureCheck"));
    thumbnail_->setObjectName(QStringLiteral("thumbnail"));
    thumbnail_->setFrameShape(QFrame::Box);
    thumbnail_->setAlignment(Qt::AlignCenter);
    verdict_->setObjectName(QStringLiteral("verdict"));
    verdict_->setWordWrap(true);
    verdict_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verdict_->setTextFormat(Qt::PlainText);
}

void PictureCheckView::resizeEvent(QResizeEvent*)
{
    const int thumbWidth = widthFor(height());
    thumbnail_->setGeometry(0, 0, thumbWidth, height());
    const int gap = fontMetrics().averageCharWidth();
    // A view narrower than the thumbnail plus the gap leaves the verdict zero wide rather than
    // negative; the new width changes how the text wraps, so the font is fitted again.
    verdict_->setGeometry(thumbWidth + gap, 0, std::max(0, width() - thumbWidth - gap), height());
    fitVerdict();
}

void PictureCheckView::fitVerdict()
{
    // Each fit starts from the view's font, so a verdict can grow back after a resize or a shorter
    // text.
    QFont font = this->font();
    // Shrinks in half-point steps while the wrapped text is taller than the label, stopping at
    // kSmallestPoints: a 9-point font may step 8.5, 8 and so on down to 6. A label of no width
    // keeps the view's size.
    while (font.pointSizeF() > kSmallestPoints && verdict_->width() > 0 &&
           QFontMetrics(font)
                   .boundingRect(QRect(0, 0, verdict_->width(), 0), Qt::TextWordWrap, verdict_->text())
                   .height() > verdict_->height())
        font.setPointSizeF(font.pointSizeF() - 0.5);
    verdict_->setFont(font);
}

void PictureCheckView::check(const std::string& path)
{
    path_ = path;
    thumbnail_->clear();
    verdict_->clear();
    if (path.empty()) {
        emit checked(false);
        return;
    }
    const PictureVerdict verdict = PictureData::judge(path);
    // Only a refusal is led by the field name; a suiting picture's description stands alone.
    verdict_->setText(QString::fromStdString(verdict.picture ? verdict.text : withField(field_, verdict.text)));
    // The tooltip keeps the whole text when the smallest font still cannot show it.
    verdict_->setToolTip(verdict_->text());
    fitVerdict();
    // A refusal stands out; a picture that suits reads as a plain note.
    verdict_->setStyleSheet(verdict.picture ? QString() : QStringLiteral("color: #c00000;"));
    // Two pixels less in each direction leaves room for the Box frame's one-pixel border on both
    // sides.
    if (verdict.picture)
        thumbnail_->setPixmap(scaled(*verdict.picture, thumbnail_->size() - QSize(2, 2)));
    // A suiting picture has fittable false, so the owner offers fitting only for refusals that
    // fitting mends.
    emit checked(verdict.fittable);
}

std::string stagePictureField(int stage)
{
    return "ステージ" + std::to_string(stage) + "の画像";
}

PictureMark markOf(const std::string& path, const std::string& field, QSize size)
{
    const PictureVerdict verdict = PictureData::judge(path);
    if (verdict.picture)
        return {QIcon(scaled(*verdict.picture, size)), QString::fromStdString(verdict.text)};
    // Refused pictures get the style's warning icon, with the tooltip led by field as in check.
    return {QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning),
            QString::fromStdString(withField(field, verdict.text))};
}

} // namespace maker
