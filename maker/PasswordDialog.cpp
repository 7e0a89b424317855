// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker/PasswordDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "maker/DialogUnits.h"

namespace maker {

PasswordDialog::PasswordDialog(const std::string& packagePath, QWidget* owner) : CentredOnOwner<QDialog>(owner)
{
    setWindowTitle(QStringLiteral("編集パスワード確認"));
    // Every position and size below is handed to du, which is built from the dialog's font.
    const DialogUnits du(font());
    setFixedSize(du.size(185, 85));

    du.placeLabel(new QLabel(QStringLiteral("編集パスワードを入力して下さい。"), this), 7, 7, 99, 8);
    du.placeLabel(new QLabel(QStringLiteral("パスワード"), this), 7, 27, 32, 8);

    passwordField_ = new QLineEdit(this);
    passwordField_->setObjectName(QStringLiteral("password"));
    passwordField_->setEchoMode(QLineEdit::Password);
    du.place(passwordField_, 43, 25, 135, 12);

    // The path is read-only and frameless; taking focus only on a click keeps Tab away from it,
    // and cursor position 0 shows the start of a path too long for the field.
    auto* path = new QLineEdit(QString::fromStdString(packagePath), this);
    path->setObjectName(QStringLiteral("path"));
    path->setReadOnly(true);
    path->setFrame(false);
    path->setFocusPolicy(Qt::ClickFocus);
    path->setCursorPosition(0);
    du.place(path, 7, 47, 171, 12);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    // As the default button, OK is pressed by Enter typed in the password field, which leads to
    // accept.
    ok->setDefault(true);
    du.place(ok, 37, 64, 50, 14);
    auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    du.place(cancel, 97, 64, 50, 14);
    connect(ok, &QPushButton::clicked, this, &PasswordDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &PasswordDialog::reject);

    passwordField_->setFocus();
}

void PasswordDialog::accept()
{
    // Copying the text out and clearing the field leaves the typed password only in password_, for
    // takePassword to move out; after Cancel password_ stays as constructed.
    password_ = Password(passwordField_->text().toStdString());
    passwordField_->clear();
    QDialog::accept();
}

} // namespace maker
