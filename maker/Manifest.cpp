/*
 * Writes the manifest as back-to-back NUL-terminated strings: password field, title name, then
 * each stage name, so an empty field still takes one byte.
 */
#include "maker/Manifest.h"

namespace maker {
namespace {

void append(std::vector<uint8_t>& out, const std::string& text)
{
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
}

} // namespace

std::vector<uint8_t> Manifest::encode() const
{
    std::vector<uint8_t> out;
    append(out, passwordField);
    append(out, titleName);
    for (const std::string& name : stageNames)
        append(out, name);
    return out;
}

} // namespace maker
