#include "maker/UniqueNameSet.h"

namespace maker {

std::string UniqueNameSet::add(const std::string& name)
{
    std::string unique = name;
    if (names_.contains(unique)) {
        const size_t dot = name.rfind('.');
        const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
        const std::string extension = dot == std::string::npos ? std::string() : name.substr(dot);
        for (unsigned n = 0; names_.contains(unique); ++n)
            unique = stem + "_" + std::to_string(n) + extension;
    }
    names_.insert(unique);
    return unique;
}

} // namespace maker
