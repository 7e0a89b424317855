// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker/Autosave.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include <QCoreApplication>
#include <QDateTime>
#include <QLockFile>

#include "content/XdgFolder.h"
#include "maker/Project.h"
#include "maker/ProjectWriter.h"

namespace maker {
namespace {

namespace fs = std::filesystem;

// The lock sits beside the session folder as a file, e.g. "4242-17.lock" next to the folder
// "4242-17", so the constructor's scan skips it as a non-directory.
constexpr const char* kLockSuffix = ".lock";

void removeQuietly(const std::string& path)
{
    std::error_code ignored;
    // Errors are ignored: a copy that cannot be removed simply stays.
    fs::remove_all(path, ignored);
}

fs::file_time_type modified(const std::string& path)
{
    std::error_code failure;
    const fs::file_time_type time = fs::last_write_time(path, failure);
    // A file whose time cannot be read counts as the oldest, so it loses every comparison in
    // leftover.
    return failure ? fs::file_time_type::min() : time;
}

} // namespace

// One run's copy: its folder and the lock that says the run lives.
struct Autosave::Session {
    std::string folder;
    std::unique_ptr<QLockFile> lock;

    std::string projectFile() const { return folder + "/" + ProjectWriter::kProjectFile; }
};

std::string Autosave::defaultFolder()
{
    const std::string state = content::stateFolder();
    return state.empty() ? state : state + "/autosave";
}

Autosave::Autosave(std::string folder) : folder_(std::move(folder))
{
    if (folder_.empty())
        return;
    std::error_code failure;
    fs::create_directories(folder_, failure);
    // Any failure, whether opening the folder or stepping on, ends the scan quietly; the copies
    // not yet reached are not claimed this run.
    for (fs::directory_iterator it(folder_, failure), end; !failure && it != end; it.increment(failure)) {
        const std::string name = it->path().filename().string();
        if (!it->is_directory() || name.starts_with("."))
            continue;
        // claim succeeds only when no living run holds the lock, so the copy of a maker still open
        // elsewhere is left alone. A claimed copy keeps its lock for this run's lifetime, so a
        // second start cannot claim it too.
        if (std::unique_ptr<Session> gone = claim(name))
            leftovers_.push_back(std::move(gone));
    }
    // The process id plus the millisecond clock, e.g. "4242-" followed by the current
    // milliseconds, keeps two runs apart even if an id is reused.
    const std::string name =
        std::to_string(QCoreApplication::applicationPid()) + "-" + std::to_string(QDateTime::currentMSecsSinceEpoch());
    // If the lock cannot be taken, own_ stays null and both save and clear do nothing.
    own_ = claim(name);
}

Autosave::~Autosave()
{
    // Only this run's copy goes. Claimed leftovers that were never discarded stay on disk, and
    // their locks are released as the sessions are freed, so the next start can claim them.
    clear();
}

std::unique_ptr<Autosave::Session> Autosave::claim(const std::string& name) const
{
    auto session = std::make_unique<Session>();
    session->folder = folder_ + "/" + name;
    session->lock = std::make_unique<QLockFile>(QString::fromStdString(session->folder + kLockSuffix));
    // Only a dead owner gives a lock up; its age says nothing.
    session->lock->setStaleLockTime(0);
    // A timeout of 0 makes tryLock return at once instead of waiting for the holder.
    if (!session->lock->tryLock(0))
        return nullptr;
    return session;
}

std::string Autosave::leftover() const
{
    std::string newest;
    for (const std::unique_ptr<Session>& session : leftovers_) {
        const std::string file = session->projectFile();
        // A claimed copy with no project file, such as one from a run that never saved, is
        // skipped; newest is the file path, so its time is read again on each comparison.
        if (fs::exists(file) && (newest.empty() || modified(file) > modified(newest)))
            newest = file;
    }
    return newest;
}

void Autosave::discardLeftovers()
{
    for (const std::unique_ptr<Session>& session : leftovers_)
        removeQuietly(session->folder);
    leftovers_.clear();
}

void Autosave::save(const PackageContents& contents)
{
    if (!own_)
        return;
    try {
        ProjectWriter writer(own_->folder);
        // Pictures stay where they are; only names and texts are copied.
        writer.write(contents, "prompt");
        // An exception from constructing, writing or committing is swallowed below, and own_ is
        // kept for the next save.
        writer.commit();
    } catch (const std::exception&) {
        // The next edit tries again.
    }
}

void Autosave::clear()
{
    if (own_)
        removeQuietly(own_->folder);
}

} // namespace maker
