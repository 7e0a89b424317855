// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The open work written aside on every stage edit and once a minute, so that
// a crash or a power cut costs little: each run of the maker keeps its copy
// in a folder of its own under $XDG_STATE_HOME/kerbloom/autosave, held by a
// lock file while the run lives. A clean close removes the copy; a copy whose
// run is gone is left over, to be offered at the next start.
#include <memory>
#include <string>
#include <vector>

#include "maker/PackageContents.h"

class QLockFile;

namespace maker {

class Autosave {
public:
    // The folder in the user's state folder; empty when there is none.
    static std::string defaultFolder();

    // Claims the copies of runs that are gone; an empty folder turns
    // autosaving off.
    explicit Autosave(std::string folder = defaultFolder());
    ~Autosave();
    Autosave(const Autosave&) = delete;
    Autosave& operator=(const Autosave&) = delete;

    // The newest copy left over by a run that ended without closing: the
    // path of its project file, or empty.
    std::string leftover() const;
    // Removes every left-over copy, once recovered or declined.
    void discardLeftovers();

    // Replaces this run's copy. Autosaving never interrupts the author: a
    // copy that cannot be written is skipped.
    void save(const PackageContents& contents);
    // Removes this run's copy: nothing unsaved is open.
    void clear();

private:
    struct Session;

    std::unique_ptr<Session> claim(const std::string& name) const;

    std::string folder_;
    std::unique_ptr<Session> own_;
    std::vector<std::unique_ptr<Session>> leftovers_;
};

} // namespace maker
