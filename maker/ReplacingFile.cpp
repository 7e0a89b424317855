#include "maker/ReplacingFile.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "support/Error.h"
#include "support/File.h"

namespace maker {

ReplacingFile::ReplacingFile(const std::string& target) : target_(tovi::File(target).path())
{
    // A file that could not be opened for writing is not replaced either.
    if (::access(target_.c_str(), F_OK) == 0 && ::access(target_.c_str(), W_OK) != 0)
        throw tovi::StreamError(tovi::StreamError::OpenFailed, target_);
    const std::string parent = tovi::File(target_).parent().path();
    std::string pattern = parent + (parent.ends_with('/') ? "" : "/") + ".kerbloom-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // Only we can write inside a folder made by mkdtemp (mode 0700), so nobody
    // can slip another file in before the rename.
    if (::mkdtemp(name.data()) == nullptr)
        throw tovi::StreamError(tovi::StreamError::OpenFailed, target_);
    folder_ = name.data();
    workPath_ = folder_ + "/package";
}

ReplacingFile::~ReplacingFile()
{
    if (!committed_)
        ::unlink(workPath_.c_str());
    ::rmdir(folder_.c_str());
}

void ReplacingFile::commit()
{
    // The new file keeps the permissions of the one it replaces.
    struct stat old {};
    if (::stat(target_.c_str(), &old) == 0)
        ::chmod(workPath_.c_str(), old.st_mode & 07777);
    if (std::rename(workPath_.c_str(), target_.c_str()) != 0)
        throw tovi::StreamError(tovi::StreamError::WriteFailed, target_);
    committed_ = true;
}

} // namespace maker
