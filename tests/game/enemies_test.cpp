// Enemy behaviour: the kinds' movement and attacks, the walk, burn, wall
// escape, the jam guard and contact damage, on hand-built rooms.
#include "support/fight.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Positions come out of chains of float products, so they are compared to within a thousandth of a
// pixel. The rules checked here move things by far more than that in one frame.
constexpr float EPS = 1e-3f;

// Checks the axes separately, so a failure names the coordinate that is off, and `what` tells
// which table row or step it belongs to. The checks are non-fatal, which lets a table loop go on
// to its remaining cases.
void expect_at(Vec2 got, Vec2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, EPS) << what;
    EXPECT_NEAR(got.y, want.y, EPS) << what;
}

} // namespace

TEST(Enemies, NothingRunsWithoutAPlayer) {
    Fight fight;
    const uint32_t goblin = fight.add(data::EnemyType::Goblin, {100, 100});
    // Zeroed so that even a single tick of 0.05 would show in the comparison after the update.
    fight.enemy(goblin).anim_time = 0;
    fight.game.player.reset();
    fight.game.update_enemies(0.05f);
    EXPECT_FLOAT_EQ(fight.enemy(goblin).anim_time, 0);
    expect_at(fight.at(goblin), {100, 100}, "goblin stays");
}

// The dead record is first in the list, so removing it moves the live one down into its index. A
// loop that advanced after the removal would step over the live goblin and leave its anim_time at
// 0.
TEST(Enemies, DeadRecordsGoAndTheNextIsStillUpdated) {
    Fight fight;
    const uint32_t dead = fight.add(data::EnemyType::Goblin, {100, 100});
    const uint32_t live = fight.add(data::EnemyType::Goblin, {100, 300});
    fight.enemy(dead).dead = true;
    fight.enemy(live).anim_time = 0;
    // Less than the 0.05 s step, so a plain subtraction would leave -0.02.
    fight.enemy(live).flash_time = 0.03f;
    fight.game.update_enemies(0.05f);
    ASSERT_EQ(fight.game.enemies.size(), 1u);
    EXPECT_EQ(fight.game.enemies[0].uid, live);
    EXPECT_FLOAT_EQ(fight.enemy(live).anim_time, 0.05f);
    EXPECT_FLOAT_EQ(fight.enemy(live).flash_time, 0); // stops at 0
}

// The two axes are tried one after the other, so a wall met on one leaves the other free. With
// radius 12, a goblin at x 225 reaches 237; 4 px more is 241, past the wall at 240, so x is
// refused while y still gains 6. The clamp to the room comes on top and holds even for enemies
// that pass walls: 20 - 30 gives -10, which becomes 14.
TEST(Enemies, WalkSlidesAlongWallsAndStaysInTheRoom) {
    struct Case {
        const char* what;
        Vec2 from, step;
        bool through_walls;
        float noclip;
        Vec2 to;
    };
    // a wall block over columns 10..12 (x 240..312), rows 5..12 (y 120..312)
    const Case cases[] = {
        {"open floor", {100, 100}, {5, -3}, false, 0, {105, 97}},
        {"x blocked, y slides", {225, 200}, {4, 6}, false, 0, {225, 206}},
        {"y blocked, x slides", {276, 105}, {-3, 4}, false, 0, {273, 105}},
        {"no-clip walks in", {225, 200}, {4, 6}, false, 0.3f, {229, 206}},
        {"through walls walks in", {225, 200}, {4, 6}, true, 0, {229, 206}},
        {"left edge clamp", {20, 200}, {-30, 0}, true, 0, {14, 200}},
        {"right and bottom clamp", {580, 410}, {40, 40}, true, 0, {586, 418}},
    };
    for (const Case& c : cases) {
        Fight fight;
        fight.wall(10, 5, 12, 12);
        const uint32_t goblin = fight.add(data::EnemyType::Goblin, c.from); // radius 12
        // A running no-clip timer on the enemy and the through_walls argument have the same effect
        // on a step. The table sets one or the other, so both ways in are covered.
        fight.enemy(goblin).noclip_time = c.noclip;
        fight.game.walk_enemy(fight.enemy(goblin), c.step, c.through_walls);
        expect_at(fight.at(goblin), c.to, c.what);
    }
}

TEST(Enemies, ArcherKeepsToItsBand) {
    struct Case {
        float dist;
        Vec2 step; // per second of speed 46
    };
    const Case cases[] = {
        {250, {1, 0}},      // approaches
        {200.5f, {1, 0}},   // just beyond 200 approaches
        {200, {0, 0.6f}},   // exactly 200 circles
        {160, {0, 0.6f}},   // inside the band circles
        {132, {0, 0.6f}},   // exactly 132 circles
        {131.5f, {-0.8f, 0}}, // just inside backs off
    };
    constexpr float DT = 0.05f;
    for (const Case& c : cases) {
        // Hero and archer share a row with the archer on the left, so towards the hero is +x and
        // sideways is +y. The steps in the table can then be read as plain axis moves.
        Fight fight({400, 216});
        const uint32_t archer = fight.add(data::EnemyType::Skeleton, {400 - c.dist, 216});
        // Keeps the attack from coming due in this frame, so the test sees movement alone and the
        // bullet list stays empty.
        fight.enemy(archer).cooldown = 99;
        fight.game.update_enemies(DT);
        expect_at(fight.at(archer), Vec2{400 - c.dist, 216} + c.step * (46 * DT), "archer band");
        EXPECT_TRUE(fight.game.bullets.empty());
    }
}

TEST(Enemies, ArcherOutOfRangeFiresOnTheFirstFrameInRangeThenWaits) {
    // A power of two is exact in binary, so adding up many frames brings in next to no rounding
    // and the frame counts below are reliable.
    constexpr float DT = 1.0f / 32;
    Fight fight({500, 216});
    const uint32_t archer = fight.add(data::EnemyType::Skeleton, {100, 216});
    fight.enemy(archer).speed = 0; // keeps the 400 px between them
    fight.enemy(archer).cooldown = 0.5f;
    // 96 frames are 3 s, far longer than the half second of cooldown. The cooldown runs out while
    // the hero is too far away, and the shot is held back rather than fired or restarted.
    for (int frame = 0; frame < 96; frame++) fight.game.update_enemies(DT);
    EXPECT_TRUE(fight.game.bullets.empty());
    EXPECT_LE(fight.enemy(archer).cooldown, 0);

    // the hero steps into the circling band; the archer shoots from where its sideways step took it,
    // along the line it saw before the step
    fight.enemy(archer).speed = 46;
    // Puts the hero 160 px straight below the archer. The direction to the hero is now (0, 1),
    // which makes the sideways direction (-1, 0) and explains the negative x step expected below.
    fight.game.player->pos = {100, 376};
    const Vec2 before = fight.at(archer);
    fight.game.update_enemies(DT);
    ASSERT_EQ(fight.game.bullets.size(), 1u);
    const Bullet& shot = fight.game.bullets[0];
    const Vec2 after = fight.at(archer);
    expect_at(after, before + Vec2{-0.6f * 46 * DT, 0}, "circles");
    expect_at(shot.pos, after, "shot starts at the moved archer");
    // Taken from the position before the step, this is straight down. The sideways step is 0.8625
    // px, so aiming from the new position would tilt the shot by about 0.0054, more than EPS, and
    // the check can tell the two apart.
    const float angle = std::atan2(376 - before.y, 100 - before.x);
    expect_at(shot.dir, from_angle(angle), "aimed along the vector before the move");
    EXPECT_FLOAT_EQ(shot.radius, 4);
    EXPECT_FLOAT_EQ(shot.damage, 1);
    EXPECT_FLOAT_EQ(shot.speed, 210);
    EXPECT_FLOAT_EQ(shot.life, 3.4f);
    EXPECT_EQ(shot.colour, 0xffd166u);
    EXPECT_EQ(shot.kind, data::WeaponKind::Plain);
    EXPECT_EQ(shot.weapon, data::NO_WEAPON);
    EXPECT_FALSE(shot.friendly || shot.crit || shot.spent);
    EXPECT_TRUE(shot.hits.empty());
    EXPECT_EQ(shot.bounces, 0);
    EXPECT_EQ(shot.pierce, 0);
    EXPECT_FLOAT_EQ(shot.age, 0);

    // 1.6 s is 51.2 frames: quiet for 51, the next shot on the 52nd
    for (int frame = 0; frame < 51; frame++) fight.game.update_enemies(DT);
    EXPECT_EQ(fight.game.bullets.size(), 1u);
    fight.game.update_enemies(DT);
    EXPECT_EQ(fight.game.bullets.size(), 2u);
}

// The range check is strict and uses the distance before the step. The first caster is 339 px away
// and fires. The second is at exactly 340 and does not, although its step of 2.1 px towards the
// hero brings it within range by the end of the frame.
TEST(Enemies, CasterThrowsThreeShotsInsideThreeHundredForty) {
    struct Case {
        Vec2 from;
        std::size_t shots;
    };
    // the hero at (450, 400); 340 px is the 204-272 right triangle
    const Case cases[] = {{{246.6f, 128.8f}, 3}, {{246, 128}, 0}};
    for (const Case& c : cases) {
        Fight fight({450, 400});
        const uint32_t shaman = fight.add(data::EnemyType::Shaman, c.from);
        // Shorter than the 0.05 s frame, so the attack comes due during this one update.
        fight.enemy(shaman).cooldown = 0.01f;
        fight.game.update_enemies(0.05f);
        // This has to be fatal, because the loop below indexes three bullets.
        ASSERT_EQ(fight.game.bullets.size(), c.shots) << c.from.x;
        if (c.shots == 0) continue;
        // The cooldown restarts at the full 2.2 s; the 0.04 s by which it overshot zero is not
        // carried over.
        EXPECT_FLOAT_EQ(fight.enemy(shaman).cooldown, 2.2f);
        const float a = std::atan2(400 - c.from.y, 450 - c.from.x);
        // The order matters: bullets are appended from the lowest angle to the highest, and the
        // loop matches them by index.
        const float spreads[] = {-0.2f, 0, 0.2f};
        for (std::size_t k = 0; k < 3; k++) {
            const Bullet& shot = fight.game.bullets[k];
            expect_at(shot.dir, from_angle(a + spreads[k]), "spread");
            expect_at(shot.pos, fight.at(shaman), "from the moved caster");
            EXPECT_FLOAT_EQ(shot.speed, 190);
            EXPECT_EQ(shot.colour, 0xc7a0ffu);
            EXPECT_FLOAT_EQ(shot.life, 3.4f);
            EXPECT_FLOAT_EQ(shot.radius, 4);
        }
    }
}

// Both ends of the 140 to 220 px band belong to standing still. One pixel outside, the caster
// moves at full speed, 42 * 0.05 = 2.1 px: from 221 px away it goes from x 179 to 181.1, and from
// 139 px away it retreats from 261 to 258.9.
TEST(Enemies, CasterStandsInsideItsBandAndBacksOffUpClose) {
    struct Case {
        float dist;
        float step; // px along +x per second of speed 42
    };
    const Case cases[] = {{221, 1}, {220, 0}, {140, 0}, {139, -1}};
    for (const Case& c : cases) {
        Fight fight({400, 216});
        const uint32_t shaman = fight.add(data::EnemyType::Shaman, {400 - c.dist, 216});
        fight.enemy(shaman).cooldown = 99;
        fight.game.update_enemies(0.05f);
        EXPECT_NEAR(fight.at(shaman).x, 400 - c.dist + c.step * 42 * 0.05f, EPS) << c.dist;
    }
}

TEST(Enemies, ChargerDashKeepsItsCourseAndEndsAfterItsTime) {
    constexpr float DT = 1.0f / 32; // 0.45 s of dash is 14.4 frames: it dashes on 15
    Fight fight({400, 216});
    const uint32_t beast = fight.add(data::EnemyType::Beast, {200, 216});
    fight.enemy(beast).cooldown = 0.01f;
    // The wind-up happens in the same frame as a normal slow step, so the dash itself first moves
    // the beast one frame later. The walk runs at 0.55 of the beast's speed of 78, about 1.34 px
    // here.
    fight.game.update_enemies(DT); // walks, then winds up
    EXPECT_NEAR(fight.at(beast).x, 200 + 0.55f * 78 * DT, EPS);
    EXPECT_FLOAT_EQ(fight.enemy(beast).cooldown, 3.0f);
    EXPECT_FLOAT_EQ(fight.enemy(beast).charge_time, 0.45f);

    // At right angles to the dash, so a dash that kept re-aiming would show up as a change in y at
    // once.
    fight.game.player->pos = {200, 400}; // the hero steps aside
    for (int frame = 0; frame < 15; frame++) {
        const Vec2 before = fight.at(beast);
        fight.game.update_enemies(DT);
        expect_at(fight.at(beast), before + Vec2{340 * DT, 0}, "dash holds its course");
        // The cooldown stands still while the dash lasts. Its 3 s therefore count from the end of
        // the dash, not from the wind-up.
        EXPECT_FLOAT_EQ(fight.enemy(beast).cooldown, 3.0f);
    }
    // 14 frames use up 0.4375 s and leave 0.0125 s, so a 15th frame still dashes in full and takes
    // the timer below zero.
    EXPECT_LE(fight.enemy(beast).charge_time, 0);

    // over: back to the slow walk, now towards where the hero went
    const Vec2 before = fight.at(beast);
    fight.game.update_enemies(DT);
    const Vec2 step = fight.at(beast) - before;
    EXPECT_NEAR(length(step), 0.55f * 78 * DT, EPS);
    EXPECT_LT(step.x, 0);
    EXPECT_GT(step.y, 0);
}

TEST(Enemies, ChargerDashSlidesAlongAWall) {
    constexpr float DT = 1.0f / 32;
    // The offset from the beast to the hero is (90, 120), a 3-4-5 triangle of length 150, which
    // gives the exact direction (0.6, 0.8).
    Fight fight({290, 370});
    fight.wall(1, 12, 23, 12); // a wall row at y 288..312 between them
    const uint32_t beast = fight.add(data::EnemyType::Beast, {200, 250});
    fight.enemy(beast).cooldown = 0.01f;
    fight.game.update_enemies(DT);
    const Vec2 dash = fight.enemy(beast).charge_vel;
    expect_at(dash, Vec2{0.6f, 0.8f} * 340, "aimed at the hero");

    float last_y = fight.at(beast).y;
    // Each frame asks for 6.375 px in x and 8.5 in y. From about y 251.07 two steps fit and bring
    // the lower edge to about 284.07; a third would reach 292.57, inside the wall, so y is refused
    // whole. The beast halts a few pixels short of the wall instead of touching it, while x goes
    // on for all 15 frames.
    for (int frame = 0; frame < 15; frame++) {
        const Vec2 before = fight.at(beast);
        fight.game.update_enemies(DT);
        const Vec2 now = fight.at(beast);
        EXPECT_NEAR(now.x - before.x, dash.x * DT, EPS) << frame; // x keeps going
        EXPECT_LE(now.y + 16, 288) << frame;                       // y stops at the wall
        last_y = now.y;
    }
    EXPECT_LE(fight.enemy(beast).charge_time, 0);
    EXPECT_GT(last_y, 250);
}

// The slow multiplies the walk but not the dash. The first frame covers about 0.60 px and the
// next, now dashing, the full 10.625 px, even though slow_time is still far from over.
TEST(Enemies, SlowedChargerCreepsButDashesAtFullSpeed) {
    constexpr float DT = 1.0f / 32;
    Fight fight({500, 216});
    const uint32_t beast = fight.add(data::EnemyType::Beast, {100, 216});
    fight.enemy(beast).cooldown = 0.02f;
    fight.enemy(beast).slow_time = 10;
    const float x0 = fight.at(beast).x;
    fight.game.update_enemies(DT); // creeps at 0.45 x 0.55 of its speed, then winds up
    EXPECT_NEAR(fight.at(beast).x - x0, 0.45f * 0.55f * 78 * DT, EPS);
    const float x1 = fight.at(beast).x;
    fight.game.update_enemies(DT);
    EXPECT_NEAR(fight.at(beast).x - x1, 340 * DT, EPS);
}

TEST(Enemies, WeaverSwaysAroundTheLineToThePlayer) {
    constexpr float DT = 0.05f;
    Fight fight({400, 216});
    const uint32_t wisp = fight.add(data::EnemyType::Wisp, {200, 216});
    // 6 x anim_time = pi/2 after this frame's tick: the full 0.7 rad turn
    fight.enemy(wisp).anim_time = std::numbers::pi_v<float> / 12 - DT;
    fight.game.update_enemies(DT);
    expect_at(fight.at(wisp), Vec2{200, 216} + from_angle(0.7f) * (124 * DT), "turned by 0.7 rad");
}

// The distance that sets the bomb off is measured before the step, but the blast is centred where
// the step ended. The goblin is placed between the two readings, so it survives if the blast is
// centred on the starting point.
TEST(Enemies, BomberBlowsUpWhereItsStepTookIt) {
    constexpr float DT = 0.05f;
    Fight fight({300, 216});
    // 28 px away before its step, so it goes off; the step brings it to x 276.8
    fight.add(data::EnemyType::Bug, {272, 216});
    // 73.9 px from where the bug ends up, 78.7 px from where it started
    const uint32_t goblin = fight.add(data::EnemyType::Goblin, {350.7f, 216});
    fight.enemy(goblin).hp = 1;
    // Kept for comparison, so the check is about the loss of a single point and does not depend on
    // how much shield the hero starts with.
    const uint32_t shield = static_cast<uint32_t>(fight.game.player->shield);
    fight.game.update_enemies(DT);
    EXPECT_TRUE(fight.game.enemies.empty());
    EXPECT_EQ(fight.game.kills, 2u); // the bug by its own hand, the goblin by the blast
    EXPECT_EQ(static_cast<uint32_t>(fight.game.player->shield), shield - 1); // hurt by 2, blast or not
}

TEST(Enemies, BomberWaitsUntilItWasCloseBeforeItsStep) {
    constexpr float DT = 0.05f;
    Fight fight({300, 216});
    const uint32_t bug = fight.add(data::EnemyType::Bug, {270.5f, 216}); // 29.5 px: one step short of r + 17
    // The step of 4.8 px leaves the bug at x 275.3, 24.7 px from the hero and well inside its
    // trigger distance. It still waits, because this frame's decision used the 29.5 px from before
    // the step; the next update sees 24.7 and sets it off.
    fight.game.update_enemies(DT);
    ASSERT_EQ(fight.game.enemies.size(), 1u);
    EXPECT_NEAR(fight.at(bug).x, 270.5f + 96 * DT, EPS);
    fight.game.update_enemies(DT);
    EXPECT_TRUE(fight.game.enemies.empty());
    EXPECT_EQ(fight.game.kills, 1u);
}

// The blast kills records before, at and after the one being updated, which is the hardest case
// for a loop that removes entries as it goes. The golems stand last and over 200 px from the bug,
// so they shift to the front of the list when the three dead ones are gone.
TEST(Enemies, BomberChainKillsCountEachAndSkipNobody) {
    constexpr float DT = 0.05f;
    Fight fight({300, 216});
    const uint32_t before = fight.add(data::EnemyType::Goblin, {240, 216}); // updated before the blast, then killed by it
    fight.add(data::EnemyType::Bug, {280, 216});
    const uint32_t beside = fight.add(data::EnemyType::Goblin, {260, 250});
    const uint32_t far_a = fight.add(data::EnemyType::Golem, {100, 100});
    const uint32_t far_b = fight.add(data::EnemyType::Golem, {500, 380});
    fight.enemy(before).hp = 1;
    fight.enemy(beside).hp = 1;
    // From a common zero, a skipped survivor would read 0 and one updated twice would read 0.1.
    for (Enemy& enemy : fight.game.enemies) enemy.anim_time = 0;
    fight.game.update_enemies(DT);
    EXPECT_EQ(fight.game.kills, 3u);
    ASSERT_EQ(fight.game.enemies.size(), 2u);
    // each survivor updated exactly once
    EXPECT_FLOAT_EQ(fight.enemy(far_a).anim_time, DT);
    EXPECT_FLOAT_EQ(fight.enemy(far_b).anim_time, DT);
}

// Both walls run the full height of the room, so there is no way round and sliding does not help.
// At 5 px a frame the goblin goes from x 250 to 275, where its edge is at 287, and the next step
// is refused.
TEST(Enemies, JamGuardWalksThroughAWallAfterTwoPointTwoSeconds) {
    constexpr float DT = 0.05f;
    Fight fight({500, 216});
    fight.wall(12, 1, 12, 16); // x 288..312
    fight.wall(15, 1, 15, 16); // x 360..384
    const uint32_t goblin = fight.add(data::EnemyType::Goblin, {250, 216});
    fight.enemy(goblin).speed = 100;

    int stalled = 0;
    int frame = 0;
    // The cap of 200 frames, 10 s, turns a guard that does not trigger into a failed assertion
    // instead of an endless loop.
    for (; frame < 200 && fight.enemy(goblin).noclip_time <= 0; frame++) {
        const float x = fight.at(goblin).x;
        fight.game.update_enemies(DT);
        // Exact float comparison is right here: a refused step leaves x untouched rather than
        // nearly the same.
        if (fight.at(goblin).x == x) stalled++;
    }
    ASSERT_GT(fight.enemy(goblin).noclip_time, 0);
    EXPECT_LT(fight.at(goblin).x + 12, 288); // still on the near side of the first wall
    // Together these two bounds pin down the frame: the stalled time has passed 2.2 s, and one
    // frame earlier it had not.
    EXPECT_GT(static_cast<float>(stalled) * DT, 2.2f);
    EXPECT_LE(static_cast<float>(stalled - 1) * DT, 2.2f + EPS);
    EXPECT_FLOAT_EQ(fight.enemy(goblin).noclip_time, 0.6f);
    // Back to a value larger than any distance in the 600 by 432 room, whose diagonal is about
    // 739.
    EXPECT_FLOAT_EQ(fight.enemy(goblin).best_dist, 999);

    // 0.6 s of walking straight on carries it through; the second wall stops it again
    for (int k = 0; k < 30; k++) fight.game.update_enemies(DT);
    const Vec2 now = fight.at(goblin);
    EXPECT_GE(now.x - 12, 312);
    EXPECT_LT(now.x + 12, 360);
    EXPECT_TRUE(fight.game.free_at(now.x, now.y, 12));
    EXPECT_FLOAT_EQ(fight.enemy(goblin).noclip_time, 0);
}

TEST(Enemies, StuckInAWallItHeadsForTheNearestFreeTile) {
    constexpr float DT = 0.05f;
    Fight fight({500, 380});
    fight.wall(10, 8, 12, 10);
    const uint32_t wisp = fight.add(data::EnemyType::Wisp, {276, 228}); // radius 10, in the middle of the block
    // With its own walking removed, the whole movement measured below is the escape.
    fight.enemy(wisp).speed = 0;
    const Vec2 target{228, 180}; // tile (9, 7): the first free one of the second ring
    const Vec2 start = fight.at(wisp);
    fight.game.update_enemies(DT);
    expect_at(fight.at(wisp), start + normalised(target - start) * (190 * DT), "190 px/s towards the tile");
    // 9.5 px a frame until within 285 x dt, then a jump onto the centre
    for (int frame = 0; frame < 10; frame++) fight.game.update_enemies(DT);
    EXPECT_EQ(fight.at(wisp), target);
}

// The wisp stands in column 3 and the nearest free column is 14, eleven tiles off and beyond the
// search. The fallback target (300, 216) lies in column 12, inside the same block, so it gives a
// direction to leave by and is not itself a free spot.
TEST(Enemies, StuckFarFromAnyFreeTileItHeadsForTheRoomCentre) {
    constexpr float DT = 0.05f;
    Fight fight({500, 380});
    fight.wall(1, 1, 13, 16);
    const uint32_t wisp = fight.add(data::EnemyType::Wisp, {84, 228});
    fight.enemy(wisp).speed = 0;
    const Vec2 start = fight.at(wisp);
    fight.game.update_enemies(DT);
    expect_at(fight.at(wisp), start + normalised(Vec2{300, 216} - start) * (190 * DT), "towards the centre");
}

TEST(Enemies, BurnKillsWithoutNumberOrFlashAndIgnoresArmour) {
    constexpr float DT = 0.05f;
    Fight fight({500, 380});
    const uint32_t warden = fight.add(data::EnemyType::Warden, {100, 100}); // armour 0.45
    fight.enemy(warden).hp = 1;
    fight.enemy(warden).burn_dps = 3;
    fight.enemy(warden).burn_time = 2.2f;
    // Each frame burns 3 * 0.05 = 0.15, so six take 0.9 of the single hit point. Had the armour of
    // 0.45 taken its share, more than half of it would be left.
    for (int frame = 0; frame < 6; frame++) fight.game.update_enemies(DT);
    EXPECT_NEAR(fight.enemy(warden).hp, 0.1f, EPS);
    EXPECT_FLOAT_EQ(fight.enemy(warden).flash_time, 0);
    fight.game.update_enemies(DT); // 0.35 s: the last third of a second's worth is gone
    EXPECT_TRUE(fight.game.enemies.empty());
    EXPECT_EQ(fight.game.kills, 1u);
    EXPECT_TRUE(fight.game.texts.empty());
}

TEST(Enemies, ContactHurtsByTheEnemysDamage) {
    struct Case {
        data::EnemyType id;
        float gap; // centre distance minus the two radii
        bool hurt;
    };
    const Case cases[] = {{data::EnemyType::Goblin, -0.01f, true}, {data::EnemyType::Goblin, 0.01f, false}, {data::EnemyType::Golem, -1, true}, {data::EnemyType::Wisp, 3, false}};
    for (const Case& c : cases) {
        Fight fight({300, 216});
        // Without a shield the hit lands on hp, where its exact size can be read.
        fight.unshielded();
        const float r = data::enemy(c.id).radius;
        // 11 is the hero's radius. The distance is built from the table's gap, so -0.01 overlaps
        // by a hair and 0.01 just misses.
        const uint32_t uid = fight.add(c.id, {300 - (r + 11 + c.gap), 216});
        fight.enemy(uid).speed = 0;
        fight.game.update_enemies(0.05f);
        const float hp = fight.game.player->max_hp - (c.hurt ? data::enemy(c.id).damage : 0);
        EXPECT_FLOAT_EQ(fight.game.player->hp, hp) << data::enemy(c.id).id << " gap " << c.gap;
    }
}

TEST(Enemies, BossTouchHurtsFive) {
    Fight fight({300, 216});
    fight.unshielded();
    // 35 px between centres is less than 30 + 11 = 41, so the two touch from the start. Radius,
    // damage and health are then set by hand to keep the expected numbers independent of what the
    // spawn chose.
    arena::add_boss(fight.game, 300 - 35, 216);
    Enemy& boss = fight.game.enemies.back();
    boss.r = 30;
    boss.damage = 5;
    boss.hp = boss.max_hp = 460;
    boss.burn_time = 1;
    boss.burn_dps = 10;
    // Taken before the update, so that the record can be looked up again afterwards instead of
    // going through a reference into a list the update may change.
    const uint32_t uid = boss.uid;
    fight.game.update_enemies(0.05f);
    EXPECT_FLOAT_EQ(fight.game.player->hp, fight.game.player->max_hp - 5);
    EXPECT_NEAR(fight.enemy(uid).hp, 459.5f, EPS); // burns like anyone
}

// This goes through the whole Game::update, so the hero's invulnerability runs down as it does in
// play. The golem stands still 28 px away, inside 18 + 11 = 29, and would hurt in each frame if
// nothing held it back.
TEST(Enemies, InAWholeFrameContactHurtsAgainOnlyOnceTheInvulnerabilityEnds) {
    constexpr float DT = 0.05f;
    Fight fight({300, 216});
    const uint32_t golem = fight.add(data::EnemyType::Golem, {300 - 28, 216}); // radius 18: touching
    fight.enemy(golem).speed = 0;
    const ControlFrame nothing{};
    fight.game.update(nothing, DT);
    EXPECT_EQ(fight.game.player->shield, 2); // a shield point takes the hit
    const float guard = fight.game.player->invuln;
    EXPECT_GT(guard, 0);
    int frames = 0;
    while (fight.game.player->shield == 2 && frames < 100) {
        fight.game.update(nothing, DT);
        frames++;
    }
    EXPECT_EQ(fight.game.player->shield, 1);
    // Two frames of slack, since the timer runs out somewhere inside a frame and the next hit
    // lands on a frame boundary.
    EXPECT_NEAR(static_cast<float>(frames) * DT, guard, 2 * DT);
}
