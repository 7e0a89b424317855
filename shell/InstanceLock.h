// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The guard against a second running copy: an advisory lock on a file named
// after the title in the user's runtime folder (else in a private folder of
// the user's own in the temporary folder, so that users never share a lock).
// The system drops the lock when the process ends, even after a crash.
#include <string>

namespace tovi::shell {

class InstanceLock {
public:
    // Throws StartError (AlreadyRunning) "同じアプリケーションが既に起動しています"
    // when another process holds the lock, tovi::shell::Exception
    // "多重起動防止機能のエラー" when the lock file cannot be used.
    explicit InstanceLock(const std::string& name);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // The lock file; files of other kinds beside it take their own extension.
    // Throws "多重起動防止機能のエラー" when the private folder is unsafe.
    static std::string pathFor(const std::string& name, const std::string& extension = ".lock");

private:
    int fd_ = -1;
};

} // namespace tovi::shell
