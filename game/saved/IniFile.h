#pragma once
// An INI file of the game's own (settings, progress): read whole, written
// whole and atomically. A file that cannot be read or parsed counts as empty
// and is reported with one line on standard error; the game goes on with its
// defaults.
#include <boost/property_tree/ptree.hpp>
#include <string>

namespace kerbloom {

class IniFile {
public:
    explicit IniFile(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }
    // The file's keys; empty when the path is empty, the file is missing,
    // unreadable or damaged.
    boost::property_tree::ptree read() const;
    // Replaces the file; a failure is reported on stderr and returns false.
    bool write(const boost::property_tree::ptree& tree) const;

private:
    std::string path_;
};

} // namespace kerbloom
