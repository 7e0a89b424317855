// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker/ByteLimitValidator.h"

#include "support/Cp932.h"

namespace maker {
namespace {

// A character's CP932 length: one byte for ASCII and half-width katakana,
// two for everything else.
size_t charLength(char32_t c)
{
    return (c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F)) ? 1 : 2;
}

} // namespace

QValidator::State ByteLimitValidator::validate(QString& input, int& position) const
{
    // What does not fit is cut from the text just entered, before the
    // cursor: a paste or an input method's text goes in as far as it fits,
    // as in a limited edit control.
    size_t length = cp932Length(input);
    int cut = position;
    while (length > limit_ && cut > 0) {
        const bool pair = cut > 1 && input[cut - 1].isLowSurrogate() && input[cut - 2].isHighSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(input[cut - 2], input[cut - 1]) : input[cut - 1].unicode();
        length -= std::min(length, charLength(c));
        cut -= pair ? 2 : 1;
    }
    input.remove(cut, position - cut);
    position = cut;
    return cp932Length(input) <= limit_ ? Acceptable : Invalid;
}

size_t ByteLimitValidator::cp932Length(const QString& text)
{
    if (const auto bytes = tovi::utf8ToCp932(text.toStdString()))
        return bytes->size();
    size_t length = 0;
    for (const char32_t c : text.toUcs4())
        length += charLength(c);
    return length;
}

void ByteLimitValidator::setUnlimitedText(QLineEdit* field, const QString& text)
{
    const QValidator* validator = field->validator();
    field->setValidator(nullptr);
    field->setText(text);
    field->setValidator(validator);
}

} // namespace maker
