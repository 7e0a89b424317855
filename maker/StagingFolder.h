#pragma once
// A private folder made beside a target (mode 0700, so nobody else can slip a
// file in), on the same file system so that what is made in it can be renamed
// into place. It goes with everything still in it when the object goes.
#include <string>

namespace maker {

class StagingFolder {
public:
    // StreamError 0 + target when nothing can be made beside it.
    explicit StagingFolder(const std::string& target);
    ~StagingFolder();
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace maker
