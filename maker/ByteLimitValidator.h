#pragma once
// Limits a field to a number of CP932 bytes, the measure packages store texts
// in: an edit that would make the text longer is refused, as a limited edit
// control refuses further typing.
#include <QValidator>

namespace maker {

class ByteLimitValidator : public QValidator {
public:
    ByteLimitValidator(size_t limit, QObject* parent) : QValidator(parent), limit_(limit) {}

    State validate(QString& input, int& position) const override;

    // The text's length in CP932 bytes; a character CP932 cannot hold counts
    // two (building refuses it later with a message naming the field).
    static size_t cp932Length(const QString& text);

private:
    size_t limit_;
};

} // namespace maker
