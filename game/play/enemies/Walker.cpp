// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/play/enemies/Walker.h"

#include "game/draw/SpriteDrawing.h"
#include "game/play/FieldMotion.h"
#include "game/play/HitResolution.h"
#include "game/play/Roll.h"
#include "game/play/enemies/EnemyTask.h"
#include "game/play/shots/Bullet.h"
#include "game/scenes/Game.h"

namespace kerbloom {
namespace {

// A newcomer enters at the perimeter point found from (336, 140). A play-start walker stands at a
// random x of 98 to 573 and y of 84 to 195.
FieldPoint arrivalPoint(Walker::Arrival arrival)
{
    if (arrival == Walker::Arrival::Newcomer)
        return perimeterPoint(336, 140);
    // x is rolled before y; the gameplay's rolls must keep a fixed order.
    const int px = 98 + roll(476);
    return {px, 84 + roll(112)};
}

// A ramp resting on one value until the first walk sets it.
void hold(Ramp& ramp, int value)
{
    ramp.set(static_cast<float>(value), 0.0f, 1);
}

} // namespace

Walker::Walker(Game& owner, Arrival arrival) : Enemy(owner, kWalkerLayer), record(owner.sprites[personSheet])
{
    const FieldPoint point = arrivalPoint(arrival);
    // walking starts at 0, so these ramps are not advanced before startWalk rebuilds them from
    // x.current and y.current.
    hold(x, point.x);
    hold(y, point.y);
}

bool Walker::update(int dt)
{
    // update never reports the walker finished; walkers leave the list only when startPlay clears
    // it.
    if (timeStopped)
        return false;
    if (walking)
        updateWalking(dt);
    else
        updateStanding(dt);
    return false;
}

void Walker::updateWalking(int dt)
{
    walk.advance(dt);
    x.advance(dt);
    y.advance(dt);
    // The walk ends when x has run its full duration; y was set to the same duration.
    if (x.elapsedMs < x.durationMs)
        return;
    walking = 0;
    // Reaching the edge costs one life point and pauses the walker for 2 s before its next walk
    // starts from there. An interior arrival shows ArrivedMark and pauses for 0.5 s.
    if (toEdge) {
        drainLife(owner, 1);
        wait = 2000;
    } else {
        mark = ArrivedMark;
        wait = 500;
    }
    waitTimer = 0;
}

void Walker::updateStanding(int dt)
{
    waitTimer += dt;
    if (waitTimer >= wait) {
        // Time left over past the wait carries into the next cycle.
        waitTimer -= wait;
        startWalk();
    } else {
        idle.advance(dt);
    }
}

void Walker::startWalk()
{
    mark = NoMark;
    const int cx = static_cast<int>(x.current);
    const int cy = static_cast<int>(y.current);
    // Three rolls in four (1, 2 or 3) send the walker to the edge.
    toEdge = roll(4) != 0;
    const FieldPoint destination = toEdge ? perimeterPoint(cx, cy) : interiorPoint(cx, cy);
    const Heading heading = headingOf(destination.x, destination.y, cx, cy);
    direction = heading.direction;
    angle = heading.angle;
    // The walk takes 2500 to 6999 ms.
    const int duration = 2500 + roll(4500);
    x.set(static_cast<float>(cx), static_cast<float>(destination.x), duration);
    y.set(static_cast<float>(cy), static_cast<float>(destination.y), duration);
    walking = 1;
}

void Walker::draw(tovi::shell::SpriteBatch& batch)
{
    if (walking)
        drawSpriteFrameRotated(batch, record, walk.current, direction, x.current, y.current, angle, true);
    else
        drawSpriteFrame(batch, record, 1, idle.current, x.current, y.current, tovi::shell::kWhite);
    // NoMark (-1) draws nothing; any other mark is drawn 24 pixels above the walker, animated by
    // the idle cycle.
    if (mark >= 0)
        drawSpriteFrame(batch, owner.sprites[moodMarks], idle.current, mark, x.current, y.current - 24,
                        tovi::shell::kWhite);
}

bool Walker::hitTest(float px, float py) const
{
    return withinReach(x.current, y.current, px, py);
}

void Walker::accept(Bullet& bullet)
{
    // walkersHit is counted only when the bullet's reaction ends a walk in progress. Hitting a
    // standing walker, or a reaction that leaves the walker walking, is not counted.
    const bool wasWalking = walking != 0;
    bullet.hitWalker(*this);
    if (wasWalking && walking == 0)
        ++owner.stageProgress.tally.walkersHit;
}

} // namespace kerbloom
