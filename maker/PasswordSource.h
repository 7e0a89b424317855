// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the command line takes an edit password from. Never from an argument
// (it would show in the process list and the shell's history): from a file's
// first line, from an environment variable, or typed at the terminal without
// echo.
#include <string>

#include "maker/Password.h"

namespace maker {

class PasswordSource {
public:
    enum class Kind { None, Prompt, File, Environment };

    PasswordSource() = default;
    PasswordSource(Kind kind, std::string where) : kind_(kind), where_(std::move(where)) {}

    // "none", "prompt", "file:PATH" or "env:NAME"; relative files are taken
    // from baseFolder. Throws Error for anything else.
    static PasswordSource parse(const std::string& text, const std::string& baseFolder);

    Kind kind() const { return kind_; }
    const std::string& where() const { return where_; }

    // Reads the password; confirm asks twice at a prompt. Throws Error when the
    // source cannot give one.
    Password obtain(bool confirm) const;

private:
    Kind kind_ = Kind::None;
    std::string where_;
};

} // namespace maker
