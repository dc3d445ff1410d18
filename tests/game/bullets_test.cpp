// Projectiles in flight: expiry, grenades, piercing, ricochets, homing, the
// burn and frost rounds, the shade's mark, the guard's barrier, the practice
// dummy, and a pass over the list that kills as it goes.
#include "support/hero_arena.hpp"

#include <gtest/gtest.h>

#include <numbers>

namespace {

// Each check builds its own Game, places goblins and rounds by hand, calls update_bullets with a
// chosen time step and then reads what that left in the bullet, enemy, particle and text lists and
// in the hit, damage and shake totals. Rounds are set up in full before being pushed, since
// push_back stores a copy and later changes to the local one do not reach the game. Enemies are
// tracked by uid, because a kill inside the update shifts their places in the list. Many rounds
// have speed 0, so contact depends on the starting distance alone and the time step does not
// matter to it.
constexpr float FRAME = 0.016f;
using data::WeaponKind;

// The hero in the bottom-left corner of a walled room, away from the shots.
Game fight(uint64_t hero = arena::KNIGHT) { return arena::with_hero(hero, 60, 380); }

// Builds a friendly round with fixed damage 3 and life 5 s, so a plain hit takes a 16 hp goblin to
// 13. The direction is used as given and not normalised, so callers pass unit vectors. Pierce and
// bounces keep the defaults of Bullet unless a test sets them.
Bullet round(Vec2 pos, Vec2 dir, float speed, WeaponKind kind = WeaponKind::Plain) {
    Bullet bullet;
    bullet.weapon = arena::PISTOL;
    bullet.pos = pos;
    bullet.dir = dir;
    bullet.radius = 4;
    bullet.damage = 3;
    bullet.speed = speed;
    bullet.life = 5;
    bullet.colour = 0xffd966;
    bullet.friendly = true;
    bullet.kind = kind;
    return bullet;
}

// Flies to the right. Damage 10 against the default 16 hp leaves 6, which tells one blast apart
// from a miss (16) and from a blast plus a direct hit.
Bullet grenade(Vec2 pos, float speed) {
    Bullet bullet = round(pos, {1, 0}, speed, WeaponKind::Explosive);
    bullet.weapon = arena::GRENADE;
    bullet.damage = 10;
    return bullet;
}

// Relies on spawn_enemy appending to the list, so that back() is the goblin just made. The uid is
// returned instead of a reference because later spawns and kills can move the element.
uint32_t goblin(Game& game, float x, float y, float hp = 16) {
    game.spawn_enemy(data::EnemyType::Goblin, x, y);
    game.enemies.back().hp = hp;
    return game.enemies.back().uid;
}

// Gives -1 once the enemy has left the list, a value that no expected hit point total here uses,
// so a missing goblin fails the comparison instead of crashing it.
float hp_of(Game& game, uint32_t uid) {
    const Enemy* enemy = game.find_enemy(uid);
    return enemy ? enemy->hp : -1;
}

} // namespace

// With no player the whole step is skipped, ageing included. Had the round been updated, one frame
// at 100 px/s would have put x at 101.6 and cut life to 4.984.
TEST(Bullets, NothingMovesWithoutAPlayer) {
    Game game = fight();
    game.player.reset();
    game.bullets.push_back(round({100, 100}, {1, 0}, 100));
    game.update_bullets(FRAME);
    ASSERT_EQ(game.bullets.size(), 1u);
    EXPECT_FLOAT_EQ(game.bullets[0].pos.x, 100);
    EXPECT_FLOAT_EQ(game.bullets[0].life, 5);
}

TEST(Bullets, GrenadeExpiringInMidAirVanishesWithoutExploding) {
    Game game = fight();
    const uint32_t near = goblin(game, 330, 200);
    Bullet shell = grenade({300, 200}, 300);
    // Shorter than one 0.016 s frame, so the shell runs out during the single update. The goblin
    // 30 px ahead is well inside the knight's blast, which reaches at least 80 px, so its
    // untouched 16 hp proves there was no burst.
    shell.life = 0.01f;
    game.bullets.push_back(shell);
    game.update_bullets(FRAME);
    EXPECT_TRUE(game.bullets.empty());
    EXPECT_FLOAT_EQ(hp_of(game, near), 16);
    EXPECT_TRUE(game.parts.empty());
    EXPECT_FLOAT_EQ(game.shake, 0);
}

TEST(Bullets, GrenadeExplodesOnAWallOrAnEnemyWithTheHerosBlastRadius) {
    // The far field is the distance in px from the burst to the second goblin. Together the rows
    // bracket each reach: the knight's lies between 80 and 90 px, the guard's between 90 and 110
    // px, and a wall or an enemy as the trigger makes no difference.
    struct Case { uint64_t hero; bool into_wall; float far; bool far_hit; };
    const Case cases[] = {
        {arena::KNIGHT, true, 90, false}, {arena::GUARD, true, 90, true}, {arena::GUARD, true, 110, false},
        {arena::KNIGHT, false, 90, false}, {arena::GUARD, false, 90, true}, {arena::KNIGHT, false, 80, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << data::HEROES[c.hero].id << (c.into_wall ? " wall " : " enemy ") << c.far);
        Game game = fight(c.hero);
        // 300 px/s for 0.05 s: the shell travels 15 px and bursts where it stops
        const Vec2 start = c.into_wall ? Vec2{570, 200} : Vec2{290, 200};
        const Vec2 blast = start + Vec2{15, 0};
        // In the enemy cases this goblin stands 14 px past the stopping point, close enough to set
        // the shell off. In the wall cases it stands 50 px back into the room, clear of the
        // shell's path but inside both heroes' blasts.
        const uint32_t near = goblin(game, c.into_wall ? blast.x - 50 : blast.x + 14, 200);
        const uint32_t far = goblin(game, c.into_wall ? blast.x - c.far : blast.x + c.far, 200);
        game.bullets.push_back(grenade(start, 300));
        game.update_bullets(0.05f);
        EXPECT_TRUE(game.bullets.empty());
        EXPECT_FLOAT_EQ(hp_of(game, near), 6) << "struck by the blast alone";
        EXPECT_FLOAT_EQ(hp_of(game, far), c.far_hit ? 6 : 16);
        // Blast damage is not counted as a hit, so the counter stays at 0 though one or two
        // goblins lost hit points.
        EXPECT_EQ(game.hits, 0u);
        EXPECT_FLOAT_EQ(game.shake, 6);
    }
}

TEST(Bullets, PiercingRoundStrikesFourDifferentEnemiesOnceEach) {
    Game game = fight();
    game.player->frost_rounds = true; // marks every enemy it touched
    std::vector<uint32_t> row;
    for (float x : {100.0f, 150.0f, 200.0f, 250.0f, 300.0f}) row.push_back(goblin(game, x, 200));
    Bullet rifle = round({60, 200}, {1, 0}, 100, WeaponKind::Pierce);
    // Pierce counts the enemies a round may pass through, and the strike after that ends it: 3
    // passes plus the last strike makes four goblins hurt and the fifth untouched.
    rifle.pierce = 3;
    game.bullets.push_back(rifle);
    // 1 px a frame: the round overlaps each goblin for some 30 frames
    for (int frame = 0; frame < 300; frame++) game.update_bullets(0.01f);
    // The 300 steps add up to 3 s, less than the 5 s life, so the round is gone because its pierce
    // ran out and not because it expired.
    EXPECT_TRUE(game.bullets.empty());
    EXPECT_EQ(game.hits, 4u);
    // One strike takes 16 to 13. If the round forgot whom it had already hit, the long overlap
    // with the first goblin would use up all its pierce there.
    for (size_t i = 0; i < 4; i++) EXPECT_FLOAT_EQ(hp_of(game, row[i]), 13) << "goblin " << i;
    EXPECT_FLOAT_EQ(hp_of(game, row[4]), 16);
    EXPECT_FLOAT_EQ(game.find_enemy(row[4])->slow_time, 0);
}

// Each start lies one 10 px step from the wall, and that step is (6, 8) along the direction (0.6,
// 0.8). The right wall flips x alone, the bottom wall y alone, and the room's corner flips both.
TEST(Bullets, RicochetReversesOnlyTheBlockedComponentAndStepsBack) {
    struct Case { const char* wall; Vec2 start; Vec2 turned; };
    const Case cases[] = {
        {"right", {571, 200}, {-0.6f, 0.8f}},
        {"bottom", {300, 403}, {0.6f, -0.8f}},
        {"corner", {571, 403}, {-0.6f, -0.8f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wall);
        Game game = fight();
        Bullet shot = round(c.start, {0.6f, 0.8f}, 100, WeaponKind::Ricochet);
        shot.weapon = arena::RICOCHET;
        shot.bounces = 2;
        game.bullets.push_back(shot);
        game.update_bullets(0.1f);
        ASSERT_EQ(game.bullets.size(), 1u);
        const Bullet& after = game.bullets[0];
        const Vec2 struck = c.start + Vec2{6, 8};
        EXPECT_EQ(after.bounces, 1);
        EXPECT_NEAR(after.dir.x, c.turned.x, 1e-6);
        EXPECT_NEAR(after.dir.y, c.turned.y, 1e-6);
        // The round is moved 8 px along its new direction from the point it reached inside the
        // wall, so it does not begin the next frame there. For the right wall it reaches (577,
        // 208), turns to (-0.6, 0.8) and ends at (572.2, 214.4).
        EXPECT_NEAR(after.pos.x, struck.x + 8 * c.turned.x, 1e-3);
        EXPECT_NEAR(after.pos.y, struck.y + 8 * c.turned.y, 1e-3);
        EXPECT_TRUE(game.parts.empty());
    }
}

TEST(Bullets, RicochetOffAFlatWallTurnsOnlyAcrossItAtEveryFrameRate) {
    // a frame's step can take a round deep into the wall; only its part
    // across the wall may turn, whatever the frame rate
    for (const float fps : {30.0f, 45.0f, 60.0f}) {
        for (int degrees = 20; degrees <= 70; degrees += 5) {
            SCOPED_TRACE(testing::Message() << fps << " fps, " << degrees << " degrees");
            Game game = fight();
            const float a = static_cast<float>(degrees) * std::numbers::pi_v<float> / 180;
            // The y axis points down, so the negative sine sends the round up and to the right. At
            // 30 fps one step is about 20.7 px, at 60 fps about 10.3 px, which varies how deep it
            // enters the wall.
            Bullet shot = round({300, 90}, {std::cos(a), -std::sin(a)}, 620, WeaponKind::Ricochet);
            shot.weapon = arena::RICOCHET;
            shot.bounces = 3;
            game.bullets.push_back(shot);
            // Stops at the first bounce so that the direction checked below is the one that bounce
            // produced. Thirty frames are enough even for the slowest climb: at 60 fps and 20
            // degrees the round rises about 106 px from y 90.
            for (int frame = 0; frame < 30 && game.bullets.size() == 1 && game.bullets[0].bounces == 3; frame++)
                game.update_bullets(1 / fps);
            ASSERT_EQ(game.bullets.size(), 1u);
            const Bullet& after = game.bullets[0];
            ASSERT_EQ(after.bounces, 2) << "it met the top wall";
            EXPECT_GT(after.dir.x, 0) << "it came straight back";
            EXPECT_GT(after.dir.y, 0);
        }
    }
}

// Moving x alone gives (245, 230), above the tile, and moving y alone gives (230, 245), left of
// it, so neither test names a blocked side. Both components must then be reversed, or the round
// would keep heading into the tile.
TEST(Bullets, RicochetIntoACornerComesStraightBack) {
    // a lone wall tile entered through its corner: neither part of the move alone meets it
    Game game = fight();
    arena::set_wall(game, 10, 10); // x 240..264, y 240..264
    const Vec2 dir = normalised({1, 1});
    // The speed is chosen so that 0.1 s covers 15 px on each axis, the diagonal being 15 times the
    // square root of 2.
    Bullet shot = round({230, 230}, dir, 15 * std::sqrt(2.0f) / 0.1f, WeaponKind::Ricochet);
    shot.weapon = arena::RICOCHET;
    shot.bounces = 1;
    game.bullets.push_back(shot);
    game.update_bullets(0.1f); // to (245, 245), inside the tile
    ASSERT_EQ(game.bullets.size(), 1u);
    // The last bounce is used up but the round lives on; it is the next wall that would end it.
    EXPECT_EQ(game.bullets[0].bounces, 0);
    EXPECT_NEAR(game.bullets[0].dir.x, -dir.x, 1e-6);
    EXPECT_NEAR(game.bullets[0].dir.y, -dir.y, 1e-6);
}

// Bouncing needs both the ricochet kind and a bounce left, and each row lacks one of the two.
// Pierce is set to 2 throughout to show that it does not carry a round through a wall.
TEST(Bullets, OnlyRicochetRoundsWithBouncesLeftBounce) {
    struct Case { WeaponKind kind; uint64_t weapon; int32_t bounces; size_t sparks; };
    const Case cases[] = {
        {WeaponKind::Ricochet, arena::RICOCHET, 0, 3}, // spent ricochet: its own sparks
        {WeaponKind::Plain, arena::PISTOL, 3, 3},      // a pistol bullet carrying bounce upgrades
        {WeaponKind::Pierce, 4, 2, 4},                 // marksman rifle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon);
        Game game = fight();
        Bullet shot = round({571, 200}, {1, 0}, 100, c.kind);
        shot.weapon = c.weapon;
        shot.bounces = c.bounces;
        shot.pierce = 2;
        game.bullets.push_back(shot);
        game.update_bullets(0.1f);
        EXPECT_TRUE(game.bullets.empty());
        EXPECT_EQ(game.parts.size(), c.sparks);
    }
}

// The goblin is straight below, at right angles to the flight, so any steering shows up in dir.y.
// Beyond the limit the direction must stay exactly (1, 0), which is why those checks compare for
// equality.
TEST(Bullets, FriendlyHomingTurnsOnlyTowardsEnemiesWithin300Px) {
    struct Case { float gap; bool turns; };
    for (const Case& c : {Case{301, false}, Case{299, true}}) {
        SCOPED_TRACE(c.gap);
        Game game = fight();
        goblin(game, 100, 50 + c.gap);
        game.bullets.push_back(round({100, 50}, {1, 0}, 100, WeaponKind::Homing));
        game.update_bullets(0.1f);
        const Bullet& missile = game.bullets.at(0);
        if (c.turns) {
            EXPECT_GT(missile.dir.y, 0.4f);
        } else {
            EXPECT_EQ(missile.dir, (Vec2{1, 0}));
            EXPECT_EQ(missile.pos, (Vec2{110, 50}));
        }
    }
}

// Both goblins are about 141 px away, 100 px across and 100 px up or down. Swapping the spawn
// order must swap the choice, so the tie goes to the earlier place in the list and not to a side
// of the screen.
TEST(Bullets, FriendlyHomingPicksTheFirstOfEquallyNearEnemies) {
    for (bool lower_first : {true, false}) {
        Game game = fight();
        goblin(game, 200, lower_first ? 300 : 100);
        goblin(game, 200, lower_first ? 100 : 300);
        game.bullets.push_back(round({100, 200}, {1, 0}, 100, WeaponKind::Homing));
        game.update_bullets(0.1f);
        EXPECT_EQ(game.bullets.at(0).dir.y > 0, lower_first);
    }
}

// An enemy flagged dead can still be in the list, so the target search has to skip it. This one is
// 100 px away and would otherwise turn the round.
TEST(Bullets, DeadEnemiesDrawNoHomingRound) {
    Game game = fight();
    goblin(game, 100, 150);
    game.enemies.back().dead = true;
    game.bullets.push_back(round({100, 50}, {1, 0}, 100, WeaponKind::Homing));
    game.update_bullets(0.1f);
    EXPECT_EQ(game.bullets.at(0).dir, (Vec2{1, 0}));
}

// At 350 px the hero is outside the 300 px limit that holds for friendly rounds, yet the hostile
// one still turns.
TEST(Bullets, HostileHomingCurvesTowardsThePlayerFarAway) {
    Game game = fight();
    Bullet shot = round({60, 30}, {1, 0}, 100, WeaponKind::Homing);
    shot.friendly = false;
    game.bullets.push_back(shot); // 350 px above the hero
    game.update_bullets(0.1f);
    // (1, 0) + ((0, 1) - (1, 0)) x 0.45 = (0.55, 0.45), then to unit length
    const Bullet& after = game.bullets.at(0);
    EXPECT_NEAR(after.dir.x, 0.7739573f, 1e-5);
    EXPECT_NEAR(after.dir.y, 0.6332378f, 1e-5);
    // The turn comes before the move: all 10 px of this step follow the new direction. Moving
    // first would have put x at 70.
    EXPECT_NEAR(after.pos.x, 60 + 10 * 0.7739573f, 1e-3);
}

// The kind of the round and the hero's upgrade lead to the same effect, and having both does not
// stack it. Burn strength does not grow in proportion to damage: 3 damage gives 3.75 a second, 8
// gives 5. A weaker new burn leaves the old strength in place but still sets the time to 2.2 s.
TEST(Bullets, BurnAndFrostFromTheRoundOrTheUpgrades) {
    struct Case {
        WeaponKind kind; bool burn_rounds, frost_rounds; float damage, prior_dps;
        float burn_time, burn_dps, slow_time;
    };
    const Case cases[] = {
        {WeaponKind::Plain, false, false, 3, 0, 0, 0, 0},
        {WeaponKind::Plain, true, false, 3, 0, 2.2f, 3.75f, 0},
        {WeaponKind::Flame, false, false, 8, 0, 2.2f, 5, 0},
        {WeaponKind::Flame, false, false, 3, 6, 2.2f, 6, 0}, // a stronger burn is kept
        {WeaponKind::Plain, false, true, 3, 0, 0, 0, 1.6f},
        {WeaponKind::Frost, false, false, 3, 0, 0, 0, 1.6f},
        {WeaponKind::Flame, true, true, 3, 0, 2.2f, 3.75f, 1.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.kind) << " burn " << c.burn_rounds << " frost " << c.frost_rounds);
        Game game = fight();
        game.player->burn_rounds = c.burn_rounds;
        game.player->frost_rounds = c.frost_rounds;
        const uint32_t uid = goblin(game, 200, 200, 100);
        game.enemies.back().burn_dps = c.prior_dps;
        Bullet shot = round({190, 200}, {1, 0}, 0, c.kind);
        shot.damage = c.damage;
        game.bullets.push_back(shot);
        game.update_bullets(FRAME);
        const Enemy& hit = *game.find_enemy(uid);
        EXPECT_FLOAT_EQ(hit.burn_time, c.burn_time);
        EXPECT_FLOAT_EQ(hit.burn_dps, c.burn_dps);
        EXPECT_FLOAT_EQ(hit.slow_time, c.slow_time);
        // Just the direct damage is missing, so the burn takes no hit points within the update
        // that starts it.
        EXPECT_FLOAT_EQ(hit.hp, 100 - c.damage);
        EXPECT_EQ(game.hits, 1u);
    }
}

// The first round sets a 3 s mark, the second spends it on a blast, and the third starts over. The
// blast does 12 times the hero's power, here 12 x 1.5 = 18, while the round's own 3 damage is not
// scaled.
TEST(Bullets, ShadeMarksThenDetonatesAtTheEnemy) {
    Game game = fight(arena::SHADE);
    game.player->power = 1.5f;
    const uint32_t target = goblin(game, 200, 200, 100);
    // The distances settle where the blast is centred. Its reach lies between 62 and 70 px, so
    // this goblin is hurt if the centre is the target and would be missed if it were the round, 72
    // px away.
    const uint32_t beside = goblin(game, 262, 200, 100); // 62 px from the target, 72 from the round
    const uint32_t apart = goblin(game, 200, 130, 100);  // 70 px from the target
    game.bullets.push_back(round({190, 200}, {1, 0}, 0));
    game.update_bullets(FRAME);
    EXPECT_FLOAT_EQ(game.find_enemy(target)->mark_time, 3);
    EXPECT_FLOAT_EQ(hp_of(game, target), 97);
    EXPECT_FLOAT_EQ(hp_of(game, beside), 100);

    game.bullets.push_back(round({190, 200}, {1, 0}, 0));
    game.update_bullets(FRAME);
    EXPECT_FLOAT_EQ(game.find_enemy(target)->mark_time, 0);
    // The marked target takes both the round and its own blast: 97 - 3 - 18 = 76.
    EXPECT_FLOAT_EQ(hp_of(game, target), 97 - 3 - 18);
    EXPECT_FLOAT_EQ(hp_of(game, beside), 82);
    EXPECT_FLOAT_EQ(hp_of(game, apart), 100);

    // the third round marks afresh
    game.bullets.push_back(round({190, 200}, {1, 0}, 0));
    game.update_bullets(FRAME);
    EXPECT_FLOAT_EQ(game.find_enemy(target)->mark_time, 3);
    EXPECT_FLOAT_EQ(hp_of(game, beside), 82);
}

// The 3 damage kills the 2 hp target, whose position is then no longer available, so the blast
// falls back to the round's. The goblin behind is 60 px from there and loses 12, the blast at
// unraised power; from the target, 74 px away, it would have been missed.
TEST(Bullets, ShadeMarkOnAKilledEnemyBurstsWhereTheRoundStruck) {
    Game game = fight(arena::SHADE);
    const uint32_t target = goblin(game, 200, 200, 2);
    game.find_enemy(target)->mark_time = 1;
    const uint32_t behind = goblin(game, 126, 200, 100); // 60 px from the round, 74 from the target
    game.bullets.push_back(round({186, 200}, {1, 0}, 0));
    game.update_bullets(FRAME);
    EXPECT_EQ(game.find_enemy(target), nullptr);
    EXPECT_FLOAT_EQ(hp_of(game, behind), 88);
    // Being caught in a blast does not mark an enemy, so detonations cannot chain.
    EXPECT_FLOAT_EQ(game.find_enemy(behind)->mark_time, 0);
}

// The knight's round neither renews a mark already present nor spends it. The neighbour at 50 px
// is well within the shade's blast, so its full 100 hp shows that nothing went off.
TEST(Bullets, OnlyTheShadeMarksOrDetonates) {
    Game game = fight();
    const uint32_t target = goblin(game, 200, 200, 100);
    game.find_enemy(target)->mark_time = 2;
    const uint32_t beside = goblin(game, 250, 200, 100);
    game.bullets.push_back(round({190, 200}, {1, 0}, 0));
    game.update_bullets(FRAME);
    EXPECT_FLOAT_EQ(game.find_enemy(target)->mark_time, 2);
    EXPECT_FLOAT_EQ(hp_of(game, target), 97);
    EXPECT_FLOAT_EQ(hp_of(game, beside), 100);
}

TEST(Bullets, GuardBarrierStopsHostileRoundsNearItsCentreLine) {
    // Along runs parallel to the barrier and across runs outwards from it, both in px from its
    // centre. For a round of radius 4 the limit lies between 35 and 37 along and between 10.5 and
    // 11.5 across; the last row is in range but the barrier has no time left.
    struct Case { float angle, along, across, barrier_time; bool stopped; };
    // This is pi / 2, or 90 degrees, which makes the guard face straight down. Those rows show
    // that the barrier's long side turns with the angle.
    const float half_turn = std::numbers::pi_v<float> / 2;
    const Case cases[] = {
        {0, 35, 0, 1, true},       {0, 37, 0, 1, false},       {0, -35, 0, 1, true},
        {0, 0, 10.5f, 1, true},    {0, 0, 11.5f, 1, false},    {half_turn, 35, 0, 1, true},
        {half_turn, 37, 0, 1, false}, {half_turn, -10, 10.5f, 1, true}, {0, 35, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " along " << c.along << " across " << c.across);
        Game game = fight(arena::GUARD);
        game.player->pos = {300, 200};
        game.player->barrier_time = c.barrier_time;
        game.player->barrier_angle = c.angle;
        const Vec2 face = from_angle(c.angle);
        // The barrier is centred 16 px in front of the hero, so the offsets start from there and
        // not from the hero.
        const Vec2 centre = game.player->pos + face * 16;
        Bullet shot = round(centre + Vec2{-face.y, face.x} * c.along + face * c.across, {1, 0}, 0);
        shot.friendly = false;
        game.bullets.push_back(shot);
        game.update_bullets(FRAME);
        EXPECT_EQ(game.bullets.empty(), c.stopped);
        EXPECT_EQ(game.parts.size(), c.stopped ? 4u : 0u);
        EXPECT_EQ(game.player->shield, 8) << "the hero is never struck here";
    }
}

// Three rounds at rest: a hostile one on the goblin, a friendly one on the hero, and a hostile one
// 14.9 px from the hero. The last is used up and the first two remain in their order.
TEST(Bullets, HostileRoundsStrikeOnlyThePlayerAndFriendlyOnesNeverDo) {
    Game game = fight();
    const uint32_t uid = goblin(game, 200, 200);
    Bullet hostile = round({200, 200}, {1, 0}, 0); // on the goblin
    hostile.friendly = false;
    game.bullets.push_back(hostile);
    game.bullets.push_back(round(game.player->pos, {1, 0}, 0));
    // The earlier push stored a copy, so moving this local round leaves the one on the goblin
    // where it was.
    hostile.pos = game.player->pos + Vec2{14.9f, 0};
    game.bullets.push_back(hostile);
    game.update_bullets(FRAME);
    ASSERT_EQ(game.bullets.size(), 2u);
    EXPECT_FALSE(game.bullets[0].friendly);
    EXPECT_TRUE(game.bullets[1].friendly);
    EXPECT_FLOAT_EQ(hp_of(game, uid), 16);
    EXPECT_EQ(game.player->shield, 2);
}

// The number shown is rounded but is at least 1: 2.5 shows as 3, and 0.3 shows as 1 where plain
// rounding would give 0. The damage total keeps the exact value.
TEST(Bullets, PracticeDummyShowsTheRoundedDamageAndCounts) {
    struct Case { float damage; int32_t pierce; const char* shown; bool flies_on; };
    const Case cases[] = {{2.5f, 0, "3", false}, {0.3f, 0, "1", false}, {7, 1, "7", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        Game game = fight();
        game.scene = Scene::Lobby;
        game.dummy = Dummy{{470.4f, 103.2f}, 18};
        Bullet shot = round({450, 103.2f}, {1, 0}, 0);
        shot.damage = c.damage;
        shot.pierce = c.pierce;
        game.bullets.push_back(shot);
        game.update_bullets(FRAME);
        ASSERT_EQ(game.texts.size(), 1u);
        EXPECT_EQ(game.texts[0].text, c.shown);
        // The text appears 10 px above the round, not above the dummy.
        EXPECT_EQ(game.texts[0].pos, (Vec2{450, 93.2f}));
        EXPECT_FLOAT_EQ(game.texts[0].life, 0.7f);
        EXPECT_EQ(game.texts[0].colour, 0xffe066u);
        EXPECT_EQ(game.parts.size(), 3u);
        EXPECT_EQ(game.hits, 1u);
        EXPECT_FLOAT_EQ(game.damage_dealt, c.damage);
        ASSERT_EQ(game.bullets.size(), c.flies_on ? 1u : 0u);
        // Without pierce the round is gone, so reading bullets[0] below would be out of range.
        if (!c.flies_on) continue;
        // The dummy has no uid in the round's record of struck enemies; this flag is what keeps a
        // piercing round from hitting it again on the next frame.
        EXPECT_TRUE(game.bullets[0].spent);
        EXPECT_EQ(game.bullets[0].pierce, 0);
        // a spent round passes the dummy by
        game.update_bullets(FRAME);
        EXPECT_EQ(game.texts.size(), 1u);
        EXPECT_EQ(game.hits, 1u);
    }
}

// The dummy takes the single pierce and the goblin takes the final strike, so both hits land in
// one update and the round ends. The spent flag shuts out the dummy, not enemies.
TEST(Bullets, RoundThroughTheDummyStrikesAnEnemyTheSameFrame) {
    Game game = fight();
    game.dummy = Dummy{{470.4f, 103.2f}, 18};
    const uint32_t uid = goblin(game, 455, 103.2f);
    Bullet shot = round({450, 103.2f}, {1, 0}, 0);
    shot.pierce = 1;
    game.bullets.push_back(shot);
    game.update_bullets(FRAME);
    EXPECT_EQ(game.hits, 2u);
    EXPECT_FLOAT_EQ(hp_of(game, uid), 13);
    EXPECT_TRUE(game.bullets.empty());
}

TEST(Bullets, HostileRoundsIgnoreTheDummy) {
    Game game = fight();
    game.dummy = Dummy{{470.4f, 103.2f}, 18};
    Bullet shot = round({460, 103.2f}, {1, 0}, 0);
    shot.friendly = false;
    game.bullets.push_back(shot);
    game.update_bullets(FRAME);
    EXPECT_EQ(game.bullets.size(), 1u);
    EXPECT_TRUE(game.texts.empty());
}

// One update removes three of four bullets and one of two enemies. An index that moved on after a
// removal would skip the next element, and one that went back too far would move the last round
// twice.
TEST(Bullets, RemovalsAndKillsSkipNoBulletAndNoEnemy) {
    Game game = fight();
    const uint32_t first = goblin(game, 200, 200, 1);
    const uint32_t second = goblin(game, 300, 200);
    Bullet expiring = round({100, 100}, {1, 0}, 100);
    expiring.life = 0.001f;
    game.bullets.push_back(expiring);
    game.bullets.push_back(round({195, 200}, {1, 0}, 0)); // kills the first goblin
    game.bullets.push_back(round({295, 200}, {1, 0}, 0)); // strikes the goblin that moved into its place
    game.bullets.push_back(round({100, 300}, {1, 0}, 100));
    game.update_bullets(0.1f);
    EXPECT_EQ(game.find_enemy(first), nullptr);
    EXPECT_FLOAT_EQ(hp_of(game, second), 13);
    EXPECT_EQ(game.hits, 2u);
    ASSERT_EQ(game.bullets.size(), 1u);
    EXPECT_EQ(game.bullets[0].pos, (Vec2{110, 300})) << "moved exactly once";
    EXPECT_FLOAT_EQ(game.bullets[0].age, 0.1f);
}

// All three goblins overlap the round from the start, yet each update strikes one. The kill in the
// first frame moves b into a's place, and b must still wait until the second frame. Pierce 2
// allows three strikes, so the round ends with the third.
TEST(Bullets, OneEnemyPerRoundPerFrameEvenWhenOneDies) {
    Game game = fight();
    const uint32_t a = goblin(game, 200, 200, 1);
    const uint32_t b = goblin(game, 202, 200);
    const uint32_t c = goblin(game, 204, 200);
    Bullet shot = round({200, 200}, {1, 0}, 0, WeaponKind::Pierce);
    shot.pierce = 2;
    game.bullets.push_back(shot);
    game.update_bullets(FRAME);
    EXPECT_EQ(game.find_enemy(a), nullptr);
    EXPECT_FLOAT_EQ(hp_of(game, b), 16);
    game.update_bullets(FRAME);
    EXPECT_FLOAT_EQ(hp_of(game, b), 13);
    EXPECT_FLOAT_EQ(hp_of(game, c), 16);
    game.update_bullets(FRAME);
    EXPECT_FLOAT_EQ(hp_of(game, c), 13);
    EXPECT_TRUE(game.bullets.empty());
    EXPECT_EQ(game.hits, 3u);
}
