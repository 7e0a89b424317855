// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/scenes/Game.h"

#include "content/ArchiveText.h"
#include "game/draw/SmallText.h"
#include "shell/Menu.h"
#include "support/Error.h"
#include "support/FileStream.h"

namespace kerbloom {
namespace {

constexpr const char* kPictureFailed = "画像のロードに失敗";

} // namespace

Game::Game() : soundSet(content::kSoundSlotCount) {}

Game::~Game() = default;

void Game::start(tovi::shell::Device& gameDevice, const std::string& archivePath)
{
    testPlay = false;
    loadResources(gameDevice, archivePath);
    fillTaskList();
    revertToStandardData();
}

void Game::loadResources(tovi::shell::Device& gameDevice, const std::string& archivePath)
{
    device = &gameDevice;
    standardArchive.open(std::make_unique<tovi::FileReadStream>(archivePath));
    atlas.reset();
    if (!standardArchive.texture(content::kAtlasEntry, gameDevice, atlas))
        throw tovi::shell::Exception(kPictureFailed);
    sprites = makeSpriteTable(atlas.get());
    coverGrid.create(gameDevice);
    soundSet.startUp();
    for (int slot = 0; slot < content::kSoundSlotCount; ++slot)
        soundSet.load(standardArchive, content::kSoundEntries[slot], slot);
}

void Game::fillTaskList()
{
    taskList.clear();
    for (Task* task : std::initializer_list<Task*>{&stageProgress, &imageTask, &doorTask, &hitMarkTask, &enemyTask,
                                                   &bulletTask, &frameTask, &infoTask, &textTask, &titleTask})
        taskList.add(*task);
}

void Game::draw(tovi::shell::SpriteBatch& batch)
{
    taskList.draw(batch);
    // Small in the top right corner, where no sign or gauge of the game is.
    constexpr float kSignX = 530;
    constexpr float kSignY = 4;
    if (testPlay && font != nullptr)
        drawSmallText(batch, *font, kSignX, kSignY, kTestPlaySign, {0.5f, 0xFFFFE040, tovi::shell::kOpaqueBlack});
}

void Game::update(int elapsedMs)
{
    taskList.applySceneRequest();
    taskList.update(elapsedMs);
}

void Game::revertToStandardData()
{
    addOnArchive.reset();
    addOnPath.clear();
    dataSetKey = Progress::kStandardKey;
    currentArchive = &standardArchive;
    baseIndex = content::kStandardBaseIndex;
    taskList.enterScene(Task::Title);
    taskList.nextScene = Task::Title;
}

bool Game::stageExists(int stage) const
{
    return content::stageEntry(baseIndex, stage, content::pictureMessage) < int64_t{currentArchive->count()};
}

void Game::loadPicture(uint32_t index)
{
    if (!currentArchive->texture(index, *device, picture))
        throw tovi::shell::Exception(kPictureFailed);
}

const unsigned char* Game::readText(uint32_t index)
{
    if (index >= currentArchive->count())
        throw tovi::AirError(tovi::AirError::BadIndex);
    // Refused from the directory, before a byte is unpacked; the size counts
    // the NUL.
    const uint32_t size = currentArchive->record(index).size;
    content::requireTextSize("テキスト(データ番号 " + std::to_string(index) + ")", size == 0 ? 0 : size - 1);
    std::vector<uint8_t> bytes = currentArchive->read(index);
    // Texts are read up to their zero byte; one of our own keeps a text
    // stored without it from running past the buffer.
    bytes.push_back(0);
    textBuffer = std::move(bytes);
    return textBuffer.data();
}

void Game::enableTitleCommands(bool enabled)
{
    if (menu == nullptr)
        return;
    menu->enableItem(tovi::shell::Command::ChangeData, enabled);
    menu->enableItem(tovi::shell::Command::Records, enabled);
    menu->enableItem(tovi::shell::Command::Continue, enabled && continueStage() > 0);
}

int Game::continueStage() const
{
    // A stage this data set does not have (the file was edited, or came from
    // another package of the same key) would lead straight to the staff roll.
    const int furthest = progress.furthest(dataSetKey);
    return furthest > 0 && stageExists(furthest) ? furthest : 0;
}

bool Game::canContinue() const
{
    return currentScene == Task::Title && titleTask.state() == TitleTask::WaitingForStart && continueStage() > 0;
}

void Game::continueGame()
{
    if (!canContinue())
        return;
    stageProgress.continueAt(continueStage());
    titleTask.start();
}

std::string findStandardArchive(const std::filesystem::path& programDir)
{
    const std::filesystem::path beside = programDir / content::kStandardArchiveName;
    const std::filesystem::path shared = programDir / ".." / "share" / "kerbloom" / content::kStandardArchiveName;
    std::error_code error;
    if (!std::filesystem::exists(beside, error) && std::filesystem::exists(shared, error))
        return shared.lexically_normal().string();
    return beside.string();
}

} // namespace kerbloom
