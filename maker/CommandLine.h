#pragma once
// The command line of kerbloom-maker: build, info and extract. Returns the
// exit code: 0 on success, 1 when the work failed, 2 for a usage mistake;
// messages go to err, results to out.
#include <iosfwd>
#include <string>
#include <vector>

namespace maker {

int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The --help text.
std::string commandLineHelp();

} // namespace maker
