// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker/Password.h"

#include <sodium.h>

namespace maker {

Password& Password::operator=(Password&& other) noexcept
{
    // Without this check a self-move would wipe text_ and then move from the emptied string.
    if (this != &other) {
        wipe(text_);
        text_ = std::move(other.text_);
        // Wipes whatever the move left behind in the source.
        wipe(other.text_);
    }
    return *this;
}

void Password::wipe(std::string& secret) noexcept
{
    sodium_memzero(secret.data(), secret.size());
    secret.clear();
}

} // namespace maker
