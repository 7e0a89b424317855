// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Fits a picture the package would refuse to 640 x 480: the author places a
// 4:3 frame on the picture (the largest centred one to start with), sees the
// result as it will be, picks the colour that transparent parts are laid on
// and PNG or JPEG at a chosen quality. OK writes a new file into a
// "pictures" folder; the source file is only read.
#include <string>

#include <QColor>
#include <QDialog>
#include <QImage>
#include <QString>

#include "maker/MakerUi.h"
#include "maker/PictureFit.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTimer;

namespace maker {

class FrameView;

class FitDialog : public CentredOnOwner<QDialog> {
public:
    // source is the picture read from sourcePath; the fitted file goes into
    // folder, made when missing.
    FitDialog(QWidget* owner, std::string sourcePath, QImage source, QString folder);

    // Where the fitted picture was written; meaningful after OK.
    const QString& written() const { return written_; }

    // Writes the fitted picture; a failure is shown and the dialog stays.
    void accept() override;

    // The "pictures" folder beside the project file, or beside the source
    // while no project was opened or saved.
    static QString picturesFolder(const QString& projectPath, const std::string& source);

private:
    QWidget* createSettings();
    void showPreview();
    void chooseBackground();
    void showBackground();
    PictureFit::Encoding encoding() const;
    // A name in the folder that no file has yet, from the source's name.
    QString freshTarget() const;

    std::string sourcePath_;
    QImage source_;
    // The source reduced for the view and the live preview; the written
    // picture is fitted from the source itself.
    QImage reduced_;
    QString folder_;
    QColor background_ = Qt::white;
    QString written_;
    FrameView* view_ = nullptr;
    QLabel* preview_ = nullptr;
    QPushButton* backgroundButton_ = nullptr;
    QComboBox* format_ = nullptr;
    QSpinBox* quality_ = nullptr;
    QTimer* previewDelay_ = nullptr;
};

// Reads the picture at source and lets the author fit it; the path of the
// written picture, or empty when the author cancelled or it could not be
// read (which is shown).
QString fitPicture(QWidget* owner, const std::string& source, const QString& projectPath);

} // namespace maker
