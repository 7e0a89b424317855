// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A picture refused for what it is. The message is the maker's own sentence
// for the fault with the field and the path; detail() says what was found and
// what is needed ("6000 × 4000 の画像です。…"), and follows the path in the
// message as well.
#include <string>

#include "support/Error.h"

namespace maker {

class PictureRefused : public tovi::Error {
public:
    PictureRefused(const std::string& message, std::string detail) : tovi::Error(message), detail_(std::move(detail)) {}
    const std::string& detail() const { return detail_; }

private:
    std::string detail_;
};

} // namespace maker
