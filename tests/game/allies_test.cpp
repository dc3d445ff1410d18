// Allies: lifetime, the turret's clamp, the followers' sway, target choice
// and the timing and strength of their shots.
#include "support/power_arena.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Places allies by hand in an Arena, steps update_allies with a fixed frame time and reads back
// their position, timers and aim, along with the bullets they add. Most of these tests run no
// other update, so targets stay where they were put and a growing bullet list tells when a shot
// was fired. The last two tests get their allies from the hero's skill or ultimate instead, and
// the last one runs the whole Game::update.
constexpr float PI = std::numbers::pi_v<float>;

// The default cooldown of 5 s keeps an ally quiet in the short tests, and the default life of 10 s
// outlasts the longest walk below, 0.1 + 300 × 0.02 = 6.1 s.
Ally make(AllyKind kind, Vec2 pos, float fire_cd = 5, float life = 10) {
    return Ally{.pos = pos, .life = life, .fire_cd = fire_cd, .clock = 0, .angle = 0, .kind = kind};
}

std::size_t shots_of(const Game& game, uint32_t colour) {
    std::size_t count = 0;
    for (const Bullet& bullet : game.bullets) count += bullet.friendly && bullet.colour == colour;
    return count;
}

} // namespace

TEST(Allies, NothingMovesWithoutAHero) {
    Arena arena("engineer");
    // (5, 5) lies outside the turret's limits, so a clamp applied before the check for a hero
    // would show up as a move to (20, 20).
    arena.game.allies.push_back(make(AllyKind::Turret, {5, 5}));
    arena.game.player.reset();
    arena.game.update_allies(0.02f);
    EXPECT_EQ(arena.game.allies[0].pos, (Vec2{5, 5}));
    EXPECT_FLOAT_EQ(arena.game.allies[0].life, 10);
}

TEST(Allies, ExpireInPlaceKeepingTheOthersInOrder) {
    Arena arena("necromancer");
    // After 0.02 s the lives are 0.98, 0, 1.98 and below 0; the second and fourth go, and the
    // first and third close up without changing places.
    for (const float life : {1.0f, 0.02f, 2.0f, 0.01f})
        arena.game.allies.push_back(make(AllyKind::Turret, {100, 100}, 5, life));
    arena.game.update_allies(0.02f); // a life of exactly dt ends too
    ASSERT_EQ(arena.game.allies.size(), 2u);
    EXPECT_FLOAT_EQ(arena.game.allies[0].life, 0.98f);
    EXPECT_FLOAT_EQ(arena.game.allies[1].life, 1.98f);
    EXPECT_FLOAT_EQ(arena.game.allies[0].clock, 0.02f);
}

TEST(Allies, TurretIsPushedBackInsideInItsFirstUpdate) {
    struct Case { Vec2 placed; Vec2 kept; };
    // A turret is kept to x 20 to 580 and y 20 to 412. The first two cases break both limits at
    // opposite corners, and the third, already inside, must not move at all.
    const Case cases[] = {{{5, 430}, {20, 412}}, {{600, 0}, {580, 20}}, {{300, 200}, {300, 200}}};
    for (const Case& c : cases) {
        Arena arena("engineer");
        arena.game.allies.push_back(make(AllyKind::Turret, c.placed));
        arena.game.update_allies(0.02f);
        EXPECT_EQ(arena.game.allies[0].pos, c.kept) << c.placed.x << ", " << c.placed.y;
    }
}

TEST(Allies, FollowersWalkTowardsAPointBeyondTheHeroAndSwingAcross) {
    for (const AllyKind kind : {AllyKind::Clone, AllyKind::Skeleton}) {
        Arena arena("assassin");
        arena.game.allies.push_back(make(kind, {150, 216}));
        arena.game.update_allies(0.1f);
        const Vec2 moved = arena.game.allies[0].pos - Vec2{150, 216};
        EXPECT_NEAR(length(moved), 11, 1e-4); // 110 px/s
        // With 11 px walked and more than 10 of them to the right, at most about 4.6 px, the root
        // of 121 - 100, can go into the sideways swing.
        EXPECT_GT(moved.x, 10);

        // standing still, the hero is crossed again and again
        int crossings = 0;
        bool right_of_hero = arena.game.allies[0].pos.x > 300;
        for (int frame = 0; frame < 300; frame++) {
            arena.game.update_allies(0.02f);
            const bool now = arena.game.allies[0].pos.x > 300;
            crossings += now != right_of_hero;
            right_of_hero = now;
            EXPECT_LT(distance(arena.game.allies[0].pos, {300, 216}), 160);
        }
        EXPECT_GE(crossings, 4);
    }
}

TEST(Allies, FollowersStayInsideTheRoomWithoutWallTests) {
    Arena arena("necromancer");
    // The hero stands close to the lower right corner, so the point beyond it can lie outside the
    // room. Both followers start outside as well and are checked from the first frame on, so one
    // update has to bring them within x 10 to 590 and y 10 to 422.
    arena.hero().pos = {588, 420};
    arena.game.allies.push_back(make(AllyKind::Skeleton, {640, 460}));
    arena.game.allies.push_back(make(AllyKind::Clone, {-30, 216}));
    arena.wall(10, 9); // a wall in the clone's way is walked through
    for (int frame = 0; frame < 100; frame++) {
        arena.game.update_allies(0.02f);
        for (const Ally& ally : arena.game.allies) {
            EXPECT_TRUE(ally.pos.x >= 10 && ally.pos.x <= 590 && ally.pos.y >= 10 && ally.pos.y <= 422);
        }
    }
}

TEST(Allies, SkeletonHoldsFireOutOfRangeAndShootsTheFrameAnEnemyComesIn) {
    Arena arena("necromancer");
    arena.hero().pos = {100, 216};
    arena.game.allies.push_back(make(AllyKind::Skeleton, {100, 250}, 0.1f));
    const uint32_t far = arena.enemy_at(560, 216);
    for (int frame = 0; frame < 20; frame++) arena.game.update_allies(0.02f);
    EXPECT_TRUE(arena.game.bullets.empty());
    EXPECT_NEAR(arena.game.allies[0].fire_cd, 0.1f - 0.4f, 1e-5); // kept running below 0
    EXPECT_FLOAT_EQ(arena.game.allies[0].angle, 0);                 // no target, no turning

    Enemy* enemy = arena.game.find_enemy(far);
    enemy->x = 200;
    enemy->y = 380;
    arena.game.update_allies(0.02f);
    ASSERT_EQ(arena.game.bullets.size(), 1u);
    const Ally& skeleton = arena.game.allies[0];
    // The new cooldown is the full 0.62, not 0.62 less the 0.3 s already overdue, so a long wait
    // does not earn a burst of shots.
    EXPECT_FLOAT_EQ(skeleton.fire_cd, 0.62f);
    // Aim and muzzle both use the position after this frame's step.
    EXPECT_NEAR(skeleton.angle, std::atan2(380 - skeleton.pos.y, 200 - skeleton.pos.x), 1e-5);
    EXPECT_EQ(arena.game.bullets[0].pos, skeleton.pos);
}

TEST(Allies, AimAtTheNearestEnemyInRangeFirstOfEquals) {
    Arena arena("engineer");
    arena.game.allies.push_back(make(AllyKind::Turret, {300, 200}, 0));
    arena.enemy_at(300, 200 + 319.5f); // in range but farther
    arena.enemy_at(300, 100);          // nearest, but dead
    // At 100 px this one ties with the two below and comes before them in the list, so without the
    // check for dead it would win the tie and turn the aim upwards.
    arena.game.enemies[1].dead = true;
    arena.enemy_at(300, 300);          // below, 100 px: the first of two equals
    arena.enemy_at(300 - 100, 200);    // left, 100 px
    arena.enemy_at(300 + 150, 200);
    arena.game.update_allies(0.02f);
    EXPECT_NEAR(arena.game.allies[0].angle, PI / 2, 1e-6);
    ASSERT_EQ(arena.game.bullets.size(), 1u);
    EXPECT_NEAR(arena.game.bullets[0].dir.x, 0, 1e-6);
    EXPECT_NEAR(arena.game.bullets[0].dir.y, 1, 1e-6);
}

TEST(Allies, ShotsCarryTheHerosPowerOfTheMoment) {
    struct Case { AllyKind kind; float factor; float interval; uint32_t colour; };
    const Case cases[] = {
        {AllyKind::Turret, 6, 0.32f, 0x8fd7ff}, {AllyKind::Clone, 7, 0.38f, 0xc7b0ff}, {AllyKind::Skeleton, 8, 0.62f, 0xc7b0ff}};
    for (const Case& c : cases) {
        Arena arena("engineer");
        arena.game.allies.push_back(make(c.kind, {300, 216}, 0.01f));
        arena.enemy_at(300, 400);
        // Set after the ally was made, so a damage fixed at creation would fail here. The turret's
        // shot is worth 2.5 × 6 = 15, the clone's 17.5 and the skeleton's 20.
        arena.hero().power = 2.5f; // an upgrade taken while the ally lives
        arena.game.update_allies(0.02f);
        ASSERT_EQ(arena.game.bullets.size(), 1u);
        const Bullet& shot = arena.game.bullets[0];
        EXPECT_FLOAT_EQ(shot.damage, 2.5f * c.factor);
        EXPECT_FLOAT_EQ(arena.game.allies[0].fire_cd, c.interval);
        EXPECT_EQ(shot.colour, c.colour);
        EXPECT_FLOAT_EQ(shot.radius, 4);
        EXPECT_FLOAT_EQ(shot.speed, 460);
        EXPECT_FLOAT_EQ(shot.life, 1.5f);
        EXPECT_EQ(shot.kind, data::WeaponKind::Plain);
        EXPECT_EQ(shot.weapon, data::NO_WEAPON);
        EXPECT_TRUE(shot.friendly && !shot.crit && shot.pierce == 0 && shot.bounces == 0);
    }
}

TEST(Allies, FourSkeletonsFireOneAfterAnother) {
    Arena arena("necromancer");
    arena.enemy_at(300, 420 - 20);
    arena.game.use_skill();
    const float expected[] = {0.4f, 0.55f, 0.7f, 0.85f};
    std::vector<float> shot_at;
    float t = 0;
    while (t < 1.0f) { // the second round starts at 0.4 + 0.62
        // A shot is dated to the end of its frame, which may be up to 0.01 s late; the tolerance
        // of 0.011 allows for that and for rounding.
        const std::size_t before = arena.game.bullets.size();
        arena.game.update_allies(0.01f);
        t += 0.01f;
        for (std::size_t shot = before; shot < arena.game.bullets.size(); shot++) shot_at.push_back(t);
    }
    ASSERT_EQ(shot_at.size(), 4u);
    for (std::size_t k = 0; k < 4; k++) EXPECT_NEAR(shot_at[k], expected[k], 0.011f) << k;
}

TEST(Allies, TurretFiresFirstThreeTenthsAfterTheSkillAQuarterAfterTheUltimate) {
    struct Case { const char* name; bool ultimate; int quiet_frames; std::size_t shots; };
    // 0.04 s frames, the press frame counted: 0.3 s is passed in frame 8, 0.25 s in frame 7
    const Case cases[] = {{"skill", false, 7, 1}, {"ultimate", true, 6, 3}};
    for (const Case& c : cases) {
        Arena arena("engineer");
        arena.enemy_at(300, 430 - 30);
        ControlFrame press{};
        (c.ultimate ? press.y : press.x) = true;
        if (c.ultimate) arena.charge();
        arena.game.update(press, 0.04f);
        ASSERT_FALSE(arena.game.allies.empty()) << c.name;
        // Starts at 1 because the frame of the press already counts as quiet.
        for (int frame = 1; frame < c.quiet_frames; frame++) arena.game.update(ControlFrame{}, 0.04f);
        EXPECT_EQ(shots_of(arena.game, 0x8fd7ff), 0u) << c.name;
        arena.game.update(ControlFrame{}, 0.04f);
        EXPECT_EQ(shots_of(arena.game, 0x8fd7ff), c.shots) << c.name;
    }
}
