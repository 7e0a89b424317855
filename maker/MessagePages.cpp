// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker/MessagePages.h"

#include <cstdint>

#include "content/ArchiveText.h"
#include "content/ReadPage.h"
#include "support/Cp932.h"

namespace maker {

std::vector<std::string> messagePages(const std::string& message)
{
    // Encoding first yields the exact CP932 bytes the package would store, so the pages match the
    // game's; the field name labels the Error when a character cannot convert.
    const std::vector<uint8_t> stored = content::encodeText(message, "メッセージ");
    std::vector<std::string> pages;
    for (const std::string& page : content::readPages(stored.data()))
        pages.push_back(tovi::cp932ToUtf8ForDisplay(page));
    return pages;
}

} // namespace maker
