// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker/ReplacingFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "support/Error.h"
#include "support/File.h"
#include "support/FileStream.h"

namespace maker {
namespace {

// Checked before anything is made, so a refused target costs nothing.
std::string checkedTarget(const std::string& target)
{
    const std::string path = tovi::File(target).path();
    tovi::requireRegularOrAbsent(path);
    // A file that could not be opened for writing is not replaced either.
    if (::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0)
        throw tovi::StreamError(tovi::StreamError::OpenFailed, path, errno);
    return path;
}

} // namespace

ReplacingFile::ReplacingFile(const std::string& target)
    : target_(checkedTarget(target)), folder_(target_), workPath_(folder_.path() + "/package")
{
}

void ReplacingFile::commit()
{
    // The new file keeps the permissions of the one it replaces.
    struct stat old {};
    if (::stat(target_.c_str(), &old) == 0)
        ::chmod(workPath_.c_str(), old.st_mode & 07777);
    if (std::rename(workPath_.c_str(), target_.c_str()) != 0)
        throw tovi::StreamError(tovi::StreamError::WriteFailed, target_, errno);
}

void ReplacingFile::writeWhole(const std::string& target, const std::vector<uint8_t>& bytes)
{
    ReplacingFile file(target);
    file.writeWith([&] {
        tovi::FileWriteStream out(file.workPath());
        out.write(bytes.data(), static_cast<uint32_t>(bytes.size()));
        out.flush();
        out.close();
    });
    file.commit();
}

} // namespace maker
