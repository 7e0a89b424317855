#include "content/ArchiveText.h"

#include <algorithm>

#include "support/Cp932.h"
#include "support/Error.h"

namespace content {
namespace {

std::string replaceAll(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

std::string toCp932(const std::string& text, const std::string& fieldName)
{
    std::optional<std::string> bytes = tovi::utf8ToCp932(text);
    if (!bytes)
        throw tovi::Error(fieldName + "にCP932(シフトJIS)で表せない文字が含まれています。");
    return *std::move(bytes);
}

std::vector<uint8_t> encodeText(const std::string& text, const std::string& fieldName)
{
    const std::string crlf = replaceAll(replaceAll(text, "\r\n", "\n"), "\n", "\r\n");
    const std::string bytes = toCp932(crlf, fieldName);
    std::vector<uint8_t> out(bytes.begin(), bytes.end());
    out.push_back(0);
    return out;
}

std::optional<std::string> decodeText(const std::vector<uint8_t>& entry)
{
    if (entry.empty())
        return std::string();
    const auto end = std::find(entry.begin(), entry.end() - 1, 0);
    std::optional<std::string> text = tovi::cp932ToUtf8(std::string(entry.begin(), end));
    if (text)
        *text = replaceAll(*std::move(text), "\r\n", "\n");
    return text;
}

} // namespace content
