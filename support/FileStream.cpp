// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/FileStream.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/Error.h"
#include "support/File.h"

namespace tovi {
namespace {

int whenceOf(int origin)
{
    // Any origin other than the begin and current constants seeks from the end.
    switch (origin) {
    case kSeekBegin:
        return SEEK_SET;
    case kSeekCurrent:
        return SEEK_CUR;
    default:
        return SEEK_END;
    }
}

// Only regular files are streamed: a device, a FIFO or a socket (or a link to
// one) is refused before a byte moves; directories fail at the lock check
// below. The open itself does not wait, so a FIFO without a writer or reader
// cannot hang the program.
void refuseSpecialFile(int fd, const std::string& name)
{
    struct stat st {};
    // Directories pass here so that openLocked refuses them at its own check; for files kept,
    // O_NONBLOCK is cleared again so that reads and writes wait as usual.
    if (::fstat(fd, &st) == 0 && (S_ISREG(st.st_mode) || S_ISDIR(st.st_mode))) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        return;
    }
    ::close(fd);
    // The descriptor is closed before throwing, since no stream will own it.
    throw FileError(FileError::NotFile, name);
}

// Opens without truncating: a file that another stream holds must not lose its
// contents before the lock tells us it is taken.
int openLocked(const std::string& name, bool forWriting)
{
    // O_NONBLOCK only keeps the open from waiting on a FIFO; refuseSpecialFile drops it again for
    // the files it keeps.
    const int flags = (forWriting ? (O_WRONLY | O_CREAT | O_CLOEXEC) : (O_RDONLY | O_CLOEXEC)) | O_NONBLOCK;
    const int fd = ::open(name.c_str(), flags, 0644);
    if (fd < 0) {
        if (errno == ENXIO) // a FIFO that nobody reads, a socket
            throw FileError(FileError::NotFile, name);
        // A missing file is NotFound only for reading; for writing, O_CREAT makes it.
        if (errno == ENOENT && !forWriting)
            throw StreamError(StreamError::NotFound, name);
        throw StreamError(StreamError::OpenFailed, name, errno);
    }
    refuseSpecialFile(fd, name);
    struct stat st {};
    const int lock = forWriting ? LOCK_EX : LOCK_SH;
    // LOCK_NB makes a conflicting lock fail at once instead of waiting; truncation happens only
    // once the exclusive lock is held, and readers skip it.
    const bool usable = ::fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode) && ::flock(fd, lock | LOCK_NB) == 0 &&
                        (!forWriting || ::ftruncate(fd, 0) == 0);
    if (!usable) {
        const int reason = errno;
        ::close(fd);
        throw StreamError(StreamError::OpenFailed, name, reason);
    }
    return fd;
}

} // namespace

// The descriptor is opened in the initialiser, so when openLocked throws no object exists and
// nothing needs closing.
FileStreamBase::FileStreamBase(const std::string& name, Mode mode) : fd_(openLocked(name, mode == Mode::Write))
{
    try {
        // path_ is used in error messages; a name that cannot be made absolute is kept as given
        // rather than failing an open that has already succeeded.
        path_ = fullPath(name);
    } catch (const Error&) {
        path_ = name;
    }
}

FileStreamBase::~FileStreamBase()
{
    close();
}

void FileStreamBase::close()
{
    if (fd_ >= 0)
        ::close(fd_); // also releases the lock
    // A second close does nothing, and later calls throw StreamError::NotOpen through requireOpen.
    fd_ = -1;
}

void FileStreamBase::requireOpen() const
{
    if (fd_ < 0)
        throw StreamError(StreamError::NotOpen);
}

uint32_t FileStreamBase::readBytes(void* buffer, uint32_t count)
{
    requireOpen();
    auto* out = static_cast<uint8_t*>(buffer);
    uint32_t done = 0;
    while (done < count) {
        // read may return fewer bytes than asked, so it loops; a call interrupted by a signal is
        // retried.
        const ssize_t n = ::read(fd_, out + done, count - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw StreamError(StreamError::ReadFailed, path_, errno);
        // End of file: the count returned is then below count, e.g. 10 bytes left and 16 asked
        // gives 10.
        if (n == 0)
            break;
        done += static_cast<uint32_t>(n);
    }
    return done;
}

void FileStreamBase::writeBytes(const void* buffer, uint32_t count)
{
    requireOpen();
    const auto* in = static_cast<const uint8_t*>(buffer);
    uint32_t done = 0;
    while (done < count) {
        const ssize_t n = ::write(fd_, in + done, count - done);
        if (n < 0 && errno == EINTR)
            continue;
        // A write that moves no bytes sets no errno, so it is reported as ENOSPC.
        if (n <= 0)
            throw StreamError(StreamError::WriteFailed, path_, n < 0 ? errno : ENOSPC);
        done += static_cast<uint32_t>(n);
    }
}

void FileStreamBase::flushFile()
{
    requireOpen();
    // EINVAL means the file does not support syncing, which is not treated as a failure.
    if (::fsync(fd_) != 0 && errno != EINVAL)
        throw StreamError(StreamError::WriteFailed, path_, errno);
}

void FileStreamBase::seekFile(int32_t offset, int origin)
{
    requireOpen();
    const off_t at = ::lseek(fd_, offset, whenceOf(origin));
    // Positions beyond UINT32_MAX are refused, matching the 32-bit positions that tellFile
    // returns.
    if (at < 0 || at > static_cast<off_t>(UINT32_MAX))
        throw StreamError(StreamError::SeekFailed);
}

uint32_t FileStreamBase::tellFile()
{
    requireOpen();
    const off_t at = ::lseek(fd_, 0, SEEK_CUR);
    if (at < 0 || at > static_cast<off_t>(UINT32_MAX))
        throw StreamError(StreamError::OperationFailed, path_);
    return static_cast<uint32_t>(at);
}

uint32_t FileStreamBase::sizeOfFile()
{
    requireOpen();
    struct stat st {};
    // A size beyond UINT32_MAX cannot be returned as a uint32_t and raises OperationFailed.
    if (::fstat(fd_, &st) != 0 || st.st_size > static_cast<off_t>(UINT32_MAX))
        throw StreamError(StreamError::OperationFailed, path_);
    return static_cast<uint32_t>(st.st_size);
}

FileReadStream::FileReadStream(const std::string& name) : FileStreamBase(name, Mode::Read) {}
FileReadStream::FileReadStream(const File& file) : FileStreamBase(file.path(), Mode::Read) {}

void FileReadStream::skip(uint32_t count)
{
    requireOpen();
    // lseek accepts positions past the end of file, so only a result beyond UINT32_MAX raises
    // ShortInput.
    const off_t at = ::lseek(fd(), static_cast<off_t>(count), SEEK_CUR);
    if (at < 0 || at > static_cast<off_t>(UINT32_MAX))
        throw StreamError(StreamError::ShortInput);
}

FileWriteStream::FileWriteStream(const std::string& name) : FileStreamBase(name, Mode::Write) {}
FileWriteStream::FileWriteStream(const File& file) : FileStreamBase(file.path(), Mode::Write) {}

} // namespace tovi
