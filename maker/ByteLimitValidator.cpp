#include "maker/ByteLimitValidator.h"

#include "support/Cp932.h"

namespace maker {

QValidator::State ByteLimitValidator::validate(QString& input, int&) const
{
    return cp932Length(input) <= limit_ ? Acceptable : Invalid;
}

size_t ByteLimitValidator::cp932Length(const QString& text)
{
    if (const auto bytes = tovi::utf8ToCp932(text.toStdString()))
        return bytes->size();
    size_t length = 0;
    for (const uint c : text.toUcs4())
        length += (c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F)) ? 1 : 2;
    return length;
}

} // namespace maker
