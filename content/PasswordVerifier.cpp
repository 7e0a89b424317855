// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/PasswordVerifier.h"

#include <sodium.h>

#include <cstdio>

#include "support/Error.h"

namespace content {
namespace {

constexpr size_t kLongestAsTyped = 20;

// Interactive limits: about 0.1 s per hash or check here.
const unsigned long long kOpsLimit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
const size_t kMemLimit = crypto_pwhash_MEMLIMIT_INTERACTIVE;

// Checks accept verifiers up to the moderate limits (about 0.6 s), which leaves
// room to raise the limits above in a later version.
const unsigned long long kMostOps = crypto_pwhash_OPSLIMIT_MODERATE;
const unsigned long long kMostMemoryKiB = crypto_pwhash_MEMLIMIT_MODERATE / 1024;

void initialiseSodium()
{
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw tovi::Error("暗号ライブラリの初期化に失敗しました。");
}

// The cost a verifier asks for, read from its "$m=…,t=…,p=…$" part.
bool affordable(const std::string& verifier)
{
    const size_t at = verifier.find("$m=");
    unsigned long long memoryKiB = 0, ops = 0, lanes = 0;
    if (at == std::string::npos ||
        std::sscanf(verifier.c_str() + at, "$m=%llu,t=%llu,p=%llu$", &memoryKiB, &ops, &lanes) != 3)
        return false;
    return memoryKiB <= kMostMemoryKiB && ops <= kMostOps && lanes == 1;
}

} // namespace

PasswordForm passwordFormOf(const std::string& field)
{
    if (field.empty())
        return PasswordForm::None;
    return field.size() <= kLongestAsTyped ? PasswordForm::AsTyped : PasswordForm::Verifier;
}

std::string makeVerifier(const std::string& password)
{
    initialiseSodium();
    char verifier[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(verifier, password.data(), password.size(), kOpsLimit, kMemLimit) != 0)
        throw tovi::Error("編集パスワードの処理に失敗しました。");
    return verifier;
}

bool passwordMatches(const std::string& typed, const std::string& field)
{
    switch (passwordFormOf(field)) {
    case PasswordForm::None:
        return typed.empty();
    case PasswordForm::AsTyped:
        return typed.size() == field.size() && sodium_memcmp(typed.data(), field.data(), typed.size()) == 0;
    case PasswordForm::Verifier:
        break;
    }
    initialiseSodium();
    return affordable(field) && crypto_pwhash_str_verify(field.c_str(), typed.data(), typed.size()) == 0;
}

} // namespace content
