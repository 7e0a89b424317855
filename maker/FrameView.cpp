// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker/FrameView.h"

#include <algorithm>
#include <cmath>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "maker/PictureFit.h"

namespace maker {
namespace {

constexpr QSize kHintSize(480, 360);
// The smallest frame, in source pixels; the result is never less blurred
// than this scaled up.
constexpr int kSmallestWidth = 64;
// An arrow key moves the frame by this part of the picture's width, Shift
// by ten times as much.
constexpr int kStepsAcross = 100;
constexpr int kShiftSteps = 10;
// A wheel notch or a + / - key resizes the frame by this factor.
constexpr double kResizeStep = 1.05;
constexpr int kWheelNotch = 120;
const QColor kShade(0, 0, 0, 140);

} // namespace

FrameView::FrameView(const QImage& shown, QSize sourceSize, QRect frame, QWidget* parent)
    : QWidget(parent), shown_(shown), sourceSize_(sourceSize), frame_(frame)
{
    setObjectName(QStringLiteral("frameView"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::SizeAllCursor);
    // The view can shrink to three quarters of the hinted size, 360 x 270, but never below it.
    setMinimumSize(kHintSize * 3 / 4);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize FrameView::sizeHint() const
{
    return kHintSize;
}

// The width is clamped first and the height follows it at kHeight / kWidth with integer division.
// The largest frame takes its height directly so that truncation cannot leave it a pixel short of
// the full frame.
void FrameView::setFrame(QRect frame)
{
    const QSize largest = PictureFit::centredFrame(sourceSize_).size();
    const int width = std::clamp(frame.width(), std::min(kSmallestWidth, largest.width()), largest.width());
    const int height = width == largest.width()
                           ? largest.height()
                           : std::min(width * PictureFit::kHeight / PictureFit::kWidth, largest.height());
    // The frame can never be larger than the picture, so these ranges are never empty and the
    // frame always stays inside the picture.
    const int x = std::clamp(frame.x(), 0, sourceSize_.width() - width);
    const int y = std::clamp(frame.y(), 0, sourceSize_.height() - height);
    const QRect kept(x, y, width, height);
    // A move that clamping cancels, such as dragging against an edge, emits nothing.
    if (kept == frame_)
        return;
    frame_ = kept;
    update();
    emit frameChanged(frame_);
}

QRect FrameView::pictureRect() const
{
    const QSize size = sourceSize_.scaled(this->size(), Qt::KeepAspectRatio);
    return {QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size};
}

double FrameView::scale() const
{
    return static_cast<double>(pictureRect().width()) / sourceSize_.width();
}

QPointF FrameView::toSource(QPointF viewPoint) const
{
    return (viewPoint - pictureRect().topLeft()) / scale();
}

QRect FrameView::toView(const QRect& sourceRect) const
{
    const double s = scale();
    // The rectangle is scaled in floating point and rounded only once, so its edges line up with
    // the drawn picture.
    const QRectF scaled(QPointF(sourceRect.topLeft()) * s, QSizeF(sourceRect.size()) * s);
    return scaled.translated(pictureRect().topLeft()).toRect();
}

void FrameView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect picture = pictureRect();
    painter.drawImage(picture, shown_);
    // What falls outside the frame is shaded: it will not be in the result.
    const QRect frame = toView(frame_);
    // The clip leaves the frame unshaded and darkens only the part that will be cut away.
    painter.setClipRegion(QRegion(picture).subtracted(QRegion(frame)));
    painter.fillRect(picture, kShade);
    painter.setClipping(false);
    // The same outline is drawn solid white and then dashed black, so it shows on both light and
    // dark pictures. It is thicker while the view has focus.
    painter.setPen(QPen(Qt::white, hasFocus() ? 2 : 1));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
}

void FrameView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF pressed = toSource(event->position());
    if (!frame_.contains(pressed.toPoint()))
        centreOn(pressed);
    // The drag starts from the frame as it is after any centring.
    dragFrom_ = event->position();
    frameAtPress_ = frame_.topLeft();
}

void FrameView::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // The offset is measured from the press, not from the last move, so a drag held at an edge and
    // brought back returns exactly. At scale 0.5, 10 view pixels move the frame 20 source pixels.
    const QPoint moved = ((event->position() - dragFrom_) / scale()).toPoint();
    setFrame(QRect(frameAtPress_ + moved, frame_.size()));
}

void FrameView::wheelEvent(QWheelEvent* event)
{
    // Fine-grained wheels give fractional notches; 240 units make 2 notches and a factor of 1.05²
    // ≈ 1.10.
    const double notches = static_cast<double>(event->angleDelta().y()) / kWheelNotch;
    if (notches != 0)
        resizeBy(std::pow(kResizeStep, notches));
    event->accept();
}

void FrameView::keyPressEvent(QKeyEvent* event)
{
    // On a picture 3000 wide a step is 30 pixels, or 300 with Shift; on one 50 wide it is 1 pixel,
    // or 10.
    const int step =
        std::max(1, sourceSize_.width() / kStepsAcross) * (event->modifiers() & Qt::ShiftModifier ? kShiftSteps : 1);
    switch (event->key()) {
    case Qt::Key_Left:
        moveBy({-step, 0});
        break;
    case Qt::Key_Right:
        moveBy({step, 0});
        break;
    case Qt::Key_Up:
        moveBy({0, -step});
        break;
    case Qt::Key_Down:
        moveBy({0, step});
        break;
    case Qt::Key_Plus:
        resizeBy(kResizeStep);
        break;
    case Qt::Key_Minus:
        resizeBy(1 / kResizeStep);
        break;
    default:
        // Keys the view does not use go on to the base class.
        QWidget::keyPressEvent(event);
    }
}

void FrameView::moveBy(QPoint step)
{
    setFrame(frame_.translated(step));
}

void FrameView::centreOn(QPointF sourcePoint)
{
    // The centre is kept fractional and rounded only once, by toRect.
    QRectF moved(frame_);
    moved.moveCenter(sourcePoint);
    setFrame(moved.toRect());
}

void FrameView::resizeBy(double factor)
{
    // Width 9 × 1.05 = 9.45 rounds back to 9, so the check below makes it 10. This can only happen
    // on a picture whose largest frame is narrower than kSmallestWidth, since setFrame lifts any
    // other frame to at least that width.
    int width = static_cast<int>(std::lround(frame_.width() * factor));
    // Rounding must not swallow a step on a small frame.
    if (width == frame_.width())
        width += factor > 1 ? 1 : -1;
    QRectF resized(QPointF(), QSizeF(width, width * PictureFit::kHeight / PictureFit::kWidth));
    // The frame grows about its old centre; setFrame may then shift it to keep it inside the
    // picture.
    resized.moveCenter(QRectF(frame_).center());
    setFrame(resized.toRect());
}

} // namespace maker
