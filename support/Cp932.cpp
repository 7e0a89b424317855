#include "support/Cp932.h"

#include <cerrno>
#include <iconv.h>

namespace tovi {
namespace {

std::optional<std::string> convert(const std::string& text, const char* to, const char* from)
{
    iconv_t cd = ::iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::string out(text.size() * 2 + 8, '\0');
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    size_t done = 0;
    bool ok = true;
    while (inLeft > 0) {
        char* outPtr = out.data() + done;
        size_t outLeft = out.size() - done;
        const size_t r = ::iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        done = out.size() - outLeft;
        if (r != static_cast<size_t>(-1))
            continue;
        if (errno == E2BIG) {
            out.resize(out.size() * 2);
            continue;
        }
        ok = false; // EILSEQ or EINVAL: not text of the source encoding
        break;
    }
    ::iconv_close(cd);
    if (!ok)
        return std::nullopt;
    out.resize(done);
    return out;
}

} // namespace

std::optional<std::string> cp932ToUtf8(const std::string& cp932) { return convert(cp932, "UTF-8", "CP932"); }

std::optional<std::string> utf8ToCp932(const std::string& utf8) { return convert(utf8, "CP932", "UTF-8"); }

} // namespace tovi
