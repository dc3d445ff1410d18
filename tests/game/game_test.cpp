// The Game record: construction, the generator, the scene dispatch and the
// end of a run. Every Game here is built with saving off.
#include "game/game.hpp"

#include "support/controls.hpp"
#include "support/fresh.hpp"
#include "support/save_dir.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

// Drives whole frames through Game::update with made-up controls and checks which scene, panel,
// timer or reward comes out. A game starts on the title, goes to the lobby, then into play, and
// finish brings up the results, from which a button leads back to the lobby; panels and
// transitions take over the frame while they are up. Most tests set the fields they need directly
// instead of playing up to that point, so they depend on update reading those fields afresh each
// frame. The generator tests come first, since other expected values rest on its exact sequence.
TEST(Rng, MulberryValuesFromTheBaseSeed) {
    Game game = fresh();
    EXPECT_EQ(game.rng.state, 0x5A17C0DFu);
    EXPECT_EQ(game.rng.next_u32(), 0xBBBDA57Fu);
    EXPECT_EQ(game.rng.next_u32(), 0x65E1ECDEu);

    // A new game is needed because the draws above moved the state on. rand is the same output
    // divided by 2^32: 0xBBBDA57F gives about 0.73336, and the range 10 to 20 maps that to 17.33.
    Game again = fresh();
    EXPECT_NEAR(again.rng.rand(), 0.7333625f, 1e-6);
    EXPECT_NEAR(again.rng.rand(), 0.3979786f, 1e-6);
    Game ranged = fresh();
    EXPECT_NEAR(ranged.rng.rand_range(10, 20), 17.333625f, 1e-5);
}

TEST(Rng, DrawsStayInRangeAndOneFoldsToZero) {
    Rng rng{.state = 12345};
    for (int i = 0; i < 20000; i++) {
        float r = rng.rand();
        ASSERT_GE(r, 0.0f);
        // The upper bound is inclusive on purpose: rounding to float can produce exactly 1, as
        // shown below.
        ASSERT_LE(r, 1.0f);
        ASSERT_LT(rng.rand_index(12), 12u);
    }
    // this state's next output is 2^32 - 21, which rounds to exactly 1.0f
    const Rng one{.state = 52078625};
    Rng probe = one;
    ASSERT_EQ(probe.rand(), 1.0f);
    // Each draw advances the state, so every check starts from its own copy. A draw of 1 times 12
    // would be index 12, one past the end, and becomes 0.
    Rng copy = one;
    EXPECT_EQ(copy.rand_index(12), 0u);
    copy = one;
    EXPECT_TRUE(copy.chance(1.01f));
    copy = one;
    // chance compares strictly, so a draw of 1 fails against 1.0; a certain event needs a
    // probability above 1.
    EXPECT_FALSE(copy.chance(1.0f));
}

TEST(Construction, ClampsTheSavedHeroAndSkin) {
    Meta meta;
    // A saved record can name a hero or skin that does not exist. Both are pulled down to the last
    // valid one, so indexing the hero table stays within bounds.
    meta.hero = data::HEROES.size() + 5;
    meta.skin = 6;
    Game game = Game::with_meta(7, meta, false);
    EXPECT_EQ(game.hero_index, data::HEROES.size() - 1); // the last hero
    EXPECT_EQ(game.hero_def.id, data::HEROES.back().id);
    EXPECT_EQ(game.skin_index, 2u);
    // The seed arrives unchanged, which shows that construction makes no draws.
    EXPECT_EQ(game.rng.state, 7u);
    EXPECT_EQ(game.settings, (std::array<uint64_t, 8>{2, 2, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(game.scene, Scene::Title);
    EXPECT_EQ(game.panel, Panel::None);
    EXPECT_EQ(game.next_uid, 1u);
    EXPECT_FLOAT_EQ(game.autosave_timer, 6);
    EXPECT_FALSE(game.player || game.room || game.transition || game.dummy);
}

TEST(Title, MenuCursorWrapsAndCancels) {
    struct Case { uint64_t from; bool up, down; uint64_t to; };
    // Five rows, 0 to 4, wrap at both ends. Up and down in the same frame cancel out, even on row
    // 0.
    const Case cases[] = {
        {0, true, false, 4}, {4, false, true, 0}, {2, true, true, 2}, {0, true, true, 0}, {3, false, true, 4},
    };
    for (const Case& c : cases) {
        Game game = fresh();
        game.title_row = static_cast<TitleRow>(c.from);
        ControlFrame controls{};
        controls.up = c.up;
        controls.down = c.down;
        game.update(controls, 0.016f);
        EXPECT_EQ(static_cast<uint64_t>(game.title_row), c.to) << c.from << " up " << c.up << " down " << c.down;
    }
}

TEST(Title, EntriesOpenTheirScreens) {
    Game start = fresh();
    start.update(press(&ControlFrame::a), 0.016f);
    EXPECT_EQ(start.scene, Scene::Lobby);
    ASSERT_TRUE(start.room && start.dummy);
    EXPECT_FLOAT_EQ(start.dummy->pos.x, 470.4f);
    EXPECT_FLOAT_EQ(start.dummy->pos.y, 103.2f);
    EXPECT_FLOAT_EQ(start.dummy->radius, 18);
    // The grid is stored row by row: index COLS + 1 is the second cell of the second row, just
    // inside the wall. 1 is wall and 0 is open floor.
    EXPECT_EQ(start.room->grid[0], 1);
    EXPECT_EQ(start.room->grid[Room::COLS + 1], 0);
    EXPECT_EQ(start.room->grid[Room::COLS * Room::ROWS - 1], 1);
    EXPECT_TRUE(start.room->cleared);
    EXPECT_FALSE(start.room->door_open);

    Game gallery = fresh();
    gallery.title_row = TitleRow::Gallery;
    // Starts away from 0 so that the reset on opening can be seen; menu_row is set to 5 below for
    // the same reason.
    gallery.gallery_cursor = 9;
    gallery.update(press(&ControlFrame::a), 0.016f);
    EXPECT_EQ(gallery.panel, Panel::Gallery);
    EXPECT_EQ(gallery.gallery_cursor, 0u);

    Game settings = fresh();
    settings.title_row = TitleRow::Settings;
    settings.menu_row = 5;
    settings.update(press(&ControlFrame::a), 0.016f);
    EXPECT_EQ(settings.panel, Panel::Menu);
    EXPECT_EQ(settings.menu_tab, MenuTab::Settings);
    EXPECT_EQ(settings.menu_row, 0u);

    // saving off still tells the player the progress is kept
    Game quit = fresh();
    quit.title_row = TitleRow::SaveAndQuit;
    quit.update(press(&ControlFrame::a), 0.016f);
    EXPECT_EQ(quit.scene, Scene::Title);
    EXPECT_EQ(quit.notice, "进度已保存");
    EXPECT_FLOAT_EQ(quit.notice_timer, 2.6f);
}

TEST(Gallery, CursorMovesFiveToARowAndClosesOnAnyButton) {
    struct Case { uint64_t from; bool ControlFrame::*move; uint64_t to; };
    // Fifteen entries in rows of five, wrapping around the whole list: left from 0 gives 14, up
    // from 2 gives 2 - 5 + 15 = 12, and down from 12 gives 17 - 15 = 2.
    const Case cases[] = {
        {0, &ControlFrame::left, 14}, {14, &ControlFrame::right, 0}, {2, &ControlFrame::up, 12},
        {12, &ControlFrame::down, 2}, {7, &ControlFrame::down, 12},
    };
    for (const Case& c : cases) {
        Game game = fresh();
        game.panel = Panel::Gallery;
        game.gallery_cursor = c.from;
        game.update(press(c.move), 0.016f);
        EXPECT_EQ(game.gallery_cursor, c.to) << c.from;
        EXPECT_EQ(game.panel, Panel::Gallery);
    }
    for (bool ControlFrame::*close : {&ControlFrame::a, &ControlFrame::b, &ControlFrame::start}) {
        Game game = fresh();
        game.panel = Panel::Gallery;
        game.update(press(close), 0.016f);
        EXPECT_EQ(game.panel, Panel::None);
        EXPECT_EQ(game.scene, Scene::Title); // the title menu does not also take the press
    }
}

TEST(Lobby, StartOpensTheMenuOnSettings) {
    Game game = fresh();
    game.enter_lobby();
    game.update(press(&ControlFrame::start), 0.016f);
    EXPECT_EQ(game.panel, Panel::Menu);
    EXPECT_EQ(game.menu_tab, MenuTab::Settings);
}

class PlayFrame : public ::testing::Test {
protected:
    Game game = fresh();
    // The order matters: enter_lobby does its setup and picks its own scene, so Play has to be set
    // after it. No hero is created here; tests that need one add it.
    void SetUp() override {
        game.enter_lobby();
        game.scene = Scene::Play;
    }
};

TEST_F(PlayFrame, StartDuringATransitionDoesNothing) {
    game.transition = Transition{.t = 0, .dur = 4.5f};
    game.update(press(&ControlFrame::start), 0.05f);
    EXPECT_EQ(game.panel, Panel::None);
    ASSERT_TRUE(game.transition);
    // The transition's clock runs on while the start button is ignored and run_time stands still.
    EXPECT_FLOAT_EQ(game.transition->t, 0.05f);
    EXPECT_FLOAT_EQ(game.run_time, 0);
}

TEST_F(PlayFrame, TransitionEndsWhenItsTimeIsUp) {
    // One step of 0.05 takes t to 4.51, past the duration of 4.5, and the transition is removed in
    // that same frame.
    game.transition = Transition{.t = 4.46f, .dur = 4.5f};
    EXPECT_NEAR(game.transition->k(), 4.46f / 4.5f, 1e-6);
    game.update(NOTHING, 0.05f);
    EXPECT_FALSE(game.transition);
    // k is the finished share, t / dur, held at 1 when t overshoots.
    EXPECT_FLOAT_EQ((Transition{.t = 9, .dur = 4.5f}.k()), 1);
}

TEST_F(PlayFrame, AutosaveRunsUnderAnOpenMenu) {
    game.panel = Panel::Menu;
    // The step of 0.02 carries the timer past 0, and it restarts at the full 6 seconds without
    // subtracting the overshoot.
    game.autosave_timer = 0.01f;
    // The notice appears only when there is a hero, so one is put in place for the first half.
    game.player = Player{};
    game.update(NOTHING, 0.02f);
    EXPECT_FLOAT_EQ(game.autosave_timer, 6);
    EXPECT_FLOAT_EQ(game.autosave_notice, 1.4f);

    // without a hero the timer restarts but nothing is announced
    game.player.reset();
    game.autosave_notice = 0;
    game.autosave_timer = 0.01f;
    game.update(NOTHING, 0.02f);
    EXPECT_FLOAT_EQ(game.autosave_timer, 6);
    EXPECT_FLOAT_EQ(game.autosave_notice, 0);
}

TEST_F(PlayFrame, HitstopFreezesPlayForThreeShortFrames) {
    game.hitstop = 0.05f;
    float expected_run_time = 0;
    for (int frame = 1; frame <= 4; frame++) {
        // Read before the update, because a frame is frozen by the time left at its start. The
        // values are 0.05, 0.03 and 0.01, so the third frame is still frozen whole, and the fourth
        // is the first to add to run_time.
        const bool frozen = game.hitstop > 0;
        game.update(NOTHING, 0.02f);
        if (!frozen) expected_run_time += 0.02f;
        EXPECT_EQ(frozen, frame <= 3) << frame;
        EXPECT_FLOAT_EQ(game.run_time, expected_run_time) << frame;
    }
}

TEST_F(PlayFrame, BossTimerCrossingZeroEndsOnce) {
    // Two steps of 0.02 take the timer to 0.01 and then to -0.01; the reward offer opens on the
    // step that crosses zero.
    game.boss_timer = 0.03f;
    game.update(NOTHING, 0.02f);
    EXPECT_NEAR(game.boss_timer, 0.01f, 1e-6);
    EXPECT_EQ(game.panel, Panel::None);
    game.update(NOTHING, 0.02f);
    EXPECT_LE(game.boss_timer, 0);
    EXPECT_EQ(game.panel, Panel::Offer); // after_boss, once
    EXPECT_EQ(game.offer.size(), 3u);
    const float after = game.boss_timer;
    const uint32_t state = game.rng.state;
    // Closing the panel makes a second opening visible. The unchanged generator state also shows
    // that no new offer was drawn.
    game.panel = Panel::None;
    game.update(NOTHING, 0.02f);
    EXPECT_FLOAT_EQ(game.boss_timer, after); // a timer at or below 0 stays put
    EXPECT_EQ(game.panel, Panel::None);
    EXPECT_EQ(game.rng.state, state);
}

TEST(Results, IgnoresInputWhileLockedThenStartsOver) {
    Game game = fresh();
    game.enter_lobby();
    game.scene = Scene::Play;
    game.finish(false);
    EXPECT_EQ(game.scene, Scene::Results);
    game.update(press(&ControlFrame::a), 0.5f);
    EXPECT_EQ(game.scene, Scene::Results);
    // The lock starts at 0.8, so after 0.5 and 0.29 about 0.01 is left and the press is still
    // ignored. The empty frame then uses that up, and the lock stops at exactly 0.
    game.update(press(&ControlFrame::a), 0.29f);
    EXPECT_EQ(game.scene, Scene::Results);
    game.update(NOTHING, 0.02f);
    EXPECT_FLOAT_EQ(game.result_lock, 0);
    game.update(press(&ControlFrame::b), 0.02f);
    EXPECT_EQ(game.scene, Scene::Lobby);
}

TEST(Results, SceneValuesAboveResultsBehaveAsResults) {
    Game game = fresh();
    // A scene number with no name of its own must still lead out to the lobby, or the player would
    // be stuck.
    game.scene = static_cast<Scene>(7);
    game.update(press(&ControlFrame::start), 0.02f);
    EXPECT_EQ(game.scene, Scene::Lobby);
}

TEST(Finish, RewardFormula) {
    struct Case { uint64_t kills; float damage; uint64_t stage; bool won; int32_t reward; };
    // The reward is 2 per kill, damage / 80 rounded, 3 per room counted as stage + 1, and 60 for a
    // win. With 5 kills, 800 damage and stage 4 that is 10 + 10 + 15 = 35.
    const Case cases[] = {
        {0, 0, 0, false, 3},           // death in the first room
        {0, 39.9f, 0, false, 3},       // 0.49875 rounds down
        {0, 40, 0, false, 4},          // exactly half rounds away from zero
        {5, 800, 4, false, 35},        // 10 + 10 + 15
        {120, 24000, 29, true, 690},   // 240 + 300 + 90 + 60
    };
    for (const Case& c : cases) {
        Game game = fresh();
        game.scene = Scene::Play;
        game.kills = c.kills;
        game.damage_dealt = c.damage;
        game.stage = c.stage;
        // Gives finish a saved run to clear. The leading :: is needed because the test class
        // inherits a member function called Run from GoogleTest, which would hide the type.
        game.meta.run = ::Run{};
        game.finish(c.won);
        EXPECT_EQ(game.reward, c.reward) << c.kills << " " << c.damage;
        EXPECT_EQ(game.meta.coins, 10 + c.reward);
        EXPECT_EQ(game.won, c.won);
        EXPECT_EQ(game.lost, !c.won);
        EXPECT_FALSE(game.meta.run);
        EXPECT_FLOAT_EQ(game.result_lock, 0.8f);
    }
}

TEST(Finish, SecondCallInTheSameFrameCountsNothing) {
    Game game = fresh();
    game.scene = Scene::Play;
    game.finish(false);
    // The first result stands: the later win neither changes lost nor pays again. The coins are
    // the starting 10 plus 3 for the first room.
    game.finish(true);
    EXPECT_TRUE(game.lost);
    EXPECT_EQ(game.meta.coins, 13);
}

TEST(Finish, CoinsSaturateInsteadOfWrapping) {
    Game game = fresh();
    game.scene = Scene::Play;
    // The win pays 63, far more than the single coin of room left, so the sum has to stop at the
    // limit; signed overflow would be undefined behaviour.
    game.meta.coins = INT32_MAX - 1;
    game.finish(true);
    EXPECT_EQ(game.meta.coins, INT32_MAX);
}

TEST(Dungeon, EntryStartsTheTeleportAndNamesTheFirstRoom) {
    Game game = fresh();
    game.enter_dungeon();
    EXPECT_EQ(game.scene, Scene::Play);
    ASSERT_TRUE(game.transition);
    EXPECT_FLOAT_EQ(game.transition->dur, 4.5f);
    EXPECT_EQ(game.banner, "1-1  石造地牢");
    EXPECT_FLOAT_EQ(game.banner_timer, 1.3f);

    Game armed = fresh();
    armed.player = Player{};
    // With two ordinary weapons in slots 0 and 1, the signature weapon takes the slot after them,
    // number 2.
    armed.player->weapons = {0, 3};
    armed.enter_dungeon();
    EXPECT_EQ(armed.player->slot, 2u); // the signature weapon in hand
}

TEST(Lobby, EntryRestoresTheHero) {
    Game game = fresh();
    game.player = Player{};
    Player& p = *game.player;
    // Every value starts away from its restored one, so a field that the lobby entry forgets shows
    // up. Health returns to its maximum, but the shield comes back at only 3 of 6.
    p.max_hp = 10;
    p.hp = 2;
    p.max_shield = 6;
    p.shield = 0;
    p.ult_charge = 80;
    p.skill_cd = 3;
    game.enter_lobby();
    EXPECT_FLOAT_EQ(game.player->pos.x, 300);
    EXPECT_FLOAT_EQ(game.player->pos.y, 259.2f);
    EXPECT_FLOAT_EQ(game.player->hp, 10);
    EXPECT_EQ(game.player->shield, 3);
    EXPECT_FLOAT_EQ(game.player->ult_charge, 0);
    EXPECT_FLOAT_EQ(game.player->skill_cd, 0);
}

TEST(Settings, FrameRateFollowsTheFpsSetting) {
    struct Case { uint64_t setting; int fps; };
    // A setting past the known choices gives the highest rate instead of reading beyond them.
    const Case cases[] = {{0, 30}, {1, 45}, {2, 60}, {7, 60}};
    for (const Case& c : cases) {
        Game game = fresh();
        game.settings[0] = c.setting;
        EXPECT_EQ(game.target_fps(), c.fps) << c.setting;
    }
}

using CreateGame = SaveDirTest;

TEST_F(CreateGame, ReadsTheProgressionFileAndSaves) {
    {
        // The inner scope closes the stream, which flushes the text to disk before Game::create
        // reads it.
        std::ofstream file(dir / "cindervault.txt");
        file << "coins=77\nowned=0,3\nhero=3\nskin=1\n";
    }
    Game game = Game::create(SEED);
    EXPECT_TRUE(game.save_enabled);
    EXPECT_EQ(game.meta.coins, 77);
    EXPECT_EQ(game.hero_index, 3u);
    EXPECT_EQ(game.hero_def.id, "berserker");
    EXPECT_EQ(game.skin_index, 1u);

    // the title's 存档并退出 writes the record back
    game.title_row = TitleRow::SaveAndQuit;
    // Differs from the 77 in the file, so reading back 5 proves that a new record was written.
    game.meta.coins = 5;
    game.update(press(&ControlFrame::a), 0.016f);
    // Has to come before the load: it completes the pending save, and only then are the file and
    // the notice checked.
    game.finish_saves();
    EXPECT_EQ(Meta::load().coins, 5);
    EXPECT_EQ(game.notice, "进度已保存"); // once the card has it
}
