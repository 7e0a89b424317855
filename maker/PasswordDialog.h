// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The edit-password dialog shown before a package is reopened: it shows the
// package's path and takes the password typed.
#include <string>

#include <QDialog>

#include "maker/MakerUi.h"
#include "maker/Password.h"

class QLineEdit;

namespace maker {

class PasswordDialog : public CentredOnOwner<QDialog> {
public:
    PasswordDialog(const std::string& packagePath, QWidget* owner);

    // The password typed when the dialog ended with OK; it leaves the
    // dialog with the call.
    Password takePassword() { return std::move(password_); }

    void accept() override;

private:
    QLineEdit* passwordField_;
    Password password_;
};

} // namespace maker
