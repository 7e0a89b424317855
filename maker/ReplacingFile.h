// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Writes a file so that it appears complete or not at all: the content goes to
// a file in a private folder made beside the target, and commit() renames it
// over the target. Until then an existing target stays as it was; without a
// commit the private folder and its file are removed.
#include <cstdint>
#include <string>
#include <vector>

#include "maker/StagingFolder.h"
#include "support/Error.h"

namespace maker {

class ReplacingFile {
public:
    // FileError::NotFile + target when target exists and is not a regular file (a
    // device must never be renamed over); StreamError::OpenFailed + target when it may
    // not be written, or when nothing can be made in its folder (each with the
    // system's reason).
    explicit ReplacingFile(const std::string& target);
    // The whole of bytes as the file target, with the errors described above.
    static void writeWhole(const std::string& target, const std::vector<uint8_t>& bytes);
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Where to write the content.
    const std::string& workPath() const { return workPath_; }
    // Runs step, which writes the content; a stream error of the work file
    // is told of the target, with the system's reason, since the work file
    // is the program's own and means nothing to the user.
    template <typename Step>
    void writeWith(Step step)
    {
        try {
            step();
        } catch (const tovi::StreamError& e) {
            if (e.detail() != workPath_)
                throw;
            throw e.about(target_);
        }
    }
    // Puts the written file in the target's place, with the permissions of the
    // file it replaces (StreamError::WriteFailed on failure).
    void commit();

private:
    std::string target_;
    StagingFolder folder_;
    std::string workPath_;
};

} // namespace maker
