// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Key presses during play: which shot each launches, their flights and
// stocks, and the time stop.
#include "tests/gameplay/PlayFixture.h"

#include <cmath>

#include "game/play/enemies/BirdEnemy.h"
#include "game/play/enemies/EnemyTask.h"
#include "game/play/shots/FlyingBullet.h"
#include "game/play/shots/HealthBullet.h"
#include "game/play/shots/NormalBullet.h"
#include "game/play/shots/RainBullet.h"
#include "game/play/shots/TimeBullet.h"
#include "shell/VirtualKey.h"

namespace kerbloom::test {
namespace {

using Call = tovi::shell::SoundRecorder::Call;
using Event = tovi::shell::SoundRecorder::Event;

class Shots : public PlayFixture {
protected:
    template <typename T>
    T* bullet(std::size_t i = 0)
    {
        // dynamic_cast gives null for a bullet of another type and the index check gives null past
        // the end, so bullet<T>() can be tried kind by kind.
        return i < game.bulletTask.bullets.size() ? dynamic_cast<T*>(game.bulletTask.bullets[i].get()) : nullptr;
    }
};

TEST_F(Shots, QFliesFromTheBottomCentreToItsKeyInExactlyOneHundredMs)
{
    enterPlay();
    const int cellsBefore = game.stageProgress.cellsLeft;
    press('Q');
    auto* shot = bullet<NormalBullet>();
    ASSERT_NE(shot, nullptr);
    // Shots start at (320, 276); Q sits at (84, 112), 236 across and 164 up.
    EXPECT_EQ(shot->x.current, 320.0f);
    EXPECT_EQ(shot->y.current, 276.0f);
    EXPECT_TRUE(game.bulletTask.shotInFlight);

    // Three 33 ms frames reach 99 ms, 0.99 of a 100 ms flight, and the position is that share of
    // the way, so the flight is linear; no cell has gone yet.
    run(99, 33);
    ASSERT_EQ(game.bulletTask.bullets.size(), 1u);
    EXPECT_FLOAT_EQ(shot->x.current, 320.0f - 236.0f * 0.99f);
    EXPECT_FLOAT_EQ(shot->y.current, 276.0f - 164.0f * 0.99f);
    EXPECT_EQ(game.stageProgress.cellsLeft, cellsBefore);

    // An ordinary shot is refused while another is in flight.
    press('W'); // still in flight
    EXPECT_EQ(game.bulletTask.bullets.size(), 1u);

    // The 100th ms lands it: one of Q's sixteen cells goes and a mark appears at Q's position.
    frame(1);
    EXPECT_TRUE(game.bulletTask.bullets.empty());
    EXPECT_FALSE(game.bulletTask.shotInFlight);
    EXPECT_EQ(game.stageProgress.cellsLeft, cellsBefore - 1);
    ASSERT_EQ(game.hitMarkTask.marks.size(), 1u);
    EXPECT_EQ(game.hitMarkTask.marks[0].x, 84.0f);
    EXPECT_EQ(game.hitMarkTask.marks[0].y, 112.0f);
    EXPECT_EQ(standingCellsOf(kQ), 15);
}

TEST_F(Shots, AFrameLongerThanTheFlightLandsTheShotInThatUpdate)
{
    enterPlay();
    press('P');
    // One 250 ms frame passes the landing at 100 ms; the shot still lands in it instead of being
    // lost.
    frame(250);
    EXPECT_TRUE(game.bulletTask.bullets.empty());
    EXPECT_EQ(standingCellsOf(kP), 15);
}

struct ModifierCase {
    const char* name;
    bool shift, ctrl;
    // rain and health are the stocks before the press, rainAfter and healthAfter the stocks after
    // it; inFlight is the expected shotInFlight.
    int rain, health;
    bool testPlay;
    const char* launched; // "normal", "health", "rain" or "none"
    int rainAfter, healthAfter;
    bool inFlight;
};

TEST_F(Shots, ModifiersChooseTheShotAndSpendTheStocks)
{
    // Shift wins over Ctrl; with no health stock Shift launches nothing, Ctrl held or not; with no
    // rain stock Ctrl launches nothing except in test play, where rain flies without spending.
    // Rain launches never set shotInFlight.
    const ModifierCase cases[] = {
        {"plain", false, false, 3, 3, false, "normal", 3, 3, true},
        {"shift", true, false, 3, 3, false, "health", 3, 2, true},
        {"ctrl", false, true, 3, 3, false, "rain", 2, 3, false},
        {"shift wins", true, true, 3, 3, false, "health", 3, 2, true},
        {"shift without stock", true, false, 3, 0, false, "none", 3, 0, false},
        {"shift without stock, ctrl held", true, true, 3, 0, false, "none", 3, 0, false},
        {"ctrl without stock", false, true, 0, 3, false, "none", 0, 3, false},
        {"ctrl without stock in test play", false, true, 0, 3, true, "rain", 0, 3, false},
    };
    for (const ModifierCase& c : cases) {
        SCOPED_TRACE(c.name);
        enterPlay(c.testPlay);
        game.stageProgress.rainStock = c.rain;
        game.stageProgress.healthStock = c.health;
        press('G', c.shift, c.ctrl);
        const std::string launched = bullet<HealthBullet>()   ? "health"
                                     : bullet<NormalBullet>() ? "normal"
                                     : bullet<RainBullet>()   ? "rain"
                                                              : "none";
        EXPECT_EQ(launched, c.launched);
        EXPECT_EQ(game.stageProgress.rainStock, c.rainAfter);
        EXPECT_EQ(game.stageProgress.healthStock, c.healthAfter);
        EXPECT_EQ(game.bulletTask.shotInFlight, c.inFlight);
        // Only a rain launch makes a sound, effect 6.
        const bool rainSound = sound.events() == std::vector<Event>{{Call::Effect, 6}};
        EXPECT_EQ(rainSound, launched == "rain");
        if (launched != "rain") {
            EXPECT_TRUE(sound.events().empty());
        }
    }
}

TEST_F(Shots, HealthShotFliesTwoHundredMsTurnedTowardItsKey)
{
    enterPlay();
    press('1', true);
    auto* shot = bullet<HealthBullet>();
    ASSERT_NE(shot, nullptr);
    // Key 1 is at (56, 56); the angle points from the launch point (320, 276) to it, atan2 taking
    // the y difference first.
    EXPECT_FLOAT_EQ(shot->angle, std::atan2(56.0f - 276.0f, 56.0f - 320.0f));
    run(199);
    EXPECT_EQ(game.bulletTask.bullets.size(), 1u);
    frame(1);
    EXPECT_TRUE(game.bulletTask.bullets.empty());
}

TEST_F(Shots, RainShotsRunSideBySideWithOrdinaryShots)
{
    enterPlay();
    // Three rains spend all three stocks, and E still launches because rain does not block an
    // ordinary shot.
    press('Q', false, true);
    press('Q', false, true);
    press('W', false, true);
    press('E');
    EXPECT_EQ(game.bulletTask.bullets.size(), 4u);
    EXPECT_EQ(game.stageProgress.rainStock, 0);
    run(1000);
    EXPECT_TRUE(game.bulletTask.bullets.empty());
    EXPECT_EQ(standingCellsOf(kQ), 0);
    EXPECT_EQ(standingCellsOf(kQ + 1), 0);
}

TEST_F(Shots, OtherKeysAndOtherScenesLaunchNothing)
{
    enterPlay();
    // None of these codes is a shot key, so nothing launches.
    for (int code : {32, 37, 38, 112, 16, 17, 186, 0})
        press(code);
    EXPECT_TRUE(game.bulletTask.bullets.empty());

    // Outside Play neither a shot key nor Return launches anything.
    game.taskList.nextScene = Task::Cleared;
    frame(1);
    press('Q');
    press(tovi::shell::vk::Return);
    EXPECT_TRUE(game.bulletTask.bullets.empty());
}

TEST_F(Shots, EnterStopsTimeForThreeSecondsWithoutTheStageMusic)
{
    enterPlay();
    // Return drops the time stock to 2, stops the stage music and launches a TimeBullet.
    press(tovi::shell::vk::Return);
    ASSERT_NE(bullet<TimeBullet>(), nullptr);
    EXPECT_EQ(game.stageProgress.timeStock, 2);
    EXPECT_TRUE(timeStopped);
    EXPECT_TRUE(game.bulletTask.timeStopActive);
    EXPECT_EQ(sound.events(), (std::vector<Event>{{Call::Stop, 13}}));

    press(tovi::shell::vk::Return); // a second Enter while time stands keeps the stock
    EXPECT_EQ(game.stageProgress.timeStock, 2);
    EXPECT_EQ(game.bulletTask.bullets.size(), 1u);

    press('A'); // shots still fly during the stop
    // A shot at A lands within the stop: one of its cells goes.
    run(100);
    EXPECT_EQ(standingCellsOf(keyIndexOf('A')), 15);

    // 100 + 2890 = 2990 ms of the stop have passed; the next 10 ms end it at 3000 and the stage
    // music starts again.
    run(2890);
    EXPECT_TRUE(timeStopped);
    frame(10);
    EXPECT_FALSE(timeStopped);
    EXPECT_FALSE(game.bulletTask.timeStopActive);
    EXPECT_EQ(sound.events().back(), (Event{Call::Music, 13}));
}

TEST_F(Shots, EnterIsIgnoredWithoutStockOrWhileAShotFlies)
{
    enterPlay();
    // With no time stock Return launches nothing; with a normal shot in flight it launches nothing
    // and keeps the stock.
    game.stageProgress.timeStock = 0;
    press(tovi::shell::vk::Return);
    EXPECT_TRUE(game.bulletTask.bullets.empty());

    game.stageProgress.timeStock = 1;
    press('Q');
    press(tovi::shell::vk::Return);
    EXPECT_EQ(game.stageProgress.timeStock, 1);
    EXPECT_EQ(game.bulletTask.bullets.size(), 1u);
}

TEST_F(Shots, PlayStartsTheStageMusicAndDropsTheOldShots)
{
    enterPlay();
    press('Q', false, true);
    // Leaving Play does not clear the rain shot; onScene(Play) drops it and starts the stage music
    // again.
    game.taskList.nextScene = Task::Failed;
    frame(1);
    EXPECT_EQ(game.bulletTask.bullets.size(), 1u); // frozen, unseen
    sound.clear();
    game.bulletTask.onScene(Task::Play);
    EXPECT_TRUE(game.bulletTask.bullets.empty());
    EXPECT_EQ(sound.events(), (std::vector<Event>{{Call::Music, 13}}));
}

} // namespace
} // namespace kerbloom::test
