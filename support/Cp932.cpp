// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/Cp932.h"

#include <cerrno>
#include <iconv.h>

namespace tovi {
namespace {

// Converts text; an undefined sequence fails the whole conversion or, given a
// replacement, costs one input byte and stands as the replacement.
std::optional<std::string> convert(const std::string& text, const char* to, const char* from,
                                   const char* replacement = nullptr)
{
    iconv_t cd = ::iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::string out;
    char chunk[1024];
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    bool ok = true;
    while (inLeft > 0) {
        char* outPtr = chunk;
        size_t outLeft = sizeof chunk;
        const size_t r = ::iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(chunk, sizeof chunk - outLeft);
        if (r != static_cast<size_t>(-1) || errno == E2BIG)
            continue;
        if (replacement == nullptr) {
            ok = false; // EILSEQ or EINVAL: not text of the source encoding
            break;
        }
        out += replacement;
        ++in;
        --inLeft;
    }
    ::iconv_close(cd);
    if (!ok)
        return std::nullopt;
    return out;
}

} // namespace

std::optional<std::string> cp932ToUtf8(const std::string& cp932)
{
    return convert(cp932, "UTF-8", "CP932");
}

std::string cp932ToUtf8ForDisplay(const std::string& cp932)
{
    return convert(cp932, "UTF-8", "CP932", "\xEF\xBF\xBD").value_or(std::string());
}

std::optional<std::string> utf8ToCp932(const std::string& utf8)
{
    return convert(utf8, "CP932", "UTF-8");
}

} // namespace tovi
