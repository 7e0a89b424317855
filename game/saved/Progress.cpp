#include "game/saved/Progress.h"

#include <sodium.h>

#include <memory>
#include <vector>

#include "content/EntryLayout.h"
#include "content/XdgFolder.h"
#include "game/saved/IniFile.h"
#include "support/Air.h"
#include "support/Error.h"
#include "support/FileStream.h"

namespace kerbloom {
namespace {

constexpr const char* kFileName = "progress.ini";
constexpr const char* kSection = "furthest_stage";
constexpr size_t kHashBytes = 32;

} // namespace

Progress::Progress(std::string path) : path_(std::move(path))
{
    const boost::property_tree::ptree tree = IniFile(path_).read();
    const auto section = tree.get_child_optional(kSection);
    if (!section)
        return;
    for (const auto& [key, value] : *section) {
        const auto stage = value.get_value_optional<int>();
        if (stage && *stage > 0)
            furthest_[key] = *stage;
    }
}

std::string Progress::defaultPath()
{
    const std::string folder = content::stateFolder();
    return folder.empty() ? folder : folder + "/" + kFileName;
}

std::string Progress::packageKey(const std::string& packagePath)
{
    // The data set's entries as read, not the file's bytes: a rebuild of the
    // same content (new scramble bytes, a new password salt) keeps its key.
    crypto_generichash_state state;
    crypto_generichash_init(&state, nullptr, 0, kHashBytes);
    try {
        const tovi::Air package(std::make_unique<tovi::FileReadStream>(packagePath));
        for (uint32_t i = content::kAddOnBaseIndex; i < package.count(); ++i) {
            const std::vector<uint8_t> entry = package.read(i, true);
            const uint64_t size = entry.size();
            crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(&size), sizeof size);
            crypto_generichash_update(&state, entry.data(), size);
        }
    } catch (const tovi::Error&) {
        return {};
    }
    unsigned char hash[kHashBytes];
    crypto_generichash_final(&state, hash, sizeof hash);
    char hex[2 * kHashBytes + 1];
    sodium_bin2hex(hex, sizeof hex, hash, sizeof hash);
    return std::string("package-") + hex;
}

int Progress::furthest(const std::string& dataSet) const
{
    const auto found = furthest_.find(dataSet);
    return found == furthest_.end() ? 0 : found->second;
}

void Progress::reach(const std::string& dataSet, int stage)
{
    if (dataSet.empty() || stage <= furthest(dataSet))
        return;
    furthest_[dataSet] = stage;
    save();
}

void Progress::forget(const std::string& dataSet)
{
    if (furthest_.erase(dataSet) > 0)
        save();
}

void Progress::save() const
{
    if (path_.empty())
        return;
    boost::property_tree::ptree section;
    for (const auto& [key, stage] : furthest_)
        section.put(key, stage);
    boost::property_tree::ptree tree;
    tree.put_child(kSection, section);
    IniFile(path_).write(tree);
}

} // namespace kerbloom
