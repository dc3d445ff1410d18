// A fresh run and the run kept in the progression record. Saving is off
// except where a scratch save directory holds the file.
#include "game/game.hpp"

#include "data/weapons.hpp"
#include "support/save_dir.hpp"

#include <gtest/gtest.h>

#include <filesystem>

// Inside a test body gtest's Test::Run hides the saved run's name, hence ::Run.

namespace {

constexpr uint64_t SEED = 0x5A17C0DE;

Game fresh(Meta meta = {}) { return Game::with_meta(SEED, std::move(meta), false); }

// A hero in play whose every saved number differs from a fresh one's.
void make_seasoned(Game& game) {
    game.reset_run();
    game.scene = Scene::Play;
    game.stage = 13;
    game.run_coins = 42;
    game.kills = 88;
    Player& p = *game.player;
    p.max_hp = 12;
    p.hp = 9.5f;
    p.max_shield = 4;
    p.shield = 2;
    p.power = 1.25f;
    p.crit_chance = 0.15f;
    p.speed = 165;
    p.luck = 1.2f;
    p.mag_mult = 1.5f;
    p.fire_mult = 0.81f;
    p.lifesteal = 0.04f;
    p.bounce_bonus = 2;
    p.burn_rounds = true;
    p.frost_rounds = false;
    p.weapons = {0, 3, 11};
}

const ::Run SEASONED = {.hero = 2, .skin = 3, .stage = 13, .max_hp = 12, .hp = 9.5f, .max_shield = 4, .shield = 2,
                        .power = 1.25f, .crit_chance = 0.15f, .speed = 165, .luck = 1.2f, .mag_mult = 1.5f,
                        .fire_mult = 0.81f, .lifesteal = 0.04f, .bounce_bonus = 2, .burn_rounds = true,
                        .frost_rounds = false, .run_coins = 42, .kills = 88, .weapons = {0, 3, 11}};

} // namespace

TEST(ResetRun, ReseedsFromTheHeroAndTheSeed) {
    struct Case { uint64_t hero; uint64_t seed; uint32_t state; };
    const Case cases[] = {
        {0, SEED, 0x5A17C0DFu},
        {3, SEED, (3u * 977u + 0x5A17C0DEu) | 1u},
        {9, 0xABCD00000010ull, (9u * 977u + 0x10u) | 1u}, // only the seed's low 32 bits count
        {9, 0xFFFFFFFFull, (9u * 977u - 1u) | 1u},        // and the sum wraps in 32 bits
    };
    for (const Case& c : cases) {
        Game game = Game::with_meta(c.seed, Meta{.hero = c.hero}, false);
        game.rng.next_u32();
        game.reset_run();
        EXPECT_EQ(game.rng.state, c.state) << c.hero;
    }
}

TEST(ResetRun, AFreshHeroWithTheRackGunsLoaded) {
    Meta meta;
    meta.hero = 4;
    meta.skin = 2;
    meta.weapons = {3, 20}; // a gun id past the table is held to the last gun
    Game game = fresh(meta);
    game.player = Player{};
    game.player->kill_count = 5;
    game.reset_run();
    ASSERT_TRUE(game.player);
    const Player& p = *game.player;
    EXPECT_EQ(p.hero.id, "engineer");
    EXPECT_EQ(p.skin, 2u);
    EXPECT_EQ(p.kill_count, 0u);
    EXPECT_EQ(p.weapons, (std::vector<uint64_t>{3, 14}));
    EXPECT_EQ(p.slot, 0u);
    for (uint64_t gun = 0; gun < data::GUNS.size(); gun++) {
        const int32_t full = gun == 3 || gun == 14 ? data::GUNS[gun].magazine : 0;
        EXPECT_EQ(p.ammo[gun], full) << gun;
    }
    EXPECT_FLOAT_EQ(p.hp, static_cast<float>(data::HEROES[4].hp));
    EXPECT_FLOAT_EQ(p.pos.x, 38.4f);
    EXPECT_FLOAT_EQ(p.invuln, 1.4f);
}

TEST(ResetRun, ZeroesTheRunAndLeavesTheRestAlone) {
    Game game = fresh();
    game.won = game.lost = true;
    game.show_banner("强化  快手", 1.4f);
    game.offer = {data::UPGRADES[3], data::UPGRADES[5], data::UPGRADES[7]};
    game.offer_row = 2;
    game.stage = game.dungeon = game.floor_room = 4;
    game.kills = game.shots = game.hits = game.rooms_entered = game.items_bought = 9;
    game.damage_dealt = game.run_time = game.shake = game.result_lock = game.boss_timer = 3.5f;
    game.run_coins = game.reward = 17;
    // what a fresh run leaves as it is
    game.hitstop = 0.05f;
    game.transition = Transition{.t = 1, .dur = 4.5f};
    game.next_uid = 77;
    game.autosave_timer = 2;
    game.autosave_notice = 1;
    game.enemies.push_back({});
    game.bullets.push_back({});
    game.meta.coins = 55;
    game.meta.run = ::Run{};

    game.reset_run();
    EXPECT_FALSE(game.won || game.lost);
    EXPECT_EQ(game.banner, "");
    EXPECT_FLOAT_EQ(game.banner_timer, 0);
    EXPECT_TRUE(game.offer.empty());
    EXPECT_EQ(game.offer_row, 0u);
    EXPECT_EQ(game.stage + game.dungeon + game.floor_room, 0u);
    EXPECT_EQ(game.kills + game.shots + game.hits + game.rooms_entered + game.items_bought, 0u);
    EXPECT_EQ(game.damage_dealt + game.run_time + game.shake + game.result_lock + game.boss_timer, 0);
    EXPECT_EQ(game.run_coins, 0);
    EXPECT_EQ(game.reward, 0);

    EXPECT_FLOAT_EQ(game.hitstop, 0.05f);
    ASSERT_TRUE(game.transition);
    EXPECT_FLOAT_EQ(game.transition->t, 1);
    EXPECT_EQ(game.next_uid, 77u);
    EXPECT_FLOAT_EQ(game.autosave_timer, 2);
    EXPECT_FLOAT_EQ(game.autosave_notice, 1);
    EXPECT_EQ(game.enemies.size(), 1u);
    EXPECT_EQ(game.bullets.size(), 1u);
    EXPECT_EQ(game.meta.coins, 55);
    EXPECT_TRUE(game.meta.run); // the old run stays until the new one saves over it
}

TEST(SaveRun, CopiesEveryRunField) {
    Game game = fresh(Meta{.hero = 2, .skin = 3});
    make_seasoned(game);
    game.save_run();
    ASSERT_TRUE(game.meta.run);
    EXPECT_EQ(*game.meta.run, SEASONED);
    EXPECT_EQ(Meta::encode(*game.meta.run), "run=2,3,13,12,9.5,4,2,1.25,0.15,165,1.2,1.5,0.81,0.04,2,1,0,42,88,0|3|11\n");
}

TEST(SaveRun, OnlyAHeroInPlayIsSaved) {
    const ::Run old = {.stage = 5};
    struct Case { Scene scene; bool with_player; };
    const Case cases[] = {{Scene::Lobby, true}, {Scene::Title, true}, {Scene::Results, true}, {Scene::Play, false}};
    for (const Case& c : cases) {
        Game game = fresh(Meta{.hero = 2, .skin = 3});
        make_seasoned(game);
        game.scene = c.scene;
        if (!c.with_player) game.player.reset();
        game.meta.run = old;
        game.save_run();
        EXPECT_EQ(game.meta.run, old) << static_cast<int>(c.scene);
    }
}

using SaveRunFile = SaveDirTest;

TEST_F(SaveRunFile, WritesTheProgressionFileOnlyWhenSavingIsOn) {
    Game quiet = fresh(Meta{.hero = 2, .skin = 3});
    make_seasoned(quiet);
    quiet.save_run();
    EXPECT_FALSE(std::filesystem::exists(dir / "cindervault.txt"));

    Game game = Game::with_meta(SEED, Meta{.hero = 2, .skin = 3}, true);
    make_seasoned(game);
    game.meta.coins = 31;
    game.save_run();
    const Meta saved = Meta::load();
    ASSERT_TRUE(saved.run);
    EXPECT_EQ(*saved.run, SEASONED);
    EXPECT_EQ(saved.coins, 31);
}
