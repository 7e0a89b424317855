// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Limits what is typed into a field to a number of CP932 bytes, the measure
// packages store texts in: a typed character that does not fit is refused,
// a longer paste or input-method text is cut to fit.
#include <QLineEdit>
#include <QValidator>

namespace maker {

class ByteLimitValidator : public QValidator {
public:
    ByteLimitValidator(size_t limit, QObject* parent) : QValidator(parent), limit_(limit) {}

    State validate(QString& input, int& position) const override;

    // The text's length in CP932 bytes; a character CP932 cannot hold counts
    // two (building refuses it later with a message naming the field).
    static size_t cp932Length(const QString& text);

    // Puts text into a limited field whole: the limit is for typing, and a
    // path the program was given must not lose its end.
    static void setUnlimitedText(QLineEdit* field, const QString& text);

private:
    size_t limit_;
};

} // namespace maker
