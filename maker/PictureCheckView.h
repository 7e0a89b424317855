// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A picture's thumbnail and its verdict, shown as soon as the picture is
// named: what the picture is when it suits, else the field and what is wrong
// with the picture.
#include <string>

#include <QPixmap>
#include <QWidget>

class QLabel;

namespace maker {

class PictureCheckView : public QWidget {
public:
    // field names the picture in a refusal ("ステージ2の画像").
    PictureCheckView(QWidget* parent, std::string field);

    // Judges the picture at path; an empty path clears the view.
    void check(const std::string& path);

protected:
    // Sizes the thumbnail to the view's height and lays out the verdict
    // beside it.
    void resizeEvent(QResizeEvent* event) override;

private:
    std::string field_;
    QLabel* thumbnail_;
    QLabel* verdict_;
};

// A thumbnail of a picture that suits a package, or a null pixmap.
QPixmap thumbnailOf(const std::string& path, QSize size);

} // namespace maker
