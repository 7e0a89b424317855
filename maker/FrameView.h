// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A picture with a 4:3 frame over it that the author moves and resizes: drag
// with the mouse (a press outside the frame centres it there), the arrow keys
// move it (with Shift ten times as far), the wheel and + / - resize it about
// its centre. The frame is kept inside the picture and at 4:3.
#include <QImage>
#include <QRect>
#include <QWidget>

namespace maker {

class FrameView : public QWidget {
    Q_OBJECT

public:
    // shown is the picture as drawn, possibly reduced; the frame is in the
    // pixels of the picture of sourceSize.
    FrameView(const QImage& shown, QSize sourceSize, QRect frame, QWidget* parent = nullptr);

    QRect frame() const { return frame_; }
    // Kept inside the picture and at 4:3; frameChanged when it moved.
    void setFrame(QRect frame);

    QSize sizeHint() const override;

signals:
    void frameChanged(QRect frame);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Where the picture is drawn: as large as the view allows at its own
    // aspect, centred.
    QRect pictureRect() const;
    // View pixels per source pixel.
    double scale() const;
    QPointF toSource(QPointF viewPoint) const;
    QRect toView(const QRect& sourceRect) const;
    void moveBy(QPoint step);
    void centreOn(QPointF sourcePoint);
    // The frame grown (factor > 1) or shrunk about its centre.
    void resizeBy(double factor);

    QImage shown_;
    QSize sourceSize_;
    QRect frame_;
    QPointF dragFrom_;
    QPoint frameAtPress_;
};

} // namespace maker
