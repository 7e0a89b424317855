#pragma once
// What reopening a package gives back to the maker: the extracted title
// picture's path, the author and the stage list.
#include <string>
#include <vector>

#include "maker/StageRecord.h"

namespace maker {

struct PackageContents {
    std::string titlePath;
    std::string author;
    std::vector<StageRecord> stages;
};

} // namespace maker
