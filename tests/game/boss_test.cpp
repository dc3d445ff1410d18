// The bosses: the rage at half health, the idle walk, the cycle of attacks and
// the 24 attacks themselves, driven frame by frame on a boss record built the
// way the boss room builds it. Every Game here is built with saving off.
#include "game/game.hpp"

#include "support/boss_room.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Steps one boss a frame at a time and compares what it leaves behind with tables of expected
// values. Most tests build a BossRoom, set the attack and its clock with attacking, run a frame,
// then read the boss record and the game's lists of bullets, hazards, beams, parts and enemies.
// Where chance is involved, a copy of the game's Rng taken before the frame repeats the same draws
// in the same order, so an added or dropped draw breaks the comparison. The last two tests go
// through update_enemies and Game::update, where the boss is the first entry of the enemy list.
constexpr float TICK = 1.0f / 32; // a frame time that adds to the attack clock without rounding
constexpr float TWO_PI = 2 * std::numbers::pi_v<float>;

void expect_near(Vec2 got, Vec2 want, float tolerance, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, tolerance) << what;
    EXPECT_NEAR(got.y, want.y, tolerance) << what;
}

} // namespace

// What each attack leaves behind the frame it is released, and when it ends.
TEST(BossAttacks, ReleaseStrictlyAfterItsTimeAndEndAfterTheirs) {
    // Release and end are times on the attack clock, recovery is the cooldown left behind, and the
    // four counts are what the release frame adds. Dungeon 4's attack 3 has only zeros because it
    // changes the boss itself, so in this test fired is the one sign of its release.
    struct Case {
        uint64_t dungeon;
        uint8_t attack;
        float release, end, recovery;
        std::size_t shots, hazards, beams, summons;
    };
    // The two charges, attack 3 of dungeons 0 and 2, are left out; they act over a stretch of
    // frames and have tests of their own.
    const Case cases[] = {
        {0, 1, 0.45f, 1.0f, 1.7f, 0, 1, 0, 0},  {0, 2, 0.38f, 0.8f, 1.5f, 3, 0, 0, 0},
        {0, 4, 0.45f, 1.0f, 2.1f, 0, 0, 0, 2},  {1, 1, 0.4f, 0.9f, 1.6f, 5, 0, 0, 0},
        {1, 2, 0.5f, 0.9f, 2.0f, 0, 1, 0, 0},   {1, 3, 0.45f, 0.95f, 1.7f, 0, 2, 0, 0},
        {1, 4, 0.45f, 1.0f, 2.0f, 0, 0, 0, 2},  {2, 1, 0.5f, 1.0f, 1.9f, 0, 3, 0, 0},
        {2, 2, 0.4f, 0.9f, 1.7f, 18, 0, 0, 0},  {2, 4, 0.45f, 1.0f, 2.0f, 0, 0, 0, 3},
        {3, 1, 0.5f, 1.0f, 1.8f, 0, 2, 0, 0},   {3, 2, 0.4f, 0.85f, 1.7f, 3, 0, 0, 0},
        {3, 3, 0.45f, 1.0f, 2.2f, 0, 0, 0, 4},  {3, 4, 0.45f, 0.95f, 1.9f, 0, 1, 0, 0},
        {4, 1, 0.5f, 0.95f, 2.0f, 0, 0, 1, 0},  {4, 2, 0.4f, 0.85f, 1.9f, 4, 0, 0, 0},
        {4, 3, 0.3f, 0.8f, 2.1f, 0, 0, 0, 0},   {4, 4, 0.45f, 1.0f, 2.2f, 0, 0, 0, 2},
        {5, 1, 0.35f, 1.0f, 1.6f, 8, 0, 0, 0},  {5, 2, 0.4f, 1.0f, 1.8f, 10, 1, 0, 0},
        {5, 3, 0.4f, 0.95f, 2.0f, 0, 0, 0, 2},  {5, 4, 0.45f, 1.0f, 2.0f, 0, 3, 0, 0},
    };
    for (const Case& c : cases) {
        const std::string what = "dungeon " + std::to_string(c.dungeon) + " attack " + std::to_string(c.attack);
        BossRoom room(c.dungeon);
        // Starting one tick early puts the clock exactly on the release time after the first
        // frame, where nothing may happen yet. For 0.45 the clock reads 0.41875, then 0.45, and
        // the second frame at 0.48125 fires.
        room.attacking(c.attack, c.release - TICK);
        room.frame(TICK);
        ASSERT_EQ(room.boss.attack_time, c.release) << what;
        EXPECT_FALSE(room.boss.fired) << what;
        EXPECT_TRUE(room.game.bullets.empty() && room.game.hazards.empty() && room.game.beams.empty()) << what;
        EXPECT_EQ(room.game.enemies.size(), 1u) << what;

        room.frame(TICK);
        EXPECT_TRUE(room.boss.fired) << what;
        EXPECT_EQ(room.game.bullets.size(), c.shots) << what;
        EXPECT_EQ(room.game.hazards.size(), c.hazards) << what;
        EXPECT_EQ(room.game.beams.size(), c.beams) << what;
        EXPECT_EQ(room.game.enemies.size(), 1 + c.summons) << what;

        // released once only
        room.attacking(c.attack, c.release + TICK, true);
        room.frame(TICK);
        EXPECT_EQ(room.game.bullets.size(), c.shots) << what;
        EXPECT_EQ(room.game.hazards.size(), c.hazards) << what;
        EXPECT_EQ(room.game.enemies.size(), 1 + c.summons) << what;

        // Passing true marks the attack as already released, so this stretch tests the ending
        // alone. The recovery is stored whole in the frame that ends the attack, with that frame's
        // time not taken off.
        room.attacking(c.attack, c.end - TICK, true);
        room.frame(TICK);
        EXPECT_EQ(room.boss.attack, c.attack) << what << ": still on at exactly its end";
        room.frame(TICK);
        EXPECT_EQ(room.boss.attack, 0) << what;
        EXPECT_FALSE(room.boss.fired) << what;
        EXPECT_FLOAT_EQ(room.boss.cooldown, c.recovery) << what;
    }
}

TEST(BossAttacks, VolleysShapedAroundTheAimAndWidenedWhenEnraged) {
    struct Case {
        uint64_t dungeon;
        uint8_t attack;
        bool ring;
        float spacing; // a spread's step or a ring's offset
        std::size_t calm, enraged;
        float radius, damage, speed, life;
        uint32_t colour;
        data::WeaponKind kind;
    };
    using data::WeaponKind;
    const Case cases[] = {
        {0, 2, false, 0.22f, 3, 3, 6, 2, 240, 3.6f, 0x8a7a75, WeaponKind::Plain},
        {1, 1, false, 0.21f, 5, 7, 5, 1, 230, 3.6f, 0x8ef4ff, WeaponKind::Frost},
        {2, 2, true, 0.15f, 18, 24, 5, 1, 175, 3.6f, 0xff7a3d, WeaponKind::Flame},
        {3, 2, false, 0.5f, 3, 5, 6, 2, 210, 3.6f, 0xa8e06b, WeaponKind::Homing},
        {4, 2, false, 0.42f, 4, 6, 5, 2, 250, 3.6f, 0xff8a3d, WeaponKind::Homing},
        {5, 1, true, 0, 8, 12, 5, 1, 190, 3.6f, 0xc77dff, WeaponKind::Plain},
        {5, 2, true, 0.1f, 10, 16, 5, 1, 165, 3.4f, 0xc77dff, WeaponKind::Plain},
    };
    for (const Case& c : cases) {
        for (const bool enraged : {false, true}) {
            const std::string what = "dungeon " + std::to_string(c.dungeon) + (enraged ? " enraged" : " calm");
            // the hero stands up and to the left, so the aim lies along no axis
            BossRoom room(c.dungeon, {150, 120});
            // Phase 2 is set beforehand with health to match, so the frame shows the enraged
            // volley without also playing the change to rage.
            room.boss.phase = enraged ? 2 : 1;
            if (enraged) room.boss.hp = room.boss.max_hp / 3;
            room.attacking(c.attack, 0.6f);
            const Vec2 from = room.at();
            const Vec2 d = room.game.player->pos - from;
            const float a = std::atan2(d.y, d.x);
            room.frame(TICK);

            const std::size_t n = enraged ? c.enraged : c.calm;
            ASSERT_EQ(room.game.bullets.size(), n) << what;
            for (std::size_t k = 0; k < n; k++) {
                const Bullet& b = room.game.bullets[k];
                // A spread is centred on the aim. Five shots with a step of 0.21 leave at -0.42,
                // -0.21, 0, 0.21 and 0.42 from it, and seven reach 0.63 to either side; an even
                // count such as four at 0.42 goes to 0.21 and 0.63 on both sides with no shot
                // straight at the hero. A ring ignores the aim and divides the full turn evenly,
                // beginning at its offset.
                const float angle = c.ring ? TWO_PI * k / n + c.spacing : a + (float(k) - float(n - 1) / 2) * c.spacing;
                expect_near(b.dir, from_angle(angle), 1e-5f, what + " shot " + std::to_string(k));
                // This matters for attack 1 of dungeon 5, which moves the boss before its ring
                // goes out.
                EXPECT_EQ(b.pos, room.at()) << what << ": from where the boss stands after the attack";
                EXPECT_FALSE(b.friendly) << what;
                EXPECT_EQ(b.radius, c.radius) << what;
                EXPECT_EQ(b.damage, c.damage) << what;
                EXPECT_EQ(b.speed, c.speed) << what;
                EXPECT_EQ(b.life, c.life) << what;
                EXPECT_EQ(b.colour, c.colour) << what;
                EXPECT_EQ(b.kind, c.kind) << what;
            }
        }
    }
}

TEST(BossAttacks, HazardsWhereAndWhatTheyAre) {
    struct Spot { HazardKind kind; Vec2 at; float radius, life, damage; uint32_t colour; };
    const Vec2 hero{150, 120};
    const Vec2 lair{432.00003f, 216};
    // The vector from the boss to the hero, (-282, -96). Scaled by 0.3, 0.6 and 0.9 it places
    // three poison pools along the way, the first at about (347.4, 187.2) and the last just short
    // of the hero.
    const Vec2 d = hero - lair;
    // Phase matters to the first attack of dungeon 0 in this table: the same shockwave reaches 200
    // when calm and 270 when enraged.
    struct Case { uint64_t dungeon; uint8_t attack; uint32_t phase; std::vector<Spot> spots; };
    const std::vector<Case> cases = {
        {0, 1, 1, {{HazardKind::Shockwave, lair, 200, 0.62f, 2, 0xffe2a8}}},
        {0, 1, 2, {{HazardKind::Shockwave, lair, 270, 0.62f, 2, 0xffe2a8}}},
        {1, 2, 1, {{HazardKind::Slow, hero, 94, 4.5f, 0, 0x8ef4ff}}},
        {1, 3, 1, {{HazardKind::Shockwave, lair, 140, 0.55f, 2, 0x9bdfff}, {HazardKind::Shockwave, hero, 120, 0.55f, 2, 0x9bdfff}}},
        {3, 1, 1, {{HazardKind::Poison, hero, 76, 5, 1, 0x8cd8a0}, {HazardKind::Poison, lair, 66, 4, 1, 0x8cd8a0}}},
        {3, 4, 1, {{HazardKind::Slow, hero, 66, 3.5f, 0, 0x8cd8a0}}},
        {5, 2, 1, {{HazardKind::Shockwave, lair, 250, 0.7f, 2, 0xc77dff}}},
        {5, 4, 1, {{HazardKind::Poison, lair + d * 0.3f, 54, 4, 1, 0xc77dff}, {HazardKind::Poison, lair + d * 0.6f, 54, 4, 1, 0xc77dff},
                   {HazardKind::Poison, lair + d * 0.9f, 54, 4, 1, 0xc77dff}}},
    };
    for (const Case& c : cases) {
        const std::string what = "dungeon " + std::to_string(c.dungeon) + " attack " + std::to_string(c.attack);
        BossRoom room(c.dungeon, hero);
        room.boss.phase = c.phase;
        if (c.phase == 2) room.boss.hp = room.boss.max_hp / 3;
        room.attacking(c.attack, 0.55f);
        room.frame(TICK);
        ASSERT_EQ(room.game.hazards.size(), c.spots.size()) << what;
        for (std::size_t i = 0; i < c.spots.size(); i++) {
            const Hazard& h = room.game.hazards[i];
            const Spot& s = c.spots[i];
            EXPECT_EQ(h.kind, s.kind) << what;
            expect_near(h.pos, s.at, 1e-3f, what);
            EXPECT_EQ(h.radius, s.radius) << what;
            EXPECT_EQ(h.max_radius, s.radius) << what;
            EXPECT_EQ(h.life, s.life) << what;
            EXPECT_EQ(h.max_life, s.life) << what;
            EXPECT_EQ(h.damage, s.damage) << what;
            EXPECT_EQ(h.colour, s.colour) << what;
            EXPECT_EQ(h.age, 0) << what;
            EXPECT_FLOAT_EQ(h.tick, 0.15f) << what;
            EXPECT_FALSE(h.struck) << what;
        }
    }
}

TEST(BossAttacks, LavaPoolsUnderTheHeroAndTwoAroundIt) {
    BossRoom room(2, {200, 200});
    room.attacking(1, 0.55f);
    // Copied before the frame to repeat its draws. The pool under the hero uses none and the other
    // two use one angle each, at 90 px from the hero; equal states at the end show that nothing
    // else drew. At 0.55 s the wind-up sparks, which would draw as well, are over.
    Rng draws = room.game.rng;
    room.frame(TICK);
    ASSERT_EQ(room.game.hazards.size(), 3u);
    const Vec2 hero = room.game.player->pos;
    expect_near(room.game.hazards[0].pos, hero, 0, "first pool");
    for (std::size_t i = 1; i < 3; i++) {
        expect_near(room.game.hazards[i].pos, hero + from_angle(TWO_PI * draws.rand()) * 90, 1e-3f, "pool around");
        EXPECT_EQ(room.game.hazards[i].kind, HazardKind::Lava);
        EXPECT_EQ(room.game.hazards[i].radius, 56);
        EXPECT_EQ(room.game.hazards[i].colour, 0xff8a3du);
    }
    EXPECT_EQ(room.game.rng.state, draws.state);
}

// The rage comes mid-attack: the attack runs on, its recovery already shortened.
TEST(BossPhase, RageMidAttackKeepsTheAttackAndShortensItsRecovery) {
    for (const bool shake_on : {true, false}) {
        BossRoom room(0, {300, 216});
        room.game.settings[data::setting::SHAKE] = shake_on;
        // Below half health, with the attack already released and 0.4 s from its end, so rage has
        // to set in while an attack is running.
        room.boss.hp = 0.4f * room.boss.max_hp;
        room.attacking(1, 0.6f, true);
        room.frame(TICK);
        EXPECT_EQ(room.boss.phase, 2u);
        EXPECT_EQ(room.boss.attack, 1);
        EXPECT_EQ(room.game.banner, "石像守卫  狂暴");
        EXPECT_FLOAT_EQ(room.game.banner_timer, 1.6f);
        EXPECT_EQ(room.game.shake, shake_on ? 10 : 0);
        ASSERT_EQ(room.game.parts.size(), 24u);
        for (const Part& p : room.game.parts) EXPECT_EQ(p.colour, 0xff5d5du);

        while (room.boss.attack != 0) room.frame(TICK);
        // The attack began calm, yet its end uses the factor for phase 2: 0.62 × 1.7 = 1.054
        // instead of 1.7.
        EXPECT_FLOAT_EQ(room.boss.cooldown, 0.62f * 1.7f);
        EXPECT_EQ(room.game.banner, "石像守卫  狂暴");
    }
}

TEST(BossPhase, RageOnlyBelowHalfAndOnlyOnce) {
    struct Case { float hp; uint32_t phase_after; };
    // Health of 230 is exactly half for this boss and must not enrage it; 229.99 does.
    const Case cases[] = {{230, 1}, {229.99f, 2}, {10, 2}};
    for (const Case& c : cases) {
        BossRoom room(0, {300, 216});
        room.boss.hp = c.hp;
        // A cooldown of 5 keeps an attack from starting, whose banner would be taken for the
        // rage's.
        room.boss.cooldown = 5;
        room.frame(TICK);
        EXPECT_EQ(room.boss.phase, c.phase_after) << c.hp;
        room.game.banner.clear();
        room.frame(TICK);
        EXPECT_TRUE(room.game.banner.empty()) << c.hp;
    }
}

TEST(BossCycle, AttacksComeInOrderWithTheirBanners) {
    // the hero keeps to the ring where the boss stands still
    BossRoom room(1, {332, 216});
    std::vector<uint8_t> order;
    std::vector<std::string> banners;
    for (int i = 0; i < 800 && order.size() < 5; i++) {
        const Rng before = room.game.rng;
        const uint8_t was = room.boss.attack;
        room.frame(0.05f);
        // An attack begins in the frame where the number leaves 0, so each is recorded once
        // however long it lasts.
        if (was == 0 && room.boss.attack != 0) {
            order.push_back(room.boss.attack);
            banners.push_back(room.game.banner);
            EXPECT_FLOAT_EQ(room.game.banner_timer, 1.1f);
            EXPECT_EQ(room.boss.attack_time, 0) << "the attack starts its clock the next frame";
            EXPECT_EQ(room.game.rng.state, before.state) << "nothing else happens the frame it begins";
            EXPECT_FALSE(room.boss.fired);
        }
    }
    EXPECT_EQ(order, (std::vector<uint8_t>{1, 2, 3, 4, 1}));
    EXPECT_EQ(banners, (std::vector<std::string>{"霜巨像  冰锥扇射", "霜巨像  冰霜领域", "霜巨像  冰柱突刺", "霜巨像  召唤霜灵",
                                                 "霜巨像  冰锥扇射"}));
    EXPECT_EQ(room.boss.attack_count, 5);
}

TEST(BossCycle, IdleWalkClosesInBacksOffOrStands) {
    struct Case {
        const char* what;
        float boss_x;
        float hero_x;
        uint32_t phase;
        int wall_column; // a wall column beside the boss, or -1
        float moved;     // px towards the hero; negative backs off
    };
    // A frame of 0.05 s walks 74 × 0.05 = 3.7 px in and 0.6 of that, 2.22 px, back. Both are more
    // than the 1 px gap left to the wall, so a wall in the way is met in this one frame.
    const float dt = 0.05f;
    // a boss at x 439 has its left edge 1 px short of column 16; at 449 its right edge 1 px short of column 20
    const Case cases[] = {
        {"far: walks in", 439, 200, 1, -1, 74 * dt},
        {"far, wall ahead: held", 439, 200, 1, 16, 0},
        {"far, wall ahead, enraged: through it", 439, 200, 2, 16, 74 * dt},
        {"in the ring: stands", 432, 332, 1, -1, 0},
        {"close: backs off", 449, 389, 1, -1, -0.6f * 74 * dt},
        {"close, wall behind, enraged: still held", 449, 389, 2, 20, 0},
    };
    for (const Case& c : cases) {
        BossRoom room(0, {c.hero_x, 216});
        room.boss.x = c.boss_x;
        room.boss.cooldown = 5;
        room.boss.phase = c.phase;
        if (c.phase == 2) room.boss.hp = room.boss.max_hp / 3;
        if (c.wall_column >= 0)
            for (int row = 1; row < Room::ROWS - 1; row++) room.wall(c.wall_column, row);
        const Vec2 start = room.at();
        room.frame(dt);
        EXPECT_NEAR(room.boss.x, start.x - c.moved, 1e-3f) << c.what;
        EXPECT_NEAR(room.boss.y, start.y, 1e-4f) << c.what;
        EXPECT_FLOAT_EQ(room.boss.cooldown, 5 - dt) << c.what;
    }
}

TEST(BossCycle, WarningSparksDrawTheirPlaceOnlyWhenOneIsDue) {
    struct Case { float attack_time; bool slow_frame; int draws; };
    const Case cases[] = {
        {0.1f, false, 3},  // 26 dt is 1.3, always above the first draw
        {0.1f, true, 1},   // a frame so short that no spark is due
        {0.36f, false, 0}, // the wind-up is over once the clock reaches 0.4
    };
    for (const Case& c : cases) {
        BossRoom room(0, {300, 216});
        room.attacking(3, c.attack_time); // the charge: nothing else draws
        const Rng start = room.game.rng;
        Rng draws = start;
        // 26 dt is then half the first draw, so the draw is the larger and no spark comes: a draw
        // of 0.6 gives a dt of about 0.0115 and 26 dt = 0.3. Drawing from a copy leaves start as
        // it was.
        const float dt = c.slow_frame ? Rng(start).rand() / 52 : 0.05f;
        const Vec2 at = room.at();
        room.frame(dt);
        for (int i = 0; i < c.draws; i++) draws.rand();
        EXPECT_EQ(room.game.rng.state, draws.state) << c.attack_time << " " << c.slow_frame;
        ASSERT_EQ(room.game.parts.size(), c.draws == 3 ? 1u : 0u);
        if (c.draws == 3) {
            // The first draw decides whether a spark is due, the second gives its angle and the
            // third its distance, from 34 to 46 px. Swapping the last two would move the spark
            // without changing the generator's final state.
            Rng replay = start;
            replay.rand();
            const float u2 = replay.rand();
            const float u3 = replay.rand();
            const Part& p = room.game.parts[0];
            expect_near(p.pos, at + from_angle(TWO_PI * u2) * (34 + 12 * u3), 1e-4f, "spark");
            EXPECT_EQ(p.vel, (Vec2{0, -20}));
            EXPECT_FLOAT_EQ(p.life, 0.35f);
            EXPECT_EQ(p.colour, 0xffe2a8u);
            EXPECT_EQ(p.size, 2);
        }
    }
}

// 13 living enemies: the first bug makes 14 and the other three summons are skipped.
TEST(BossSummons, StopAtFourteenLivingCountingAnewForEach) {
    // The living include the boss, which is why the filling loop starts at 1. Dead enemies are in
    // the list but take up no place under the limit.
    struct Case { int living, dead; std::vector<data::EnemyType> summoned; };
    const std::vector<Case> cases = {
        {13, 0, {data::EnemyType::Bug}},
        {13, 3, {data::EnemyType::Bug}},
        {12, 0, {data::EnemyType::Bug, data::EnemyType::Bug}},
        {10, 0, {data::EnemyType::Bug, data::EnemyType::Bug, data::EnemyType::Bug, data::EnemyType::Beast}},
        {14, 0, {}},
    };
    for (const Case& c : cases) {
        BossRoom room(3, {200, 216});
        for (int i = 1; i < c.living; i++) room.game.spawn_enemy(data::EnemyType::Goblin, 100, 100);
        for (int i = 0; i < c.dead; i++) {
            room.game.spawn_enemy(data::EnemyType::Goblin, 100, 100);
            room.game.enemies.back().dead = true;
        }
        const std::size_t before = room.game.enemies.size();
        room.attacking(3, 0.45f);
        Rng draws = room.game.rng;
        room.frame(TICK);
        ASSERT_EQ(room.game.enemies.size(), before + c.summoned.size()) << c.living;
        for (std::size_t i = 0; i < c.summoned.size(); i++) {
            const Enemy& e = room.game.enemies[before + i];
            EXPECT_EQ(e.def.type, c.summoned[i]);
            // each summon draws its angle, then the spawn draws twice
            const float offsets[] = {0, 2.1f, 4.2f, 0};
            const float radius = i < 3 ? 66 : 92;
            const Vec2 want = room.at() + from_angle(TWO_PI * draws.rand() + offsets[i]) * radius;
            draws.rand();
            draws.rand();
            expect_near({e.x, e.y}, want, 1e-3f, "summon " + std::to_string(i));
            // The factor is 1 + 0.055 × 19 = 2.045 and the result is rounded to a whole number, so
            // a base of 10 would give 20.
            EXPECT_EQ(e.max_hp, std::round(data::enemy(c.summoned[i]).hp * (1 + 0.055f * 19)));
        }
        EXPECT_EQ(room.game.rng.state, draws.state) << "a skipped summon draws nothing";
    }
}

TEST(BossCharges, StoneChargeTurnsEveryFrameAndCrossesWalls) {
    BossRoom room(0, {100, 216});
    // a wall from top to bottom between the boss and the hero
    for (int row = 1; row < Room::ROWS - 1; row++) room.wall(12, row);
    // Two ticks early: the first frame brings the clock to 0.51875 and must not move the boss, the
    // second reaches 0.55 and already does.
    room.attacking(3, 0.55f - TICK - TICK);
    Vec2 last = room.at();
    room.frame(TICK);
    EXPECT_EQ(room.at(), last) << "the charge waits for 0.55 s";
    int frames = 0;
    // Frames from 0.55 to 1.01875 move the boss, 16 in all at 430 / 32 = 13.4375 px each; the one
    // that reaches 1.05 does not.
    for (int i = 0; room.boss.attack_time + TICK < 1.05f; i++) {
        // Moving the hero between 320 and 120 changes the direction every frame, so a charge that
        // kept its first aim would fail on the second.
        room.game.player->pos.y = i % 2 ? 120 : 320; // the hero weaves
        const Vec2 d = room.game.player->pos - last;
        const Vec2 u = d * (1 / length(d));
        room.frame(TICK);
        expect_near(room.at(), last + u * (430 * TICK), 1e-3f, "charge frame " + std::to_string(i));
        last = room.at();
        frames++;
    }
    EXPECT_EQ(frames, 16);
    EXPECT_LT(room.boss.x, 12 * Room::TILE) << "through the wall";
    room.frame(TICK);
    EXPECT_EQ(room.at(), last) << "stops at 1.05 s";
}

TEST(BossCharges, LavaChargeLeavesAPoolEveryFewFrames) {
    BossRoom room(2, {100, 216});
    room.attacking(3, 0.5f - TICK);
    std::vector<Vec2> pools;
    // Four ticks make 0.125 s, short of 0.14, and five make 0.15625, so a pool is due on the
    // fifth, tenth and fifteenth frame; the 18 frames of this loop end before a fourth.
    while (room.boss.attack_time + TICK < 1.05f) {
        room.frame(TICK);
        if (room.game.hazards.size() > pools.size()) pools.push_back(room.at());
    }
    // the trail clock passes 0.14 s on every fifth frame of 1/32 s
    ASSERT_EQ(room.game.hazards.size(), 3u);
    for (std::size_t i = 0; i < 3; i++) {
        const Hazard& h = room.game.hazards[i];
        EXPECT_EQ(h.kind, HazardKind::Lava);
        expect_near(h.pos, pools[i], 0, "pool");
        EXPECT_EQ(h.radius, 38);
        EXPECT_FLOAT_EQ(h.life, 2.6f);
        EXPECT_EQ(h.colour, 0xff8a3du);
    }
}

TEST(BossSpecials, BlinkLandsBesideTheHeroOrStaysWhenAWallIsThere) {
    for (const bool walled : {false, true}) {
        BossRoom room(5, {200, 216});
        // 96 px short of the hero: (296, 216), whose square has its top-left corner in tile (11, 7)
        if (walled) room.wall(11, 7);
        const Vec2 home = room.at();
        room.attacking(1, 0.4f);
        room.frame(TICK);
        // The boss comes from the right, so the landing is 200 + 96 = 296, on the hero's near
        // side. A wall cancels the move but not the volley or the second burst.
        const Vec2 landed = walled ? home : Vec2{296, 216};
        expect_near(room.at(), landed, 1e-3f, walled ? "walled" : "open");
        ASSERT_EQ(room.game.bullets.size(), 8u);
        for (const Bullet& b : room.game.bullets) EXPECT_EQ(b.pos, room.at());
        // a burst where it left, one where it is
        ASSERT_EQ(room.game.parts.size(), 28u);
        for (std::size_t i = 0; i < 28; i++) {
            const Part& p = room.game.parts[i];
            expect_near(p.pos, i < 14 ? home : landed, 1e-3f, "burst");
            EXPECT_EQ(p.colour, 0xc77dffu);
        }
    }
}

TEST(BossSpecials, BlinkTargetKeptInsideTheRoom) {
    // an open floor, so only the bounds stop it: 96 px behind the hero would be off the field
    BossRoom room(5, {100, 100});
    // Without this the border walls would refuse the landing, as the boss's square around (40, 40)
    // reaches into the outer tiles.
    room.game.room->grid.fill(0);
    // Up and to the left of the hero, so the landing is 96 px along the diagonal from (100, 100),
    // about (32.1, 32.1), which is then raised to 40 on both axes.
    room.boss.x = 60;
    room.boss.y = 60;
    room.attacking(1, 0.4f);
    room.frame(TICK);
    expect_near(room.at(), {40, 40}, 1e-3f, "clamped landing");
}

TEST(BossSpecials, LaserSweepsTheWayTheDrawSays) {
    // find a generator state for each side of 0.5
    std::vector<uint32_t> states;
    for (uint32_t s = 1; states.size() < 2; s++) {
        Rng probe{.state = s};
        // While the list is empty this accepts a state whose first draw is below 0.5, and
        // afterwards one at 0.5 or above, so states holds the low side first.
        if ((probe.rand() < 0.5f) == states.empty()) states.push_back(s);
    }
    for (std::size_t i = 0; i < 2; i++) {
        const float sign = i == 0 ? 1.0f : -1.0f;
        BossRoom room(4, {150, 120});
        room.game.rng.state = states[i];
        room.attacking(1, 0.5f);
        const Vec2 d = room.game.player->pos - room.at();
        room.frame(TICK);
        ASSERT_EQ(room.game.beams.size(), 1u);
        const Beam& beam = room.game.beams[0];
        // The beam starts 0.55 rad to one side of the aim and its spin has the sign that carries
        // it back across the hero; the two must flip together.
        EXPECT_FLOAT_EQ(beam.angle, std::atan2(d.y, d.x) - 0.55f * sign);
        EXPECT_FLOAT_EQ(beam.spin, 1.15f * sign);
        EXPECT_EQ(beam.pos, room.at());
        EXPECT_EQ(beam.length, 430);
        EXPECT_EQ(beam.width, 14);
        EXPECT_EQ(beam.age, 0);
        EXPECT_FLOAT_EQ(beam.life, 1.25f);
        EXPECT_FLOAT_EQ(beam.damage, 1.5f);
        EXPECT_EQ(beam.colour, 0x6fe0d0u);
        EXPECT_EQ(beam.hit_cd, 0);
    }
}

TEST(BossSpecials, OverloadHealsArmoursAndTheArmourWearsOff) {
    struct Case { float hp, healed; };
    // The heal is 20 and stops at 880: 870 + 20 would be 890.
    const Case cases[] = {{600, 620}, {870, 880}};
    for (const Case& c : cases) {
        BossRoom room(4, {332, 216});
        room.boss.hp = c.hp;
        room.attacking(3, 0.4f); // past the wind-up, so the only sparks are the burst
        room.frame(TICK);
        EXPECT_EQ(room.boss.hp, c.healed);
        EXPECT_FLOAT_EQ(room.boss.armor, 0.45f);
        EXPECT_FLOAT_EQ(room.boss.armor_time, 1.8f);
        EXPECT_EQ(room.game.shake, 6);
        EXPECT_EQ(room.game.parts.size(), 16u);

        int frames = 0;
        // 1.8 s in steps of 0.05 is 36 frames, give or take one for rounding. The armour keeps its
        // full value until the timer runs out, and the recovery of 2.1 s keeps another attack from
        // starting meanwhile.
        while (room.boss.armor_time > 0) {
            EXPECT_FLOAT_EQ(room.boss.armor, 0.45f);
            room.frame(0.05f);
            frames++;
        }
        EXPECT_EQ(room.boss.armor, 0);
        EXPECT_NEAR(frames, 36, 1);
    }
}

TEST(BossSpecials, SummonsAndBurstsRingTheBoss) {
    struct Case { uint64_t dungeon; uint8_t attack; data::EnemyType id; float radius; std::vector<float> offsets; std::size_t sparks; };
    const std::vector<Case> cases = {
        {0, 4, data::EnemyType::Golem, 78, {0, 1.6f}, 10},
        {1, 4, data::EnemyType::Wisp, 70, {0, 2.2f}, 0},
        {2, 4, data::EnemyType::Bug, 78, {0, 2.1f, 4.2f}, 0},
        {4, 4, data::EnemyType::Warden, 84, {0, 2.4f}, 0},
        {5, 3, data::EnemyType::Wisp, 72, {0, 2.6f}, 10},
    };
    for (const Case& c : cases) {
        BossRoom room(c.dungeon, {200, 216});
        room.attacking(c.attack, 0.45f);
        // Each summon uses one draw for its angle and two in the spawn. Where a burst of 10 sparks
        // comes along, its draws may not fall before or between the summons, or the places below
        // no longer match.
        Rng draws = room.game.rng;
        room.frame(TICK);
        ASSERT_EQ(room.game.enemies.size(), 1 + c.offsets.size()) << data::enemy(c.id).id;
        for (std::size_t i = 0; i < c.offsets.size(); i++) {
            const Enemy& e = room.game.enemies[1 + i];
            EXPECT_EQ(e.def.type, c.id);
            const Vec2 want = room.at() + from_angle(TWO_PI * draws.rand() + c.offsets[i]) * c.radius;
            draws.rand();
            draws.rand();
            expect_near({e.x, e.y}, want, 1e-3f, std::string(data::enemy(c.id).id));
        }
        EXPECT_EQ(room.game.parts.size(), c.sparks) << data::enemy(c.id).id;
    }
}

// In the enemy frame the boss acts on a copy; its summons join the list behind it.
TEST(BossInPlay, EnemyFrameWritesTheBossBackAndKeepsItsSummons) {
    BossRoom room(3, {200, 216});
    room.attacking(3, 0.45f);
    // The enemy frame works on the list and not on room.boss, so the prepared record has to be put
    // in its place first.
    room.game.enemies[0] = room.boss;
    const uint32_t uid = room.boss.uid;
    room.game.update_enemies(TICK);
    ASSERT_EQ(room.game.enemies.size(), 5u);
    // Looked up again by uid, because adding four summons may move the list's storage.
    const Enemy* boss = room.game.find_enemy(uid);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss, &room.game.enemies[0]);
    EXPECT_TRUE(boss->fired);
    EXPECT_EQ(boss->attack, 3);
    EXPECT_EQ(boss->attack_time, 0.45f + TICK);
    EXPECT_EQ(room.game.enemies[1].def.id, "bug");
    EXPECT_EQ(room.game.enemies[4].def.id, "beast");
}

TEST(BossInPlay, FirstAttackAfterTheSpawnPause) {
    BossRoom room(0);
    const ControlFrame nothing{};
    float played = 0;
    while (room.game.banner != "石像守卫  震地冲击" && played < 3) {
        room.game.update(nothing, 0.05f);
        played += 0.05f;
    }
    // The tolerance is one frame plus rounding. The 1 px allowed for the walk below is less than
    // one frame's 3.7 px, so each frame played must have moved the boss.
    EXPECT_NEAR(played, 1.2f, 0.051f);
    const Enemy& boss = room.game.enemies[0];
    EXPECT_EQ(boss.attack, 1);
    EXPECT_EQ(boss.attack_count, 1);
    // the hero stood far off at the door, so the boss walked in meanwhile
    EXPECT_NEAR(boss.x, 432 - 74 * played, 1);
}
