// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Streams over files, under advisory locks: readers share a file (a shared
// install serves several players, and the maker reads a package the game
// has open), a writer has it to itself. Opening against a lock that conflicts
// fails at once with StreamError::OpenFailed.
#include <string>

#include "support/DataStream.h"

namespace tovi {

class File;

class FileStreamBase {
public:
    FileStreamBase(const FileStreamBase&) = delete;
    FileStreamBase& operator=(const FileStreamBase&) = delete;

    void close();
    const std::string& path() const { return path_; }

protected:
    enum class Mode { Read, Write };
    FileStreamBase(const std::string& name, Mode mode);
    ~FileStreamBase();

    bool handleOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    void requireOpen() const;
    uint32_t readBytes(void* buffer, uint32_t count);
    void writeBytes(const void* buffer, uint32_t count);
    void flushFile();
    void seekFile(int32_t offset, int origin);
    uint32_t tellFile();
    uint32_t sizeOfFile();

private:
    int fd_ = -1;
    std::string path_;
};

class FileReadStream : public DataReadStream, public FileStreamBase {
public:
    explicit FileReadStream(const std::string& name);
    explicit FileReadStream(const File& file);

    uint32_t read(void* buffer, uint32_t count) override { return readBytes(buffer, count); }
    uint32_t size() override { return sizeOfFile(); }
    void seek(int32_t offset, int origin) override { seekFile(offset, origin); }
    void skip(uint32_t count) override;
    uint32_t tell() override { return tellFile(); }
    bool isOpen() const override { return handleOpen(); }
};

class FileWriteStream : public DataWriteStream, public FileStreamBase {
public:
    // Creates the file, or truncates it when it exists.
    explicit FileWriteStream(const std::string& name);
    explicit FileWriteStream(const File& file);

    void write(const void* buffer, uint32_t count) override { writeBytes(buffer, count); }
    void flush() override { flushFile(); }
    void seek(int32_t offset, int origin) override { seekFile(offset, origin); }
    uint32_t tell() override { return tellFile(); }
    uint32_t size() override { return sizeOfFile(); }
    bool isOpen() const override { return handleOpen(); }
};

} // namespace tovi
