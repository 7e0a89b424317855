// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A picture's thumbnail and its verdict, shown as soon as the picture is
// named: what the picture is when it suits, else the field and what is wrong
// with the picture.
#include <string>

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QLabel;

namespace maker {

class PictureCheckView : public QWidget {
    Q_OBJECT

public:
    // field names the picture in a refusal ("ステージ2の画像").
    PictureCheckView(QWidget* parent, std::string field);

    // Judges the picture at path; an empty path clears the view.
    void check(const std::string& path);
    // The picture last judged.
    const std::string& path() const { return path_; }

signals:
    // After each check: whether the picture was refused for what fitting it
    // to 640 x 480 mends, so that its owner can offer that.
    void checked(bool fittable);

protected:
    // Sizes the thumbnail to the view's height and lays out the verdict
    // beside it.
    void resizeEvent(QResizeEvent* event) override;

private:
    // A long verdict takes a smaller font rather than losing its end.
    void fitVerdict();

    std::string field_;
    std::string path_;
    QLabel* thumbnail_;
    QLabel* verdict_;
};

// How a refusal names the picture of a stage, counted from 1.
std::string stagePictureField(int stage);

// A picture's mark in the stage list: its thumbnail when it suits a
// package, else a warning sign; the verdict goes in the tooltip.
struct PictureMark {
    QIcon icon;
    QString verdict;
};
// field names the picture in a refusal, as PictureCheckView does.
PictureMark markOf(const std::string& path, const std::string& field, QSize size);

} // namespace maker
