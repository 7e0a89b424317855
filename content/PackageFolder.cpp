#include "content/PackageFolder.h"

#include <cstdlib>

namespace content {
namespace {

// Set and absolute, as the XDG base directory rules ask; anything else
// counts as unset.
const char* absoluteVariable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && value[0] == '/' ? value : nullptr;
}

} // namespace

std::string userPackageFolder()
{
    if (const char* dataHome = absoluteVariable("XDG_DATA_HOME"))
        return std::string(dataHome) + "/kerbloom";
    if (const char* home = absoluteVariable("HOME"))
        return std::string(home) + "/.local/share/kerbloom";
    return {};
}

} // namespace content
