// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An edit password as typed (UTF-8). Its bytes are wiped when the object goes,
// so the password does not linger in memory after use.
#include <string>

namespace maker {

class Password {
public:
    Password() = default;
    explicit Password(std::string text) : text_(std::move(text)) {}
    ~Password() { wipe(text_); }
    Password(Password&& other) noexcept : text_(std::move(other.text_)) { wipe(other.text_); }
    Password& operator=(Password&& other) noexcept;
    Password(const Password&) = delete;
    Password& operator=(const Password&) = delete;

    const std::string& text() const { return text_; }
    bool empty() const { return text_.empty(); }

    // Overwrites the string's bytes and empties it.
    static void wipe(std::string& secret) noexcept;

private:
    std::string text_;
};

} // namespace maker
