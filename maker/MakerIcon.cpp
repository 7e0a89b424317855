// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker/MakerIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace maker {
namespace {

// Drawn on a 48-unit square and scaled, so every size shows the same thing.
void paintPicture(QPainter& p)
{
    // The sky fades from top to bottom over the frame's inner span, y 4 to 44, in the 48-unit
    // space that makerIconPixmap's scale sets up.
    QLinearGradient sky(0, 4, 0, 44);
    sky.setColorAt(0, QColor(0x5b, 0xa8, 0xe8));
    sky.setColorAt(1, QColor(0xc8, 0xe8, 0xff));
    QPainterPath frame;
    frame.addRoundedRect(QRectF(2, 2, 44, 44), 7, 7);
    p.fillPath(frame, sky);
    // The hill ellipse reaches from x -12 to 60, past both sides, so this clip trims it and later
    // the cover cells to the rounded frame; paintCover turns clipping off before the outline.
    p.setClipPath(frame);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4c, 0xa8, 0x4a));
    p.drawEllipse(QRectF(-12, 32, 72, 30));
    // The bloom: five petals round a yellow heart.
    p.setBrush(QColor(0xf0, 0x5a, 0x8c));
    // Each petal is drawn about the origin after moving to the centre (24,24) and turning 72
    // degrees more, so five turns make a full circle; save and restore drop each transform so
    // every rotation starts unrotated.
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(24, 24);
        p.rotate(72 * i);
        p.drawEllipse(QRectF(-5, -15, 10, 13));
        p.restore();
    }
    // The 10-unit heart is centred on 24,24 and drawn last, so it hides the petals' inner ends.
    p.setBrush(QColor(0xff, 0xd8, 0x40));
    p.drawEllipse(QRectF(19, 19, 10, 10));
}

// The cover cells still standing over the picture's upper right part.
void paintCover(QPainter& p)
{
    // Cells are 11 units wide, so row or column n spans 2+11n to 13+11n, and the four together
    // cover exactly the frame's 2 to 46.
    static constexpr bool kStanding[4][4] = {{false, true, true, true},
                                             {false, false, true, true},
                                             {false, false, false, true},
                                             {false, false, false, false}};
    p.setPen(QPen(QColor(0xb0, 0xb8, 0xc8), 0.8));
    p.setBrush(QColor(255, 255, 255, 235));
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            if (kStanding[row][col])
                p.drawRect(QRectF(2 + 11 * col, 2 + 11 * row, 11, 11));
    // Without the clip the outline's 1.5-unit pen is not cut half away along the frame's edge.
    p.setClipping(false);
    p.setPen(QPen(QColor(0x20, 0x40, 0x70), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(2, 2, 44, 44), 7, 7);
}

} // namespace

QPixmap makerIconPixmap(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Every unit becomes size/48 pixels; at size 24, for example, each unit is half a pixel.
    p.scale(size / 48.0, size / 48.0);
    paintPicture(p);
    paintCover(p);
    return pixmap;
}

QIcon makerIcon()
{
    QIcon icon;
    // Each listed size gets a pixmap drawn for it, and QIcon picks among them by the size asked
    // for.
    for (const int size : {KERBLOOM_ICON_SIZES})
        icon.addPixmap(makerIconPixmap(size));
    return icon;
}

} // namespace maker
