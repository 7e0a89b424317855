// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/saved/IniFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "game/saved/AtomicFile.h"

namespace kerbloom {
namespace {

// What a save must know of the file it replaces.
struct Found {
    // False only when the open failed with ENOENT.
    bool exists = false;
    // The mode a new file gets; for an existing file, its own permission bits.
    mode_t mode = kNewFileMode;
    std::string text;
    // Set when the file is there but is not something we may read or replace.
    std::optional<std::string> unusable;
};

std::string reasonOf(int error)
{
    return std::strerror(error);
}

// Opened as every other file of the programs is: without waiting (a FIFO
// cannot hang the game), regular files only, and only up to a size.
Found examine(const std::string& path, bool readText)
{
    Found found;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        // Any error but ENOENT means something is there that cannot be opened; ENXIO is reported
        // as not a regular file.
        found.exists = errno != ENOENT;
        if (found.exists)
            found.unusable = errno == ENXIO ? "not a regular file" : reasonOf(errno);
        return found;
    }
    found.exists = true;
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        found.unusable = reasonOf(errno);
    else if (!S_ISREG(st.st_mode))
        found.unusable = "not a regular file";
    else if (static_cast<uint64_t>(st.st_size) > IniFile::kLargestFile)
        found.unusable = "larger than " + std::to_string(IniFile::kLargestFile) + " bytes";
    // Only permission and special bits, kept even for an unusable file.
    found.mode = st.st_mode & 07777;
    if (!found.unusable && readText) {
        // Reads at most the size fstat gave; a file that shrank ends at a read of zero and the
        // text is cut to what came.
        found.text.resize(static_cast<size_t>(st.st_size));
        size_t done = 0;
        while (done < found.text.size()) {
            const ssize_t got = ::read(fd, found.text.data() + done, found.text.size() - done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                found.unusable = reasonOf(errno);
                break;
            }
            if (got == 0)
                break;
            done += static_cast<size_t>(got);
        }
        found.text.resize(done);
    }
    ::close(fd);
    return found;
}

// A link is followed, so that a save replaces the file it points to and the
// link stays.
std::string targetOf(const std::string& path)
{
    std::error_code error;
    // Only a link is resolved; when canonical fails, as for a dangling link, the path itself is
    // used.
    if (!std::filesystem::is_symlink(path, error))
        return path;
    const std::filesystem::path real = std::filesystem::canonical(path, error);
    return error ? path : real.string();
}

std::string lineNumbers(const std::vector<int>& damaged)
{
    if (damaged.size() == 1)
        return "line " + std::to_string(damaged.front()) + " skipped";
    return std::to_string(damaged.size()) + " lines skipped, the first is line " + std::to_string(damaged.front());
}

} // namespace

void IniFile::say(const std::string& line)
{
    std::cerr << "kerbloom: " << path_ << ": " << line << '\n';
}

IniSections IniFile::read()
{
    // An empty path means no file: nothing is read and nothing is written.
    if (path_.empty())
        return {};
    Found found = examine(path_, true);
    if (found.unusable) {
        // Said now and marked as said, so a later write that still finds the file unusable refuses
        // quietly.
        refusal_ = *found.unusable;
        refusalSaid_ = true;
        say("ignored and left as it is until it is fixed or removed: " + *refusal_);
        return {};
    }
    IniText parsed = IniText::parse(found.text);
    if (!parsed.damagedLines.empty())
        say(lineNumbers(parsed.damagedLines) + ", the rest is kept");
    return std::move(parsed.sections);
}

// refusalSaid_ is cleared only when a write finds the file usable, so each refusal is said once.
bool IniFile::refused()
{
    if (!refusal_)
        return false;
    if (!refusalSaid_)
        say("not saved, left as it is: " + *refusal_);
    refusalSaid_ = true;
    return true;
}

bool IniFile::write(const IniSections& sections)
{
    if (path_.empty())
        return false;
    // Examining the target rather than the link checks the file that will actually be replaced.
    const std::string target = targetOf(path_);
    const Found found = examine(target, false);
    // An unusable file is refused before the read-only test, which looks only at the owner's write
    // bit.
    if (found.unusable)
        refusal_ = found.unusable;
    else if (found.exists && (found.mode & S_IWUSR) == 0)
        refusal_ = "read-only";
    else {
        refusal_.reset();
        refusalSaid_ = false;
    }
    if (refused())
        return false;
    std::vector<std::string> leftOut;
    // Entries that would not read back the same are dropped from the text; only the first is
    // named.
    const std::string text = IniText::render(sections, leftOut);
    if (!leftOut.empty())
        say("left out, it would not read back the same: " + leftOut.front());
    // Any std::exception is caught, so a failed save is said and returned as false.
    try {
        // An existing file keeps its mode, and a new one gets kNewFileMode.
        writeFileAtomically(target, text, found.mode);
        return true;
    } catch (const std::exception& error) {
        say(std::string("not saved: ") + error.what());
        return false;
    }
}

} // namespace kerbloom
