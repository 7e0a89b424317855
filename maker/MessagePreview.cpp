// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker/MessagePreview.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "content/MessageWindow.h"
#include "content/ReadPage.h"
#include "content/Screen.h"
#include "maker/MessagePages.h"
#include "support/Error.h"

namespace maker {
namespace {

// The strip of the screen that the message window's text uses.
constexpr int kStripTop = content::kMessageTextY - 16;
// The strip runs from 16 px above the first text line to 16 px below the last, so its height is a
// full page of lines plus 32.
constexpr int kStripHeight = content::kMessageFontHeight * content::kPageLines + 32;
const QColor kBackground(0x10, 0x18, 0x30);

} // namespace

MessagePreview::MessagePreview(QWidget* parent)
    : QWidget(parent), canvas_(new QLabel(this)), previous_(new QPushButton(QStringLiteral("◀"), this)),
      next_(new QPushButton(QStringLiteral("▶"), this)), number_(new QLabel(this))
{
    setObjectName(QStringLiteral("preview"));
    canvas_->setObjectName(QStringLiteral("page"));
    canvas_->setAlignment(Qt::AlignCenter);
    // An ignored size policy and a 1×1 minimum keep the pixmap from driving the layout; render
    // scales the strip to whatever size the label gets.
    canvas_->setMinimumSize(1, 1);
    canvas_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    previous_->setObjectName(QStringLiteral("previousPage"));
    next_->setObjectName(QStringLiteral("nextPage"));
    number_->setObjectName(QStringLiteral("pageNumber"));
    number_->setAlignment(Qt::AlignCenter);

    auto* title = new QLabel(QStringLiteral("ゲームでの表示"), this);
    auto* arrows = new QHBoxLayout;
    arrows->addWidget(previous_);
    arrows->addWidget(number_, 1);
    arrows->addWidget(next_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(title);
    layout->addWidget(canvas_, 1);
    layout->addLayout(arrows);

    // Both arrows go through showPage, which clamps, so a click past either end stays on the first
    // or last page.
    connect(previous_, &QPushButton::clicked, this, [this] { showPage(page_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { showPage(page_ + 1); });
    setMessage({});
}

QFont MessagePreview::gameFont()
{
    QFont font(QString::fromUtf8(content::kMessageFace));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(content::kMessageFontHeight);
    // The game asks for a character cell of this height, ascent and descent
    // together, as its own font layer does.
    const int cell = QFontMetrics(font).height();
    // A single proportional correction: with a height of 16 and a measured cell of 20, the pixel
    // size becomes 16*16/20 = 12 (integer division); a zero height is left alone.
    if (cell > 0 && cell != content::kMessageFontHeight)
        font.setPixelSize(content::kMessageFontHeight * content::kMessageFontHeight / cell);
    return font;
}

void MessagePreview::setMessage(const std::string& message)
{
    try {
        pages_ = messagePages(message);
        problem_.clear();
    } catch (const tovi::Error& e) {
        pages_.clear();
        // With no pages, render draws this message in place of a page.
        problem_ = e.message();
    }
    showPage(0);
}

void MessagePreview::showPage(int page)
{
    const int count = static_cast<int>(pages_.size());
    // With no pages, count - 1 is -1, so max keeps the upper bound at 0 and page_ becomes 0; clamp
    // needs its low bound not above its high one.
    page_ = std::clamp(page, 0, std::max(0, count - 1));
    previous_->setEnabled(page_ > 0);
    next_->setEnabled(page_ + 1 < count);
    number_->setText(count == 0 ? QString() : QStringLiteral("%1 / %2").arg(page_ + 1).arg(count));
    render();
}

void MessagePreview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The pixmap is scaled to the label's size, so it must be redrawn whenever that size changes.
    render();
}

void MessagePreview::render()
{
    // Drawn at full screen width and then scaled, so text positions use the game's screen
    // coordinates.
    QImage strip(content::kScreenWidth, kStripHeight, QImage::Format_RGB32);
    strip.fill(kBackground);
    QPainter painter(&strip);
    painter.setFont(gameFont());
    // page_ is in range here because pages_ changes only in setMessage, which then calls showPage
    // to clamp it.
    const QString text = QString::fromStdString(pages_.empty() ? problem_ : pages_[static_cast<size_t>(page_)]);
    const int lineHeight = QFontMetrics(painter.font()).height();
    const int ascent = QFontMetrics(painter.font()).ascent();
    // Screen y becomes strip y by subtracting kStripTop; the ascent is added because drawText
    // places the baseline.
    int y = content::kMessageTextY - kStripTop + ascent;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        // White with a black shadow one pixel down and right, as in the game.
        painter.setPen(Qt::black);
        painter.drawText(content::kMessageTextX + 1, y + 1, line);
        painter.setPen(pages_.empty() ? QColor(0xFF, 0x80, 0x80) : QColor(Qt::white));
        painter.drawText(content::kMessageTextX, y, line);
        y += lineHeight;
    }
    painter.end();
    canvas_->setPixmap(
        QPixmap::fromImage(strip.scaled(canvas_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

} // namespace maker
