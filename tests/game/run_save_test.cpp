// A fresh run and the run kept in the progression record. Saving is off
// except where a scratch save directory holds the file.
#include "game/game.hpp"

#include "data/run_limits.hpp"
#include "data/shop.hpp"
#include "data/upgrades.hpp"
#include "data/weapons.hpp"
#include "support/controls.hpp"
#include "support/fresh.hpp"
#include "support/save_dir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

// Inside a test body gtest's Test::Run hides the saved run's name, hence ::Run.

namespace {

// A hero in play whose every saved number differs from a fresh one's.
void make_seasoned(Game& game) {
    // The reset must come first: it creates the player used below and would wipe numbers set
    // before it. Hero and skin are not set here but come from the caller's Meta, which needs hero
    // 2 and skin 3 to match SEASONED.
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
    // The run keeps gun numbers but no ammo, so the magazines are not filled here.
    p.weapons = {0, 3, 11};
}

// The same values as make_seasoned sets, so change both together. One flag is on and the other
// off, which would show the two being swapped.
const ::Run SEASONED = {.hero = 2, .skin = 3, .stage = 13, .max_hp = 12, .hp = 9.5f, .max_shield = 4, .shield = 2,
                        .power = 1.25f, .crit_chance = 0.15f, .speed = 165, .luck = 1.2f, .mag_mult = 1.5f,
                        .fire_mult = 0.81f, .lifesteal = 0.04f, .bounce_bonus = 2, .burn_rounds = true,
                        .frost_rounds = false, .run_coins = 42, .kills = 88, .weapons = {0, 3, 11}};

} // namespace

// The state is hero * 977 plus the low half of the seed, with the lowest bit set, so it is odd and
// cannot be 0. For hero 9 and 0x10 that is 8793 + 16 = 8809, already odd; with the seed at -1 it
// is 8792, raised to 8793.
TEST(ResetRun, ReseedsFromTheHeroAndTheSeed) {
    struct Case { uint64_t hero; uint64_t seed; uint32_t state; };
    const Case cases[] = {
        {0, SEED, 0x5A17C0DFu},
        {3, SEED, (3u * 977u + uint32_t(BASE_SEED)) | 1u},
        {9, 0xABCD00000010ull, (9u * 977u + 0x10u) | 1u}, // only the seed's low 32 bits count
        {9, 0xFFFFFFFFull, (9u * 977u - 1u) | 1u},        // and the sum wraps in 32 bits
    };
    for (const Case& c : cases) {
        Game game = Game::with_meta(c.seed, Meta{.hero = c.hero}, false);
        // Drawing a number first moves the generator on, so a reset that left the state alone
        // would be caught.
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
    Game game = fresh(SEED, meta);
    // An old player with a kill count is in place, so the reset has to build a new one and not
    // just fill a missing one.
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
    // Ammo has an entry for each gun in the table. The two guns carried start full and the others
    // at 0, gun 14 standing in for the 20 asked for.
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
    // Every field starts above zero, so one that the reset forgets shows up in the sums checked
    // below; nothing in those sums is negative that could cancel it out.
    game.stage = game.dungeon = game.floor_room = 4;
    game.kills = game.shots = game.hits = game.rooms_entered = game.items_bought = 9;
    game.damage_dealt = game.run_time = game.shake = game.result_lock = game.boss_timer = 3.5f;
    game.run_coins = game.reward = 17;
    // what a fresh run leaves as it is
    game.hitstop = 0.05f;
    game.transition = Transition{.t = 1, .dur = 4.5f};
    // Uids run on across runs, so a new enemy cannot get the uid of one still in the list.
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
    Game game = fresh(SEED, Meta{.hero = 2, .skin = 3});
    make_seasoned(game);
    game.save_run();
    ASSERT_TRUE(game.meta.run);
    EXPECT_EQ(*game.meta.run, SEASONED);
    // The fields stand in the order of the record, flags as 1 or 0 and the guns joined by bars in
    // the last field. Saved files depend on this order, so a field moved or inserted would change
    // the meaning of all that follow it.
    EXPECT_EQ(Meta::encode(*game.meta.run), "run=2,3,13,12,9.5,4,2,1.25,0.15,165,1.2,1.5,0.81,0.04,2,1,0,42,88,0|3|11\n");
}

TEST(SaveRun, OnlyAHeroInPlayIsSaved) {
    // An older run is in the record, so the test tells a save that does nothing from one that
    // overwrites or clears it.
    const ::Run old = {.stage = 5};
    struct Case { Scene scene; bool with_player; };
    const Case cases[] = {{Scene::Lobby, true}, {Scene::Title, true}, {Scene::Results, true}, {Scene::Play, false}};
    for (const Case& c : cases) {
        Game game = fresh(SEED, Meta{.hero = 2, .skin = 3});
        make_seasoned(game);
        game.scene = c.scene;
        if (!c.with_player) game.player.reset();
        game.meta.run = old;
        game.save_run();
        EXPECT_EQ(game.meta.run, old) << static_cast<int>(c.scene);
    }
}

using SaveRunFile = SaveDirTest;

// The first game has saving off and must leave the folder empty; the second writes the whole
// record, so its coins arrive along with the run.
TEST_F(SaveRunFile, WritesTheProgressionFileOnlyWhenSavingIsOn) {
    Game quiet = fresh(SEED, Meta{.hero = 2, .skin = 3});
    make_seasoned(quiet);
    quiet.save_run();
    EXPECT_FALSE(std::filesystem::exists(dir / "cindervault.txt"));

    Game game = Game::with_meta(SEED, Meta{.hero = 2, .skin = 3}, true);
    make_seasoned(game);
    game.meta.coins = 31;
    game.save_run();
    // Saves are handed over and finished apart from the game's own frames, so loading before this
    // call could miss the file.
    game.finish_saves();
    const Meta saved = Meta::load();
    ASSERT_TRUE(saved.run);
    EXPECT_EQ(*saved.run, SEASONED);
    EXPECT_EQ(saved.coins, 31);
}

// A card the file cannot be written to: the title's save and the autosave
// say so, the game plays on, and the first save that works clears it.
TEST_F(SaveRunFile, AFailedSaveIsToldAndTheNextOneTriesAgain) {
    // A plain file sits where a folder is needed, so the save path below it cannot be created.
    // Unlike taking away write permission, this also fails for a privileged user.
    std::ofstream(dir / "blocker") << "a file where the folder should be";
    use_dir((dir / "blocker" / "saves").string());
    Game game = Game::with_meta(SEED, Meta{}, true);
    game.title_row = TitleRow::SaveAndQuit;
    game.update(press(&ControlFrame::a), 0.016f);
    game.finish_saves(); // the notice waits for the card
    EXPECT_EQ(game.notice, "存档失败");
    EXPECT_TRUE(game.save_failed);

    make_seasoned(game);
    // The timer is shorter than the frame, so the autosave falls due in the very next update.
    game.autosave_timer = 0.01f;
    game.update(NOTHING, 0.016f);
    game.finish_saves();
    EXPECT_TRUE(game.save_failed) << "the autosave's notice says it failed";
    EXPECT_GT(game.autosave_notice, 0);
    EXPECT_EQ(game.scene, Scene::Play);

    // Only the folder changes, and the game is not told to retry: the next autosave has to succeed
    // and clear the failure by itself.
    use_dir(dir.string());
    game.autosave_timer = 0.01f;
    game.update(NOTHING, 0.016f);
    game.finish_saves();
    EXPECT_FALSE(game.save_failed);
    ASSERT_TRUE(Meta::load().run);
    EXPECT_EQ(Meta::load().run->kills, SEASONED.kills);
}

namespace {

// A title screen whose progression record holds this run line's run.
Game title_with(std::string_view fields) {
    // The fields come without the "run=" in front. A line that cannot be read gives no run, so
    // tests assert meta.run before relying on it.
    Meta meta;
    meta.run = meta::decode_run(fields);
    return fresh(SEED, meta);
}

} // namespace

// The maximum is bounded before the value it limits. With a maximum of 0 and 5 hit points, the
// maximum becomes 1 first and the hit points then come down to 1, so the hero comes back alive.
TEST(ResumeRun, StatsComeBackHeldToTheirBounds) {
    struct Case { float max_hp, hp; int32_t max_shield, shield; float max_hp_out, hp_out; int32_t shield_out; };
    const Case cases[] = {
        {8, 12, 3, 5, 8, 8, 3},       // above the maximum: the maximum
        {8, 0, 3, 0, 8, 1, 0},        // 0 hit points: 1
        {8, 5.5f, 3, 2, 8, 5.5f, 2},  // in bounds: as saved
        {0, 5, 0, 0, 1, 1, 0},        // a maximum below 1 is held at 1 first
    };
    for (const Case& c : cases) {
        Game game = fresh();
        // The run is set straight into the record without passing through the text reader, so the
        // bounds seen here are those of resume_run itself.
        game.meta.run = ::Run{.max_hp = c.max_hp, .hp = c.hp, .max_shield = c.max_shield, .shield = c.shield};
        ASSERT_TRUE(game.resume_run());
        ASSERT_TRUE(game.player);
        EXPECT_FLOAT_EQ(game.player->max_hp, c.max_hp_out) << c.max_hp << " " << c.hp;
        EXPECT_FLOAT_EQ(game.player->hp, c.hp_out) << c.max_hp << " " << c.hp;
        EXPECT_EQ(game.player->shield, c.shield_out) << c.max_hp << " " << c.hp;
    }

    Game game = fresh();
    // Most of these lie outside their range and come back at the nearest bound, such as power 0 at
    // 0.1 and speed 12 at 40. The last two are within bounds and must not change.
    game.meta.run = ::Run{.power = 0, .crit_chance = 1.5f, .speed = 12, .luck = 0.1f, .mag_mult = 0.2f,
                          .fire_mult = 0.1f, .lifesteal = 0.35f, .bounce_bonus = 3};
    ASSERT_TRUE(game.resume_run());
    const Player& p = *game.player;
    EXPECT_FLOAT_EQ(p.power, 0.1f);
    EXPECT_FLOAT_EQ(p.crit_chance, 0.9f);
    EXPECT_FLOAT_EQ(p.speed, 40);
    EXPECT_FLOAT_EQ(p.luck, 0.5f);
    EXPECT_FLOAT_EQ(p.mag_mult, 0.5f);
    EXPECT_FLOAT_EQ(p.fire_mult, 0.3f);
    EXPECT_FLOAT_EQ(p.lifesteal, 0.35f); // as saved
    EXPECT_EQ(p.bounce_bonus, 3);
}

TEST(ResumeRun, GunsComeBackFullWithTheSavedMagazines) {
    // The rack holds other guns than the run, so guns 5 and 6 showing up would mean the resume had
    // armed the hero from the rack.
    Game game = fresh(SEED, Meta{.weapons = {5, 6}});
    game.meta.run = SEASONED;
    ASSERT_TRUE(game.resume_run());
    const Player& p = *game.player;
    EXPECT_EQ(p.weapons, (std::vector<uint64_t>{0, 3, 11}));
    EXPECT_EQ(p.slot, 0u);
    for (const uint64_t gun : p.weapons) {
        // The saved multiplier has to be in place before the guns are filled. The pistol's 12
        // rounds times 1.5 make 18; rounding could bring a small magazine to 0, hence the floor of
        // 1.
        const int32_t full = std::max(static_cast<int32_t>(std::round(1.5f * data::GUNS[gun].magazine)), 1);
        EXPECT_EQ(p.ammo[gun], full) << gun;
    }
}

TEST(ResumeRun, ThroughTheRunLine) {
    // weapons 99|x: nothing survives, the pistol alone; field 15 of 2 is a set flag
    Game game = title_with("1,1,2,7,6,2,1,1.1,0.2,200,1,1,1,0,0,2,0,9,14,99|x");
    // Unreadable guns do not spoil the line: the run is still accepted and its other fields are
    // used.
    ASSERT_TRUE(game.meta.run);
    ASSERT_TRUE(game.resume_run());
    const Player& p = *game.player;
    EXPECT_EQ(p.weapons, std::vector<uint64_t>{0});
    EXPECT_EQ(p.ammo[0], data::GUNS[0].magazine);
    EXPECT_TRUE(p.burn_rounds);
    EXPECT_FALSE(p.frost_rounds);
    EXPECT_FLOAT_EQ(p.hp, 6);
    EXPECT_EQ(game.run_coins, 9);
    EXPECT_EQ(game.kills, 14u);
    EXPECT_EQ(game.stage, 2u);
}

// The record starts with hero 0 in skin 1 and the run has hero 2 in skin 3. Resuming has to change
// the menu's choice, the record and the player together, or they would disagree about who is
// playing.
TEST(ResumeRun, ReentersTheSavedRoomWithTheSavedHeroAndSkin) {
    Game game = fresh(SEED, Meta{.owned = {0, 2}, .hero = 0, .skin = 1});
    game.meta.run = SEASONED; // the mage in the fourth skin, room 13
    game.update(press(&ControlFrame::down), 0.02f);
    game.update(press(&ControlFrame::a), 0.02f); // 继续冒险

    EXPECT_EQ(game.scene, Scene::Play);
    EXPECT_EQ(game.panel, Panel::None);
    EXPECT_EQ(game.hero_index, 2u);
    EXPECT_EQ(game.meta.hero, 2u);
    EXPECT_EQ(game.hero_def.id, "mage");
    EXPECT_EQ(game.skin_index, 3u);
    EXPECT_EQ(game.meta.skin, 3u);
    ASSERT_TRUE(game.player);
    EXPECT_EQ(game.player->hero.id, "mage");
    EXPECT_EQ(game.player->skin, 3u);
    EXPECT_EQ(game.player->hero.palette.body, data::SKINS[3].body);

    EXPECT_EQ(game.stage, 13u);
    ASSERT_TRUE(game.room);
    EXPECT_EQ(game.room->index, 13u);
    EXPECT_EQ(game.room->kind, RoomKind::Supply);
    // Dungeons have five rooms, so room 13 is 2 * 5 + 3: the third dungeon's fourth room, both
    // counted from 0.
    EXPECT_EQ(game.dungeon, 2u);
    EXPECT_EQ(game.floor_room, 3u);
    EXPECT_EQ(game.pedestals.size(), 3u);
    // The number of rooms entered is not part of the saved run, so it starts again and counts just
    // this entry.
    EXPECT_EQ(game.rooms_entered, 1u);
    EXPECT_EQ(game.run_coins, 42);
    EXPECT_EQ(game.kills, 88u);
    // the room entry saved the resumed run again, unchanged
    EXPECT_EQ(game.meta.run, SEASONED);
}

// The room is not saved, just its number, and is built anew from the seed and the run. Both ways
// in have to reach the room's random draws in the same state; one extra draw on either side could
// shift the layout or the enemies.
TEST(ResumeRun, TheRoomStartsOverAsItWasFirstEntered) {
    Game first = fresh(SEED, Meta{.hero = 2, .skin = 3});
    make_seasoned(first);
    first.stage = 6;
    first.enter_room(6);
    ASSERT_TRUE(first.meta.run);

    Game resumed = fresh(SEED, Meta{.run = first.meta.run, .hero = 2, .skin = 3});
    ASSERT_TRUE(resumed.resume_run());
    EXPECT_EQ(resumed.room->grid, first.room->grid);
    // The counts must match before the loop, which uses one index for both lists.
    ASSERT_EQ(resumed.enemies.size(), first.enemies.size());
    for (std::size_t i = 0; i < first.enemies.size(); i++) {
        EXPECT_EQ(resumed.enemies[i].def.id, first.enemies[i].def.id) << i;
        EXPECT_FLOAT_EQ(resumed.enemies[i].x, first.enemies[i].x) << i;
        EXPECT_FLOAT_EQ(resumed.enemies[i].y, first.enemies[i].y) << i;
    }
}

// A stage of 99 would point past the room plan. It is brought down to the last room, which is the
// boss room, instead of leaving play without a room.
TEST(ResumeRun, AStagePastThePlanResumesInTheLastRoom) {
    Game game = title_with("0,0,99,10,10,3,3,1,0.06,190,1,1,1,0,0,0,0,0,0,0|1");
    ASSERT_TRUE(game.resume_run());
    EXPECT_EQ(game.scene, Scene::Play);
    EXPECT_EQ(game.stage, data::RUN_ROOMS - 1);
    ASSERT_TRUE(game.room); // play always has a room to stand in
    EXPECT_EQ(game.room->kind, RoomKind::Boss);
}

TEST(ResumeRun, NoSavedRunOnlyShowsTheNotice) {
    // Hero, skin and coins all differ from a fresh record, so a refused resume that had already
    // begun to change things would show.
    Game game = fresh(SEED, Meta{.owned = {0, 4}, .hero = 4, .skin = 2, .coins = 77});
    game.title_row = TitleRow::Continue;
    game.clock = 3;
    // A copy of the whole game, taken before the press, to compare with afterwards. The check for
    // a saved run has to come before any reset, as even the generator's state must be untouched.
    const Game before = game;
    game.update(press(&ControlFrame::a), 0.02f);

    EXPECT_EQ(game.notice, "没有可继续的冒险，先开始新的一局");
    // The full 1.8 s are still there, so the frame that sets the notice does not count it down as
    // well.
    EXPECT_FLOAT_EQ(game.notice_timer, 1.8f);
    EXPECT_FALSE(game.resume_run());

    EXPECT_EQ(game.scene, Scene::Title);
    EXPECT_EQ(game.panel, before.panel);
    EXPECT_EQ(game.meta, before.meta);
    EXPECT_EQ(game.hero_index, before.hero_index);
    EXPECT_EQ(game.skin_index, before.skin_index);
    EXPECT_EQ(game.hero_def.id, before.hero_def.id);
    EXPECT_EQ(game.title_row, TitleRow::Continue);
    EXPECT_EQ(game.rng.state, before.rng.state);
    EXPECT_FALSE(game.player);
    EXPECT_FALSE(game.room);
    EXPECT_EQ(game.stage, 0u);
    EXPECT_EQ(game.run_coins, 0);
    EXPECT_EQ(game.kills, 0u);
    EXPECT_EQ(game.rooms_entered, 0u);
    EXPECT_EQ(game.banner, "");
    EXPECT_FALSE(game.transition);
    EXPECT_FLOAT_EQ(game.clock, 3.02f);
}

using ResumeRunFile = SaveDirTest;

// The record starts with the default hero, so hero 2 in the file can come only from the resumed
// run.
TEST_F(ResumeRunFile, TheChosenHeroAndTheRunAreWrittenBack) {
    Game game = Game::with_meta(SEED, Meta{.owned = {0, 2}}, true);
    game.meta.run = SEASONED;
    ASSERT_TRUE(game.resume_run());
    // the record with the saved hero and skin, then the run as the room is entered
    EXPECT_EQ(game.saves_handed, 2u);
    // Both saves have to be on the card before the file is read back; the second carries the run.
    game.finish_saves();
    const Meta saved = Meta::load();
    EXPECT_EQ(saved.hero, 2u);
    EXPECT_EQ(saved.skin, 3u);
    ASSERT_TRUE(saved.run);
    EXPECT_EQ(*saved.run, SEASONED);
}

// The most the rules can grow each hero, one upgrade taken after every boss
// and a grinder bought in every supply room: the run line keeps it all, so
// what the reading bounds is only what no run can reach.
TEST(RunLimits, TheStrongestRunsTheRulesAllowAreKeptWhole) {
    // Each pass piles one upgrade up as often as a run allows, so every upgrade is pushed to its
    // own extreme for every hero. Raising an upgrade's effect without widening the reader's bounds
    // makes this fail.
    for (const data::HeroDef& hero : data::HEROES) {
        for (const Upgrade& upgrade : data::UPGRADES) {
            Game game = fresh();
            game.select_hero(hero.number);
            game.reset_run();
            game.scene = Scene::Play;
            // The last stage is the largest number a run can save, so the bound on the stage is
            // tried as well.
            game.stage = data::RUN_LIMITS.last_stage;
            for (uint64_t taken = 0; taken < data::UPGRADES_PER_RUN; ++taken) game.apply_upgrade(upgrade);
            for (uint64_t bought = 0; bought < data::GRINDERS_PER_RUN; ++bought) {
                // A fresh pedestal with a grinder replaces the one just bought from, and the coins
                // are set to exactly its price so that the purchase goes through.
                game.pedestals = {{.item = data::SHOP_ITEMS[size_t(data::ItemKind::Grinder)]}};
                game.run_coins = int32_t(game.pedestals[0].item.price);
                ASSERT_TRUE(game.buy_item(0));
            }
            game.save_run();
            ASSERT_TRUE(game.meta.run);
            SCOPED_TRACE(testing::Message() << hero.id << " with " << data::UPGRADES_PER_RUN << " of " << upgrade.name);
            const std::string line = Meta::encode(*game.meta.run);
            // The reader takes the bare fields, so the four characters of "run=" and the newline
            // at the end are cut off, five in all. Any value clipped on reading would make the
            // result differ from the saved run.
            EXPECT_EQ(meta::decode_run(line.substr(4, line.size() - 5)), game.meta.run) << line;
        }
    }
}
