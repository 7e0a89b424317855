// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reopens arbitrary bytes as an add-on package and extracts it into a scratch
// folder, which is emptied after every input.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "content/PasswordVerifier.h"
#include "maker/PackageReader.h"
#include "maker/Password.h"
#include "support/Cp932.h"
#include "support/Error.h"
#include "support/File.h"
#include "support/MemStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const tovi::TempDir scratch("kerbloom-package-fuzz");
    try {
        maker::PackageReader reader(std::make_unique<tovi::MemReadStream>(data, static_cast<uint32_t>(size)), "fuzz");
        // A verifier check costs a tenth of a second by design: test only the
        // quick forms, so the fuzzer spends its time on the extraction.
        const std::string& field = reader.passwordField();
        if (content::passwordFormOf(field) == content::PasswordForm::Verifier)
            return 0;
        // A password as typed is CP932; not every such field can be typed.
        const std::optional<std::string> typed = tovi::cp932ToUtf8(field);
        if (!typed || !reader.unlock(maker::Password(*typed)))
            return 0;
        maker::PackageContents contents;
        reader.extractTo(scratch.path(), contents);
    } catch (const tovi::Error&) {
    }
    for (const auto& entry : std::filesystem::directory_iterator(scratch.path()))
        std::filesystem::remove_all(entry.path());
    return 0;
}
