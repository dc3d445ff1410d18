// Carried guns, the firing interval, the shots themselves and the
// line-of-fire test.
#include "support/hero_arena.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace arena;

namespace {

constexpr float DEG = std::numbers::pi_v<float> / 180;

float heading(Vec2 dir) { return std::atan2(dir.y, dir.x); }

} // namespace

// Bases of 12, 4 and 2 rounds are scaled by mag_mult and rounded. 1.125 is exact in binary, so 4 *
// 1.125 is a true 4.5 tie and shows the rounding direction. DOOM at 0.2 gives 0.4, which would
// round to 0 and leave a gun that could never fire, so the result is held at 1 or more.
TEST(Magazine, RoundedHalfAwayAndNeverEmpty) {
    struct Case { uint64_t gun; float mult; int32_t rounds; };
    const Case cases[] = {
        {PISTOL, 1.5f, 18}, {PISTOL, 1, 12}, {DOOM, 1, 2}, {TWIN_BARREL, 1.125f, 5}, // 4.5 rounds up
        {DOOM, 0.2f, 1}, {PELLET_STORM, 0.1f, 1}, {15, 1, 1},                        // a signature weapon has no magazine
    };
    for (const Case& c : cases) {
        Player p = Player::create(data::HEROES[KNIGHT], 0);
        p.mag_mult = c.mult;
        EXPECT_EQ(p.full_magazine(c.gun), c.rounds) << c.gun << " x" << c.mult;
    }
}

// A slot below the number of carried guns indexes the list, and a slot equal to that number means
// the signature weapon. With two guns, slot 1 is the second gun and slot 2 the signature.
TEST(WeaponId, SlotPicksAGunOrTheSignature) {
    Player p = Player::create(data::HEROES[SHADE], 0);
    p.weapons = {SMG, DOOM};
    p.slot = 1;
    EXPECT_EQ(p.weapon_id(), DOOM);
    p.slot = 2;
    EXPECT_EQ(p.weapon_id(), 23u);
}

// The factors multiply rather than add, so all three together give 0.22 * 0.8 * 0.85 * 0.62, about
// 0.093 s. Without a player there is no gun to ask, and a fixed 0.3 comes back.
TEST(FireRate, IntervalWithUpgradesWhirlAndFrenzy) {
    Game none = with_hero(KNIGHT);
    none.player.reset();
    EXPECT_FLOAT_EQ(none.fire_rate(), 0.3f);

    struct Case { float fire_mult, whirl, frenzy, rate; };
    const Case cases[] = {
        {1, 0, 0, 0.22f}, {0.8f, 0, 0, 0.22f * 0.8f}, {1, 1, 0, 0.22f * 0.85f}, {1, 0, 1, 0.22f * 0.62f},
        {0.8f, 1, 1, 0.22f * 0.8f * 0.85f * 0.62f},
    };
    for (const Case& c : cases) {
        Game game = with_guns(KNIGHT, {PISTOL});
        game.player->fire_mult = c.fire_mult;
        game.player->whirl = c.whirl;
        game.player->frenzy = c.frenzy;
        EXPECT_FLOAT_EQ(game.fire_rate(), c.rate);
    }
}

// The step is the angle in degrees between neighbouring pellets. The SHADE's fans are 1.4 times as
// wide: 12 becomes 16.8 and 22 becomes 30.8.
TEST(Shoot, PelletFans) {
    struct Case { uint64_t hero; uint64_t gun; int pellets; float step; };
    const Case cases[] = {
        {KNIGHT, TWIN_BARREL, 6, 12}, {KNIGHT, PELLET_STORM, 10, 22},
        {SHADE, TWIN_BARREL, 6, 16.8f}, {SHADE, PELLET_STORM, 10, 30.8f},
    };
    for (const Case& c : cases) {
        Game game = with_guns(c.hero, {c.gun});
        game.player->aim = {1, 0};
        game.player_shoot(false, 0);
        ASSERT_EQ(game.bullets.size(), static_cast<std::size_t>(c.pellets));
        // The fan is centred on the aim, so n pellets start (n - 1) / 2 steps to one side. Six
        // pellets 12 degrees apart run from -30 to +30. The widest fan here reaches 138.6 degrees,
        // still inside the half turn where atan2 would wrap and break the comparison.
        const float first = -c.step * static_cast<float>(c.pellets - 1) / 2;
        for (int i = 0; i < c.pellets; i++) {
            const Bullet& b = game.bullets[i];
            EXPECT_NEAR(heading(b.dir), (first + c.step * static_cast<float>(i)) * DEG, 1e-4) << c.gun << " pellet " << i;
            // The player stands at (300, 216) and the muzzle is 16 px along the aim. The fan turns
            // only the direction, not the starting point.
            EXPECT_EQ(b.pos, (Vec2{316, 216})); // every pellet leaves the one muzzle
        }
    }
    // the fans' outer pellets
    Game storm = with_guns(KNIGHT, {PELLET_STORM});
    storm.player_shoot(false, 0);
    EXPECT_NEAR(heading(storm.bullets.front().dir), -99 * DEG, 1e-4);
    EXPECT_NEAR(heading(storm.bullets.back().dir), 99 * DEG, 1e-4);
}

// With one pellet the fan offset is (1 - 1) / 2 steps, which is zero whatever the step. The aim
// normalises to (-0.6, 0.8), so the shot starts 16 px along it, at (290.4, 228.8).
TEST(Shoot, SinglePelletsFlyStraightDespiteSpread) {
    for (const uint64_t gun : {SMG, DOOM}) {
        Game game = with_guns(KNIGHT, {gun});
        game.player->aim = normalised({-3, 4});
        game.player_shoot(false, 0);
        ASSERT_EQ(game.bullets.size(), 1u);
        EXPECT_NEAR(game.bullets[0].dir.x, -0.6f, 1e-6);
        EXPECT_NEAR(game.bullets[0].dir.y, 0.8f, 1e-6);
        EXPECT_NEAR(game.bullets[0].pos.x, 300 - 0.6f * 16, 1e-4);
        EXPECT_NEAR(game.bullets[0].pos.y, 216 + 0.8f * 16, 1e-4);
    }
}

TEST(Shoot, OneCriticalRollPerPellet) {
    Game game = with_guns(KNIGHT, {TWIN_BARREL});
    Player& p = *game.player;
    p.crit_chance = 0.5f;
    p.power = 1.5f;
    // A copy taken before the shot replays the same random sequence without disturbing the game's
    // own generator.
    Rng expected = game.rng;
    game.player_shoot(false, 0);
    ASSERT_EQ(game.bullets.size(), 6u);
    int crits = 0;
    for (const Bullet& b : game.bullets) {
        // The draws are replayed in bullet order, so this also pins which pellet gets which roll.
        const bool crit = expected.rand() < 0.5f;
        crits += crit;
        EXPECT_EQ(b.crit, crit);
        // The row's damage of 2 times a power of 1.5 gives 3, and a critical hit doubles that to
        // 6.
        EXPECT_FLOAT_EQ(b.damage, crit ? 2 * 1.5f * 2 : 2 * 1.5f);
    }
    EXPECT_EQ(game.rng.state, expected.state); // exactly one draw each
    EXPECT_GT(crits, 0);
    EXPECT_LT(crits, 6); // this seed mixes both, so each pellet really rolls on its own
}

// Each row fires one uncharged shot and checks the whole bullet it leaves behind. Fields that the
// gun does not set, such as age and hits, must start empty, because a leftover value would change
// the bullet's flight from its first step.
TEST(Shoot, BulletFieldsByKind) {
    struct Case { uint64_t gun; float radius, speed, life; int32_t bounces, pierce; data::WeaponKind kind; };
    const Case cases[] = {
        {PISTOL, 4.5f, 560, 1.6f, 2, 0, data::WeaponKind::Plain},     // bounce bonus rides on every round
        {LASER, 3, 780, 1.6f, 2, 3, data::WeaponKind::Pierce},
        {GRENADE, 7, 300, 2.4f, 2, 0, data::WeaponKind::Explosive},
        {RICOCHET, 4, 520, 1.6f, 5, 0, data::WeaponKind::Ricochet},
        {HOMING, 5, 380, 2.4f, 2, 0, data::WeaponKind::Homing},
        {CHARGE_CANNON, 6, 430, 1.6f, 2, 0, data::WeaponKind::Charge},
    };
    for (const Case& c : cases) {
        Game game = with_guns(KNIGHT, {c.gun});
        // The bonus is added to the gun's own bounces: RICOCHET brings 3 and ends with 5, while
        // the others bring none and end with 2.
        game.player->bounce_bonus = 2;
        // A critical hit would double the damage and break the comparison with the table row
        // below.
        game.player->crit_chance = 0;
        game.player_shoot(false, 0);
        ASSERT_EQ(game.bullets.size(), 1u);
        const Bullet& b = game.bullets[0];
        const data::WeaponDef& row = data::GUNS[c.gun];
        EXPECT_EQ(b.weapon, c.gun);
        EXPECT_FLOAT_EQ(b.radius, c.radius) << c.gun;
        EXPECT_FLOAT_EQ(b.speed, c.speed) << c.gun;
        EXPECT_FLOAT_EQ(b.life, c.life) << c.gun;
        EXPECT_EQ(b.bounces, c.bounces) << c.gun;
        EXPECT_EQ(b.pierce, c.pierce) << c.gun;
        EXPECT_EQ(b.kind, c.kind) << c.gun;
        EXPECT_EQ(b.colour, row.colour);
        EXPECT_FLOAT_EQ(b.damage, row.damage);
        EXPECT_TRUE(b.friendly);
        EXPECT_FALSE(b.crit || b.spent);
        EXPECT_TRUE(b.hits.empty());
        EXPECT_FLOAT_EQ(b.age, 0);
    }
}

// Frenzy multiplies damage by 1.5, and the SHADE's 1.25 applies only when the shot comes from the
// signature. Both together give 6.5 * 1.5 * 1.25, or 12.1875.
TEST(Shoot, DamageWithPowerFrenzyAndTheShadesOwnBow) {
    struct Case { uint64_t hero; bool gun; float frenzy; float damage; };
    const Case cases[] = {
        {KNIGHT, true, 0, 3},
        {KNIGHT, true, 1, 3 * 1.5f},
        {SHADE, true, 0, 3},                     // a gun: no bonus
        {SHADE, false, 0, 6.5f * 1.25f},         // its own signature bow
        {SHADE, false, 1, 6.5f * 1.5f * 1.25f},
    };
    for (const Case& c : cases) {
        // with_hero leaves the gun list empty, so the signature is the weapon in hand.
        Game game = c.gun ? with_guns(c.hero, {PISTOL}) : with_hero(c.hero);
        game.player->crit_chance = 0;
        game.player->frenzy = c.frenzy;
        game.player_shoot(false, 0);
        ASSERT_EQ(game.bullets.size(), 1u);
        EXPECT_FLOAT_EQ(game.bullets[0].damage, c.damage) << c.hero << " frenzy " << c.frenzy;
    }
    // a charged shot's damage replaces the row's
    Game charged = with_guns(KNIGHT, {CHARGE_CANNON});
    charged.player->crit_chance = 0;
    // The flag marks the shot as charged and the second argument is its damage. Uncharged shots
    // pass false and 0, and that 0 is ignored in favour of the row.
    charged.player_shoot(true, 14.5f);
    EXPECT_FLOAT_EQ(charged.bullets[0].damage, 14.5f);
}

TEST(Shoot, AmmoMuzzleKickShotsAndShake) {
    Game game = with_guns(KNIGHT, {TWIN_BARREL, PISTOL});
    Player& p = *game.player;
    // Starting near the top makes the cap visible: the gun's 0.16 * 3.2 would add 0.512 and carry
    // the kick to 1.412.
    p.kick = 0.9f;
    game.player_shoot(false, 0);
    // Ammunition is counted per shot, not per pellet: six pellets take one round from the magazine
    // of four.
    EXPECT_EQ(p.ammo[TWIN_BARREL], 3);
    EXPECT_FLOAT_EQ(p.muzzle, 0.16f * 0.5f + 0.06f);
    EXPECT_FLOAT_EQ(p.kick, 1); // capped
    EXPECT_EQ(game.shots, 1u);  // one shot, six pellets
    // Shake grows with the gun's kick, here 0.16 * 46 = 7.36. The PISTOL's 0.04 adds none at all,
    // so there is a cut-off between them and not just a smaller shake.
    EXPECT_FLOAT_EQ(game.shake, 0.16f * 46);

    // a light gun does not shake, and the setting silences a heavy one
    Game light = with_guns(KNIGHT, {PISTOL});
    light.player_shoot(false, 0);
    EXPECT_FLOAT_EQ(light.shake, 0);
    EXPECT_FLOAT_EQ(light.player->kick, 0.04f * 3.2f);
    Game quiet = with_guns(KNIGHT, {TWIN_BARREL});
    quiet.settings[data::setting::SHAKE] = 0;
    quiet.player_shoot(false, 0);
    EXPECT_FLOAT_EQ(quiet.shake, 0);
}

// Firing with no rounds left sets the reload timer and returns before anything else changes. The
// rounds stay at 0, since they arrive when the reload ends and not when it starts. The SHADE gets
// a shorter reload, 0.68 s against 0.9 s.
TEST(Shoot, EmptyGunOnlyStartsItsReload) {
    struct Case { uint64_t hero; float reload; };
    for (const Case c : {Case{KNIGHT, 0.9f}, Case{SHADE, 0.68f}}) {
        Game game = with_guns(c.hero, {PISTOL});
        game.player->ammo[PISTOL] = 0;
        const uint32_t state = game.rng.state;
        game.player_shoot(false, 0);
        EXPECT_TRUE(game.bullets.empty());
        EXPECT_FLOAT_EQ(game.player->reload, c.reload);
        EXPECT_EQ(game.player->ammo[PISTOL], 0);
        EXPECT_EQ(game.shots, 0u);
        // An unchanged generator state shows that the refusal comes before the critical roll, so a
        // dry trigger cannot shift later random results.
        EXPECT_EQ(game.rng.state, state);
    }
    // signature weapons never run dry
    Game bow = with_hero(SHADE);
    // No time passes between these calls, yet each one fires. player_shoot does not check the
    // firing interval itself, so its caller has to.
    for (int i = 0; i < 20; i++) bow.player_shoot(false, 0);
    EXPECT_EQ(bow.bullets.size(), 20u);
}

// A melee signature adds a swing instead of a bullet. Its knock is kick * 120 + 34, so the
// KNIGHT's 0.05 gives 40 and the GUARD's 0.14 gives 50.8. Only the two heavier kicks shake the
// screen, by kick * 40. The second factor in the damage column is the hero's own multiplier.
TEST(Swing, TheSwingOfEachMeleeSignature) {
    struct Case { uint64_t hero; float reach, arc, knock, damage, shake; };
    const Case cases[] = {
        {KNIGHT, 52, 1.9f, 0.05f * 120 + 34, 8, 0},
        {BERSERKER, 40, 2.6f, 0.12f * 120 + 34, 11 * 1.15f, 0.12f * 40},
        {CLERIC, 34, 2 * std::numbers::pi_v<float>, 0.04f * 120 + 34, 5 * 0.9f, 0},
        {GUARD, 46, 2.3f, 0.14f * 120 + 34, 12 * 0.95f, 0.14f * 40},
    };
    for (const Case& c : cases) {
        Game game = with_hero(c.hero);
        Player& p = *game.player;
        p.crit_chance = 0;
        p.aim = {0, 1};
        // A non-zero start proves that a swing clears the muzzle timer rather than leaving it
        // alone.
        p.muzzle = 0.3f;
        game.player_shoot(false, 0);
        ASSERT_EQ(game.swings.size(), 1u);
        EXPECT_TRUE(game.bullets.empty());
        const Swing& s = game.swings[0];
        // A swing is centred on the player, without the 16 px muzzle offset that bullets get.
        EXPECT_EQ(s.pos, (Vec2{300, 216}));
        EXPECT_FLOAT_EQ(s.angle, std::numbers::pi_v<float> / 2);
        EXPECT_FLOAT_EQ(s.duration, 0.26f);
        EXPECT_FLOAT_EQ(s.age, 0);
        EXPECT_FLOAT_EQ(s.reach, c.reach) << c.hero;
        EXPECT_FLOAT_EQ(s.arc, c.arc) << c.hero;
        EXPECT_FLOAT_EQ(s.knock, c.knock) << c.hero;
        EXPECT_FLOAT_EQ(s.damage, c.damage) << c.hero;
        EXPECT_EQ(s.colour, data::SIGNATURES[c.hero].colour);
        EXPECT_FALSE(s.crit);
        EXPECT_FLOAT_EQ(p.muzzle, 0);
        // Swings scale the kick by 2.4 where guns use 3.2, so the KNIGHT's 0.05 becomes 0.12.
        EXPECT_FLOAT_EQ(p.kick, data::SIGNATURES[c.hero].kick * 2.4f);
        EXPECT_FLOAT_EQ(game.shake, c.shake) << c.hero;
        EXPECT_EQ(game.shots, 1u);
    }
}

TEST(Swing, SidesAlternateAndFrenzyAndCritsScale) {
    Game game = with_hero(KNIGHT);
    Player& p = *game.player;
    p.crit_chance = 0;
    // Nothing advances the game between the calls, so all four swings are still in the list to
    // compare.
    for (int i = 0; i < 4; i++) game.player_shoot(false, 0);
    ASSERT_EQ(game.swings.size(), 4u);
    for (int i = 0; i < 4; i++) EXPECT_EQ(game.swings[i].reverse, i % 2 == 1) << i;

    Game wild = with_hero(KNIGHT);
    wild.player->crit_chance = 1;
    wild.player->frenzy = 1;
    // The state is saved before the swing so the number of draws can be counted afterwards.
    const uint32_t before = wild.rng.state;
    wild.player_shoot(false, 0);
    EXPECT_TRUE(wild.swings[0].crit);
    EXPECT_FLOAT_EQ(wild.swings[0].damage, 8 * 1.5f * 2);
    Rng one{.state = before};
    // That makes 1 + 16 = 17 draws. Adding a spark or another draw per spark changes every later
    // random result and must be matched here.
    for (int i = 0; i < 1 + 4 * 4; i++) one.next_u32();
    EXPECT_EQ(wild.rng.state, one.state); // one roll a swing, then four draws for each of its four sparks
}

// The return value says whether a new gun joined the rack, not whether anything happened: a gun
// already carried returns false but is still refilled and announced. The second argument
// suppresses the banner.
TEST(AddWeapon, NewGunsRefillsAndTheFullRack) {
    Game game = with_hero(KNIGHT);
    Player& p = *game.player;
    EXPECT_TRUE(game.add_weapon(TWIN_BARREL, false));
    EXPECT_EQ(p.weapons, (std::vector<uint64_t>{TWIN_BARREL}));
    // With no guns, slot 0 meant the signature. After the first gun is added the same number
    // selects that gun.
    EXPECT_EQ(p.slot, 0u);
    EXPECT_EQ(p.ammo[TWIN_BARREL], 4);
    EXPECT_EQ(game.banner, "获得 双管猎枪");
    EXPECT_FLOAT_EQ(game.banner_timer, 1.2f);

    p.ammo[TWIN_BARREL] = 1;
    EXPECT_FALSE(game.add_weapon(TWIN_BARREL, false));
    EXPECT_EQ(p.ammo[TWIN_BARREL], 4);
    EXPECT_EQ(game.banner, "已装填 双管猎枪");
    EXPECT_FLOAT_EQ(game.banner_timer, 1.0f);

    // Cleared first, so that text from the refill above cannot hide a banner set by the quiet
    // call.
    game.banner.clear();
    EXPECT_TRUE(game.add_weapon(SMG, true));
    EXPECT_EQ(p.slot, 1u); // the new gun goes into the hand
    EXPECT_TRUE(game.banner.empty());

    // Signature weapons and NO_WEAPON cannot be carried, so the rack must stay at two guns.
    EXPECT_FALSE(game.add_weapon(15, false));
    EXPECT_FALSE(game.add_weapon(data::NO_WEAPON, false));
    EXPECT_EQ(p.weapons.size(), 2u);

    Game nobody = with_hero(KNIGHT);
    nobody.player.reset();
    EXPECT_FALSE(nobody.add_weapon(PISTOL, false));
}

// Four guns fill the rack, so a new one overwrites an entry and the slot number stays put. At slot
// 4 there is no gun in hand to overwrite, so the last entry, index 3, gives way and the signature
// remains selected.
TEST(AddWeapon, FifthGunReplacesTheOneInHand) {
    struct Case { uint64_t slot; std::vector<uint64_t> after; };
    const Case cases[] = {
        {1, {PISTOL, DOOM, LASER, SMG}},
        {3, {PISTOL, TWIN_BARREL, LASER, DOOM}},
        {4, {PISTOL, TWIN_BARREL, LASER, DOOM}}, // signature in hand: the fourth goes
    };
    for (const Case& c : cases) {
        Game game = with_guns(KNIGHT, {PISTOL, TWIN_BARREL, LASER, SMG});
        game.player->slot = c.slot;
        EXPECT_TRUE(game.add_weapon(DOOM, false));
        EXPECT_EQ(game.player->weapons, c.after) << c.slot;
        EXPECT_EQ(game.player->slot, c.slot);
        EXPECT_EQ(game.player->ammo[DOOM], 2);
        EXPECT_EQ(game.banner, "获得 湮灭炮");
    }
}

// The gun goes in at the rack_slot cursor, which is pulled back to the last gun when it points
// past the end: 3 with two guns acts as 1. A gun carried elsewhere trades places, so it never
// appears twice. The cursor then steps on and wraps to 0 after the last gun. The saved loadout
// holds the first two guns, with 0 in an unused place.
TEST(EquipWeapon, SlotRules) {
    struct Case {
        const char* what;
        std::vector<uint64_t> before;
        uint64_t rack_slot, gun;
        std::vector<uint64_t> after;
        uint64_t slot, next_rack_slot;
        std::array<uint64_t, 2> loadout;
    };
    const Case cases[] = {
        {"into an empty hand", {}, 0, LASER, {LASER}, 0, 0, {LASER, 0}},
        {"replaces at the cursor", {PISTOL, TWIN_BARREL}, 1, LASER, {PISTOL, LASER}, 1, 0, {PISTOL, LASER}},
        {"swaps a carried gun", {PISTOL, TWIN_BARREL, LASER}, 0, LASER, {LASER, TWIN_BARREL, PISTOL}, 0, 1, {LASER, TWIN_BARREL}},
        {"already there", {PISTOL, TWIN_BARREL}, 1, TWIN_BARREL, {PISTOL, TWIN_BARREL}, 1, 0, {PISTOL, TWIN_BARREL}},
        {"cursor past the guns", {PISTOL, TWIN_BARREL}, 3, LASER, {PISTOL, LASER}, 1, 0, {PISTOL, LASER}},
        {"one gun", {PISTOL}, 0, SMG, {SMG}, 0, 0, {SMG, 0}},
    };
    for (const Case& c : cases) {
        Game game = with_hero(KNIGHT);
        Player& p = *game.player;
        p.weapons = c.before;
        // Starting with the signature in hand shows that equipping also selects the new gun.
        p.slot = p.weapons.size();
        // A reload in progress belongs to the weapon being put away, so equipping has to cancel
        // it.
        p.reload = 0.5f;
        game.rack_slot = c.rack_slot;
        EXPECT_TRUE(game.equip_weapon(c.gun)) << c.what;
        EXPECT_EQ(p.weapons, c.after) << c.what;
        EXPECT_EQ(p.slot, c.slot) << c.what;
        EXPECT_EQ(game.rack_slot, c.next_rack_slot) << c.what;
        EXPECT_EQ(game.meta.weapons, c.loadout) << c.what;
        EXPECT_FLOAT_EQ(p.reload, 0);
        EXPECT_EQ(p.ammo[c.gun], p.full_magazine(c.gun)) << c.what;
        EXPECT_EQ(game.banner, "已装备 " + std::string{data::GUNS[c.gun].name});
        EXPECT_FLOAT_EQ(game.banner_timer, 1.1f);
    }
}

// A swap fills the displaced gun as well as the chosen one. Refused calls return false and leave
// the carried list as it was.
TEST(EquipWeapon, SwapRefillsBothAndRefusesSignatures) {
    Game game = with_guns(KNIGHT, {PISTOL, TWIN_BARREL});
    Player& p = *game.player;
    p.ammo[PISTOL] = 0;
    p.ammo[TWIN_BARREL] = 0;
    game.rack_slot = 0;
    ASSERT_TRUE(game.equip_weapon(TWIN_BARREL));
    EXPECT_EQ(p.ammo[PISTOL], 12);
    EXPECT_EQ(p.ammo[TWIN_BARREL], 4);

    const std::vector<uint64_t> before = p.weapons;
    EXPECT_FALSE(game.equip_weapon(15));
    EXPECT_EQ(p.weapons, before);
    game.player.reset();
    EXPECT_FALSE(game.equip_weapon(PISTOL));
}

// Cells are 24 px wide, so column 10 starts at x 240 and row 9 at y 216. The third case ends
// inside the pillar but spans only 19 px, which shows that the short-range exemption comes before
// any wall lookup. The fourth spans 36 px and stops 4 px before the pillar.
TEST(ShotBlocked, WallsBetweenThePoints) {
    Game game = with_hero(KNIGHT);
    set_wall(game, 10, 9); // x 240..264, y 216..240
    struct Case { Vec2 from, to; bool blocked; };
    const Case cases[] = {
        {{100, 228}, {400, 228}, true},  // straight through the pillar
        {{100, 100}, {400, 100}, false}, // above it
        {{230, 228}, {249, 228}, false}, // under 20 px: never blocked
        {{200, 228}, {236, 228}, false}, // ends just short of the pillar
        {{30, 30}, {-30, 30}, true},     // out of the grid
        {{12, 100}, {12, 300}, true},    // along the border wall
    };
    for (const Case& c : cases)
        EXPECT_EQ(game.shot_blocked(c.from.x, c.from.y, c.to.x, c.to.y), c.blocked)
            << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;

    // With no room there is no grid to search, so a long line counts as blocked. The 10 px line
    // stays clear because the distance test still comes first.
    game.room.reset();
    EXPECT_TRUE(game.shot_blocked(100, 100, 400, 100));
    EXPECT_FALSE(game.shot_blocked(100, 100, 110, 100));
}
