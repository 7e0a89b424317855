#pragma once
// The guard against a second running copy: an advisory lock on a file named
// after the title in the user's runtime folder (else the temporary folder).
// The system drops the lock when the process ends, even after a crash.
#include <string>

namespace tovi::dx {

class InstanceLock {
public:
    // Throws tovi::dx::Exception "同じアプリケーションが既に起動しています"
    // when another process holds the lock, "多重起動防止機能のエラー" when the
    // lock file cannot be used.
    explicit InstanceLock(const std::string& name);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    static std::string pathFor(const std::string& name);

private:
    int fd_ = -1;
};

} // namespace tovi::dx
