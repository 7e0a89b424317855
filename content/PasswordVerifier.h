// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The edit password's verifier and the password check shared by the game and
// the maker. A package never holds the password itself: its first manifest
// string is empty (no password) or an Argon2id verifier from libsodium's
// crypto_pwhash_str (printable ASCII, longer than 20 bytes, salt and
// parameters inside). Older packages may hold a password of 1 to 20 bytes as
// typed; the check still accepts them.
//
// Passwords here are the CP932 bytes of what was typed.
#include <string>

namespace content {

enum class PasswordForm { None, AsTyped, Verifier };

// The form of a package's first manifest string.
PasswordForm passwordFormOf(const std::string& field);

// A new verifier for a non-empty password (a fresh random salt every time).
std::string makeVerifier(const std::string& password);

// Whether typed matches the field: empty against empty, byte for byte against
// a password as typed, through the verifier otherwise. A verifier whose
// parameters ask for more work than this program would ever use never matches,
// so a crafted package cannot make the check take minutes or gigabytes.
bool passwordMatches(const std::string& typed, const std::string& field);

} // namespace content
