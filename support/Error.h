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

class Error {
public:
    // An application's own message: code 2, category 0.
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
    explicit StreamError(int32_t code);
    StreamError(int32_t code, const std::string& name);
    const std::string& detail() const { return detail_; }

private:
    std::string detail_;
};

class FileError : public Error {
public:
    explicit FileError(int32_t code);
    FileError(int32_t code, const std::string& name);
    const std::string& detail() const { return detail_; }

private:
    std::string detail_;
};

class ImageError : public Error {
public:
    explicit ImageError(int32_t code);
    ImageError(int32_t code, int32_t value);                 // codes 5 and 7
    ImageError(int32_t code, int32_t width, int32_t height); // code 4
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
    explicit AirError(int32_t code);
};

namespace dx {
// A failure of the graphics or sound layer; hresult carries the layer's own
// result code (SDL returns -1 or null, so callers pass what they have).
class Exception : public Error {
public:
    Exception(std::string text, int32_t hresult);
    int32_t hresult() const { return hresult_; }

private:
    int32_t hresult_;
};
} // namespace dx

// Category numbers carried by each member of the family.
enum ErrorCategory : int32_t {
    kGenericCategory = 0,
    kStreamCategory = 1,
    kFileCategory = 2,
    kImageCategory = 4,
    kAirCategory = 6,
    kDxCategory = 0x1000,
};

// The fixed message tables, exposed for tests and for code that needs a text
// without throwing. An out-of-range code yields the generic "エラーが発生しました。".
const std::string& streamErrorText(int32_t code);
const std::string& fileErrorText(int32_t code);
const std::string& airErrorText(int32_t code);
const std::string& imageErrorText(int32_t code);
const std::string& genericErrorText(int32_t code);

} // namespace tovi
