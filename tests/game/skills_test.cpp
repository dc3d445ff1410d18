// Skills: what each hero's skill sets going, and the edges of the ring, the
// blink and the barrier.
#include "support/digest.hpp"
#include "support/power_arena.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Fires hero skills in small arenas and compares the resulting game state with exact numbers.
// Apart from the case without a hero, each test builds a fresh Arena, so nothing carries over
// between heroes or table rows. Expected positions are absolute: they rest on the hero starting at
// (300, 216), with y growing downwards. Calling use_skill directly shows what the skill leaves
// behind before a frame moves it, while tests that need motion or a turning hero go on through
// Game::update.
constexpr float PI = std::numbers::pi_v<float>;

// atan2 answers between -pi and pi, so a full ring of shots jumps from positive to negative angles
// on the left side; turn takes that jump out again.
float angle_of(Vec2 dir) { return std::atan2(dir.y, dir.x); }

// The difference of two angles folded into (-pi, pi].
float turn(float from, float to) { return std::remainder(to - from, 2 * PI); }

} // namespace

// An empty banner shows that the call ends before it even names a skill, not just before it adds
// bullets or allies.
TEST(Skill, NothingHappensWithoutAHero) {
    Game game = Game::with_meta(1, Meta{}, false);
    game.use_skill();
    EXPECT_TRUE(game.banner.empty());
    EXPECT_TRUE(game.bullets.empty() && game.allies.empty());
}

// Walks the hero table itself, so a hero added there is covered without a change here.
TEST(Skill, EveryUseStartsTheHerosCooldownAndNamesTheSkill) {
    for (const data::HeroDef& row : data::HEROES) {
        Arena arena(row.id);
        arena.game.use_skill();
        EXPECT_FLOAT_EQ(arena.hero().skill_cd, row.skill_cd) << row.id;
        EXPECT_EQ(arena.game.banner, row.skill_name) << row.id;
        EXPECT_FLOAT_EQ(arena.game.banner_timer, 1.1f) << row.id;
    }
}

// Beyond its cooldown and its name, every hero's skill changes the field: a
// hero whose case does nothing shows here.
TEST(Skill, EveryHerosSkillDoesSomething) {
    for (const data::HeroDef& row : data::HEROES) {
        // Twin arenas with the same enemy, 120 px to the right of the hero, so that skills which
        // need something within reach have a target.
        Arena used(row.id), idle(row.id);
        for (Arena* arena : {&used, &idle}) arena->enemy_at(420, 216);
        used.game.use_skill();
        // The idle twin gets the same cooldown and the same banner by hand. Without this the
        // digests would differ for every hero through those two alone, and a skill without an
        // effect would pass.
        idle.hero().skill_cd = used.hero().skill_cd;
        idle.game.show_banner(std::string(row.skill_name), 1.1f);
        EXPECT_NE(digest(used.game), digest(idle.game)) << row.id;
    }
}

TEST(KnightSkill, RestartsARunningDashLongerWithAnEmptyHitList) {
    Arena arena("knight");
    Player& hero = arena.hero();
    // Every field starts at a value the skill must change: the hit list is filled, the cooldown is
    // longer than the new one and the aim points down instead of along a default direction.
    hero.dash_time = 0.1f; // an ordinary dash under way
    hero.dash_cd = 0.9f;
    hero.dash_hits = {3, 9};
    hero.aim = {0, 1};
    hero.invuln = 0.2f;
    arena.game.use_skill();
    EXPECT_TRUE(hero.dash_hits.empty());
    EXPECT_FLOAT_EQ(hero.dash_time, 0.34f);
    // The cooldown is overwritten even though 0.9 is longer than 0.6, unlike the protection below,
    // where the longer of the two stays.
    EXPECT_FLOAT_EQ(hero.dash_cd, 0.6f);
    EXPECT_EQ(hero.dash_dir, (Vec2{0, 1}));
    EXPECT_FLOAT_EQ(hero.invuln, 0.5f);

    hero.invuln = 0.8f; // a longer protection is kept
    // Clears the cooldown the first use started, so it cannot stand in the way of the second.
    hero.skill_cd = 0;
    arena.game.use_skill();
    EXPECT_FLOAT_EQ(hero.invuln, 0.8f);
}

TEST(KnightSkill, StrikesAnEnemyTheDashAlreadyHitAgain) {
    Arena arena("knight");
    const uint32_t golem = arena.enemy_at(330, 216);
    ControlFrame dash{};
    dash.b = true;
    arena.game.update(dash, 0.02f); // the dash starts at the end of the frame and runs in the next
    arena.game.update(ControlFrame{}, 0.02f);
    ASSERT_TRUE(arena.game.find_enemy(golem));
    EXPECT_FLOAT_EQ(arena.game.find_enemy(golem)->hp, 10000 - 30); // power 1: 1 x 20 + 10
    ControlFrame skill{};
    skill.x = true;
    arena.game.update(skill, 0.02f);
    // With the skill's own frame this makes 0.12 s, well inside the 0.34 s dash. The total loss
    // must be 60: 30 from the ordinary dash and 30 from the skill, so the emptied hit list allows
    // one more strike and not one per frame.
    for (int frame = 0; frame < 5; frame++) arena.game.update(ControlFrame{}, 0.02f);
    ASSERT_TRUE(arena.game.find_enemy(golem));
    EXPECT_FLOAT_EQ(arena.game.find_enemy(golem)->hp, 10000 - 60);
}

TEST(Skill, RangerAndMageFanTheirRingsEvenly) {
    struct Case {
        const char* hero; std::size_t count; float first; float damage; float speed; float life; uint32_t colour;
        data::WeaponKind kind; float invuln;
    };
    // The damage is written as the skill's factor times its base: 0.95 x 11 = 10.45 for the ranger
    // and 1.15 x 10 = 11.5 for the mage.
    const Case cases[] = {
        {"ranger", 14, 0.2f, 0.95f * 11, 420, 2.4f, 0xb6ff7a, data::WeaponKind::Homing, 0},
        {"mage", 22, 0, 1.15f * 10, 380, 1.8f, 0x8fd7ff, data::WeaponKind::Frost, 0.5f},
    };
    for (const Case& c : cases) {
        Arena arena(c.hero);
        arena.game.use_skill();
        const auto& ring = arena.game.bullets;
        ASSERT_EQ(ring.size(), c.count) << c.hero;
        EXPECT_NEAR(angle_of(ring[0].dir), c.first, 1e-6) << c.hero;
        for (std::size_t i = 0; i < ring.size(); i++) {
            const Bullet& shot = ring[i];
            // The modulo pairs the last shot with the first, so the gap that closes the ring is
            // measured too.
            const Bullet& next = ring[(i + 1) % ring.size()];
            // The ranger's gap is 2 pi / 14, about 0.449. Shot 6 points at 2.893 and shot 7 at
            // 3.342, which atan2 reports as -2.942; the plain difference of -5.834 folds back to
            // 0.449.
            EXPECT_NEAR(turn(angle_of(shot.dir), angle_of(next.dir)), 2 * PI / static_cast<float>(c.count), 1e-5) << c.hero << i;
            EXPECT_NEAR(length(shot.dir), 1, 1e-6);
            EXPECT_EQ(shot.pos, arena.hero().pos);
            EXPECT_FLOAT_EQ(shot.radius, 5);
            EXPECT_FLOAT_EQ(shot.damage, c.damage);
            EXPECT_FLOAT_EQ(shot.speed, c.speed);
            EXPECT_FLOAT_EQ(shot.life, c.life);
            EXPECT_EQ(shot.colour, c.colour);
            EXPECT_EQ(shot.kind, c.kind);
            EXPECT_EQ(shot.weapon, data::NO_WEAPON);
            EXPECT_TRUE(shot.friendly && !shot.crit && shot.bounces == 0 && shot.pierce == 0);
        }
        EXPECT_FLOAT_EQ(arena.hero().invuln, c.invuln) << c.hero;
    }
}

TEST(Skill, TheAllyMakersPlaceTheirAllies) {
    struct Placed { AllyKind kind; Vec2 pos; float life; float fire_cd; float clock; };
    struct Case { const char* hero; std::vector<Placed> allies; float invuln; };
    // Seen from the hero, the turret stands 6 px above, the clone 16 px to the right and the
    // skeletons 26 px out. The skeletons' first shots lie 0.15 s apart, and their clocks start at
    // their index.
    const Case cases[] = {
        {"engineer", {{AllyKind::Turret, {300, 210}, 12, 0.3f, 0}}, 0},
        {"assassin", {{AllyKind::Clone, {316, 216}, 10, 0.4f, 0}}, 1.0f},
        // right, below, left, above, firing one after another
        {"necromancer",
         {{AllyKind::Skeleton, {326, 216}, 10, 0.4f, 0},
          {AllyKind::Skeleton, {300, 242}, 10, 0.55f, 1},
          {AllyKind::Skeleton, {274, 216}, 10, 0.7f, 2},
          {AllyKind::Skeleton, {300, 190}, 10, 0.85f, 3}},
         0},
    };
    for (const Case& c : cases) {
        Arena arena(c.hero);
        arena.game.use_skill();
        ASSERT_EQ(arena.game.allies.size(), c.allies.size()) << c.hero;
        // Compared by index, so the order in which the allies are added counts as well as their
        // places.
        for (std::size_t k = 0; k < c.allies.size(); k++) {
            const Ally& ally = arena.game.allies[k];
            const Placed& expected = c.allies[k];
            EXPECT_EQ(ally.kind, expected.kind) << c.hero << k;
            EXPECT_EQ(ally.pos, expected.pos) << c.hero << k;
            EXPECT_FLOAT_EQ(ally.life, expected.life) << c.hero << k;
            EXPECT_FLOAT_EQ(ally.fire_cd, expected.fire_cd) << c.hero << k;
            EXPECT_FLOAT_EQ(ally.clock, expected.clock) << c.hero << k;
            EXPECT_FLOAT_EQ(ally.angle, 0) << c.hero << k;
        }
        EXPECT_FLOAT_EQ(arena.hero().invuln, c.invuln) << c.hero;
    }
}

TEST(BerserkerSkill, StartsTheWhirlwind) {
    Arena arena("berserker");
    arena.game.use_skill();
    EXPECT_FLOAT_EQ(arena.hero().whirl, 2.5f);
}

TEST(ClericSkill, RingCountsTheCentreOnly) {
    Arena arena("cleric");
    // The two enemies bracket the ring's reach between 139 and 141 px. Their radii pull the other
    // way: the near body sticks out to 141 px and is still struck, the far one reaches in to 101
    // px and is still missed.
    const uint32_t near = arena.enemy_at(300 + 139, 216);
    arena.game.find_enemy(near)->r = 2; // a small body just inside
    const uint32_t far = arena.enemy_at(300 - 141, 216);
    arena.game.find_enemy(far)->r = 40; // a big body well across the ring
    arena.game.use_skill();

    const Enemy* struck = arena.game.find_enemy(near);
    ASSERT_TRUE(struck);
    // 0.9 x 16 = 14.4 damage, which leaves 9985.6.
    EXPECT_FLOAT_EQ(struck->hp, 10000 - 0.9f * 16);
    EXPECT_FLOAT_EQ(struck->x, 439 + 40 + 36); // the knock and the further push, both away from the hero
    EXPECT_FLOAT_EQ(struck->y, 216);
    const Enemy* missed = arena.game.find_enemy(far);
    ASSERT_TRUE(missed);
    EXPECT_FLOAT_EQ(missed->hp, 10000);
    EXPECT_FLOAT_EQ(missed->x, 159);
}

TEST(ClericSkill, HealsTwoAndOneShieldUpToTheCaps) {
    struct Case { float hp; int32_t shield; float hp_after; int32_t shield_after; };
    // The first row has room for the full gain, in the second a heal from 7 stops at 8 instead of
    // 9, and the third starts at both caps and must not change.
    const Case cases[] = {{3, 1, 5, 2}, {7, 3, 8, 4}, {8, 4, 8, 4}};
    for (const Case& c : cases) {
        Arena arena("cleric"); // 8 health, 4 shield
        arena.hero().hp = c.hp;
        arena.hero().shield = c.shield;
        arena.game.use_skill();
        EXPECT_FLOAT_EQ(arena.hero().hp, c.hp_after) << c.hp;
        EXPECT_EQ(arena.hero().shield, c.shield_after) << c.shield;
    }
}

TEST(ShadeSkill, BlinkStopsAtWallsAndStaysInTheRoom) {
    struct Case { const char* name; Vec2 from; Vec2 aim; bool wall; bool open_room; Vec2 to; };
    const float diagonal = std::sqrt(0.5f);
    // The full blink is 150 px in twelve steps of 12.5. From 300 the hero passes 312.5 and 325 and
    // stops at 337.5, as at 350 its body would reach into the wall at 360. Slantwise each step
    // adds about 8.84 px per axis, so x stops after five while y runs all twelve. In the open room
    // the reach from 561 would be 711, but the clamp keeps the hero 15 px inside the 600 px width.
    const Case cases[] = {
        // a wall column at tiles x = 15 (360..384 px): each 12.5 px step until the body would touch it
        {"straight into a wall", {300, 216}, {1, 0}, true, false, {337.5f, 216}},
        // the next step's point lies beyond the wall: the way there crosses it, so it stops before
        {"a thin wall a step ahead", {330, 216}, {1, 0}, true, false, {342.5f, 216}},
        // the wall stops x, y still runs the whole way
        {"slantwise along a wall", {300, 216}, {diagonal, diagonal}, true, false, {300 + 5 * 12.5f * diagonal, 216 + 150 * diagonal}},
        {"into the border", {60, 216}, {-1, 0}, false, false, {35, 216}},
        // no walls at all: the room's edge clamps it
        {"past the edge of an open room", {561, 216}, {1, 0}, false, true, {585, 216}},
        {"a short room's floor", {300, 380}, {0, 1}, false, true, {300, 432 - 15}},
    };
    for (const Case& c : cases) {
        Arena arena("shade");
        // Empties the border tiles too, so that only the clamp can hold the hero in.
        if (c.open_room) arena.game.room->grid.fill(0);
        if (c.wall)
            for (int row = 1; row < Room::ROWS - 1; row++) arena.wall(15, row);
        Player& hero = arena.hero();
        hero.pos = c.from;
        hero.aim = c.aim;
        hero.dash_hits = {4};
        arena.game.use_skill();
        EXPECT_NEAR(hero.pos.x, c.to.x, 1e-3) << c.name;
        EXPECT_NEAR(hero.pos.y, c.to.y, 1e-3) << c.name;
        EXPECT_TRUE(arena.game.free_at(hero.pos.x, hero.pos.y, hero.radius)) << c.name;
        EXPECT_TRUE(hero.pos.x >= 15 && hero.pos.x <= 585 && hero.pos.y >= 15 && hero.pos.y <= 417) << c.name;
        EXPECT_TRUE(hero.dash_hits.empty());
        EXPECT_FLOAT_EQ(hero.invuln, 0.45f);
    }
}

TEST(ShadeSkill, BlinkRoundsAWallsEndAndCatchesUp) {
    // a block in columns 5 to 9 of rows 6 and 7 (120..240 x 144..192 px) holds y back
    // until x has slid past its end; then y catches up with the straight line
    Arena arena("shade");
    for (int column = 5; column <= 9; column++)
        for (int row = 6; row <= 7; row++) arena.wall(column, row);
    Player& hero = arena.hero();
    hero.pos = {200, 216};
    // Each step is (7.5, -10), and twelve of them lead to (290, 96). The first brings y to 206; at
    // 196 the body would reach the block's lower edge at 192, so y waits while x goes on. If the
    // steps y missed were lost, the hero would end below 96.
    hero.aim = {0.6f, -0.8f};
    arena.game.use_skill();
    EXPECT_NEAR(hero.pos.x, 290, 1e-3);
    EXPECT_NEAR(hero.pos.y, 96, 1e-3);
}

TEST(ShadeSkill, LeavesAStillAfterimageTrailAndABurst) {
    Arena arena("shade");
    arena.game.use_skill();
    const auto& parts = arena.game.parts;
    ASSERT_EQ(parts.size(), 12u + 8u);
    for (int k = 0; k < 12; k++) {
        // The trail divides the 150 px way into twelfths, from 300 to 437.5, and leaves no part at
        // the landing point, 450.
        EXPECT_NEAR(parts[k].pos.x, 300 + 150.0f * k / 12, 1e-3) << k;
        EXPECT_FLOAT_EQ(parts[k].pos.y, 216);
        EXPECT_EQ(parts[k].vel, (Vec2{}));
        EXPECT_FLOAT_EQ(parts[k].life, 0.35f);
        EXPECT_EQ(parts[k].colour, 0xc77dffu);
        EXPECT_FLOAT_EQ(parts[k].size, 3);
    }
    // Relies on the trail being added before the burst, which fills the last eight places.
    for (std::size_t k = 12; k < parts.size(); k++) EXPECT_EQ(parts[k].pos, (Vec2{300, 216})); // the burst at the start
}

TEST(GuardSkill, BarrierKeepsTheDirectionItWasRaisedIn) {
    Arena arena("guard");
    arena.game.settings[data::setting::AIM] = 0; // manual aim: the stick turns the hero
    arena.hero().aim = {0, 1};
    arena.game.use_skill();
    Player& hero = arena.hero();
    EXPECT_FLOAT_EQ(hero.barrier_time, 3);
    EXPECT_FLOAT_EQ(hero.barrier_tick, 0);
    EXPECT_FLOAT_EQ(hero.barrier_angle, PI / 2);

    // Ten frames make 0.2 s, so the 3 s barrier is still up when its angle is read again. The
    // hero's aim has turned to pi by then, and a barrier that followed it would no longer stand at
    // pi / 2.
    ControlFrame walk{};
    walk.mv[0] = -1;
    for (int frame = 0; frame < 10; frame++) arena.game.update(walk, 0.02f);
    EXPECT_EQ(hero.aim, (Vec2{-1, 0}));
    EXPECT_LT(hero.pos.x, 300);
    EXPECT_FLOAT_EQ(hero.barrier_angle, PI / 2);
}
