#include "game/saved/IniFile.h"

#include <boost/property_tree/ini_parser.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <system_error>

#include "game/saved/AtomicFile.h"

namespace kerbloom {

boost::property_tree::ptree IniFile::read() const
{
    boost::property_tree::ptree tree;
    std::error_code missing;
    if (path_.empty() || !std::filesystem::exists(path_, missing))
        return tree;
    try {
        std::ifstream in(path_, std::ios::binary);
        if (!in)
            throw std::runtime_error("cannot be opened");
        boost::property_tree::ini_parser::read_ini(in, tree);
    } catch (const std::exception& error) {
        std::cerr << "kerbloom: " << path_ << " ignored: " << error.what() << '\n';
        tree.clear();
    }
    return tree;
}

bool IniFile::write(const boost::property_tree::ptree& tree) const
{
    if (path_.empty())
        return false;
    try {
        std::ostringstream out;
        boost::property_tree::ini_parser::write_ini(out, tree);
        writeFileAtomically(path_, out.str());
        return true;
    } catch (const std::exception& error) {
        std::cerr << "kerbloom: " << path_ << " not saved: " << error.what() << '\n';
        return false;
    }
}

} // namespace kerbloom
