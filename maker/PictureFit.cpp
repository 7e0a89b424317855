// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker/PictureFit.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "maker/PictureLoadError.h"
#include "support/Image.h"
#include "support/ImageSaverPNG.h"
#include "support/MemStream.h"

namespace maker {
namespace {

constexpr int kAspectWidth = 4;
constexpr int kAspectHeight = 3;
// One pixel of rounding on each side of a frame, in the units of 3W - 4H.
constexpr int kAspectSlack = kAspectWidth + kAspectHeight;

std::vector<uint8_t> encodePng(const QImage& fitted)
{
    // Converted to three bytes per pixel first, so each scan line reads R, G, B.
    const QImage rgb = fitted.convertToFormat(QImage::Format_RGB888);
    tovi::Image image;
    image.create24(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar* from = rgb.constScanLine(y);
        uint8_t* to = image.row(y);
        for (int x = 0; x < rgb.width(); ++x) {
            // The copy reverses each pixel's three bytes, so the rows of image hold blue first.
            to[3 * x] = from[3 * x + 2];
            to[3 * x + 1] = from[3 * x + 1];
            to[3 * x + 2] = from[3 * x];
        }
    }
    tovi::MemWriteStream out(8192);
    tovi::ImageSaverPNG(out).save(image);
    return std::vector<uint8_t>(out.data(), out.data() + out.size());
}

std::vector<uint8_t> encodeJpeg(const QImage& fitted, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    // Quality is clamped, so 0 becomes 1 and 150 becomes 100.
    writer.setQuality(std::clamp(quality, 1, 100));
    // A failed write throws; the buffer is returned only after success.
    if (!writer.write(fitted.convertToFormat(QImage::Format_RGB888)))
        throw tovi::ImageError(tovi::ImageError::EncodeFailed);
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

} // namespace

QImage PictureFit::load(const std::string& path)
{
    QImageReader reader(QString::fromStdString(path));
    reader.setAutoTransform(true);
    QImage image = reader.read();
    // A null image means the reader failed, and its errorString becomes the cause.
    if (image.isNull())
        throw PictureLoadError(path, reader.errorString().toStdString());
    return image;
}

QRect PictureFit::centredFrame(const QSize& source)
{
    int width = source.width();
    // Width first, then height cut to fit: 1920 x 1080 gives 1440 high, too tall, so 1080 high and
    // 1440 wide at (240, 0); 800 x 800 gives 800 x 600 at (0, 100).
    int height = width * kAspectHeight / kAspectWidth;
    if (height > source.height()) {
        height = source.height();
        width = height * kAspectWidth / kAspectHeight;
    }
    return {(source.width() - width) / 2, (source.height() - height) / 2, width, height};
}

bool PictureFit::isFrame(const QRect& frame, const QSize& source)
{
    const bool inside = frame.width() > 0 && frame.height() > 0 && QRect(QPoint(0, 0), source).contains(frame);
    // With the slack of 7, a 641 x 480 frame passes (3 * 641 - 4 * 480 = 3), while 650 x 480 fails
    // (30).
    return inside && std::abs(kAspectHeight * frame.width() - kAspectWidth * frame.height()) <= kAspectSlack;
}

QImage PictureFit::fit(const QImage& source, const QRect& frame, const QColor& background)
{
    // Scaled with premultiplied alpha, so transparent pixels lend no colour
    // to their neighbours, then laid onto the background.
    const QImage scaled = source.copy(frame)
                              .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                              .scaled(kWidth, kHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // An opaque canvas filled with the background: drawing the premultiplied picture onto it
    // blends transparent and partly transparent pixels with that colour.
    QImage fitted(kWidth, kHeight, QImage::Format_RGB32);
    fitted.fill(background.rgb());
    QPainter painter(&fitted);
    painter.drawImage(0, 0, scaled);
    painter.end();
    return fitted.convertToFormat(QImage::Format_RGB888);
}

std::vector<uint8_t> PictureFit::encode(const QImage& fitted, Encoding encoding, int jpegQuality)
{
    // jpegQuality matters only for Jpeg.
    return encoding == Encoding::Jpeg ? encodeJpeg(fitted, jpegQuality) : encodePng(fitted);
}

PictureFit::Encoding PictureFit::encodingFor(const std::string& path)
{
    const QString name = QString::fromStdString(path);
    // Only the name decides: photo.JPG gives Jpeg, while x.jfif or a name without extension gives
    // Png.
    const bool jpeg = name.endsWith(".jpg", Qt::CaseInsensitive) || name.endsWith(".jpeg", Qt::CaseInsensitive);
    return jpeg ? Encoding::Jpeg : Encoding::Png;
}

} // namespace maker
