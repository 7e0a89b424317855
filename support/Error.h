// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The error family of the support library.
//
// Messages are UTF-8 std::strings throughout the program: the tables below are
// written in UTF-8, names appended to them are file-system bytes (UTF-8 on
// Linux), and the game and the maker hand them to SDL and Qt, which both take
// UTF-8. Only texts stored inside archives are CP932; they are converted at the
// point where they are read (see Cp932.h), never here.
#include <cstdint>
#include <string>

namespace tovi {

// Each member of the family names its codes after the message of its table;
// the values are the table indexes and never change.
class Error {
public:
    enum Code : int32_t {
        NumberConversion = 0,
        Overflow = 1,
        Unspecified = 2,
    };

    // An application's own message: code Unspecified, category 0.
    explicit Error(std::string text);
    virtual ~Error() = default;

    int32_t code() const { return code_; }
    int32_t category() const { return category_; }
    const std::string& message() const { return message_; }

protected:
    Error(int32_t code, int32_t category, std::string message);

private:
    int32_t code_;
    int32_t category_;
    std::string message_;
};

class StreamError : public Error {
public:
    enum Code : int32_t {
        OpenFailed = 0,
        NotFound = 1,
        ReadFailed = 2,
        OperationFailed = 3,
        ShortInput = 4,
        SeekFailed = 5,
        WriteFailed = 6,
        NoRoom = 7,
        Unsupported = 8,
        InputOutputFailed = 9,
        NotOpen = 10,
        CompressorInitFailed = 11,
        CompressFailed = 12,
        DecompressFailed = 13,
    };

    explicit StreamError(Code code);
    StreamError(Code code, const std::string& name);
    // With the system's reason for errno systemError after the name.
    StreamError(Code code, const std::string& name, int systemError);
    const std::string& detail() const { return detail_; }
    int systemError() const { return systemError_; }
    // The same failure told of another file (the one the user named, when
    // the work went to a file of the program's own).
    StreamError about(const std::string& name) const;

private:
    std::string detail_;
    int systemError_ = 0;
};

class FileError : public Error {
public:
    enum Code : int32_t {
        NotDirectory = 0,
        CreateDirectoryFailed = 1,
        RemoveDirectoryFailed = 2,
        DeleteFileFailed = 3,
        TempDirectoryFailed = 4,
        NoParent = 5,
        BadName = 6,
        NotFile = 7,
    };

    explicit FileError(Code code);
    FileError(Code code, const std::string& name);
    const std::string& detail() const { return detail_; }

private:
    std::string detail_;
};

class ImageError : public Error {
public:
    enum Code : int32_t {
        CreateFailed = 0,
        DrawFailed = 1,
        BadData = 2,
        BadDescription = 3,
        BadSize = 4,
        BadColourCount = 5,
        NoPalette = 6,
        UnsupportedDepth = 7,
        Unsupported = 8,
        DecodeFailed = 9,
        EncodeFailed = 10,
        PluginNotFound = 11,
        BadPlugin = 12,
        PluginMismatch = 13,
        NoDecoder = 14,
        FormatMismatch = 15,
        NotValid = 16,
    };

    explicit ImageError(Code code);
    ImageError(Code code, int32_t value);                 // BadColourCount and UnsupportedDepth
    ImageError(Code code, int32_t width, int32_t height); // BadSize
    const std::string& detail() const { return detail_; }
    int32_t value() const { return value_; }
    int32_t width() const { return width_; }
    int32_t height() const { return height_; }

private:
    std::string detail_;
    int32_t value_ = 0;
    int32_t width_ = 0;
    int32_t height_ = 0;
};

class AirError : public Error {
public:
    enum Code : int32_t {
        NotAir = 0,
        UnsupportedVersion = 1,
        Damaged = 2,
        WrongType = 3,
        BadIndex = 4,
        NotApplicable = 5,
    };

    explicit AirError(Code code);
};

namespace shell {
// A failure of the graphics or sound layer.
class Exception : public Error {
public:
    // The layer has no message table.
    static constexpr int32_t kCode = 0;

    explicit Exception(std::string text);
};
} // namespace shell

// Category numbers carried by each member of the family.
enum ErrorCategory : int32_t {
    kGenericCategory = 0,
    kStreamCategory = 1,
    kFileCategory = 2,
    kImageCategory = 4,
    kAirCategory = 6,
    kShellCategory = 0x1000,
};

// The fixed message tables, exposed for tests and for code that needs a text
// without throwing. An out-of-range code yields the generic "エラーが発生しました。".
const std::string& streamErrorText(int32_t code);
const std::string& fileErrorText(int32_t code);
const std::string& airErrorText(int32_t code);
const std::string& imageErrorText(int32_t code);
const std::string& genericErrorText(int32_t code);

} // namespace tovi
