// Hearts, coins and guns picked up by walking over them.
#include "game/game.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Checks what update_pickups does with things lying on the floor. The fixture puts a whole knight
// at HERO_AT, drop appends straight to game.pickups, and the tests call update_pickups alone, so
// no other part of a frame can touch the results. What was taken shows in the player, run_coins or
// the banner; what was left shows in the remaining list, whose age grows by the time step.
constexpr uint64_t SEED = 0x91C4;
constexpr Vec2 HERO_AT{200, 200};

class Pickups : public ::testing::Test {
protected:
    Game game = Game::with_meta(SEED, Meta{}, false);

    void SetUp() override {
        game.player = Player::create(data::HEROES[0], 0); // the knight: 10 health, 3 shield
        game.player->pos = HERO_AT;
    }
    void drop(PickupKind kind, Vec2 at = HERO_AT, uint32_t amount = 1, uint64_t weapon = 0) {
        // Designated initialisers must follow the order in which Pickup declares its members, so
        // weapon comes first here although it is the last parameter.
        game.pickups.push_back(Pickup{.weapon = weapon, .pos = at, .amount = amount, .kind = kind});
    }
};

} // namespace

TEST_F(Pickups, AHeartRestoresShieldFirstAndWaitsWhileNothingIsMissing) {
    struct Case { float hp; int32_t shield; float hp_after; int32_t shield_after; bool stays; };
    const Case cases[] = {
        {10, 3, 10, 3, true},    // nothing to restore: it waits on the floor
        {8, 3, 9, 3, false},     // shield full: health
        {9.5f, 3, 10, 3, false}, // never past the maximum
        {8, 1, 8, 2, false},     // shield before health
        {10, 2, 10, 3, false},
    };
    for (const Case& c : cases) {
        // All rows share one fixture, so leftovers have to go: the heart of the first row stays on
        // the floor and would be taken in the second.
        game.pickups.clear();
        game.player->hp = c.hp;
        game.player->shield = c.shield;
        drop(PickupKind::Heart);
        game.update_pickups(0.1f);
        EXPECT_FLOAT_EQ(game.player->hp, c.hp_after) << c.hp << " " << c.shield;
        EXPECT_EQ(game.player->shield, c.shield_after) << c.hp << " " << c.shield;
        ASSERT_EQ(game.pickups.size(), c.stays ? 1u : 0u) << c.hp << " " << c.shield;
        if (c.stays) {
            EXPECT_FLOAT_EQ(game.pickups[0].age, 0.1f);
        }
    }
}

TEST_F(Pickups, CoinsFillThePurseAndAnEmptyCoinStillGivesOne) {
    drop(PickupKind::Coin, HERO_AT, 0);
    drop(PickupKind::Coin, HERO_AT, 3);
    game.update_pickups(0.016f);
    // A coin with amount 0 counts as 1, so the sum is 1 + 3 = 4.
    EXPECT_EQ(game.run_coins, 4);
    EXPECT_TRUE(game.pickups.empty());
}

TEST_F(Pickups, APurseAtTheTopStaysThere) {
    // Adding 3 would overflow a signed 32-bit purse; the sum has to stop at INT32_MAX.
    game.run_coins = INT32_MAX - 1;
    drop(PickupKind::Coin, HERO_AT, 3);
    game.update_pickups(0.016f);
    EXPECT_EQ(game.run_coins, INT32_MAX);
}

TEST_F(Pickups, OnlyPickupsCloserThanTwentyFourAreTaken) {
    // The amounts differ so that the total tells which coin was taken: 24 px away is out of reach
    // and 23.9 is in, which gives 1. Those left keep their order.
    drop(PickupKind::Coin, HERO_AT + Vec2{24, 0}, 5);
    drop(PickupKind::Coin, HERO_AT + Vec2{0, 23.9f}, 1);
    drop(PickupKind::Coin, HERO_AT + Vec2{0, -24}, 2);
    game.update_pickups(0.25f);
    EXPECT_EQ(game.run_coins, 1);
    ASSERT_EQ(game.pickups.size(), 2u);
    EXPECT_EQ(game.pickups[0].amount, 5u);
    EXPECT_EQ(game.pickups[1].amount, 2u);
    for (const Pickup& pickup : game.pickups) EXPECT_FLOAT_EQ(pickup.age, 0.25f);
}

TEST_F(Pickups, TheNextPickupIsExaminedAfterARemoval) {
    // Removing an entry shifts the next one into its place; stepping on regardless would skip the
    // coin of 2. All three near coins must count in one call: 1 + 2 + 4 = 7.
    drop(PickupKind::Coin, HERO_AT, 1);
    drop(PickupKind::Coin, HERO_AT, 2);
    drop(PickupKind::Heart, HERO_AT); // the knight is whole: it stays
    drop(PickupKind::Coin, HERO_AT, 4);
    drop(PickupKind::Coin, {500, 400}, 8);
    game.update_pickups(0.5f);
    EXPECT_EQ(game.run_coins, 7);
    ASSERT_EQ(game.pickups.size(), 2u);
    EXPECT_EQ(game.pickups[0].kind, PickupKind::Heart);
    EXPECT_EQ(game.pickups[1].amount, 8u);
    EXPECT_FLOAT_EQ(game.pickups[0].age, 0.5f);
}

TEST_F(Pickups, AGunPickupOfACarriedGunRefillsItAndIsRemoved) {
    game.player->weapons = {4};
    // The refill shows only from an empty magazine. The gun list must not gain a second 4.
    game.player->ammo[4] = 0;
    drop(PickupKind::Weapon, HERO_AT, 1, 4);
    game.update_pickups(0.016f);
    EXPECT_TRUE(game.pickups.empty());
    EXPECT_EQ(game.player->weapons, (std::vector<uint64_t>{4}));
    EXPECT_EQ(game.player->ammo[4], game.player->full_magazine(4));
    EXPECT_EQ(game.banner, "已装填 " + std::string(data::weapon(4).name));
}

TEST_F(Pickups, AGunPickupIsCollectedEvenWhenRefused) {
    drop(PickupKind::Weapon, HERO_AT, 1, 15); // no signature weapon is ever taken, but the pickup goes
    // Lies on the same spot behind the refused one, so a refusal must not end the pass.
    drop(PickupKind::Weapon, HERO_AT, 1, 7);
    game.update_pickups(0.016f);
    EXPECT_TRUE(game.pickups.empty());
    EXPECT_EQ(game.player->weapons, (std::vector<uint64_t>{7}));
}

TEST_F(Pickups, NothingHappensWithoutAHero) {
    game.player.reset();
    drop(PickupKind::Coin);
    game.update_pickups(0.1f);
    EXPECT_EQ(game.run_coins, 0);
    ASSERT_EQ(game.pickups.size(), 1u);
    // The age stays 0: without a hero, pickups do not even grow older.
    EXPECT_FLOAT_EQ(game.pickups[0].age, 0);
}
