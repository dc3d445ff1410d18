// Ultimates: the gate of charge and cool-down, each hero's effect on the
// enemies living when it starts, and the arrows of the shade's rain.
#include "support/digest.hpp"
#include "support/power_arena.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <utility>

namespace {

constexpr float PI = std::numbers::pi_v<float>;

// The result lies between -pi and pi, so a caller that compares it with an angle counted up
// towards 2 pi has to wrap the difference first.
float angle_of(Vec2 dir) { return std::atan2(dir.y, dir.x); }

} // namespace

TEST(Ultimate, RefusedWithoutHeroChargeOrWhileCoolingDown) {
    struct Case { const char* name; float charge; float cooldown; bool hero; };
    // One condition fails in each row while the other two hold, so a refusal can be traced to its
    // cause. The 99.9 row rules out a gate that rounds the charge up to 100.
    const Case cases[] = {
        {"full charge, still cooling down", 100, 0.5f, true},
        {"ready but for a sliver of charge", 99.9f, 0, true},
        {"no hero", 100, 0, false},
    };
    for (const Case& c : cases) {
        Arena arena("knight");
        arena.hero().ult_charge = c.charge;
        arena.hero().ult_cd = c.cooldown;
        // The hero goes after its charge and cool-down are set, because both fields live on it.
        // The checks that read them back are skipped in this case for the same reason.
        if (!c.hero) arena.game.player.reset();
        EXPECT_FALSE(arena.game.use_ultimate()) << c.name;
        EXPECT_TRUE(arena.game.bullets.empty()) << c.name;
        EXPECT_TRUE(arena.game.banner.empty()) << c.name;
        if (c.hero) {
            EXPECT_FLOAT_EQ(arena.hero().ult_charge, c.charge) << c.name;
            EXPECT_FLOAT_EQ(arena.hero().ult_cd, c.cooldown) << c.name;
        }
    }
}

TEST(Ultimate, UseSpendsTheChargeStartsTheCooldownAndAnnouncesIt) {
    for (const bool shake_on : {true, false}) {
        Arena arena("berserker");
        arena.game.settings[data::setting::SHAKE] = shake_on ? 1 : 0;
        // Starting from 2 tells the outcomes apart: with the setting on the shake becomes 12, not
        // the 14 that adding would give, and with it off the 2 stays as it was.
        arena.game.shake = 2;
        arena.charge();
        ASSERT_TRUE(arena.game.use_ultimate());
        EXPECT_FLOAT_EQ(arena.hero().ult_charge, 0);
        EXPECT_FLOAT_EQ(arena.hero().ult_cd, 60);
        EXPECT_FLOAT_EQ(arena.hero().invuln, 1.4f);
        EXPECT_EQ(arena.game.banner, "大招  血怒狂潮");
        EXPECT_FLOAT_EQ(arena.game.banner_timer, 1.8f);
        EXPECT_FLOAT_EQ(arena.game.shake, shake_on ? 12 : 2);
        EXPECT_FALSE(arena.game.use_ultimate()); // charge and cool-down both lock it again
    }
}

// Beyond the charge, the cooldown and the sound, every hero's ultimate
// changes the field: a hero whose case does nothing shows here.
TEST(Ultimate, EveryHerosUltimateDoesSomething) {
    for (const data::HeroDef& row : data::HEROES) {
        Arena used(row.id), idle(row.id);
        for (Arena* arena : {&used, &idle}) arena->enemy_at(420, 216);
        used.charge();
        ASSERT_TRUE(used.game.use_ultimate()) << row.id;
        // The idle twin takes over the changes that come with using an ultimate at all. Left
        // different, the spent charge alone could make the digests differ, and a hero whose case
        // does nothing would pass.
        Player& still = idle.hero();
        still.invuln = used.hero().invuln;
        still.ult_charge = used.hero().ult_charge;
        still.ult_cd = used.hero().ult_cd;
        idle.game.banner = used.game.banner; // an ultimate's name is its own to show
        idle.game.shake = used.game.shake;   // and so is the shake that comes with it
        EXPECT_NE(digest(used.game), digest(idle.game)) << row.id;
    }
}

TEST(KnightUltimate, ThreeRingsOfPiercingBoltsAndAStrikeAround) {
    Arena arena("knight");
    // The hero stands at (300, 216), so these two are 169 and 171 px away on opposite sides, and
    // the reach of the strike must end between them.
    const uint32_t inside = arena.enemy_at(300 + 169, 216);
    const uint32_t outside = arena.enemy_at(300 - 171, 216);
    arena.charge();
    ASSERT_TRUE(arena.game.use_ultimate());
    EXPECT_FLOAT_EQ(arena.hero().invuln, 3.0f);

    const auto& bolts = arena.game.bullets;
    ASSERT_EQ(bolts.size(), 78u);
    const float speeds[] = {420, 510, 600};
    // Bolts are stored ring by ring, 26 to a ring, so the second ring begins at index 26 and the
    // third at 52. Launching them in another order would break these checks.
    for (int j = 0; j < 3; j++)
        for (int k = 0; k < 26; k++) {
            const Bullet& bolt = bolts[j * 26 + k];
            // Neighbours in a ring are about 13.8 degrees apart and each further ring is turned by
            // another 0.16 radians, about 9.2 degrees, so bolts of different rings do not fly in
            // line.
            const float angle = 2 * PI * k / 26 + 0.16f * j;
            EXPECT_NEAR(bolt.dir.x, std::cos(angle), 1e-5);
            EXPECT_NEAR(bolt.dir.y, std::sin(angle), 1e-5);
            // Distance alone would accept a point anywhere on the circle. With a unit direction,
            // the dot product below reaches 10 too only if the offset points the same way as the
            // flight.
            EXPECT_NEAR(distance(bolt.pos, {300, 216}), 10, 1e-4);
            EXPECT_NEAR(dot(bolt.pos - Vec2{300, 216}, bolt.dir), 10, 1e-4); // 10 px out along its own flight
            EXPECT_FLOAT_EQ(bolt.speed, speeds[j]);
            EXPECT_EQ(bolt.pierce, 99);
            EXPECT_EQ(bolt.kind, data::WeaponKind::Pierce);
            EXPECT_FLOAT_EQ(bolt.damage, 26);
            EXPECT_FLOAT_EQ(bolt.life, 2.8f);
            EXPECT_EQ(bolt.colour, 0xffe9a8u);
            EXPECT_TRUE(bolt.friendly && !bolt.crit && bolt.hits.empty() && bolt.bounces == 0);
        }

    // The lookup gives null for an unknown uid, so this has to stop the test before the pointers
    // are used.
    ASSERT_TRUE(arena.game.find_enemy(inside) && arena.game.find_enemy(outside));
    // No frame has run since the bolts were made, so the 24 lost here comes from the strike and
    // not from a bolt.
    EXPECT_FLOAT_EQ(arena.game.find_enemy(inside)->hp, 10000 - 24);
    // The enemy began at 300 + 169 = 469 and is knocked 46 px straight away from the hero, along x
    // because both share the same y.
    EXPECT_FLOAT_EQ(arena.game.find_enemy(inside)->x, 469 + 46);
    EXPECT_FLOAT_EQ(arena.game.find_enemy(outside)->hp, 10000);
}

TEST(RangerUltimate, FortyArrowsAcrossTheAimEachWithItsOwnDraw) {
    Arena arena("ranger");
    arena.hero().aim = {0, -1};
    // A copy taken before the ultimate lets the loop below replay the same draws. Taken
    // afterwards, it would already be past them.
    Rng expected = arena.game.rng;
    arena.charge();
    ASSERT_TRUE(arena.game.use_ultimate());
    const auto& arrows = arena.game.bullets;
    ASSERT_EQ(arrows.size(), 40u);
    for (int i = 0; i < 40; i++) {
        const float jitter = 0.08f * expected.rand() - 0.04f;
        // The aim (0, -1) is the angle -pi/2. The middle term runs from -0.75 for arrow 0 to 0.75
        // for arrow 39, and the jitter adds at most 0.04 either way.
        const float angle = -PI / 2 + (i / 39.0f - 0.5f) * 1.5f + jitter;
        EXPECT_NEAR(arrows[i].dir.x, std::cos(angle), 1e-5) << i;
        EXPECT_NEAR(arrows[i].dir.y, std::sin(angle), 1e-5) << i;
        EXPECT_FLOAT_EQ(arrows[i].damage, 0.95f * 18);
        EXPECT_FLOAT_EQ(arrows[i].speed, 760);
        EXPECT_EQ(arrows[i].pierce, 99);
    }
    EXPECT_EQ(arena.game.rng.state, expected.state); // one draw an arrow, nothing more
}

TEST(MageUltimate, AnEmptyRoomStillGetsFiveMeteorsInAPentagon) {
    Arena arena("mage");
    arena.charge();
    ASSERT_TRUE(arena.game.use_ultimate());
    // every particle of a meteor's blast and burst starts on its point
    std::set<std::pair<float, float>> points;
    // Exact floats work as keys because no frame has moved the particles: those born on one point
    // share its coordinates and collapse into one entry.
    for (const Part& part : arena.game.parts) points.insert({part.pos.x, part.pos.y});
    ASSERT_EQ(points.size(), 5u);
    // The set is sorted by x and then y, not by meteor, so each corner is searched for. They lie
    // 90 px from the hero, the first at (390, 216).
    for (int k = 0; k < 5; k++) {
        const float angle = 2 * PI * k / 5;
        bool found = false;
        for (const auto& [x, y] : points)
            found |= std::abs(x - (300 + 90 * std::cos(angle))) < 1e-3f && std::abs(y - (216 + 90 * std::sin(angle))) < 1e-3f;
        EXPECT_TRUE(found) << "meteor " << k;
    }
}

TEST(MageUltimate, MeteorsOnNeighboursBothHitTheEnemyBetweenThem) {
    Arena arena("mage");
    const uint32_t left = arena.enemy_at(200, 300);
    const uint32_t right = arena.enemy_at(290, 300);
    // These fill the remaining four of six meteor targets. The closest to the trio, at (480, 210),
    // is about 210 px from the enemy at (290, 300), beyond the 122 px at which a meteor still
    // touches.
    for (int k = 0; k < 4; k++) arena.enemy_at(480, 60 + 50.0f * k); // the rest of the first six, far off
    // It must be added last: among the first six it would draw a meteor of its own and be hit
    // three times. It stands 45 px from both neighbours, well within reach of their meteors.
    const uint32_t between = arena.enemy_at(245, 300); // seventh: no meteor of its own
    // Four seconds is longer than the 2.6 a meteor sets, so a plain overwrite would shorten it and
    // fail the check below.
    arena.game.find_enemy(between)->burn_time = 4;
    arena.charge();
    ASSERT_TRUE(arena.game.use_ultimate());
    // One meteor does 66.7 damage, so an enemy caught by two ends at 9866.6.
    const float meteor = 1.15f * 58;
    ASSERT_TRUE(arena.game.find_enemy(between));
    EXPECT_FLOAT_EQ(arena.game.find_enemy(between)->hp, 10000 - 2 * meteor);
    EXPECT_FLOAT_EQ(arena.game.find_enemy(between)->burn_time, 4); // a longer burn is kept
    for (const uint32_t uid : {left, right}) {
        const Enemy* enemy = arena.game.find_enemy(uid);
        ASSERT_TRUE(enemy);
        EXPECT_FLOAT_EQ(enemy->hp, 10000 - 2 * meteor); // its own meteor and its neighbour's (90 px < 104 + 18)
        EXPECT_FLOAT_EQ(enemy->burn_time, 2.6f);
    }
}

TEST(BerserkerUltimate, DropsEvenAFullShieldForTheFrenzy) {
    Arena arena("berserker");
    // This confirms the starting condition. With a shield already worn down, the zero below would
    // say nothing about a full one.
    ASSERT_EQ(arena.hero().shield, arena.hero().max_shield);
    // The pair stands 129 and 131 px away, above and below the hero, which pins the end of the
    // strike's reach to within 2 px.
    const uint32_t near = arena.enemy_at(300, 216 + 129);
    const uint32_t far = arena.enemy_at(300, 216 - 131);
    arena.charge();
    ASSERT_TRUE(arena.game.use_ultimate());
    EXPECT_EQ(arena.hero().shield, 0);
    EXPECT_FLOAT_EQ(arena.hero().frenzy, 9);
    EXPECT_FLOAT_EQ(arena.game.find_enemy(near)->hp, 10000 - 1.15f * 32);
    EXPECT_FLOAT_EQ(arena.game.find_enemy(far)->hp, 10000);
}

TEST(EngineerUltimate, ThreeTurretsAndAStrikeThatSlowsEveryone) {
    Arena arena("engineer");
    // This enemy is about 318 px from the hero, far outside the reach of the knight's or
    // berserker's strike, so being hit shows that the engineer's carries across the room.
    const uint32_t far = arena.enemy_at(560, 400);
    arena.charge();
    ASSERT_TRUE(arena.game.use_ultimate());
    ASSERT_EQ(arena.game.allies.size(), 3u);
    for (int k = 0; k < 3; k++) {
        const Ally& turret = arena.game.allies[k];
        // The turrets stand 120 degrees apart on a circle of 34 px: the first at (334, 216), the
        // second at about (283, 245.4).
        const float angle = 2 * PI * k / 3;
        EXPECT_EQ(turret.kind, AllyKind::Turret);
        EXPECT_NEAR(turret.pos.x, 300 + 34 * std::cos(angle), 1e-3) << k;
        EXPECT_NEAR(turret.pos.y, 216 + 34 * std::sin(angle), 1e-3) << k;
        EXPECT_FLOAT_EQ(turret.fire_cd, 0.25f);
        EXPECT_FLOAT_EQ(turret.life, 12);
    }
    EXPECT_GT(arena.game.allies[1].pos.y, 216); // the second one towards +y
    const Enemy* enemy = arena.game.find_enemy(far);
    ASSERT_TRUE(enemy);
    EXPECT_FLOAT_EQ(enemy->hp, 10000 - 1.05f * 36);
    EXPECT_FLOAT_EQ(enemy->slow_time, 2.4f);
    EXPECT_FLOAT_EQ(enemy->x, 560); // no knock-back
}

TEST(AssassinUltimate, JumpsToTheWeakestAndPrefersOrdinaryEnemiesToBosses) {
    struct Case { const char* name; bool boss_only; };
    for (const Case& c : {Case{"a lone boss", true}, Case{"a weaker boss beside a goblin", false}}) {
        Arena arena("assassin");
        const uint32_t boss = arena.enemy_at(450, 216 + 80, 5000);
        // The kind is changed by hand, so the boss differs from the other enemies here by its
        // kind, place and health.
        arena.game.find_enemy(boss)->kind = data::EnemyKind::Boss;
        uint32_t expected = boss;
        if (!c.boss_only) {
            arena.enemy_at(120, 100, 9000);
            // The boss's 5000 is the lowest health here, yet the expected target has 8000. Adding
            // the 9000 enemy first also rules out simply taking the first ordinary one found.
            expected = arena.enemy_at(120, 300, 8000);
        }
        arena.charge();
        ASSERT_TRUE(arena.game.use_ultimate()) << c.name;
        const Enemy* target = arena.game.find_enemy(expected);
        ASSERT_TRUE(target) << c.name;
        const Vec2 from{300, 216};
        // The direction is taken from the starting point, since the hero has already jumped. For
        // the boss at (450, 296) the offset is (150, 80), 170 px long, so the hero lands near
        // (427.1, 283.8), 26 px short.
        const Vec2 u = normalised(Vec2{target->x, target->y} - from);
        EXPECT_NEAR(arena.hero().pos.x, target->x - 26 * u.x, 1e-3) << c.name;
        EXPECT_NEAR(arena.hero().pos.y, target->y - 26 * u.y, 1e-3) << c.name;
        EXPECT_FLOAT_EQ(target->hp, target->max_hp - 6 * 30) << c.name;
        EXPECT_FLOAT_EQ(arena.hero().invuln, 1.8f);
        EXPECT_TRUE(arena.game.bullets.empty());
    }
}

TEST(AssassinUltimate, StrikesFromWhereItStandsWhenAWallIsBesideTheTarget) {
    Arena arena("assassin");
    arena.wall(15, 8); // 360..384 x 192..240: the spot 26 px short of the target
    arena.wall(15, 9);
    const uint32_t target = arena.enemy_at(400, 216);
    // With a radius of 18 its left edge would be at x 382, inside the wall that ends at 384. At 10
    // the edge is at 390, so the target itself stands clear.
    arena.game.find_enemy(target)->r = 10;
    arena.charge();
    ASSERT_TRUE(arena.game.use_ultimate());
    // The blocked jump leaves the hero 100 px from the target, and the full 180 damage is dealt
    // all the same.
    EXPECT_EQ(arena.hero().pos, (Vec2{300, 216}));
    EXPECT_FLOAT_EQ(arena.game.find_enemy(target)->hp, 10000 - 6 * 30);
}

TEST(AssassinUltimate, ThrowsEightBladesWithNoEnemyAbout) {
    Arena arena("assassin");
    arena.charge();
    ASSERT_TRUE(arena.game.use_ultimate());
    const auto& blades = arena.game.bullets;
    ASSERT_EQ(blades.size(), 8u);
    for (int k = 0; k < 8; k++) {
        // The blades' angles count up to 7 pi/4 but angle_of turns negative past pi. For the last
        // blade -pi/4 - 7 pi/4 is -2 pi, which the remainder brings back to 0.
        EXPECT_NEAR(std::remainder(angle_of(blades[k].dir) - PI / 4 * k, 2 * PI), 0, 1e-5) << k;
        EXPECT_FLOAT_EQ(blades[k].damage, 24);
        EXPECT_FLOAT_EQ(blades[k].speed, 640);
        EXPECT_EQ(blades[k].pierce, 99);
        EXPECT_EQ(blades[k].colour, 0xc86bffu);
    }
    EXPECT_EQ(arena.hero().pos, (Vec2{300, 216}));
    EXPECT_FLOAT_EQ(arena.hero().invuln, 1.8f);
}

TEST(ClericUltimate, FullShieldHealthAndRegenerationAndAStrikeAround) {
    Arena arena("cleric");
    // Shield and health both start below their maximum, as a hero already full would pass without
    // being restored.
    arena.hero().shield = 0;
    arena.hero().hp = 6; // of 8
    const uint32_t near = arena.enemy_at(300 - 149, 216);
    arena.charge();
    ASSERT_TRUE(arena.game.use_ultimate());
    EXPECT_EQ(arena.hero().shield, 4);
    EXPECT_FLOAT_EQ(arena.hero().hp, 8);
    EXPECT_FLOAT_EQ(arena.hero().regen, 5);
    EXPECT_FLOAT_EQ(arena.game.find_enemy(near)->hp, 10000 - 0.9f * 20);
}

TEST(NecromancerUltimate, AnUnknownHeroRaisesTheDeadToo) {
    for (const char* id : {"necromancer", "nobody"}) {
        Arena arena("necromancer");
        // The arena is built for a real necromancer and the id is replaced afterwards. The hero
        // keeps its other values, so both ids must give the same numbers and differ only in how
        // the ultimate is chosen.
        arena.hero().hero.id = id;
        const uint32_t far = arena.enemy_at(40, 40);
        arena.charge();
        ASSERT_TRUE(arena.game.use_ultimate()) << id;
        ASSERT_EQ(arena.game.allies.size(), 8u) << id;
        for (int k = 0; k < 8; k++) {
            const Ally& skeleton = arena.game.allies[k];
            EXPECT_EQ(skeleton.kind, AllyKind::Skeleton);
            EXPECT_NEAR(skeleton.pos.x, 300 + 30 * std::cos(PI / 4 * k), 1e-3) << k;
            EXPECT_NEAR(skeleton.pos.y, 216 + 30 * std::sin(PI / 4 * k), 1e-3) << k;
            // The first shots are staggered by 0.08 s, from 0.35 for the first skeleton to 0.91
            // for the eighth, so they do not fire in step.
            EXPECT_FLOAT_EQ(skeleton.fire_cd, 0.35f + 0.08f * k);
            EXPECT_FLOAT_EQ(skeleton.clock, k);
            EXPECT_FLOAT_EQ(skeleton.life, 12);
        }
        const Enemy* enemy = arena.game.find_enemy(far);
        ASSERT_TRUE(enemy);
        EXPECT_FLOAT_EQ(enemy->hp, 10000 - 1.05f * 16) << id;
        EXPECT_FLOAT_EQ(enemy->slow_time, 1.8f) << id;
    }
}

TEST(ShadeUltimate, RainCentreIsClampedAndSixArrowsFallAtOnce) {
    Arena arena("shade");
    // Aiming right from x 500 would carry the centre past its limit, so it stops at 580, just 80
    // px ahead of the hero.
    arena.hero().pos = {500, 216};
    arena.hero().aim = {1, 0};
    arena.charge();
    ASSERT_TRUE(arena.game.use_ultimate());
    const Player& hero = arena.hero();
    EXPECT_EQ(hero.rain_at, (Vec2{580, 216}));
    EXPECT_FLOAT_EQ(hero.rain_time, 1.6f);
    EXPECT_FLOAT_EQ(hero.rain_tick, 0.1f);
    EXPECT_FLOAT_EQ(hero.invuln, 1.6f);
    ASSERT_EQ(arena.game.bullets.size(), 6u);
}

TEST(GuardUltimate, SixShieldPointsMakeFortySixTimesPower) {
    Arena arena("guard");
    // The damage follows from the six points held before use, although the shield stands at 8
    // afterwards. The strike must therefore read the shield before it is refilled.
    arena.hero().shield = 6;
    const uint32_t near = arena.enemy_at(300 + 100, 216);
    const uint32_t far = arena.enemy_at(300 - 196, 216);
    arena.charge();
    ASSERT_TRUE(arena.game.use_ultimate());
    EXPECT_EQ(arena.hero().shield, 8);

    const Enemy* struck = arena.game.find_enemy(near);
    ASSERT_TRUE(struck);
    // Six points give 46, which times the power of 0.95 makes 43.7 damage.
    EXPECT_FLOAT_EQ(struck->hp, 10000 - 0.95f * 46);
    EXPECT_FLOAT_EQ(struck->burn_time, 2.8f);
    EXPECT_FLOAT_EQ(struck->burn_dps, 6);
    EXPECT_FLOAT_EQ(struck->x, 400 + 50 + 85); // the knock and then the throw
    EXPECT_FLOAT_EQ(arena.game.find_enemy(far)->hp, 10000);

    ASSERT_EQ(arena.game.hazards.size(), 1u);
    const Hazard& ring = arena.game.hazards[0];
    EXPECT_EQ(ring.kind, HazardKind::Shockwave);
    EXPECT_FLOAT_EQ(ring.max_radius, 185);
    EXPECT_FLOAT_EQ(ring.max_life, 0.6f);
    // The ring carries no damage of its own, so the health lost above belongs to the strike.
    EXPECT_FLOAT_EQ(ring.damage, 0);
}

TEST(RainArrow, StartsInsideTheRingAndFliesAwayFromTheCentre) {
    Arena arena("shade");
    for (int arrow = 0; arrow < 20; arrow++) {
        // The copy is renewed on each pass because every arrow moves the arena's generator on by
        // two draws.
        Rng draws = arena.game.rng;
        const float r1 = draws.rand();
        const float r2 = draws.rand();
        arena.game.rain_arrow(200, 150, 1.5f);
        EXPECT_EQ(arena.game.rng.state, draws.state); // two draws, angle first
        const Bullet& shot = arena.game.bullets.back();
        const Vec2 v{std::cos(2 * PI * r1), std::sin(2 * PI * r1)};
        // The value runs from 16 to 120, which puts the start 124 down to 20 px from the centre.
        // With draws of 0 and 0.5 it is 68, so the arrow starts at (128, 150), 72 px out, and
        // flies along (-1, 0).
        const float d = 16 + 104 * r2;
        EXPECT_NEAR(shot.pos.x, 200 - (140 - d) * v.x, 1e-3);
        EXPECT_NEAR(shot.pos.y, 150 - (140 - d) * v.y, 1e-3);
        EXPECT_NEAR(shot.dir.x, -v.x, 1e-6);
        EXPECT_NEAR(shot.dir.y, -v.y, 1e-6);
        const float from_centre = distance(shot.pos, {200, 150});
        EXPECT_TRUE(from_centre >= 20 - 1e-3f && from_centre <= 124 + 1e-3f) << from_centre;
        // Moving one px along the flight must increase the distance, which would fail for an arrow
        // aimed at the centre.
        EXPECT_GT(distance(shot.pos + shot.dir, {200, 150}), from_centre); // outwards
        EXPECT_FLOAT_EQ(shot.radius, 4);
        EXPECT_FLOAT_EQ(shot.damage, 1.5f * 13);
        EXPECT_FLOAT_EQ(shot.speed, 640);
        EXPECT_FLOAT_EQ(shot.life, 0.85f);
        EXPECT_EQ(shot.colour, 0xc77dffu);
        EXPECT_EQ(shot.pierce, 3);
        EXPECT_EQ(shot.kind, data::WeaponKind::Pierce);
        EXPECT_EQ(shot.weapon, data::NO_WEAPON);
        EXPECT_TRUE(shot.friendly && !shot.crit);
    }
}
