// Swings, beams and ground hazards on hand-built rooms.
#include "support/fight.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Puts a swing, a beam or a hazard into the game of a Fight, steps it with update_swings,
// update_beams or update_hazards, and checks health, timers and what is left in the lists. Calling
// these steps directly keeps the rest of the frame out of the result; the last test goes through
// Game::update to see firing, striking and the freeze together. Swing tests mostly park the hero
// at (500, 380), away from the goblins, while beam and hazard tests aim at the hero. Goblins start
// with 16 health.
constexpr float PI = std::numbers::pi_v<float>;

// The swing a melee signature weapon starts at pos, pointing at angle.
Swing swing_of(uint64_t weapon, Vec2 pos, float angle, bool reverse) {
    const data::WeaponDef& row = data::weapon(weapon);
    Swing swing;
    swing.pos = pos;
    swing.angle = angle;
    swing.reach = row.reach;
    swing.arc = row.arc;
    // Damage and knock are fixed here rather than read from the weapon row, so the expected
    // health, 16 - 5 = 11, does not move when a weapon is rebalanced. Reach, arc and colour do
    // come from the row.
    swing.damage = 5;
    swing.knock = 10;
    swing.colour = row.colour;
    swing.reverse = reverse;
    return swing;
}

// Indices into the weapon table, where a hero's signature weapon is 15 plus the hero's number: 21
// belongs to hero 6.
constexpr uint64_t KNIGHT_BLADE = 15; // reach 52, arc 1.9
constexpr uint64_t CLERIC_BELL = 21;  // reach 34, arc 2 pi

// A swing records the uids of the enemies it has struck. Ask while the swing is still in the list;
// once it has gone, the enemy's health is what remains to check.
bool struck(const Swing& swing, uint32_t uid) { return std::find(swing.hits.begin(), swing.hits.end(), uid) != swing.hits.end(); }

// Frames of dt until `seconds` have passed, the hero's invulnerability wiped
// before each so every hit the rules deal lands; answers the frames that hurt.
template <typename Step>
std::vector<int> hurting_frames(Fight& fight, int frames, float dt, Step step) {
    std::vector<int> hurt;
    for (int frame = 0; frame < frames; frame++) {
        fight.game.player->invuln = 0;
        // Compares health alone, so a hit soaked up by the shield would go unnoticed. Callers use
        // unshielded() first.
        const float hp = fight.game.player->hp;
        step(dt);
        if (fight.game.player->hp < hp) hurt.push_back(frame);
    }
    return hurt;
}

} // namespace

TEST(Swings, BellStrikesEveryEnemyWithinReachAtOnce) {
    Fight fight({500, 380});
    const Vec2 centre{300, 216};
    std::vector<uint32_t> near;
    // Eight goblins, 45 degrees apart. Reach is measured to the edge of the body, so a goblin of
    // radius 12 is struck up to 34 + 12 = 46 px from the centre; these stand at 45.5 and the one
    // outside at 47.
    for (int k = 0; k < 8; k++) near.push_back(fight.add(data::EnemyType::Goblin, centre + from_angle(PI / 4 * k) * (34 + 12 - 0.5f)));
    const uint32_t outside = fight.add(data::EnemyType::Goblin, centre + Vec2{0, 34 + 12 + 1});
    fight.game.swings.push_back(swing_of(CLERIC_BELL, centre, 0, false));
    // A single short frame is enough, because an arc of 2 pi covers every direction wherever the
    // sweep has got to.
    fight.game.update_swings(0.01f);
    ASSERT_EQ(fight.game.swings.size(), 1u);
    for (const uint32_t uid : near) {
        EXPECT_TRUE(struck(fight.game.swings[0], uid)) << uid;
        EXPECT_FLOAT_EQ(fight.enemy(uid).hp, 16 - 5);
    }
    EXPECT_FALSE(struck(fight.game.swings[0], outside));
    EXPECT_FLOAT_EQ(fight.enemy(outside).hp, 16);
    // Eight enemies were struck at once, yet the hit-stop is that of one strike: it does not add
    // up.
    EXPECT_FLOAT_EQ(fight.game.hitstop, 0.055f);
}

TEST(Swings, TheBladeSweepsOneWayOrTheOther) {
    struct Case {
        bool reverse;
        float enemy_angle;
        bool first_frame;
    };
    // the blade starts at -0.95 (forward) or +0.95 (reverse) and covers 0.95 either side of itself
    const Case cases[] = {{false, -1.5f, true}, {false, 1.5f, false}, {true, 1.5f, true}, {true, -1.5f, false}};
    for (const Case& c : cases) {
        Fight fight({500, 380});
        const Vec2 centre{300, 216};
        // 45 px is inside the reach of 52 + 12 and beyond the point-blank 28.6, so the angle alone
        // decides.
        const uint32_t goblin = fight.add(data::EnemyType::Goblin, centre + from_angle(c.enemy_angle) * 45);
        fight.game.swings.push_back(swing_of(KNIGHT_BLADE, centre, 0, c.reverse));
        // Going forward, the blade at -0.95 covers about -1.9 to 0 in this frame: -1.5 is struck
        // and 1.5 has to wait until the blade nears +0.95. Reversed, the two change places.
        fight.game.update_swings(0.01f);
        EXPECT_EQ(struck(fight.game.swings[0], goblin), c.first_frame) << c.reverse << " " << c.enemy_angle;
        // by the end of the sweep both edges have been passed
        for (int frame = 0; frame < 30 && !fight.game.swings.empty(); frame++) {
            // Leaves at once for the cases already struck in the first frame. The loop condition
            // also watches for an empty list, since swings[0] is gone when the sweep ends.
            if (struck(fight.game.swings[0], goblin)) break;
            fight.game.update_swings(0.01f);
        }
        // Losing exactly 5 shows that the goblin was struck, and struck once.
        EXPECT_FLOAT_EQ(fight.enemy(goblin).hp, 16 - 5) << c.reverse << " " << c.enemy_angle;
    }
}

TEST(Swings, ArcWrapsAcrossTheBackAndPointBlankIgnoresIt) {
    Fight fight({500, 380});
    const Vec2 centre{300, 216};
    // a swing pointing left: enemies just above and just below the -x axis lie either side of +-pi
    const uint32_t above = fight.add(data::EnemyType::Goblin, centre + from_angle(-PI + 0.3f) * 45);
    // The swing points at pi. The other goblin, at -pi + 0.3, differs from that by almost a full
    // turn as plain numbers, though it is only 0.3 away. Without wrapping the difference it would
    // be missed.
    const uint32_t below = fight.add(data::EnemyType::Goblin, centre + from_angle(PI - 0.3f) * 45);
    // Directly behind, pi from the aim, while the sweep ends at about 1.9 to either side. At 45 px
    // it is also too far for the point-blank rule.
    const uint32_t behind = fight.add(data::EnemyType::Goblin, centre + from_angle(0) * 45);
    const uint32_t close_behind = fight.add(data::EnemyType::Goblin, centre + from_angle(0.2f) * 20); // under 0.55 x 52
    fight.game.swings.push_back(swing_of(KNIGHT_BLADE, centre, PI, false));
    fight.game.update_swings(0.01f);
    EXPECT_TRUE(struck(fight.game.swings[0], close_behind));
    // 30 more frames make 0.31 s in all, enough for the swing to finish and be removed. From here
    // on the results have to be read from health.
    for (int frame = 0; frame < 30; frame++) fight.game.update_swings(0.01f);
    EXPECT_TRUE(fight.game.swings.empty());
    EXPECT_FLOAT_EQ(fight.enemy(above).hp, 11);
    EXPECT_FLOAT_EQ(fight.enemy(below).hp, 11);
    EXPECT_FLOAT_EQ(fight.enemy(behind).hp, 16);
    EXPECT_FLOAT_EQ(fight.enemy(close_behind).hp, 11); // once, not every frame
}

// Point-blank means nearer than 0.55 of the reach: 28.6 px for the knight's blade.
TEST(Swings, PointBlankEndsAtFiftyFiveHundredthsOfTheReach) {
    struct Case {
        float distance;
        bool struck;
    };
    // The two distances lie on either side of 28.6 and are measured to the goblin's centre. If its
    // radius of 12 were taken off first, as it is for the full reach, 28.7 would strike too.
    for (const Case c : {Case{28.5f, true}, Case{28.7f, false}}) {
        Fight fight({500, 380});
        const Vec2 centre{300, 216};
        const uint32_t behind = fight.add(data::EnemyType::Goblin, centre + from_angle(0) * c.distance);
        fight.game.swings.push_back(swing_of(KNIGHT_BLADE, centre, PI, false)); // the blade sweeps the far side
        fight.game.update_swings(0.01f);
        EXPECT_EQ(struck(fight.game.swings[0], behind), c.struck) << c.distance;
    }
}

TEST(Swings, StrikeThroughWalls) {
    Fight fight({500, 380});
    fight.wall(12, 1, 12, 16); // x 288..312
    // The goblin is 46 px away with the whole wall column in between: too far for point-blank, so
    // it is the ordinary sweep that passes through.
    const uint32_t goblin = fight.add(data::EnemyType::Goblin, {326, 216});
    fight.game.swings.push_back(swing_of(KNIGHT_BLADE, {280, 216}, 0, false));
    fight.game.update_swings(0.01f);
    EXPECT_FLOAT_EQ(fight.enemy(goblin).hp, 11);
}

TEST(Swings, StrikeInTheirLastFrameThenGo) {
    Fight fight({500, 380});
    const Vec2 centre{300, 216};
    // out of the blade's reach until its last stretch (it ends at +0.95)
    const uint32_t goblin = fight.add(data::EnemyType::Goblin, centre + from_angle(1.85f) * 45);
    Swing swing = swing_of(KNIGHT_BLADE, centre, 0, false);
    // At 0.25 plus a frame of 0.02 the swing runs out during this update. It must strike before it
    // is removed, or the end of the arc would never land.
    swing.age = 0.25f;
    swing.crit = true;
    fight.game.swings.push_back(swing);
    fight.game.update_swings(0.02f);
    EXPECT_TRUE(fight.game.swings.empty());
    // The crit flag does not raise the 5 damage given to the swing; it shows in the longer
    // hit-stop, 0.09 against 0.055, and the stronger shake.
    EXPECT_FLOAT_EQ(fight.enemy(goblin).hp, 11);
    EXPECT_FLOAT_EQ(fight.game.hitstop, 0.09f);
    EXPECT_GE(fight.game.shake, 5);
}

TEST(Swings, ShakeFollowsTheSetting) {
    for (const uint64_t shake_on : {0u, 1u}) {
        Fight fight({500, 380});
        fight.game.settings[data::setting::SHAKE] = shake_on;
        fight.add(data::EnemyType::Goblin, {340, 216});
        fight.game.swings.push_back(swing_of(KNIGHT_BLADE, {300, 216}, 0, false));
        fight.game.update_swings(0.01f);
        EXPECT_FLOAT_EQ(fight.game.shake, shake_on ? 2.5f : 0) << shake_on;
        // The setting governs the shake alone; the hit-stop is the same with it on or off.
        EXPECT_FLOAT_EQ(fight.game.hitstop, 0.055f);
    }
}

TEST(Beams, HitWhereTheNearestPointTouchesThePlayer) {
    struct Case {
        Vec2 hero;
        bool hit;
    };
    // from (100, 216) along +x, 200 long, 10 wide: touching means closer than 11 + 5
    const Case cases[] = {
        {{200, 231}, true}, {{200, 233}, false}, {{310, 216}, true}, {{320, 216}, false}, {{85, 216}, true}, {{80, 216}, false},
    };
    for (const Case& c : cases) {
        Fight fight(c.hero);
        // With the shield gone the 2 damage comes straight off health, 10 to 8.
        fight.unshielded();
        // Designated initialisers have to keep the order in which the members are declared.
        fight.game.beams.push_back({.pos = {100, 216}, .angle = 0, .spin = 0, .length = 200, .width = 10, .age = 0,
                                    .life = 1, .damage = 2, .colour = 0xff5d5d, .hit_cd = 0});
        fight.game.update_beams(0.01f);
        EXPECT_FLOAT_EQ(fight.game.player->hp, c.hit ? 8 : 10) << c.hero.x << "," << c.hero.y;
        // The cool-down is run down before the hit test: a hit leaves the full 0.3, and a miss
        // leaves 0 - 0.01, which is not held at zero.
        EXPECT_FLOAT_EQ(fight.game.beams[0].hit_cd, c.hit ? 0.3f : -0.01f);
    }
}

TEST(Beams, TouchingEveryFrameHurtsAtMostOncePerThreeTenths) {
    constexpr float DT = 0.05f;
    Fight fight({250, 216});
    fight.unshielded();
    // Plenty of health, so that repeated hits cannot finish the hero before the count is done.
    fight.game.player->max_hp = fight.game.player->hp = 100;
    fight.game.beams.push_back({.pos = {100, 216}, .angle = 0, .spin = 0, .length = 300, .width = 12, .age = 0,
                                .life = 2, .damage = 1, .colour = 0xff5d5d, .hit_cd = 0});
    // The helper wipes invulnerability before each frame, which leaves the beam's own hit_cd as
    // the one thing spacing the hits.
    const std::vector<int> hurt = hurting_frames(fight, 30, DT, [&](float dt) { fight.game.update_beams(dt); });
    ASSERT_GE(hurt.size(), 4u);
    EXPECT_EQ(hurt[0], 0);
    // 0.3 s is six frames of 0.05, or seven if rounding leaves a sliver of cool-down. Over 30
    // frames the hits fall near 0, 6, 12, 18 and 24, hence the bounds of four and five.
    for (std::size_t k = 1; k < hurt.size(); k++) EXPECT_GE(static_cast<float>(hurt[k] - hurt[k - 1]) * DT, 0.3f - 1e-4f);
    EXPECT_LE(hurt.size(), 5u);
    EXPECT_FLOAT_EQ(fight.game.player->hp, 100 - static_cast<float>(hurt.size()));
}

TEST(Beams, InvulnerabilityAbsorbsThemAndSpentBeamsGo) {
    Fight fight({250, 216});
    // Longer than the 1 s this test runs, so the protection cannot lapse halfway.
    fight.game.player->invuln = 5;
    const float hp = fight.game.player->hp;
    const int32_t shield = fight.game.player->shield;
    fight.game.beams.push_back({.pos = {100, 216}, .angle = 0, .spin = 0.5f, .length = 300, .width = 12, .age = 0,
                                .life = 0.98f, .damage = 1, .colour = 0xff5d5d, .hit_cd = 0});
    // 19 frames make 0.95 s, just short of the life of 0.98; the twentieth takes the age to 1.0
    // and the beam goes.
    for (int frame = 0; frame < 19; frame++) fight.game.update_beams(0.05f);
    ASSERT_EQ(fight.game.beams.size(), 1u);
    // The angle grows by spin times dt each frame: 0.5 x 0.95 = 0.475. The tolerance allows for 19
    // rounded additions.
    EXPECT_NEAR(fight.game.beams[0].angle, 0.5f * 0.95f, 1e-4f);
    EXPECT_NEAR(fight.game.beams[0].age, 0.95f, 1e-4f);
    fight.game.update_beams(0.05f);
    EXPECT_TRUE(fight.game.beams.empty());
    EXPECT_FLOAT_EQ(fight.game.player->hp, hp);
    EXPECT_EQ(fight.game.player->shield, shield);
}

TEST(Beams, NothingWithoutAPlayer) {
    Fight fight;
    fight.game.player.reset();
    fight.game.beams.push_back({.pos = {100, 216}, .angle = 0, .spin = 1, .length = 300, .width = 12, .age = 0,
                                .life = 0.01f, .damage = 1, .colour = 0xff5d5d, .hit_cd = 0});
    fight.game.update_beams(0.05f);
    // The frame is longer than the beam's life of 0.01, and a spin of 1 would have turned it by
    // 0.05. That it is still there at angle 0 shows that beams stand still without a player, not
    // merely that they do no harm.
    ASSERT_EQ(fight.game.beams.size(), 1u);
    EXPECT_FLOAT_EQ(fight.game.beams[0].angle, 0);
}

TEST(Hazards, SpawnedInsideTheFieldWithTheirDefaults) {
    Fight fight;
    // Both coordinates lie outside the field and are pulled back in separately: x from -40 to 10,
    // y from 500 to 422. Radius and life also fill max_radius and max_life.
    fight.game.spawn_hazard(HazardKind::Lava, -40, 500, 30, 4, 2);
    ASSERT_EQ(fight.game.hazards.size(), 1u);
    const Hazard& lava = fight.game.hazards[0];
    EXPECT_EQ(lava.pos, (Vec2{10, 422}));
    EXPECT_FLOAT_EQ(lava.radius, 30);
    EXPECT_FLOAT_EQ(lava.max_radius, 30);
    EXPECT_FLOAT_EQ(lava.life, 4);
    EXPECT_FLOAT_EQ(lava.max_life, 4);
    EXPECT_FLOAT_EQ(lava.damage, 2);
    EXPECT_EQ(lava.colour, 0xff8a3du);
    // A new hazard waits 0.15 s before its first tick is due. Tests that need a hit at once have
    // to let this pass or set it to 0.
    EXPECT_FLOAT_EQ(lava.tick, 0.15f);
    EXPECT_EQ(lava.kind, HazardKind::Lava);
    EXPECT_FALSE(lava.struck);
}

TEST(Hazards, ShockwaveHurtsOnceAsItsEdgePasses) {
    constexpr float DT = 0.02f;
    // The second round uses a ring without damage, which must still be marked as struck when its
    // edge passes.
    for (const float damage : {2.0f, 0.0f}) {
        Fight fight({400, 216}); // 100 px from the centre
        fight.unshielded();
        fight.game.spawn_hazard(HazardKind::Shockwave, 300, 216, 200, 0.6f, damage);
        bool passed = false;
        // 40 frames of 0.02 make 0.8 s, longer than the ring's 0.6, so it is gone by the end.
        // Invulnerability is wiped every frame and cannot be what limits the ring to one hit.
        const std::vector<int> hurt = hurting_frames(fight, 40, DT, [&](float dt) {
            fight.game.update_hazards(dt);
            // The update may have removed the ring, so the list is checked before it is indexed.
            // The passed flag makes this block run once, in the frame of the strike.
            if (!passed && !fight.game.hazards.empty() && fight.game.hazards[0].struck) {
                passed = true;
                // The ring hurts near its edge rather than over the whole disc, so its radius must
                // be within 20 px of the hero's distance of 100 when it strikes.
                EXPECT_LT(std::fabs(100 - fight.game.hazards[0].radius), 20);
                fight.game.player->pos = {300, 216}; // then the hero stands in the middle of the ring
            }
        });
        EXPECT_TRUE(fight.game.hazards.empty());
        if (damage > 0) {
            ASSERT_EQ(hurt.size(), 1u);
            EXPECT_FLOAT_EQ(fight.game.player->hp, fight.game.player->max_hp - 2);
        } else {
            EXPECT_TRUE(hurt.empty()); // the harmless ring is no hit at all
        }
        EXPECT_TRUE(passed) << damage;
    }
}

TEST(Hazards, PoolsHurtOnStepInThenEveryTick) {
    struct Case {
        HazardKind kind;
        float tick;
    };
    constexpr float DT = 0.05f;
    for (const Case& c : {Case{HazardKind::Lava, 0.7f}, Case{HazardKind::Poison, 0.9f}}) {
        Fight fight({400, 216});
        fight.unshielded();
        fight.game.player->max_hp = fight.game.player->hp = 100;
        fight.game.spawn_hazard(c.kind, 300, 216, 40, 30, 1);
        // Half a second at 100 px from a pool of radius 40. The first wait of 0.15 runs out
        // meanwhile, but no tick is spent on a hero who is not inside.
        for (int frame = 0; frame < 10; frame++) fight.game.update_hazards(DT);
        EXPECT_FLOAT_EQ(fight.game.player->hp, 100); // outside, the tick just stays due
        fight.game.player->pos = {320, 216};
        const std::vector<int> hurt = hurting_frames(fight, 60, DT, [&](float dt) { fight.game.update_hazards(dt); });
        ASSERT_GE(hurt.size(), 3u);
        // Because the tick was already due, stepping in hurts in the very first frame.
        EXPECT_EQ(hurt[0], 0);
        // Lava comes round every 0.7 s, about 14 frames, and poison every 0.9 s, about 18. A hit
        // can only land on a frame, so one frame of slack is allowed.
        for (std::size_t k = 1; k < hurt.size(); k++) EXPECT_NEAR(static_cast<float>(hurt[k] - hurt[k - 1]) * DT, c.tick, DT);
    }
}

TEST(Hazards, OverlappingHazardsLandAsOneHit) {
    Fight fight({300, 216});
    fight.unshielded();
    fight.game.spawn_hazard(HazardKind::Lava, 300, 216, 40, 5, 1);
    fight.game.spawn_hazard(HazardKind::Lava, 320, 216, 40, 5, 2);
    fight.game.spawn_hazard(HazardKind::Poison, 290, 230, 40, 5, 1);
    // Makes all three due in the same update. With their starting wait of 0.15 nothing would land
    // in a frame of 0.05. The hero is inside each of them, at 0, 20 and about 17 px from the
    // centres.
    for (Hazard& hazard : fight.game.hazards) hazard.tick = 0;
    fight.game.update_hazards(0.05f);
    // one hit of 4; three separate hits would leave the last two to the invulnerability
    EXPECT_FLOAT_EQ(fight.game.player->hp, fight.game.player->max_hp - 4);
}

TEST(Hazards, SlowFieldSlowsOnlyInside) {
    struct Case {
        Vec2 hero;
        float slow_before, slow_after;
    };
    // The field raises slow to at least 0.6 and never lowers it: 0 becomes 0.6, 0.8 stays, and a
    // hero 60 px from a field of radius 40 is left alone.
    const Case cases[] = {{{300, 216}, 0, 0.6f}, {{300, 216}, 0.8f, 0.8f}, {{360, 216}, 0, 0}};
    for (const Case& c : cases) {
        Fight fight(c.hero);
        fight.game.player->slow = c.slow_before;
        fight.game.spawn_hazard(HazardKind::Slow, 300, 216, 40, 3, 0);
        fight.game.update_hazards(0.05f);
        EXPECT_FLOAT_EQ(fight.game.player->slow, c.slow_after) << c.hero.x;
        EXPECT_FLOAT_EQ(fight.game.player->hp, fight.game.player->max_hp);
    }
}

TEST(Hazards, PoisonBubblesOnlyWithADraw) {
    for (const bool bubble : {false, true}) {
        Fight fight({500, 380});
        fight.game.spawn_hazard(HazardKind::Poison, 300, 216, 40, 5, 1);
        // A copy, so the coming draws can be read ahead without moving the game's own generator.
        // It is taken after the hazard is placed and must draw in the order the game does: the
        // chance, then the angle, then the distance.
        Rng probe = fight.game.rng;
        const float chance = probe.rand();
        const float r1 = probe.rand();
        const float r2 = probe.rand();
        // a frame just long enough (or just too short) for 6 x dt to beat the draw
        const float dt = chance / 6 * (bubble ? 1.01f : 0.99f);
        Rng after_one = fight.game.rng;
        after_one.rand();
        fight.game.update_hazards(dt);
        if (!bubble) {
            EXPECT_TRUE(fight.game.parts.empty());
            EXPECT_EQ(fight.game.rng.state, after_one.state); // one draw only
            continue;
        }
        // Three draws in all when a bubble appears, as the probe made. An extra draw in the game
        // would shift every later random result.
        EXPECT_EQ(fight.game.rng.state, probe.state);
        ASSERT_EQ(fight.game.parts.size(), 1u);
        const Part& part = fight.game.parts[0];
        // The second draw picks the direction over a full turn and the third the share of the 40
        // px radius.
        const Vec2 at = Vec2{300, 216} + from_angle(r1 * 2 * std::numbers::pi_v<float>) * (40 * r2);
        EXPECT_NEAR(part.pos.x, at.x, 1e-3f);
        EXPECT_NEAR(part.pos.y, at.y, 1e-3f);
        // Position and speed are those of a newborn part; update_hazards creates it but does not
        // move it.
        EXPECT_EQ(part.vel, (Vec2{0, -14}));
        EXPECT_FLOAT_EQ(part.life, 0.5f);
        EXPECT_FLOAT_EQ(part.size, 2);
        EXPECT_EQ(part.colour, 0xff8a3du);
    }
}

TEST(Swings, AKnightsSwingInAWholeFrameStrikesAndFreezesPlay) {
    Fight fight({300, 216});
    const uint32_t goblin = fight.add(data::EnemyType::Goblin, {340, 216});
    ControlFrame fire{};
    fire.a = true;
    // A real press sets both the edge and the held flag, so the frame carries both.
    fire.a_held = true;
    fight.game.update(fire, 0.02f);
    ASSERT_EQ(fight.game.swings.size(), 1u);
    // A bound instead of an exact value, since the real weapon decides the damage here and a
    // critical strike may change it. The hit-stop is checked the same way.
    EXPECT_LT(fight.enemy(goblin).hp, 16);
    EXPECT_GE(fight.game.hitstop, 0.055f);
    // frozen: the swing does not age while the hit-stop runs
    const float age = fight.game.swings[0].age;
    // 0.02 s is less than the hit-stop of at least 0.055, so this whole frame falls within the
    // freeze.
    fight.game.update(ControlFrame{}, 0.02f);
    EXPECT_FLOAT_EQ(fight.game.swings[0].age, age);
}
