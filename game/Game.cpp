/*
 * Loads the standard archive's atlas, sprite table, cover grid and sounds, fills the task list,
 * and tracks which archive is in use through currentArchive and baseIndex. Both start and
 * revertToStandardData drop any add-on and return to the title. loadResources stores the device
 * that loadPicture uses later, so start must run before any picture is loaded. readText keeps only
 * the latest text in textBuffer.
 */
#include "game/Game.h"

#include "shell/Menu.h"
#include "support/Error.h"
#include "support/FileStream.h"

namespace kerbloom {
namespace {

// Sound slot s is loaded from this entry of the standard archive.
constexpr uint32_t kSoundEntries[kSoundCount] = {1, 4, 5, 2, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};

} // namespace

// soundSet is sized for every slot before loadResources fills them.
Game::Game() : soundSet(kSoundCount) {}

Game::~Game() = default;

void Game::start(tovi::dx::Device& gameDevice, const std::string& archivePath)
{
    testPlay = false;
    loadResources(gameDevice, archivePath);
    fillTaskList();
    // Any earlier add-on archive is dropped, so every start begins on the standard data.
    addOnArchive.reset();
    currentArchive = &standardArchive;
    baseIndex = kStandardBaseIndex;
    taskList.enterScene(Task::Title);
    taskList.nextScene = Task::Title;
}

void Game::loadResources(tovi::dx::Device& gameDevice, const std::string& archivePath)
{
    device = &gameDevice;
    standardArchive.open(std::make_unique<tovi::FileReadStream>(archivePath));
    // The old atlas is released before the new one is loaded into it.
    atlas.reset();
    const tovi::dx::Result result = standardArchive.texture(0, gameDevice, atlas);
    if (tovi::dx::failed(result))
        throw tovi::dx::Exception("画像のロードに失敗", result);
    // The records point into atlas, so the table is rebuilt after each atlas load.
    sprites = makeSpriteTable(atlas.get());
    coverGrid.create(gameDevice);
    soundSet.startUp();
    // Slot s loads from entry kSoundEntries[s]; slot 1, the doors closing, comes from entry 4.
    for (int slot = 0; slot < kSoundCount; ++slot)
        soundSet.load(standardArchive, kSoundEntries[slot], slot);
}

void Game::fillTaskList()
{
    taskList.clear();
    for (Task* task : std::initializer_list<Task*>{&dataTask, &imageTask, &doorTask, &hitMarkTask, &enemyTask,
                                                   &bulletTask, &frameTask, &infoTask, &textTask, &titleTask})
        taskList.add(*task);
}

void Game::update(int elapsedMs)
{
    // A scene requested during the previous update takes effect before this one runs.
    taskList.applySceneRequest();
    taskList.update(elapsedMs);
}

void Game::revertToStandardData()
{
    addOnArchive.reset();
    currentArchive = &standardArchive;
    baseIndex = kStandardBaseIndex;
    taskList.enterScene(Task::Title);
    taskList.nextScene = Task::Title;
}

bool Game::stageExists(int stage) const
{
    // Stage s needs entry baseIndex + 4s + 5: with baseIndex b, stage 2 needs b + 13. The 64-bit
    // sum keeps a large stage from overflowing int.
    const int64_t lastEntry = int64_t{baseIndex} + 4 * int64_t{stage} + 5;
    return lastEntry < int64_t{currentArchive->count()};
}

void Game::loadPicture(uint32_t index)
{
    const tovi::dx::Result result = currentArchive->texture(index, *device, picture);
    if (tovi::dx::failed(result))
        throw tovi::dx::Exception("画像のロードに失敗", result);
}

const unsigned char* Game::readText(uint32_t index)
{
    if (index >= currentArchive->count())
        throw tovi::AirError(4);
    std::vector<uint8_t> bytes = currentArchive->read(index);
    // Texts are read up to their zero byte; one of our own keeps a text
    // stored without it from running past the buffer.
    bytes.push_back(0);
    // The returned pointer stays valid only until the next readText replaces textBuffer.
    textBuffer = std::move(bytes);
    return textBuffer.data();
}

void Game::enableChangeData(bool enabled)
{
    if (menu != nullptr)
        menu->enableItem(tovi::dx::kCommandChangeData, enabled);
}

std::string findStandardArchive(const std::filesystem::path& programDir)
{
    const std::filesystem::path beside = programDir / kStandardArchiveName;
    const std::filesystem::path shared = programDir / ".." / "share" / "kerbloom" / kStandardArchiveName;
    std::error_code error;
    // The shared folder is used only when it exists and the archive beside the program does not; a
    // filesystem error counts as absent.
    if (!std::filesystem::exists(beside, error) && std::filesystem::exists(shared, error))
        return shared.lexically_normal().string();
    return beside.string();
}

} // namespace kerbloom
