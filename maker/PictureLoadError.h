// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A picture that could not be opened or decoded. The message is the maker's
// "画像ファイルがロードできません。" with the field and the path; cause() is the
// loader's own message, which a dialog shows first.
#include <string>

#include "support/Error.h"

namespace maker {

// A picture's message led by the field it fills ("ステージ2の画像: …"), when
// there is one.
inline std::string withField(const std::string& field, const std::string& text)
{
    return field.empty() ? text : field + ": " + text;
}

class PictureLoadError : public tovi::Error {
public:
    PictureLoadError(const std::string& path, std::string cause, const std::string& field = {})
        : tovi::Error(withField(field, "画像ファイルがロードできません。\n\n") + path), cause_(std::move(cause))
    {
    }
    const std::string& cause() const { return cause_; }

private:
    std::string cause_;
};

} // namespace maker
