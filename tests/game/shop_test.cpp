// The supply room's pedestals, what each item does, the reward at the end of
// a run and the upgrades after a boss. Every Game here is built with saving off.
#include "game/game.hpp"

#include "data/shop.hpp"
#include "data/upgrades.hpp"
#include "support/controls.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace {

// Puts a game straight into a chosen state, runs a purchase, a finish or an upgrade on it, and
// compares the hero, the coins, the banner and the saved run with worked values. The purchase
// cases call buy_item with a pedestal index, so reach and buttons play no part there; the supply
// room cases go through the frame update instead, where the hero's position picks the stand and a
// button pays for it. Both purchases and upgrades write the run into meta.run when the scene is
// Play, which is why the helpers set the scene and some cases switch it to Lobby.
constexpr uint64_t SEED = BASE_SEED;

// Rows of SHOP_ITEMS.
constexpr uint8_t MEDKIT = 0, SHIELD_CORE = 1, WEAPON_CRATE = 2, GRINDER = 3, AMMO_BOX = 4;

// Rows of UPGRADES.
constexpr std::size_t IRON_HEART = 0, MITHRIL = 1, SHARP = 2, QUICK = 3, PRECISION = 4, BOOTS = 5, LUCKY = 6,
                      BLOODTHIRST = 7, RICOCHET = 8, BURNING = 9, FROST = 10, BIG_MAG = 11;

// A fresh run in play in an empty walled room, the knight with the rack's
// pistol and twin barrel.
Game in_play() {
    // reset_run has to come before the hero is touched, because a game fresh from with_meta has
    // none. The scene is set by hand, so nothing of the title or lobby flow runs.
    Game game = Game::with_meta(SEED, Meta{}, false);
    game.reset_run();
    game.scene = Scene::Play;
    game.room = Room::walled();
    game.player->invuln = 0;
    return game;
}

// The same with a single pedestal of this item at the middle stand and the
// hero on it.
Game at_pedestal(uint8_t kind, int32_t coins) {
    Game game = in_play();
    // The only pedestal, so its index is 0. The bob starts at 0.7 so that a later case can tell
    // whether a frame advanced it.
    game.pedestals.push_back({.item = data::SHOP_ITEMS[kind], .x = 312, .y = 190.08f, .bob = 0.7f, .sold = false});
    game.player->pos = {312, 190.08f};
    game.run_coins = coins;
    return game;
}

// The supply room of the first dungeon, entered in a fresh run.
Game supply_room(uint64_t seed) {
    Game game = Game::with_meta(seed, Meta{}, false);
    game.reset_run();
    game.scene = Scene::Play;
    // Stage 3 is the supply room, so entering it fills the pedestals from the game's own random
    // draw, which the seed decides.
    game.enter_room(3);
    return game;
}

// Nothing bought: the coins, the stand, the count and the banner as they were.
void expect_refused(const Game& game, int32_t coins) {
    // Reads the front pedestal, so the game must have at least one. The count and banner checks
    // assume a game that has bought nothing before.
    EXPECT_EQ(game.run_coins, coins);
    EXPECT_FALSE(game.pedestals.front().sold);
    EXPECT_EQ(game.items_bought, 0u);
    EXPECT_EQ(game.banner, "");
}

} // namespace

TEST(BuyItem, MedkitCostsFourteen) {
    Game poor = at_pedestal(MEDKIT, 13);
    // Hurt on purpose: with health to restore, the missing coin is the only reason left to refuse.
    poor.player->hp = 4;
    EXPECT_FALSE(poor.buy_item(0));
    expect_refused(poor, 13);
    EXPECT_FLOAT_EQ(poor.player->hp, 4);

    Game game = at_pedestal(MEDKIT, 14);
    game.player->hp = 4;
    EXPECT_TRUE(game.buy_item(0));
    EXPECT_EQ(game.run_coins, 0);
    // The kit restores 3 points: 4 + 3 = 7, still below the maximum.
    EXPECT_FLOAT_EQ(game.player->hp, 7);
    EXPECT_TRUE(game.pedestals[0].sold);
    EXPECT_EQ(game.items_bought, 1u);
    EXPECT_EQ(game.banner, "购买 医疗包");
    EXPECT_FLOAT_EQ(game.banner_timer, 1.2f);
    EXPECT_FALSE(game.buy_item(0)); // sold
    EXPECT_EQ(game.items_bought, 1u);
}

TEST(BuyItem, MedkitHealsUpToTheMaximumAndNotAtIt) {
    Game game = at_pedestal(MEDKIT, 50);
    // Only 1.5 of the 3 points fit, so the result has to be clamped to the maximum.
    game.player->hp = game.player->max_hp - 1.5f;
    EXPECT_TRUE(game.buy_item(0));
    EXPECT_FLOAT_EQ(game.player->hp, game.player->max_hp);

    // Coins are plentiful here, so the refusal comes from full health alone, and nothing is
    // charged for a kit that would do nothing.
    Game full = at_pedestal(MEDKIT, 50);
    EXPECT_FALSE(full.buy_item(0));
    expect_refused(full, 50);
}

TEST(BuyItem, ShieldCoreRefusedAtFullShield) {
    Game full = at_pedestal(SHIELD_CORE, 99);
    // The case rests on a fresh hero starting with a full shield; the assertion stops the test if
    // that changes.
    ASSERT_EQ(full.player->shield, full.player->max_shield);
    EXPECT_FALSE(full.buy_item(0));
    expect_refused(full, 99);

    Game game = at_pedestal(SHIELD_CORE, 99);
    // From zero the core fills the whole shield rather than adding a fixed amount, and 99 coins
    // less the price of 12 leave 87.
    game.player->shield = 0;
    EXPECT_TRUE(game.buy_item(0));
    EXPECT_EQ(game.player->shield, game.player->max_shield);
    EXPECT_EQ(game.run_coins, 99 - 12);
}

TEST(BuyItem, HealingItemsNeedAHero) {
    for (const uint8_t kind : {MEDKIT, SHIELD_CORE}) {
        Game game = at_pedestal(kind, 99);
        game.player.reset();
        // int{kind} makes the failure message print the row as a number; a uint8_t would be
        // streamed as a character.
        EXPECT_FALSE(game.buy_item(0)) << int{kind};
        expect_refused(game, 99);
    }
}

TEST(BuyItem, RefusesAStandThatIsNotThere) {
    // One pedestal exists, so index 1 is the first one past the end and must be refused without
    // touching stand 0.
    Game game = at_pedestal(AMMO_BOX, 99);
    EXPECT_FALSE(game.buy_item(1));
    expect_refused(game, 99);
}

TEST(BuyItem, WeaponCrateAddsOneGunQuietly) {
    for (uint64_t seed = 1; seed <= 30; seed++) {
        Game game = at_pedestal(WEAPON_CRATE, 26);
        // The product is cut to 32 bits and its lowest bit set, so the state differs from seed to
        // seed and is never zero.
        game.rng.state = static_cast<uint32_t>(seed * 0x9E3779B9u) | 1u;
        // A copy of the generator taken before the purchase predicts the draw without advancing
        // the game's own state.
        Rng replay = game.rng;
        // Maps a draw in [0, 1) to guns 1 to 14: 0.5 gives floor(7) + 1 = 8. Gun 0, the pistol,
        // can't come out of a crate.
        const uint64_t gun = static_cast<uint64_t>(std::floor(14 * replay.rand())) + 1;
        const bool carried = gun == 1; // the twin barrel is on the rack
        // Emptied so that drawing the twin barrel again shows up as a refill; the full magazine
        // checked below then holds for a carried gun too.
        game.player->ammo[1] = 0;
        EXPECT_TRUE(game.buy_item(0));
        EXPECT_EQ(game.rng.state, replay.state) << seed; // one draw
        EXPECT_EQ(game.run_coins, 0);
        // A gun already carried isn't added twice: the rack stays at two, and gun 1 is still the
        // last entry, so the check on back() holds in both cases.
        EXPECT_EQ(game.player->weapons.size(), carried ? 2u : 3u) << seed;
        EXPECT_EQ(game.player->weapons.back(), gun) << seed;
        EXPECT_EQ(game.player->ammo[gun], game.player->full_magazine(gun)) << seed;
        EXPECT_EQ(game.banner, "购买 武器箱") << seed; // the pickup's own banner stays silent
    }
}

TEST(BuyItem, GrinderAndAmmoBox) {
    Game grinder = at_pedestal(GRINDER, 30);
    // Starting above 1 shows that the grinder multiplies the current power, 1.15 x 1.1 = 1.265,
    // instead of adding to it.
    grinder.player->power = 1.15f;
    EXPECT_TRUE(grinder.buy_item(0));
    EXPECT_FLOAT_EQ(grinder.player->power, 1.15f * 1.1f);

    Game game = at_pedestal(AMMO_BOX, 8);
    Player& p = *game.player;
    p.mag_mult = 1.5f;
    // Guns from separate places in the table, so a refill going by position in the rack instead of
    // by gun index would be noticed.
    p.weapons = {0, 3, 11};
    for (auto& rounds : p.ammo) rounds = 0;
    EXPECT_TRUE(game.buy_item(0));
    for (uint64_t gun = 0; gun < data::GUNS.size(); gun++) {
        const bool carried = gun == 0 || gun == 3 || gun == 11;
        // The enlarged magazine is rounded, halves away from zero, and never falls below one
        // round: 5 rounds x 1.5 = 7.5 gives 8.
        const int32_t full = std::max(static_cast<int32_t>(std::round(1.5f * data::GUNS[gun].magazine)), 1);
        EXPECT_EQ(p.ammo[gun], carried ? full : 0) << gun;
    }
}

TEST(BuyItem, ItemsWithoutAHeroAreStillSold) {
    // Unlike the healing items, these have no condition on the hero's state, so the sale goes
    // through and the coins are spent. 30 coins cover the dearest, the crate at 26.
    for (const uint8_t kind : {WEAPON_CRATE, GRINDER, AMMO_BOX}) {
        Game game = at_pedestal(kind, 30);
        game.player.reset();
        EXPECT_TRUE(game.buy_item(0)) << int{kind};
        EXPECT_EQ(game.run_coins, 30 - static_cast<int32_t>(data::SHOP_ITEMS[kind].price));
        EXPECT_FALSE(game.meta.run); // no hero, no run to keep
    }
}

TEST(BuyItem, SavesTheRunInPlay) {
    Game game = at_pedestal(AMMO_BOX, 20);
    game.stage = 3;
    ASSERT_FALSE(game.meta.run);
    EXPECT_TRUE(game.buy_item(0));
    ASSERT_TRUE(game.meta.run);
    // 20 - 8 = 12: the save is taken after the payment, so a resumed run can't get the coins back.
    EXPECT_EQ(game.meta.run->run_coins, 12);
    EXPECT_EQ(game.meta.run->stage, 3u);
    EXPECT_FLOAT_EQ(game.autosave_notice, 1.4f);

    // The same purchase outside Play succeeds but leaves neither a saved run nor a notice.
    Game lobby = at_pedestal(AMMO_BOX, 20);
    lobby.scene = Scene::Lobby;
    EXPECT_TRUE(lobby.buy_item(0));
    EXPECT_FALSE(lobby.meta.run);
    EXPECT_FLOAT_EQ(lobby.autosave_notice, 0);
}

TEST(SupplyRoom, ThreeDifferentItemsWithinThirtyPixels) {
    for (uint64_t seed = 1; seed <= 20; seed++) {
        Game game = supply_room(seed);
        ASSERT_EQ(game.pedestals.size(), 3u);
        std::set<data::ItemKind> kinds;
        // A set drops duplicates, so three entries mean three different kinds.
        for (const Pedestal& stand : game.pedestals) kinds.insert(stand.item.kind);
        EXPECT_EQ(kinds.size(), 3u) << seed;

        for (std::size_t i = 0; i < 3; i++) {
            const Pedestal& stand = game.pedestals[i];
            // Moves the hero to just inside the reach and lets one idle frame work out the stand
            // again; the second position checks that the choice is also cleared.
            game.player->pos = {stand.x + 29.9f, stand.y};
            game.update(NOTHING, 0.02f);
            EXPECT_EQ(game.near_pedestal, i) << seed;
            game.player->pos = {stand.x + 30, stand.y};
            game.update(NOTHING, 0.02f);
            EXPECT_FALSE(game.near_pedestal) << seed; // exactly 30 px is out of reach
        }
    }
}

TEST(SupplyRoom, AOrBBuysTheStandInReach) {
    // The pointer to member lets one table choose which button of the control frame is pressed.
    struct Case { bool ControlFrame::*button; int32_t coins; bool bought; };
    const Case cases[] = {
        {&ControlFrame::a, 8, true},
        {&ControlFrame::b, 8, true},
        {&ControlFrame::a, 7, false}, // one coin short
        {&ControlFrame::x, 8, false}, // not a buying button
    };
    for (const Case& c : cases) {
        Game game = at_pedestal(AMMO_BOX, c.coins);
        game.update(press(c.button), 0.02f);
        EXPECT_EQ(game.pedestals[0].sold, c.bought) << c.coins;
        EXPECT_EQ(game.run_coins, c.bought ? 0 : c.coins);
        EXPECT_EQ(game.items_bought, c.bought ? 1u : 0u);
        // Reach is settled in the same frame as the purchase, so the index is still 0 even where
        // the stand has just been sold.
        EXPECT_EQ(game.near_pedestal, 0u); // in reach whether it could pay or not
    }
}

TEST(SupplyRoom, SoldStandsStillBobButNoLongerReact) {
    Game game = at_pedestal(AMMO_BOX, 40);
    game.pedestals[0].sold = true;
    game.update(press(&ControlFrame::a), 0.02f);
    EXPECT_FALSE(game.near_pedestal);
    EXPECT_EQ(game.run_coins, 40);
    // One frame of 0.02 s on top of 0.7: the bob runs on for a sold stand.
    EXPECT_FLOAT_EQ(game.pedestals[0].bob, 0.72f);
}

TEST(SupplyRoom, NoHeroLeavesTheStandsAlone) {
    Game game = at_pedestal(AMMO_BOX, 40);
    // Set beforehand to show that update_shop returns without clearing it when there is no hero.
    game.near_pedestal = 0;
    game.player.reset();
    game.update_shop(true, false, 0.02f);
    EXPECT_EQ(game.near_pedestal, 0u);
    EXPECT_FLOAT_EQ(game.pedestals[0].bob, 0.7f);
    EXPECT_EQ(game.run_coins, 40);
}

TEST(Reward, RoomNineWithTwentyKillsAndAThousandDamage) {
    struct Case { bool won; int32_t reward; };
    // Winning adds 60 to the same run: 83 + 60 = 143. The 10 in the coin check is what a fresh
    // Meta holds.
    for (const Case& c : {Case{false, 83}, Case{true, 143}}) {
        Game game = in_play();
        game.stage = 9;
        game.kills = 20;
        game.damage_dealt = 1000;
        game.run_coins = 500; // run coins are not converted
        game.finish(c.won);
        EXPECT_EQ(game.reward, c.reward);
        EXPECT_EQ(game.meta.coins, 10 + c.reward);
    }
}

TEST(Upgrades, EachTakesItsEffectAndSaysSo) {
    Game game = in_play();
    // A copy, since the upgrades change the hero in place and the old values are needed for
    // comparison.
    const Player before = *game.player;
    for (const Upgrade& upgrade : data::UPGRADES) game.apply_upgrade(upgrade);
    const Player& p = *game.player;
    EXPECT_FLOAT_EQ(p.max_hp, before.max_hp + 1);
    EXPECT_FLOAT_EQ(p.hp, before.hp + 1);
    EXPECT_EQ(p.max_shield, before.max_shield + 1);
    EXPECT_EQ(p.shield, before.max_shield + 1);
    EXPECT_FLOAT_EQ(p.power, before.power * 1.15f);
    EXPECT_FLOAT_EQ(p.fire_mult, 0.9f);
    EXPECT_FLOAT_EQ(p.crit_chance, before.crit_chance + 0.07f);
    EXPECT_FLOAT_EQ(p.speed, before.speed * 1.08f);
    EXPECT_FLOAT_EQ(p.luck, before.luck * 1.25f);
    EXPECT_FLOAT_EQ(p.lifesteal, 0.02f);
    EXPECT_EQ(p.bounce_bonus, 1);
    EXPECT_TRUE(p.burn_rounds);
    EXPECT_TRUE(p.frost_rounds);
    EXPECT_FLOAT_EQ(p.mag_mult, 1.5f);
    // Each upgrade overwrites the banner, so the one left belongs to the last row, BIG_MAG.
    EXPECT_EQ(game.banner, "强化  扩容弹匣");
    EXPECT_FLOAT_EQ(game.banner_timer, 1.4f);
}

TEST(Upgrades, TakenAgainTheyStack) {
    Game game = in_play();
    Player& p = *game.player;
    p.hp = 5; // hurt: the extra hit point is healed too
    const float power = p.power, speed = p.speed, luck = p.luck;
    // PRECISION and BLOODTHIRST are left out here; they have caps and a case of their own.
    for (const std::size_t row : {IRON_HEART, MITHRIL, SHARP, QUICK, BOOTS, LUCKY, RICOCHET, BURNING, FROST, BIG_MAG})
        for (int i = 0; i < 2; i++) game.apply_upgrade(data::UPGRADES[row]);
    EXPECT_FLOAT_EQ(p.max_hp, 12);
    EXPECT_FLOAT_EQ(p.hp, 7);
    EXPECT_EQ(p.max_shield, 5);
    EXPECT_EQ(p.shield, 5);
    EXPECT_FLOAT_EQ(p.power, power * 1.15f * 1.15f);
    EXPECT_FLOAT_EQ(p.fire_mult, 0.9f * 0.9f);
    EXPECT_FLOAT_EQ(p.speed, speed * 1.08f * 1.08f);
    EXPECT_FLOAT_EQ(p.luck, luck * 1.25f * 1.25f);
    EXPECT_EQ(p.bounce_bonus, 2);
    EXPECT_TRUE(p.burn_rounds && p.frost_rounds);
    // Repeats multiply: 1.5 x 1.5 = 2.25, not 2.
    EXPECT_FLOAT_EQ(p.mag_mult, 2.25f);
}

TEST(Upgrades, IronHeartNeverHealsPastTheNewMaximum) {
    Game game = in_play();
    game.player->hp = game.player->max_hp;
    game.apply_upgrade(data::UPGRADES[IRON_HEART]);
    EXPECT_FLOAT_EQ(game.player->hp, game.player->max_hp);
}

TEST(Upgrades, CriticalChanceAndLifeStealHaveCaps) {
    struct Case { std::size_t row; float Player::*stat; float cap; };
    const Case cases[] = {{PRECISION, &Player::crit_chance, 0.7f}, {BLOODTHIRST, &Player::lifesteal, 0.2f}};
    for (const Case& c : cases) {
        Game game = in_play();
        float seen = 0;
        // Eleven is enough to run past both caps: 11 x 0.07 = 0.77 against 0.7, and 11 x 0.02 =
        // 0.22 against 0.2.
        for (int i = 0; i < 11; i++) {
            game.apply_upgrade(data::UPGRADES[c.row]);
            EXPECT_LE((*game.player).*c.stat, c.cap) << c.row << " taken " << i + 1;
            // The value may stand still at the cap but must not drop on the way.
            EXPECT_GE((*game.player).*c.stat, seen);
            seen = (*game.player).*c.stat;
        }
        EXPECT_FLOAT_EQ(seen, c.cap) << c.row;
    }
}

TEST(Upgrades, SaveTheRunOnlyInPlay) {
    Game game = in_play();
    game.stage = 4;
    game.apply_upgrade(data::UPGRADES[SHARP]);
    ASSERT_TRUE(game.meta.run);
    // The saved power equals the raised one, so the effect is applied before the run is saved.
    EXPECT_FLOAT_EQ(game.meta.run->power, game.player->power);
    EXPECT_FLOAT_EQ(game.autosave_notice, 1.4f);

    Game lobby = in_play();
    lobby.scene = Scene::Lobby;
    lobby.apply_upgrade(data::UPGRADES[SHARP]);
    EXPECT_FALSE(lobby.meta.run);
    EXPECT_FLOAT_EQ(lobby.autosave_notice, 0);
    EXPECT_EQ(lobby.banner, "强化  锋锐之刃");
}

TEST(Upgrades, NothingWithoutAHero) {
    Game game = in_play();
    game.player.reset();
    game.apply_upgrade(data::UPGRADES[SHARP]);
    EXPECT_EQ(game.banner, "");
    EXPECT_FALSE(game.meta.run);
    EXPECT_FLOAT_EQ(game.autosave_notice, 0);
}
