// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/game/GameFixture.h"

#include <map>

#include "game/app/GameWindow.h"

namespace kerbloom::test {

// Texts carry the stage number so stages differ, e.g. simpleStage(2) gives "start 2", "clear 2",
// "picture 2".
StageTexts simpleStage(int n)
{
    const std::string tag = std::to_string(n);
    return {"start " + tag, "clear " + tag, "picture " + tag};
}

GameFixture::GameFixture()
    : batch(device.createSpriteBatch()), font(device.createFont({})),
      menu(std::make_unique<tovi::shell::Menu>(gameWindow("").menu))
{
    // The game keeps plain pointers to the fixture's font and menu, so the fixture must outlive
    // it.
    game.font = font.get();
    game.menu = menu.get();
    game.useSoundPlayer(sound);
}

void GameFixture::startGame(const DataSet& data)
{
    // The data set is written as the standard archive, then the game starts on that file.
    const std::string path = archivePath("PEXO_HR.AIR");
    writeStandardArchive(path, data);
    game.start(device, path);
}

void GameFixture::walkTo(Task::SceneID target)
{
    // Up to 5000 frames of 50 ms; Play does not leave by itself, so the walk stops once Play is
    // set to stay, and the assertion then reports the missed target.
    for (int step = 0; step < 5000 && currentScene != target; ++step) {
        if (currentScene == Task::Play && game.taskList.nextScene == Task::Play)
            break;
        if ((currentScene == Task::Title && game.titleTask.state() == TitleTask::WaitingForStart) ||
            game.textTask.active())
            space();
        frame(50);
    }
    ASSERT_EQ(currentScene, target);
}

std::vector<std::string> GameFixture::drawnNames()
{
    device.clearLog();
    batch->begin();
    game.draw(*batch);
    batch->end();
    std::vector<std::string> names;
    for (const auto& call : device.draws()) {
        // Calls are named by texture, then by source rectangle; other sprites are matched against
        // every frame, the last match winning, "?" if none.
        if (call.texture == game.picture.get()) {
            names.push_back("picture");
        } else if (call.texture == &game.coverGrid.texture()) {
            names.push_back("grid");
        } else if (call.source.top == 82 && call.source.left == 512) {
            names.push_back("gauge");
        } else {
            std::string name = "?";
            for (int i = 0; i < kSpriteCount; ++i) {
                const SpriteRecord& record = game.sprites[i];
                for (int c = 0; c < record.columns; ++c)
                    for (int r = 0; r < record.rows; ++r)
                        if (record.frame(c, r) == call.source)
                            name = content::kAtlasTable[i].name;
            }
            names.push_back(name);
        }
    }
    // Texts come after all draws, one "text" each, so their order among draws is lost.
    for (std::size_t i = 0; i < device.texts().size(); ++i)
        names.push_back("text");
    return names;
}

} // namespace kerbloom::test
