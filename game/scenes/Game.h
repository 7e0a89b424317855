// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game's one object: resources, sound, the active data set, the scene
// request and the ten tasks. Tasks reach it through the reference each was
// given at construction.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/EntryLayout.h"
#include "game/draw/SpriteRecord.h"
#include "game/play/CoverGrid.h"
#include "game/play/HitMarkTask.h"
#include "game/play/enemies/EnemyTask.h"
#include "game/play/shots/BulletTask.h"
#include "game/saved/Progress.h"
#include "game/scenes/DoorTask.h"
#include "game/scenes/FrameTask.h"
#include "game/scenes/ImageTask.h"
#include "game/scenes/InfoTask.h"
#include "game/scenes/KeyHints.h"
#include "game/scenes/StageProgress.h"
#include "game/scenes/TextTask.h"
#include "game/scenes/TitleTask.h"
#include "game/tasks/TaskList.h"
#include "shell/ArchiveMedia.h"
#include "shell/KeyEvent.h"
#include "shell/SoundSet.h"

namespace tovi::shell {
class Font;
class Menu;
} // namespace tovi::shell

namespace kerbloom {

// The window's title and the caption of the game's error messages.
inline constexpr const char* kTitle = "Kerbloom";
inline constexpr const char* kErrorCaption = "エラー [Kerbloom]";

class Game {
public:
    Game();
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The game start: resources from the standard archive at archivePath, the
    // task list, the standard data set and the Title scene.
    void start(tovi::shell::Device& device, const std::string& archivePath);
    void loadResources(tovi::shell::Device& device, const std::string& archivePath);

    // One frame's scene delivery and update walk; errors pass to the caller.
    void update(int elapsedMs);
    // The draw walk, then the test-play sign over everything.
    void draw(tovi::shell::SpriteBatch& batch);
    // Every task's onKey in list order, the modifiers readable meanwhile.
    void key(int virtualKey, tovi::shell::KeyModifiers modifiers = {})
    {
        keyModifiers = modifiers;
        taskList.key(virtualKey);
        keyModifiers = {};
    }

    // Makes the standard data set current and starts at the title: at the
    // start, and after an add-on's data proved unusable.
    void revertToStandardData();

    // Active data set.
    const tovi::shell::ArchiveMedia& archive() const { return *currentArchive; }
    bool addOnInUse() const { return addOnArchive != nullptr; }
    // Whether stage n (from 0) has all four of its entries.
    bool stageExists(int stage) const;
    // Makes picture entry `index` of the current archive the picture texture.
    // Throws tovi::shell::Exception "画像のロードに失敗" when no texture results.
    void loadPicture(uint32_t index);
    // Reads data entry `index` of the current archive into the text buffer and
    // returns it, always zero-terminated.
    const unsigned char* readText(uint32_t index);

    // What the tasks play through: the sound set unless a test puts a
    // recorder in its place.
    tovi::shell::SoundPlayer& sound() { return *soundPlayer_; }
    void useSoundPlayer(tovi::shell::SoundPlayer& player) { soundPlayer_ = &player; }
    // Enables or greys the menu items of the waiting title screen: changing
    // the data set, the records, and continuing where progress of this data
    // set exists.
    void enableTitleCommands(bool enabled);
    // Whether the title screen waits and the active data set has progress.
    bool canContinue() const;
    // The stage 続きから starts at: the furthest one reached when this data
    // set has it, else 0 (nothing to continue).
    int continueStage() const;
    // What "続きから" does: leaves the waiting title screen for the furthest
    // stage reached, played as a new stage with a new game's stocks.
    void continueGame();

    tovi::shell::SoundSet soundSet;
    tovi::shell::ArchiveMedia standardArchive;
    std::unique_ptr<tovi::shell::ArchiveMedia> addOnArchive;
    std::string addOnPath; // the add-on archive's file, empty without one
    // The active data set as the progress knows it.
    std::string dataSetKey = Progress::kStandardKey;
    Progress progress;
    std::unique_ptr<tovi::shell::Texture> atlas;
    std::unique_ptr<tovi::shell::Texture> picture;
    std::vector<uint8_t> textBuffer;
    tovi::shell::Device* device = nullptr;
    const tovi::shell::ArchiveMedia* currentArchive = &standardArchive;
    int baseIndex = content::kStandardBaseIndex;
    SpriteTable sprites;
    CoverGrid coverGrid;
    TaskList taskList;

    TitleTask titleTask{*this};
    TextTask textTask{*this};
    InfoTask infoTask{*this};
    FrameTask frameTask{*this};
    BulletTask bulletTask{*this};
    EnemyTask enemyTask{*this};
    HitMarkTask hitMarkTask{*this};
    DoorTask doorTask{*this};
    ImageTask imageTask{*this};
    StageProgress stageProgress{*this};

    // Labels of the shot keys on the cover; the doors draw them.
    KeyHints keyHints{*this};

    bool testPlay = false;
    static constexpr const char* kTestPlaySign = "テストプレイ";
    // The text after a leading "@" on the command line.
    std::optional<std::string> testPlayPassword;

    // The modifiers of the key the tasks are handling, as they were at it.
    tovi::shell::KeyModifiers keyModifiers;

    // Set by the application once they exist.
    tovi::shell::Font* font = nullptr;
    tovi::shell::Menu* menu = nullptr;

private:
    void fillTaskList();

    tovi::shell::SoundPlayer* soundPlayer_ = &soundSet;
};

// Where the standard archive is: beside the program, else in
// ../share/kerbloom/ relative to it; the first when neither exists, so that
// the error names the expected place.
std::string findStandardArchive(const std::filesystem::path& programDir);

} // namespace kerbloom
