#include "game/saved/Settings.h"

#include <algorithm>

#include "content/XdgFolder.h"
#include "game/saved/IniFile.h"

namespace kerbloom {
namespace {

constexpr const char* kFileName = "settings.ini";
constexpr const char* kFullScreen = "screen.full_screen";
constexpr const char* kWindowScale = "screen.window_scale";
constexpr const char* kMusicVolume = "sound.music_volume";
constexpr const char* kEffectVolume = "sound.effect_volume";
constexpr const char* kKeyHints = "play.key_hints";
constexpr const char* kDataSet = "data.package";

int clamped(const boost::property_tree::ptree& tree, const char* key, int fallback, int low, int high)
{
    const int value = tree.get<int>(key, fallback);
    return value < low || value > high ? fallback : value;
}

} // namespace

std::string Settings::defaultPath()
{
    const std::string folder = content::configFolder();
    return folder.empty() ? folder : folder + "/" + kFileName;
}

Settings Settings::load(const std::string& path)
{
    const boost::property_tree::ptree tree = IniFile(path).read();
    Settings settings;
    // A value of the wrong kind leaves its default and keeps the others.
    auto read = [&](auto step) {
        try {
            step();
        } catch (const boost::property_tree::ptree_error&) {
        }
    };
    read([&] { settings.fullScreen = tree.get<bool>(kFullScreen, settings.fullScreen); });
    read([&] { settings.windowScale = clamped(tree, kWindowScale, settings.windowScale, 1, kLargestWindowScale); });
    read([&] { settings.musicVolume = clamped(tree, kMusicVolume, settings.musicVolume, 0, kVolumeSteps); });
    read([&] { settings.effectVolume = clamped(tree, kEffectVolume, settings.effectVolume, 0, kVolumeSteps); });
    read([&] { settings.keyHints = tree.get<bool>(kKeyHints, settings.keyHints); });
    read([&] { settings.dataSet = tree.get<std::string>(kDataSet, settings.dataSet); });
    return settings;
}

bool Settings::save(const std::string& path) const
{
    boost::property_tree::ptree tree;
    tree.put(kFullScreen, fullScreen);
    tree.put(kWindowScale, windowScale);
    tree.put(kMusicVolume, musicVolume);
    tree.put(kEffectVolume, effectVolume);
    tree.put(kKeyHints, keyHints);
    tree.put(kDataSet, dataSet);
    return IniFile(path).write(tree);
}

} // namespace kerbloom
