// The hero on the field: walking, aiming, timers, reloading, switching,
// dashing, charging and the hits it takes, driven frame by frame.
#include "support/hero_arena.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace arena;

namespace {

// Sums of this step stand in for real time in the checks, so a timer of 0.28 s is about 14 frames
// and a speed of 600 is 12 units a frame.
constexpr float DT = 0.02f;

// Sets the stick and leaves all buttons up; the length of the stick vector is free, since the step
// taken does not depend on it.
ControlFrame walking(float x, float y) {
    ControlFrame c{};
    c.mv[0] = x;
    c.mv[1] = y;
    return c;
}

// The pointer to member picks the button to set, so one helper serves fire, dash and both switch
// keys. The rest of the frame stays zero: the stick is centred and a_held is false unless it is
// the flag passed.
ControlFrame pressing(bool ControlFrame::*flag) {
    ControlFrame c{};
    c.*flag = true;
    return c;
}

const ControlFrame IDLE{};

// The small slack absorbs rounding in the summed t, which could otherwise add a frame at the end:
// 0.5 s is 25 frames. A length that is no multiple of DT is rounded up, so 0.05 s runs three
// frames.
void run_for(Game& game, const ControlFrame& controls, float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += DT) game.update_player(controls, DT);
}

} // namespace

// Skin 6 has to come out as 2, so the number is folded back rather than kept as given. The skin
// supplies body, dark and accent, while the skin tone stays the hero's own.
TEST(PlayerCreate, RowSkinAndFreshState) {
    const Player guard = Player::create(data::HEROES[GUARD], 6);
    EXPECT_EQ(guard.skin, 2u);
    EXPECT_EQ(guard.hero.palette.body, data::SKINS[2].body);
    EXPECT_EQ(guard.hero.palette.dark, data::SKINS[2].dark);
    EXPECT_EQ(guard.hero.palette.accent, data::SKINS[2].accent);
    EXPECT_EQ(guard.hero.palette.skin_tone, data::HEROES[GUARD].palette.skin_tone);
    EXPECT_EQ(guard.signature, 24u);
    EXPECT_EQ(guard.shield, 8);
    EXPECT_EQ(guard.max_shield, 8);
    EXPECT_FLOAT_EQ(guard.hp, 12);
    EXPECT_FLOAT_EQ(guard.speed, 158);
    EXPECT_FLOAT_EQ(guard.power, 0.95f);
    EXPECT_FLOAT_EQ(guard.crit_chance, 0.05f);
    EXPECT_FLOAT_EQ(guard.crit_mult, 2);
    EXPECT_FLOAT_EQ(guard.invuln, 1.4f);
    EXPECT_EQ(guard.pos, (Vec2{38.4f, 216}));
    EXPECT_EQ(guard.aim, (Vec2{1, 0}));
    EXPECT_EQ(guard.weapon_id(), 24u); // no guns: the signature weapon is in hand

    // Signature weapons follow the 15 guns in one shared numbering, in the order of the hero
    // table: hero 0 has weapon 15 and the guard, hero 9, has 24. Reordering either table breaks
    // this link.
    for (uint32_t n = 0; n < data::HEROES.size(); n++) {
        const Player hero = Player::create(data::HEROES[n], 0);
        EXPECT_EQ(hero.signature, 15u + n) << data::HEROES[n].id;
        EXPECT_EQ(data::weapon(hero.signature).hero, data::HEROES[n].id);
        // The guard gets two shield points on top of its table row, so the 8 checked above comes
        // from a row of 6.
        const int32_t extra = data::HEROES[n].id == "guard" ? 2 : 0;
        EXPECT_EQ(hero.max_shield, static_cast<int32_t>(data::HEROES[n].shield) + extra);
    }
}

// The stick gives a direction and the hero's speed gives the length. For the knight that is 190 *
// 0.02 = 3.8 units a frame before the factor, however far the stick is tilted.
TEST(PlayerMove, StepIsSpeedWhateverTheStickSays) {
    struct Case { float mx, my; float whirl, frenzy, slow, rain; float factor; };
    const Case cases[] = {
        {1, 1, 0, 0, 0, 0, 1},          // diagonal: not sqrt 2 faster
        {0.0101f, 0, 0, 0, 0, 0, 1},    // barely tilted
        {-0.3f, 0.4f, 0, 0, 0, 0, 1},   // half tilted
        {1, 0, 1, 0, 0, 0, 1.25f},      // whirlwind
        {1, 0, 0, 1, 0, 0, 1.3f},       // frenzy
        {1, 0, 1, 1, 0.5f, 0, 1.25f * 1.3f * (1 - 0.55f * 0.5f)},
        {1, 0, 1, 1, 0.5f, 1, 0.35f},   // arrow rain overrides everything else
    };
    for (const Case& c : cases) {
        Game game = with_hero(KNIGHT);
        Player& p = *game.player;
        // The effects multiply: with a slow of 0.5 the factor is 1.25 * 1.3 * 0.725, about 1.178.
        // It is worked out from the slow as set here, so the step has to use the value from before
        // this frame's decay.
        p.whirl = c.whirl;
        p.frenzy = c.frenzy;
        p.slow = c.slow;
        p.rain_time = c.rain;
        const Vec2 from = p.pos;
        game.update_player(walking(c.mx, c.my), DT);
        const Vec2 moved = game.player->pos - from;
        EXPECT_NEAR(length(moved), 190 * c.factor * DT, 1e-4) << c.mx << "," << c.my;
        // This is the cross product of the step and the stick, which is zero when the two are
        // parallel.
        EXPECT_NEAR(moved.x * c.my - moved.y * c.mx, 0, 1e-4); // along the stick
        EXPECT_FLOAT_EQ(game.player->walk_time, DT);
    }
}

// A tilt of 0.01 still counts as standing, while the 0.0101 of the test above already walks at
// full speed, so the edge of the dead zone lies between them.
TEST(PlayerMove, StandingStillResetsTheWalkClock) {
    Game game = with_hero(KNIGHT);
    game.update_player(walking(0.01f, 0), DT); // inside the dead zone
    EXPECT_EQ(game.player->pos, (Vec2{300, 216}));
    // Set to a value a single frame could not count down to zero, so the check sees a reset and
    // not a decay.
    game.player->walk_time = 3;
    game.update_player(IDLE, DT);
    EXPECT_FLOAT_EQ(game.player->walk_time, 0);
}

TEST(PlayerMove, WallsStopOnlyTheAxisThatHitsThem) {
    // A diagonal step splits evenly over the axes: 3.8 / 1.414 is about 2.69 on each. Tiles are 24
    // wide and the hero's half size is 11, so a hero at 35 just touches the wall tile that ends at
    // 24.
    const float step = 190 * DT / std::sqrt(2.0f);
    struct Case { Vec2 from; float mx, my; Vec2 to; };
    const Case cases[] = {
        {{35, 200}, -1, -1, {35, 200 - step}},   // left wall: slides up
        {{200, 35}, -1, -1, {200 - step, 35}},   // top wall: slides left
        {{35, 35}, -1, -1, {35, 35}},            // the corner holds both
        {{35, 35}, 1, 1, {35 + step, 35 + step}} // and lets go outwards
    };
    for (const Case& c : cases) {
        Game game = with_hero(KNIGHT, c.from.x, c.from.y);
        game.update_player(walking(c.mx, c.my), DT);
        EXPECT_NEAR(game.player->pos.x, c.to.x, 1e-4) << c.from.x << "," << c.from.y;
        EXPECT_NEAR(game.player->pos.y, c.to.y, 1e-4) << c.from.x << "," << c.from.y;
    }

    // an inner pillar at tile (10, 9) blocks a step to the right from its left side
    Game pillar = with_hero(KNIGHT, 240 - 11 - 0.5f, 228);
    // The tile covers x from 240 to 264 and y from 216 to 240. The hero's right edge is at 239.5,
    // so a step of 2.69 would enter it. The x move is then dropped whole and the half unit of gap
    // stays, while y moves on as usual.
    set_wall(pillar, 10, 9);
    pillar.update_player(walking(1, 1), DT);
    EXPECT_FLOAT_EQ(pillar.player->pos.x, 240 - 11 - 0.5f);
    EXPECT_NEAR(pillar.player->pos.y, 228 + step, 1e-4);
}

TEST(PlayerMove, ClampedInsideTheRoomWithoutGrid) {
    // a room whose walls are gone still keeps the hero on the field
    Game game = with_hero(KNIGHT, 14, 14);
    // With the tiles cleared nothing in the grid can stop the hero, so the limit that shows is the
    // clamp to the field. The step from 14 would end near 11.3 and is held at 13.
    game.room->grid.fill(0);
    game.update_player(walking(-1, -1), DT);
    EXPECT_FLOAT_EQ(game.player->pos.x, 13);
    EXPECT_FLOAT_EQ(game.player->pos.y, 13);
}

// Order of choice with automatic aim: a living boss at any distance, the first in the list if
// there are several, then the nearest living enemy within 360, then the walking direction, and
// failing all that the old aim. With manual aim the enemies are passed over.
TEST(PlayerAim, BossFirstThenNearestInRangeThenWalking) {
    struct Enemy_ { data::EnemyType id; float x, y; bool boss, dead; };
    struct Case { const char* what; std::vector<Enemy_> foes; uint64_t aim_setting; float mx, my; Vec2 aim; };
    const Case cases[] = {
        {"boss far beats goblin near", {{data::EnemyType::Goblin, 150, 216, false, false}, {data::EnemyType::Golem, 560, 216, true, false}}, 1, 0, 0, {1, 0}},
        {"first boss met wins", {{data::EnemyType::Golem, 100, 400, true, false}, {data::EnemyType::Golem, 560, 216, true, false}}, 1, 0, 0, {0, 1}},
        {"nearest below 360", {{data::EnemyType::Goblin, 455, 216, false, false}, {data::EnemyType::Goblin, 100, 100, false, false}}, 1, 0, 0, {0, -1}},
        {"only one in range", {{data::EnemyType::Goblin, 455, 216, false, false}}, 1, 0, -1, {1, 0}},
        {"none within 360: walking", {{data::EnemyType::Goblin, 470, 216, false, false}}, 1, 0, -1, {0, -1}},
        {"dead ones are ignored", {{data::EnemyType::Goblin, 100, 150, false, true}}, 1, -1, 0, {-1, 0}},
        {"none and standing: unchanged", {{data::EnemyType::Goblin, 470, 216, false, false}}, 1, 0, 0, {1, 0}},
        {"manual aim ignores enemies", {{data::EnemyType::Goblin, 100, 150, false, false}}, 0, 0, 1, {0, 1}},
    };
    // The hero stands at x 100, so goblins at 455 and 470 are 355 and 370 away, either side of the
    // 360 limit. The boss at 560 is 460 away and is still chosen.
    for (const Case& c : cases) {
        Game game = with_hero(KNIGHT, 100, 216);
        game.settings[data::setting::AIM] = c.aim_setting;
        for (const Enemy_& e : c.foes) {
            game.spawn_enemy(e.id, e.x, e.y);
            // The kind makes a boss for the aim, not the enemy type, so an ordinary golem can play
            // the part.
            if (e.boss) game.enemies.back().kind = data::EnemyKind::Boss;
            // A dead enemy stays in the list here, so the aim has to look at the flag itself and
            // cannot count on the list being swept first.
            game.enemies.back().dead = e.dead;
        }
        game.update_player(walking(c.mx, c.my), DT);
        // The tolerance leaves room for the hero's own step. After walking 3.8 units up, a target
        // 355 away is about 0.011 off the horizontal.
        EXPECT_NEAR(game.player->aim.x, c.aim.x, 0.02) << c.what;
        EXPECT_NEAR(game.player->aim.y, c.aim.y, 0.02) << c.what;
    }
}

// The direction to the target has length 0 here, and dividing by that would give NaN. NaN equals
// nothing, not even itself, so the exact comparison below would fail on it.
TEST(PlayerAim, TargetAtTheHeroesCentreGivesNoNaN) {
    Game game = with_hero(KNIGHT, 100, 216);
    game.spawn_enemy(data::EnemyType::Goblin, 100, 216);
    game.update_player(IDLE, DT);
    EXPECT_EQ(game.player->aim, (Vec2{0, 0}));
}

TEST(PlayerTimers, CountDownAndStopAtZero) {
    Game game = with_hero(KNIGHT);
    // The player lives inside the game, so this reference follows the changes update_player makes.
    // It stays good until the player is reset.
    Player& p = *game.player;
    // These are shorter than one frame, so a plain subtraction would leave -0.01. They have to
    // stop at exactly 0.
    p.muzzle = p.fire_cd = p.ult_cd = p.skill_cd = p.dash_cd = p.invuln = p.frenzy = 0.01f;
    p.barrier_tick = p.rain_tick = 0.5f;
    p.kick = 0.5f;
    p.slow = 0.5f;
    game.update_player(IDLE, DT);
    EXPECT_FLOAT_EQ(p.fire_cd, 0);
    EXPECT_FLOAT_EQ(p.invuln, 0);
    EXPECT_FLOAT_EQ(p.frenzy, 0);
    EXPECT_FLOAT_EQ(p.rain_tick, 0.48f);
    // Kick and slow do not run in seconds: they fall by 6 and 1.6 a second, so one frame takes
    // them from 0.5 to 0.38 and 0.468.
    EXPECT_FLOAT_EQ(p.kick, 0.5f - 6 * DT);
    EXPECT_FLOAT_EQ(p.slow, 0.5f - 1.6f * DT);
    EXPECT_FLOAT_EQ(p.since_hurt, DT);
    // Three longer frames take 0.9 from the remaining kick of 0.38, well past zero, to show that
    // it is held there too.
    game.update_player(IDLE, 0.05f);
    game.update_player(IDLE, 0.05f);
    game.update_player(IDLE, 0.05f);
    EXPECT_FLOAT_EQ(p.kick, 0);
    EXPECT_FLOAT_EQ(p.ult_cd, 0);
}

// Two clocks run in turn: since_hurt has to reach the hero's quiet time, and then shield_acc
// gathers 1.4 s for a point. The guard's quiet time is 7.5 s against the knight's 12.
TEST(PlayerShield, ReturnsAPointEvery1_4sAfterAQuietSpell) {
    struct Case { uint64_t hero; float quiet; };
    const Case cases[] = {{KNIGHT, 12}, {GUARD, 7.5f}};
    for (const Case& c : cases) {
        Game game = with_hero(c.hero);
        Player& p = *game.player;
        p.shield = 0;
        // Starting half a second short of the quiet time saves running it in full. The 1.8 s that
        // follow hold 0.5 s of waiting and 1.3 s of gathering, which is still 0.1 s short of a
        // point.
        p.since_hurt = c.quiet - 0.5f;
        run_for(game, IDLE, 0.5f + 1.3f);
        EXPECT_EQ(p.shield, 0) << c.hero;
        run_for(game, IDLE, 0.2f);
        EXPECT_EQ(p.shield, 1) << c.hero;
        EXPECT_LT(p.shield_acc, 0.2f);
        run_for(game, IDLE, 1.4f);
        EXPECT_EQ(p.shield, 2) << c.hero;
        // At full shield the gathered time has to stay at 0 as well. Otherwise the 3 s spent here
        // would be stored and pay out a point too early after the next loss.
        p.shield = p.max_shield;
        run_for(game, IDLE, 3);
        EXPECT_EQ(p.shield, p.max_shield); // never above the cap
        EXPECT_FLOAT_EQ(p.shield_acc, 0);
    }
}

// The regen value is the time left in seconds and regen_acc gathers it towards whole points. From
// 2.5 s come two points, and the half second left over is thrown away when the effect ends.
TEST(PlayerRegen, OnePointASecondWhileItLasts) {
    Game game = with_hero(KNIGHT);
    Player& p = *game.player;
    p.hp = 5;
    p.regen = 2.5f;
    // 49 frames are just short of the first second; the two frames after them carry it past the
    // mark.
    run_for(game, IDLE, 0.98f);
    EXPECT_FLOAT_EQ(p.hp, 5);
    run_for(game, IDLE, 0.04f);
    EXPECT_FLOAT_EQ(p.hp, 6);
    run_for(game, IDLE, 3);
    EXPECT_FLOAT_EQ(p.hp, 7); // the third second never completes
    EXPECT_FLOAT_EQ(p.regen, 0);
    EXPECT_FLOAT_EQ(p.regen_acc, 0);

    // At full health the effect may run but must not lift hp above max_hp.
    p.hp = p.max_hp;
    p.regen = 5;
    run_for(game, IDLE, 2);
    EXPECT_FLOAT_EQ(p.hp, p.max_hp);
}

// The frame that finds the gun empty sets the full reload time and takes nothing off it yet. Later
// frames count it down, and the magazine is filled at the end in one go, not round by round.
TEST(PlayerReload, OnlyTheGunInHandReloads) {
    struct Case { uint64_t hero; float time; };
    const Case cases[] = {{KNIGHT, 0.9f}, {SHADE, 0.68f}};
    for (const Case& c : cases) {
        Game game = with_guns(c.hero, {PISTOL, TWIN_BARREL});
        Player& p = *game.player;
        // Ammo is indexed by gun number and not by slot, so both guns can be emptied whichever is
        // in hand.
        p.ammo[PISTOL] = 0;
        p.ammo[TWIN_BARREL] = 0;
        game.update_player(IDLE, DT);
        EXPECT_FLOAT_EQ(p.reload, c.time);
        // This leaves about 0.04 s on the clock, so the gun is still empty; the next 0.06 s see
        // the reload through.
        run_for(game, IDLE, c.time - 0.04f);
        EXPECT_EQ(p.ammo[PISTOL], 0);
        run_for(game, IDLE, 0.06f);
        EXPECT_EQ(p.ammo[PISTOL], 12) << c.hero;
        EXPECT_FLOAT_EQ(p.reload, 0);
        EXPECT_EQ(p.ammo[TWIN_BARREL], 0); // not in hand: stays empty
    }
}

TEST(PlayerReload, MagazineGrowsWithTheUpgrade) {
    Game game = with_guns(KNIGHT, {PISTOL});
    Player& p = *game.player;
    p.mag_mult = 1.5f;
    p.ammo[PISTOL] = 0;
    // One second covers the frame that starts the reload and its 0.9 s. The magazine of 12 times
    // 1.5 then gives 18 rounds.
    run_for(game, IDLE, 1.0f);
    EXPECT_EQ(p.ammo[PISTOL], 18);
}

// There is one reload clock for the hero, not one per gun. Switching has to clear it, or the time
// already spent on the pistol would count for the shotgun.
TEST(PlayerReload, SwitchingAwayAbandonsIt) {
    Game game = with_guns(KNIGHT, {PISTOL, TWIN_BARREL});
    Player& p = *game.player;
    p.ammo[PISTOL] = 0;
    run_for(game, IDLE, 0.5f);
    ASSERT_GT(p.reload, 0);
    game.update_player(pressing(&ControlFrame::r1), DT);
    EXPECT_EQ(p.slot, 1u);
    EXPECT_FLOAT_EQ(p.reload, 0);
    run_for(game, IDLE, 1);
    EXPECT_FLOAT_EQ(p.reload, 0); // the shotgun is loaded: nothing to do
    game.update_player(pressing(&ControlFrame::l1), DT);
    EXPECT_EQ(p.slot, 0u);
    EXPECT_EQ(p.ammo[PISTOL], 0); // back empty: the reload starts from the top
    // The frame of the switch does not start a reload; this next one does. The time is the full
    // 0.9 s, so the half second spent earlier is lost.
    game.update_player(IDLE, DT);
    EXPECT_FLOAT_EQ(p.reload, 0.9f);

    // the signature weapon never reloads
    p.slot = 2;
    // With two guns, slot 2 is the signature weapon. A reload left on the clock is dropped there
    // instead of being counted down.
    p.reload = 0.4f;
    game.update_player(IDLE, DT);
    EXPECT_FLOAT_EQ(p.reload, 0);
}

TEST(PlayerSwitch, CyclesThroughGunsAndTheSignature) {
    struct Case { uint64_t guns; uint64_t from; bool l1, r1; uint64_t to; };
    // Slots run from 0 to the number of guns, the last one being the signature, and form a ring.
    // With two guns there are three slots, so left from 0 goes to 2 and right from 2 goes to 0.
    // Without guns the ring has one slot and both keys stay on it.
    const Case cases[] = {
        {2, 0, true, false, 2}, {2, 2, false, true, 0}, {2, 1, false, true, 2}, {2, 2, true, false, 1},
        {4, 3, false, true, 4}, {1, 0, true, false, 1}, {0, 0, true, false, 0}, {0, 0, false, true, 0},
    };
    const uint64_t all[] = {PISTOL, TWIN_BARREL, LASER, SMG};
    for (const Case& c : cases) {
        Game game = with_hero(KNIGHT);
        for (uint64_t i = 0; i < c.guns; i++) game.player->weapons.push_back(all[i]);
        game.player->slot = c.from;
        ControlFrame controls{};
        controls.l1 = c.l1;
        controls.r1 = c.r1;
        game.update_player(controls, DT);
        EXPECT_EQ(game.player->slot, c.to) << c.guns << " guns from " << c.from;
    }
}

// Both keys together have to count as no switch at all. Going one way and back would end in the
// same slot but drop the reload, as a real switch does; here it goes on from 0.9 to 0.88.
TEST(PlayerSwitch, BothKeysCancelOutAndTheReloadGoesOn) {
    Game game = with_guns(KNIGHT, {PISTOL, TWIN_BARREL});
    Player& p = *game.player;
    p.ammo[PISTOL] = 0;
    game.update_player(IDLE, DT); // the empty gun starts its reload
    ASSERT_FLOAT_EQ(p.reload, 0.9f);
    ControlFrame both{};
    both.l1 = both.r1 = true;
    game.update_player(both, DT);
    EXPECT_EQ(p.slot, 0u);
    EXPECT_FLOAT_EQ(p.reload, 0.9f - DT);
}

TEST(PlayerDash, StrikesEachEnemyOncePerDash) {
    Game game = with_hero(KNIGHT, 100, 216);
    // Manual aim keeps the dash on the line to the right. With automatic aim it would follow the
    // golems instead.
    game.settings[data::setting::AIM] = 0;
    game.spawn_enemy(data::EnemyType::Golem, 140, 216);
    game.spawn_enemy(data::EnemyType::Golem, 200, 222);
    game.spawn_enemy(data::EnemyType::Golem, 160, 400); // off the line
    // Hits are remembered by uid, which still names the same enemy when others are removed from
    // the list and positions in it shift.
    const uint32_t first = game.enemies[0].uid;
    const uint32_t second = game.enemies[1].uid;

    game.update_player(pressing(&ControlFrame::b), DT);
    Player& p = *game.player;
    EXPECT_FLOAT_EQ(p.invuln, 0.45f);
    EXPECT_FLOAT_EQ(p.dash_cd, 0.9f);
    EXPECT_FLOAT_EQ(p.dash_time, 0.28f);
    EXPECT_EQ(p.dash_dir, (Vec2{1, 0}));
    int frames = 0;
    // The press itself does not move the hero: the distance is 12 units for each frame counted
    // here. Rounding in dash_time may cost an extra frame, so the frames are counted and 14 is a
    // lower bound.
    for (; p.dash_time > 0; frames++) game.update_player(walking(0, -1), DT); // the stick does not steer a dash
    EXPECT_GE(frames, 14);
    EXPECT_NEAR(p.pos.x, 100 + 600 * DT * static_cast<float>(frames), 1e-3);
    EXPECT_FLOAT_EQ(p.pos.y, 216);
    EXPECT_EQ(p.dash_hits, (std::vector<uint32_t>{first, second}));

    // the cooldown holds the next dash, then it may strike them again
    p.pos = {100, 216};
    p.aim = {1, 0}; // the walk above turned the manual aim upwards
    // About 0.62 s of the 0.9 s cooldown is left, so this press is ignored and the list of the old
    // dash stays as it was.
    game.update_player(pressing(&ControlFrame::b), DT);
    EXPECT_EQ(p.dash_hits.size(), 2u);
    EXPECT_FLOAT_EQ(p.dash_time, 0);
    // This uses up the rest of the cooldown with the stick at rest, so the aim just set stays to
    // the right.
    run_for(game, IDLE, 0.6f);
    game.update_player(pressing(&ControlFrame::b), DT);
    EXPECT_TRUE(p.dash_hits.empty());
    // Long enough for the whole dash of 0.28 s. Two strikes of 30 leave a golem of 64 hit points
    // with 4, so both are still there to be struck again.
    run_for(game, IDLE, 0.3f);
    EXPECT_EQ(p.dash_hits, (std::vector<uint32_t>{first, second}));
}

TEST(PlayerDash, PushesAndHurtsButNeitherStealsLifeNorCharges) {
    Game game = with_hero(KNIGHT, 100, 216);
    game.settings[data::setting::AIM] = 0;
    // Lifesteal is on and the hero is below full health, so any healing by the dash would show in
    // hp.
    game.player->lifesteal = 0.2f;
    game.player->hp = 5;
    game.spawn_enemy(data::EnemyType::Golem, 135, 216); // 64 hit points: survives one strike of 30
    game.spawn_enemy(data::EnemyType::Goblin, 250, 230);
    game.enemies[1].hp = 1;               // dies to the dash
    game.update_player(pressing(&ControlFrame::b), DT);
    run_for(game, IDLE, 0.3f);
    // The goblin is gone from the list and not just marked dead, so the golem is the one left at
    // index 0.
    ASSERT_EQ(game.enemies.size(), 1u);
    const Enemy& golem = game.enemies[0];
    EXPECT_FLOAT_EQ(golem.hp, golem.max_hp - 30);
    EXPECT_GT(golem.x, 135 + 29.9f); // pushed straight away from where the hero stood
    EXPECT_EQ(game.kills, 1u);
    EXPECT_FLOAT_EQ(game.player->ult_charge, 0);
    EXPECT_FLOAT_EQ(game.player->hp, 5);
}

TEST(PlayerDash, EndsAtTheWall) {
    Game game = with_hero(KNIGHT, 500, 216);
    game.settings[data::setting::AIM] = 0;
    game.update_player(pressing(&ControlFrame::b), DT);
    run_for(game, IDLE, 0.3f);
    // A free dash of 14 frames would cover 168 units. From 500 the 12 unit steps reach 560, and
    // the next would pass the limit of 565, so the hero stops less than one step short of the
    // wall.
    EXPECT_LT(game.player->pos.x, 576 - 11);
    EXPECT_GT(game.player->pos.x, 576 - 11 - 600 * DT);
}

TEST(PlayerFire, HoldingFireShootsAtTheWeaponsPace) {
    Game game = with_guns(KNIGHT, {PISTOL});
    ControlFrame held{};
    // The held state alone is enough to shoot: the press flag is left false, so the pace comes
    // from fire_cd and not from new presses.
    held.a_held = true;
    game.update_player(held, DT);
    EXPECT_EQ(game.bullets.size(), 1u);
    EXPECT_EQ(game.player->ammo[PISTOL], 11);
    EXPECT_FLOAT_EQ(game.player->fire_cd, 0.22f);
    // Ten frames take 0.2 s off the 0.22 s, so the second shot is still held back; it falls in the
    // next two frames.
    run_for(game, held, 0.2f);
    EXPECT_EQ(game.bullets.size(), 1u);
    run_for(game, held, 0.04f);
    EXPECT_EQ(game.bullets.size(), 2u);
}

TEST(PlayerFire, TheLastRoundThenAReload) {
    Game game = with_guns(KNIGHT, {PISTOL});
    Player& p = *game.player;
    p.ammo[PISTOL] = 1;
    game.update_player(pressing(&ControlFrame::a), DT);
    EXPECT_EQ(p.ammo[PISTOL], 0);
    EXPECT_FLOAT_EQ(p.reload, 0); // the shot came after this frame's reload check
    game.update_player(pressing(&ControlFrame::a), DT);
    EXPECT_FLOAT_EQ(p.reload, 0.9f);
    // With the cooldown out of the way, the empty magazine is the one thing left to stop a shot.
    // The 0.8 s below stay inside the 0.9 s reload.
    p.fire_cd = 0;
    ControlFrame held{};
    held.a_held = true;
    run_for(game, held, 0.8f);
    EXPECT_EQ(game.bullets.size(), 1u); // an empty gun does not fire
    EXPECT_EQ(p.ammo[PISTOL], 0);
    run_for(game, IDLE, 0.2f);
    EXPECT_EQ(p.ammo[PISTOL], 12);
}

// Without guns the fire button goes to the signature weapon, which for the knight adds a swing
// instead of a bullet. It still counts as a shot in the run's figures.
TEST(PlayerFire, MeleeSwingsFromTheSignature) {
    Game game = with_hero(KNIGHT);
    game.update_player(pressing(&ControlFrame::a), DT);
    EXPECT_EQ(game.swings.size(), 1u);
    EXPECT_TRUE(game.bullets.empty());
    EXPECT_FLOAT_EQ(game.player->fire_cd, 0.42f);
    EXPECT_EQ(game.shots, 1u);
}

// Holding raises the charge by frame time over the hero's full charge time, and the first frame
// without the button fires. Ten frames give 0.2 / 0.8 = 0.25 for the knight and 0.2 for the guard.
TEST(PlayerFire, ChargeBuildsWhileHeldAndFiresOnRelease) {
    struct Case { uint64_t hero; float full; };
    const Case cases[] = {{KNIGHT, 0.8f}, {GUARD, 1.0f}};
    for (const Case& c : cases) {
        Game game = with_guns(c.hero, {CHARGE_CANNON});
        Player& p = *game.player;
        // A critical hit would multiply the damage at random, so it is ruled out before an exact
        // figure is checked.
        p.crit_chance = 0;
        ControlFrame held{};
        held.a_held = true;
        for (int i = 0; i < 10; i++) game.update_player(held, DT);
        EXPECT_TRUE(p.charging);
        EXPECT_NEAR(p.charge, 10 * DT / c.full, 1e-5);
        EXPECT_TRUE(game.bullets.empty());
        game.update_player(IDLE, DT);
        EXPECT_FALSE(p.charging);
        EXPECT_FLOAT_EQ(p.charge, 0);
        ASSERT_EQ(game.bullets.size(), 1u);
        const float level = 10 * DT / c.full;
        // Damage runs from 5 at no charge to 24 at full charge, times power. For the guard at 0.2
        // that is 8.8 * 0.95 = 8.36.
        EXPECT_NEAR(game.bullets[0].damage, (5 + 19 * level) * p.power, 1e-4);
        EXPECT_FLOAT_EQ(p.fire_cd, 0.7f);
        EXPECT_EQ(p.ammo[CHARGE_CANNON], 4);

        // a full charge stops at 1
        p.fire_cd = 0;
        // The button stays down for 2 s, past both full charge times, so the cap shows without a
        // release that would fire and clear it.
        run_for(game, held, 2);
        EXPECT_FLOAT_EQ(p.charge, 1);
    }
}

TEST(PlayerFire, ChargedShotAtHalfLevel) {
    Game game = with_guns(KNIGHT, {CHARGE_CANNON});
    Player& p = *game.player;
    p.crit_chance = 0;
    p.power = 1.5f;
    // The state is set by hand, so the idle frame counts as the release. Half charge gives 5 + 9.5
    // = 14.5, and power 1.5 makes it 21.75.
    p.charging = true;
    p.charge = 0.5f;
    game.update_player(IDLE, DT);
    ASSERT_EQ(game.bullets.size(), 1u);
    EXPECT_FLOAT_EQ(game.bullets[0].damage, 14.5f * 1.5f);
}

// If the hold could charge an empty cannon, letting go would have a shot to fire with no round
// behind it.
TEST(PlayerFire, EmptyChargeCannonDoesNotCharge) {
    Game game = with_guns(KNIGHT, {CHARGE_CANNON});
    game.player->ammo[CHARGE_CANNON] = 0;
    ControlFrame held{};
    held.a_held = true;
    game.update_player(held, DT);
    EXPECT_FALSE(game.player->charging);
    EXPECT_FLOAT_EQ(game.player->charge, 0);
}

// The ticks work in two ways: the rain and barrier ticks count down to the next strike, while the
// aura tick counts up to one and starts over.
TEST(PlayerAbilities, RainBarrierAndAuraKeepTheirPace) {
    Game rain = with_hero(SHADE);
    rain.player->rain_time = 1;
    rain.update_player(IDLE, DT);
    EXPECT_FLOAT_EQ(rain.player->rain_tick, 0.1f);
    rain.update_player(IDLE, DT);
    EXPECT_FLOAT_EQ(rain.player->rain_tick, 0.1f - DT);

    // the barrier rests only after it has struck something
    struct Case { float enemy_x; float tick; };
    // The goblins stand 81 and 83 units from the hero, either side of the barrier's reach. A hit
    // starts a rest of 0.5 s, while a miss leaves the tick at 0 so the barrier is still ready.
    for (const Case c : {Case{300 + 22 + 12 + 47, 0.5f}, Case{300 + 22 + 12 + 49, 0}}) {
        Game guard = with_hero(GUARD);
        guard.player->barrier_time = 2;
        guard.player->barrier_angle = 0;
        guard.spawn_enemy(data::EnemyType::Goblin, c.enemy_x, 216);
        guard.update_player(IDLE, DT);
        EXPECT_FLOAT_EQ(guard.player->barrier_tick, c.tick) << c.enemy_x;
    }

    Game whirl = with_hero(BERSERKER);
    whirl.player->whirl = 1;
    for (int i = 0; i < 6; i++) whirl.update_player(IDLE, DT);
    EXPECT_NEAR(whirl.player->aura_tick, 6 * DT, 1e-5);
    whirl.update_player(IDLE, DT);
    EXPECT_FLOAT_EQ(whirl.player->aura_tick, 0); // 0.14 s: struck and restarted
    // Time gathered by a whirlwind that has ended is dropped, so the next one begins its count at
    // zero.
    whirl.player->whirl = 0;
    whirl.player->aura_tick = 0.05f;
    whirl.update_player(IDLE, DT);
    EXPECT_FLOAT_EQ(whirl.player->aura_tick, 0);
}

// Any shield point takes a hit whole, whatever its size, and is lost. The guard's holds against
// hits below 9: no point goes, but 80 percent reaches health, so 5 costs 4. Hits without a shield
// cost their full amount, and those are the ones that shake the screen.
TEST(PlayerHurt, ShieldAndHealth) {
    struct Case { const char* what; uint64_t hero; int32_t shield; float amount; int32_t shield_after; float hp_lost; float invuln; float shake; };
    const Case cases[] = {
        {"guard's shield holds a light blow", GUARD, 1, 5, 1, 4, 0.5f, 0},
        {"guard's shield still holds at 8", GUARD, 1, 8, 1, 6.4f, 0.5f, 0},
        {"and just under 9", GUARD, 1, 8.99f, 1, 0.8f * 8.99f, 0.5f, 0},
        {"guard's shield breaks at 9", GUARD, 1, 9, 0, 0, 0.8f, 0},
        {"one point takes a boss hit", KNIGHT, 1, 50, 0, 0, 0.8f, 0},
        {"no shield: health", KNIGHT, 0, 3, 0, 3, 1.0f, 6},
        {"guard without shield", GUARD, 0, 5, 0, 5, 1.0f, 6},
    };
    for (const Case& c : cases) {
        Game game = with_hero(c.hero);
        Player& p = *game.player;
        p.shield = c.shield;
        // Both clocks start above zero so that their reset shows. Every hit here restarts the
        // shield's quiet time, even one that costs no health.
        p.since_hurt = 4;
        p.shield_acc = 0.7f;
        game.hurt_player(c.amount);
        EXPECT_EQ(p.shield, c.shield_after) << c.what;
        EXPECT_FLOAT_EQ(p.max_hp - p.hp, c.hp_lost) << c.what;
        EXPECT_FLOAT_EQ(p.invuln, c.invuln) << c.what;
        EXPECT_FLOAT_EQ(game.shake, c.shake) << c.what;
        EXPECT_FLOAT_EQ(p.since_hurt, 0);
        EXPECT_FLOAT_EQ(p.shield_acc, 0);
        EXPECT_FLOAT_EQ(p.ult_charge, c.hero == GUARD ? 5 : 0) << c.what;
    }
}

TEST(PlayerHurt, GuardChargeStopsAt100AndShakeSettingOff) {
    Game game = with_hero(GUARD);
    game.player->ult_charge = 98;
    // Without a shield the hit reaches health, the case that normally shakes by 6, so a shake of 0
    // is due to the setting. The charge would be 98 + 5 = 103 and is held at 100.
    game.player->shield = 0;
    game.settings[data::setting::SHAKE] = 0;
    game.hurt_player(1);
    EXPECT_FLOAT_EQ(game.player->ult_charge, 100);
    EXPECT_FLOAT_EQ(game.shake, 0);
}

TEST(PlayerHurt, ShadePaysMoreWithEnemiesClose) {
    struct Case { float enemy_x; bool dead; float hp_lost; };
    // Living enemies at distances of 95 and 97 fall either side of the limit, and the near one
    // raises a hit of 2 to 2.3. The dead one is only 20 away and must not count.
    const Case cases[] = {{300 + 12 + 83, false, 2 * 1.15f}, {300 + 12 + 85, false, 2}, {320, true, 2}};
    for (const Case& c : cases) {
        Game game = with_hero(SHADE);
        game.player->shield = 0;
        game.spawn_enemy(data::EnemyType::Goblin, c.enemy_x, 216);
        game.enemies.back().dead = c.dead;
        game.hurt_player(2);
        EXPECT_FLOAT_EQ(game.player->max_hp - game.player->hp, c.hp_lost) << c.enemy_x;
    }
}

// A hit that does not count must leave no trace: no health or shield lost, no charge gained, and
// the quiet time not restarted.
TEST(PlayerHurt, NothingDuringInvulnOrOutsidePlay) {
    Game guarded = with_hero(GUARD);
    guarded.player->invuln = 0.1f;
    guarded.player->since_hurt = 3;
    const Player before = *guarded.player;
    guarded.hurt_player(20);
    EXPECT_EQ(guarded.player->hp, before.hp);
    EXPECT_EQ(guarded.player->shield, before.shield);
    EXPECT_EQ(guarded.player->ult_charge, 0);
    EXPECT_EQ(guarded.player->since_hurt, 3);

    Game lobby = with_hero(KNIGHT);
    lobby.scene = Scene::Lobby;
    lobby.player->shield = 0;
    lobby.hurt_player(5);
    EXPECT_FLOAT_EQ(lobby.player->hp, 10);

    Game nobody = with_hero(KNIGHT);
    // With no hero there is nothing to hurt, and the call must return without ending the run.
    nobody.player.reset();
    nobody.hurt_player(5);
    EXPECT_EQ(nobody.scene, Scene::Play);
}

TEST(PlayerHurt, DeathEndsTheRun) {
    Game game = with_hero(KNIGHT);
    Player& p = *game.player;
    p.shield = 0;
    p.hp = 3;
    // A saved run is put in place so the test can see death remove it; a lost run must not be open
    // to continuing.
    game.meta.run = ::Run{};
    const int32_t coins = game.meta.coins;
    game.hurt_player(5);
    EXPECT_FLOAT_EQ(game.player->hp, 0);
    EXPECT_EQ(game.scene, Scene::Results);
    EXPECT_TRUE(game.lost);
    EXPECT_FALSE(game.won);
    EXPECT_FLOAT_EQ(game.result_lock, 0.8f);
    // The reward shown on the results screen and the coins paid into the record have to be the
    // same 3.
    EXPECT_EQ(game.reward, 3);
    EXPECT_EQ(game.meta.coins, coins + 3);
    EXPECT_FALSE(game.meta.run);
}

TEST(PlayerUpdate, NothingWithoutAPlayer) {
    Game game = with_hero(KNIGHT);
    game.player.reset();
    game.update_player(pressing(&ControlFrame::a), DT);
    EXPECT_FALSE(game.player);
    EXPECT_TRUE(game.bullets.empty() && game.swings.empty());
}
