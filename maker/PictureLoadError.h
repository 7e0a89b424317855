#pragma once
// A picture that could not be opened or decoded. The message is the maker's
// "画像ファイルがロードできません。" with the path; cause() is the loader's own
// message, which a dialog shows first.
#include <string>

#include "support/Error.h"

namespace maker {

class PictureLoadError : public tovi::Error {
public:
    PictureLoadError(const std::string& path, std::string cause)
        : tovi::Error("画像ファイルがロードできません。\n\n" + path), cause_(std::move(cause))
    {
    }
    const std::string& cause() const { return cause_; }

private:
    std::string cause_;
};

} // namespace maker
