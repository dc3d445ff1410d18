// Particles and their cap, sparks, explosions, floating texts, shake and banner timers.
#include "game/game.hpp"

#include "data/impacts.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Checks the short-lived visuals and their timers by calling the effect methods of Game directly
// and comparing particles, texts, shake and enemies with worked-out numbers. Each test gets its
// own Game from one fixed seed with saving off, so the random draws repeat. Generator use is
// pinned by copying game.rng before a call, then replaying the copy's draws by hand or stepping it
// with advanced and comparing states. The tests therefore depend on the order and number of draws:
// one extra draw inside burst or impact shifts every value after it.
constexpr uint64_t SEED = 0xEFFEC7;
constexpr float TWO_PI = 2 * std::numbers::pi_v<float>;

class Effects : public ::testing::Test {
protected:
    Game game = Game::with_meta(SEED, Meta{}, false);

    // Relies on spawn_enemy appending to the back of the list. The uid is returned, not an index,
    // because killed enemies leave the list and the indexes behind them shift.
    uint32_t spawn(data::EnemyType id, float x, float y) {
        game.spawn_enemy(id, x, y);
        return game.enemies.back().uid;
    }
};

// Takes the generator by value, so the caller's snapshot stays where it was and can be replayed
// again.
Rng advanced(Rng rng, uint32_t draws) {
    for (uint32_t i = 0; i < draws; i++) rng.next_u32();
    return rng;
}

} // namespace

TEST_F(Effects, TheParticleCapDropsTheOldestAndKeepsTheOrder) {
    // Life doubles as a serial number here, which lets the checks below tell which particles were
    // dropped.
    for (int i = 0; i < 360; i++) game.add_part(Part{.life = static_cast<float>(i)});
    ASSERT_EQ(game.parts.size(), 360u);
    game.add_part(Part{.life = 360});
    ASSERT_EQ(game.parts.size(), 360u);
    for (std::size_t i = 0; i < game.parts.size(); i++) ASSERT_FLOAT_EQ(game.parts[i].life, static_cast<float>(i + 1));

    // a burst into a full list pushes out as many of the oldest as it adds
    game.burst(10, 20, 100, 0x123456, 16);
    ASSERT_EQ(game.parts.size(), 360u);
    // The list held lives 1 to 360. Sixteen new particles push out 1 to 16, so 17 leads and the
    // old last one, 360, sits at index 343.
    EXPECT_FLOAT_EQ(game.parts[0].life, 17);
    EXPECT_FLOAT_EQ(game.parts[359 - 16].life, 360);
    for (std::size_t i = 360 - 16; i < 360; i++) EXPECT_EQ(game.parts[i].colour, 0x123456u);
}

TEST_F(Effects, DensityScalesEveryRequestButNeverBelowOne) {
    struct Case { uint64_t setting; uint32_t count, made; };
    // Setting 1 keeps the requested count. Setting 2 raises it by three quarters and drops the
    // fraction: 3 gives 5.25, so 5, and 16 gives 28. Setting 3 acts like 2, and even a request for
    // 0 makes one particle.
    const Case cases[] = {
        {0, 3, 1}, {0, 10, 4}, {0, 1, 1}, {0, 0, 1}, {1, 3, 3}, {1, 16, 16}, {2, 3, 5}, {2, 16, 28}, {3, 16, 28},
    };
    for (const Case& c : cases) {
        game.parts.clear();
        game.settings[data::setting::PARTICLES] = c.setting;
        const Rng before = game.rng;
        game.burst(0, 0, 100, 0xffffff, c.count);
        EXPECT_EQ(game.parts.size(), c.made) << "setting " << c.setting << " count " << c.count;
        // Only particles really made may draw, so the generator moves with the scaled count and
        // not with the requested one.
        EXPECT_EQ(game.rng.state, advanced(before, 4 * c.made).state) << "four draws a particle";
    }
}

TEST_F(Effects, BurstDrawsAngleSpeedLifeAndSizeInThatOrder) {
    // The lowest density turns the request for 2 into a single particle, so the four draws below
    // belong to it alone.
    game.settings[data::setting::PARTICLES] = 0;
    Rng draws = game.rng;
    // Declarators in one statement are initialised left to right, so r1 to r4 hold the draws in
    // order; function arguments would not guarantee that.
    const float r1 = draws.rand(), r2 = draws.rand(), r3 = draws.rand(), r4 = draws.rand();
    game.burst(40, 50, 200, 0xabcdef, 2);
    ASSERT_EQ(game.parts.size(), 1u);
    const Part& part = game.parts[0];
    const Vec2 vel = from_angle(r1 * TWO_PI) * (200 * (0.3f + 0.7f * r2));
    EXPECT_EQ(part.pos, (Vec2{40, 50}));
    EXPECT_FLOAT_EQ(part.vel.x, vel.x);
    EXPECT_FLOAT_EQ(part.vel.y, vel.y);
    EXPECT_FLOAT_EQ(part.life, 0.25f + 0.35f * r3);
    // Sizes are whole numbers: 3 * r4 is cut to 0, 1 or 2 and one is added. A draw of exactly 1
    // would give 4.
    EXPECT_FLOAT_EQ(part.size, std::trunc(3 * r4) + 1);
    EXPECT_EQ(part.colour, 0xabcdefu);
}

TEST_F(Effects, ImpactSparksTakeColourBEveryThirdFromTheFirst) {
    const data::ImpactDef& row = data::impact(14); // 18 sparks, shake 6
    const Rng before = game.rng;
    game.impact(5, 6, 14);
    ASSERT_EQ(game.parts.size(), 18u);
    for (std::size_t j = 0; j < game.parts.size(); j++) {
        EXPECT_EQ(game.parts[j].colour, j % 3 == 0 ? row.colour_b : row.colour_a) << "spark " << j;
        EXPECT_FLOAT_EQ(game.parts[j].size, row.size);
        // The speed factor tops out at 0.35 + 0.65 = 1, so the row's speed is the limit; the small
        // margin absorbs float rounding in the vector's length.
        EXPECT_LE(length(game.parts[j].vel), row.speed * 1.0001f);
    }
    // One draw fewer than a burst particle needs, because a spark's size comes from the row and
    // not from the generator.
    EXPECT_EQ(game.rng.state, advanced(before, 3 * 18).state) << "three draws a spark";
    EXPECT_FLOAT_EQ(game.shake, 6);

    Rng draws = before;
    const float r1 = draws.rand(), r2 = draws.rand(), r3 = draws.rand();
    const Vec2 vel = from_angle(r1 * TWO_PI) * (row.speed * (0.35f + 0.65f * r2));
    EXPECT_FLOAT_EQ(game.parts[0].vel.x, vel.x);
    EXPECT_FLOAT_EQ(game.parts[0].vel.y, vel.y);
    EXPECT_FLOAT_EQ(game.parts[0].life, 0.2f + 0.35f * r3);
}

TEST_F(Effects, ImpactShakeFollowsTheRowAndTheSetting) {
    struct Case { uint64_t weapon; uint64_t shake_setting; float before, after; uint32_t colour; };
    // Weapon numbers run through the guns and then the signature weapons; anything from this value
    // on has no entry of its own and has to be folded.
    const uint64_t past_the_table = data::GUNS.size() + data::SIGNATURES.size();
    const data::ImpactDef& unarmed = data::IMPACTS[data::fold_weapon(data::NO_WEAPON)];
    const Case cases[] = {
        {5, 1, 0, 5, 0xffe066},                  // grenade launcher
        {5, 1, 7, 7, 0xffe066},                  // never lowered
        {5, 0, 0, 0, 0xffe066},                  // setting off
        {0, 1, 0, 0, 0xfff3c4},                  // the pistol does not shake
        {data::NO_WEAPON, 1, 0, unarmed.shake, unarmed.colour_b}, // unarmed rounds land on a signature weapon's row
        {past_the_table + std::size_t(data::HeroKind::Mage), 1, 0, 2, 0xf0e0ff}, // folded: the mage's staff
    };
    for (const Case& c : cases) {
        // Without clearing, parts[0] would still be a spark of the previous case. As the first
        // spark, it carries colour_b.
        game.parts.clear();
        game.settings[data::setting::SHAKE] = c.shake_setting;
        game.shake = c.before;
        game.impact(0, 0, c.weapon);
        EXPECT_FLOAT_EQ(game.shake, c.after) << c.weapon;
        ASSERT_FALSE(game.parts.empty());
        EXPECT_EQ(game.parts[0].colour, c.colour) << c.weapon;
    }
}

TEST_F(Effects, AnExplosionStrikesEveryoneInReachOnceEvenWhenItsFirstVictimDies) {
    const uint32_t weak = spawn(data::EnemyType::Goblin, 100, 100);
    const uint32_t near = spawn(data::EnemyType::Goblin, 130, 100);
    // Reach is the blast radius plus the enemy's own: 60 + 18 = 78 for the golem, which stands
    // 77.5 away. The goblin below stands at exactly 60 + 12 = 72 and is spared, so the comparison
    // is strict.
    const uint32_t edge_in = spawn(data::EnemyType::Golem, 100, 100 + 60 + 18 - 0.5f);
    const uint32_t edge_out = spawn(data::EnemyType::Goblin, 100 + 60 + 12, 100); // exactly radius + r away
    const uint32_t ghost = spawn(data::EnemyType::Goblin, 110, 100);
    const uint32_t warden = spawn(data::EnemyType::Warden, 90, 90);
    // The first enemy in the list dies from the blast; its removal must not make the loop skip the
    // next one or strike it twice.
    game.enemies[0].hp = 1;
    // An enemy already marked dead takes no damage and adds nothing to damage_dealt, yet
    // find_enemy still returns it.
    game.enemies[4].dead = true;

    game.explode_at(100, 100, 60, 5, 0x00ff00);

    EXPECT_EQ(game.find_enemy(weak), nullptr);
    EXPECT_EQ(game.kills, 1u);
    EXPECT_FLOAT_EQ(game.find_enemy(near)->hp, 11);
    EXPECT_FLOAT_EQ(game.find_enemy(edge_in)->hp, 53);
    EXPECT_FLOAT_EQ(game.find_enemy(edge_out)->hp, 16);
    EXPECT_FLOAT_EQ(game.find_enemy(ghost)->hp, 16);
    // The warden takes only 0.55 of the hit: 5 * 0.55 = 2.75.
    EXPECT_FLOAT_EQ(game.find_enemy(warden)->hp, 44 - 2.75f);
    EXPECT_FLOAT_EQ(game.damage_dealt, 5 + 5 + 5 + 2.75f); // a killing blow counts in full, overkill too
    EXPECT_FLOAT_EQ(game.shake, 6);
    EXPECT_EQ(game.parts[0].colour, 0x00ff00u);
    EXPECT_EQ(game.parts.size(), 16u + 8u); // the blast, then the death burst
}

TEST_F(Effects, AnExplosionThatKillsEveryoneInTurn) {
    // The five stand at x 200 to 216, well within reach, and are neighbours in the list, so each
    // death shifts the next victim. The sixth, 300 away, must survive.
    for (int i = 0; i < 5; i++) spawn(data::EnemyType::Goblin, 200 + 4.0f * static_cast<float>(i), 200);
    spawn(data::EnemyType::Goblin, 500, 200);
    game.settings[data::setting::SHAKE] = 0;
    game.explode_at(200, 200, 40, 100, 0xffffff);
    ASSERT_EQ(game.enemies.size(), 1u);
    EXPECT_FLOAT_EQ(game.enemies[0].x, 500);
    EXPECT_EQ(game.kills, 5u);
    EXPECT_FLOAT_EQ(game.shake, 0);
}

TEST_F(Effects, DampingIsOncePerFrameWhateverTheFrameTime) {
    Game two = game;
    two.add_part(Part{.vel = {100, 0}, .life = 1});
    game.add_part(Part{.vel = {100, 0}, .life = 1});
    two.update_fx(1.0f / 60);
    two.update_fx(1.0f / 60);
    game.update_fx(1.0f / 30);
    // Each update moves by the current speed and then multiplies it by 0.94. Two short frames
    // cover 1.67 + 1.57 = 3.23, while one long frame covers 3.33.
    EXPECT_FLOAT_EQ(two.parts[0].pos.x, 100.0f / 60 + 94.0f / 60);
    EXPECT_FLOAT_EQ(two.parts[0].vel.x, 100 * 0.94f * 0.94f);
    EXPECT_FLOAT_EQ(game.parts[0].pos.x, 100.0f / 30);
    EXPECT_FLOAT_EQ(game.parts[0].vel.x, 94);
    EXPECT_LT(two.parts[0].pos.x, game.parts[0].pos.x);
    EXPECT_FLOAT_EQ(game.parts[0].life, 1 - 1.0f / 30);
}

TEST_F(Effects, SpentParticlesAndTextsLeaveTheRestInOrder) {
    // With a step of 0.02, the life of 0.02 lands on exactly 0 and counts as spent.
    for (float life : {0.5f, 0.01f, 0.3f, 0.02f, 0.2f}) {
        game.add_part(Part{.life = life});
        game.texts.push_back(FloatText{.text = "7", .pos = {10, 100}, .life = life});
    }
    game.update_fx(0.02f);
    ASSERT_EQ(game.parts.size(), 3u);
    EXPECT_FLOAT_EQ(game.parts[0].life, 0.48f);
    EXPECT_FLOAT_EQ(game.parts[1].life, 0.28f);
    EXPECT_FLOAT_EQ(game.parts[2].life, 0.18f);
    ASSERT_EQ(game.texts.size(), 3u);
    EXPECT_FLOAT_EQ(game.texts[0].life, 0.48f);
    EXPECT_FLOAT_EQ(game.texts[2].life, 0.18f);
    // Texts rise 30 units a second, and y grows downwards: 100 becomes 99.4.
    for (const FloatText& text : game.texts) EXPECT_FLOAT_EQ(text.pos.y, 100 - 30 * 0.02f);
}

TEST_F(Effects, ShakeDecaysToZeroAndTheBannerTimerRunsDown) {
    struct Case { float shake, banner, dt, shake_after, banner_after; };
    // Shake falls by 22 a second and stops at 0: 5 - 2.2 = 2.8. The banner timer falls by dt only
    // while above 0, so -0.05 stays as it is.
    const Case cases[] = {
        {5, 1, 0.1f, 2.8f, 0.9f},
        {1, 0.05f, 0.1f, 0, -0.05f}, // the banner may end a little below zero
        {0, 0, 0.1f, 0, 0},
        {0, -0.05f, 0.1f, 0, -0.05f},
    };
    for (const Case& c : cases) {
        game.shake = c.shake;
        game.banner_timer = c.banner;
        game.update_fx(c.dt);
        EXPECT_FLOAT_EQ(game.shake, c.shake_after) << c.shake;
        EXPECT_FLOAT_EQ(game.banner_timer, c.banner_after) << c.banner;
    }
}

TEST_F(Effects, EffectsPlayOnDuringHitStop) {
    game.enter_lobby();
    game.scene = Scene::Play;
    game.hitstop = 0.05f;
    game.add_part(Part{.vel = {60, 0}, .life = 1});
    game.texts.push_back(FloatText{.text = "12", .pos = {0, 50}, .life = 0.7f});
    // Hit-stop holds back run_time, but update still has to reach update_fx: the particle moves 60
    // * 0.02 = 1.2.
    game.update(ControlFrame{}, 0.02f);
    EXPECT_FLOAT_EQ(game.run_time, 0) << "play itself is frozen";
    EXPECT_FLOAT_EQ(game.parts[0].pos.x, 1.2f);
    EXPECT_FLOAT_EQ(game.texts[0].pos.y, 49.4f);
}
