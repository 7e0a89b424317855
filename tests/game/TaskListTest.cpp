// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/tasks/TaskList.h"

using kerbloom::Task;
using kerbloom::TaskList;

namespace {

// Records every hook into a shared journal and runs an optional reaction.
class ProbeTask : public Task {
public:
    // The journal is held by reference, so it must outlive the probe. The fixture declares journal
    // before a and b so that this holds.
    ProbeTask(std::string name, std::vector<std::string>& journal) : name_(std::move(name)), journal_(journal) {}

    void update(int ms) override
    {
        journal_.push_back(name_ + ":update" + std::to_string(ms));
        if (onUpdate)
            onUpdate();
    }
    void onScene(SceneID scene) override
    {
        // Each entry records the delivered scene and the scene current at delivery time. For
        // example, "a:scene1@0" means StageEnter was delivered to a while Title (0) was still
        // current.
        journal_.push_back(name_ + ":scene" + std::to_string(scene) + "@" + std::to_string(kerbloom::currentScene));
        if (reaction)
            reaction(scene);
    }
    void onKey(int key) override { journal_.push_back(name_ + ":key" + std::to_string(key)); }

    std::function<void(SceneID)> reaction;
    std::function<void()> onUpdate;

private:
    std::string name_;
    std::vector<std::string>& journal_;
};

class TaskListTest : public ::testing::Test {
protected:
    // Registers a then b, enters Title, and sets nextScene to Title so no request is pending. The
    // journal is then cleared so each test sees only its own entries.
    void SetUp() override
    {
        list.add(a);
        list.add(b);
        list.enterScene(Task::Title);
        list.nextScene = Task::Title;
        journal.clear();
    }

    // Within one frame, any pending scene request is applied before the tasks update.
    void frame(int ms)
    {
        list.applySceneRequest();
        list.update(ms);
    }

    std::vector<std::string> journal;
    ProbeTask a{"a", journal};
    ProbeTask b{"b", journal};
    TaskList list;
};

TEST_F(TaskListTest, RequestForTheCurrentSceneDoesNothing)
{
    list.nextScene = Task::Title;
    list.applySceneRequest();
    EXPECT_TRUE(journal.empty());
}

TEST_F(TaskListTest, DeliversInListOrderBeforeMakingTheSceneCurrent)
{
    list.nextScene = Task::StageEnter;
    list.applySceneRequest();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:scene1@0", "b:scene1@0"}));
    EXPECT_EQ(kerbloom::currentScene, Task::StageEnter);
}

TEST_F(TaskListTest, LaterWriterInTheSameFrameWins)
{
    // Both probes write nextScene during the same update. b updates after a, so Cleared (5) is
    // left and is delivered at the start of the next frame.
    a.onUpdate = [&] { list.nextScene = Task::Failed; };
    b.onUpdate = [&] { list.nextScene = Task::Cleared; };
    frame(16);
    journal.clear();
    a.onUpdate = b.onUpdate = nullptr;
    frame(16);
    EXPECT_EQ(journal.front(), "a:scene5@0");
    EXPECT_EQ(kerbloom::currentScene, Task::Cleared);
}

TEST_F(TaskListTest, RequestMadeWhileDeliveringIsDeliveredInTheSameUpdate)
{
    // The reaction writes a new request while StageEnter is being delivered. The expected journal
    // shows this request delivered within the same applySceneRequest call, by which time
    // StageEnter (1) is already current.
    a.reaction = [&](Task::SceneID scene) {
        if (scene == Task::StageEnter)
            list.nextScene = Task::StaffRoll; // no stage left
    };
    list.nextScene = Task::StageEnter;
    frame(7);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:scene1@0", "b:scene1@0", "a:scene12@1", "b:scene12@1", "a:update7",
                                                 "b:update7"}));
    EXPECT_EQ(kerbloom::currentScene, Task::StaffRoll);
}

TEST_F(TaskListTest, ThrowingSceneAbandonsDeliveryAndKeepsTheCurrentScene)
{
    // Throwing a SceneID from a's reaction stops delivery before b. Because the exception
    // propagates, the scene never becomes current and Title stays.
    a.reaction = [](Task::SceneID) { throw Task::DataError; };
    list.nextScene = Task::StageIntro;
    EXPECT_THROW(list.applySceneRequest(), Task::SceneID);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:scene2@0"}));
    EXPECT_EQ(kerbloom::currentScene, Task::Title);
}

TEST_F(TaskListTest, KeysReachEveryTaskInOrder)
{
    list.key(32);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:key32", "b:key32"}));
}

} // namespace
