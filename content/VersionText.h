#pragma once
// What both programs say for --version: name, version, copyright and licence.
#include <string>

namespace content {

std::string versionText(const std::string& program);

} // namespace content
