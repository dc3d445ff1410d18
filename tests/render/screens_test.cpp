// The title screen and the results screen, read back from the recorder.
#include "data/heroes.hpp"
#include "data/run_limits.hpp"
#include "game/game.hpp"
#include "render/views.hpp"

#include "support/fresh.hpp"

#include "render/recorded.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using namespace recorded;



// The returned calls are a snapshot of one drawing, so a test that changes the game must call this
// again before checking the new state.
std::vector<gfx::Call> title(const Game& game) {
    return record([&] { render::draw_title(game); });
}
std::vector<gfx::Call> results(const Game& game) {
    return record([&] { render::draw_results(game); });
}

// Covers saved and unsaved runs with the cursor on and off the row. The checks written as
// EXPECT_EQ against saved_run run both ways: a line must appear in its own state and be absent in
// the other.
TEST(Title, ContinueIsGreyWithoutASavedRun) {
    struct Case {
        bool saved_run;
        uint64_t title_row;
        gfx::Color label;
    };
    const Case cases[] = {
        {false, 0, GREY}, // grey whether or not the cursor is on it
        {false, 1, GREY},
        {true, 0, SOFT},
        {true, 1, CYAN},
    };
    for (const Case& c : cases) {
        Game game = fresh(7);
        // Stages count from 0 and the screen counts from 1, so stage 12 has to read as room 13 in
        // the last check below.
        if (c.saved_run) game.meta.run = ::Run{.stage = 12};
        game.title_row = static_cast<TitleRow>(c.title_row);
        const auto screen = title(game);
        SCOPED_TRACE(testing::Message() << "saved " << c.saved_run << " row " << c.title_row);
        EXPECT_TRUE(shows(screen, "继续冒险", 14, c.label, 222, 192));
        EXPECT_EQ(shows_right(screen, "无存档", 10, GREY, 420, 192), !c.saved_run);
        EXPECT_EQ(shows(screen, "无进行中冒险", 8, gfx::rgb(0xFFE9A8, 230), 496, 428), !c.saved_run);
        EXPECT_EQ(shows(screen, "冒险 13/" + std::to_string(data::RUN_ROOMS), 8, gfx::rgb(0xFFE9A8, 230), 496, 428), c.saved_run);
    }
}

// Rows start at y 150 and are 34 apart and 28 high. Row 2 therefore has its box at y 218 and its
// triangle at 218 + 14 = 232, the middle of the box.
TEST(Title, CursorMarksItsRowOnly) {
    for (uint64_t row = 0; row < 5; row++) {
        Game game = fresh(7);
        game.title_row = static_cast<TitleRow>(row);
        const auto screen = title(game);
        std::vector<int> marked; // rows with the triangle at their right end
        // Collecting the height of each matching triangle, instead of looking for the expected
        // one, makes a second marker on another row fail the comparison too.
        for (const gfx::Call& c : screen)
            if (c.op == gfx::Op::Poly && c.sides == 3 && c.fx == 428) marked.push_back(int(c.fy));
        EXPECT_EQ(marked, std::vector<int>{int(150 + 34 * row + 14)});
        EXPECT_TRUE(recorded::has_rect(screen, 200, int(150 + 34 * row), 240, 28, gfx::rgb(0x123246)));
        EXPECT_TRUE(recorded::has_rect(screen, 200, int(150 + 34 * row), 3, 28, gfx::rgb(0x5EE6FF)));
    }
}

// Hero and skin numbers past the end of their tables must show the last row. UINT64_MAX also
// catches a clamp that goes through a signed type, where it would become -1 and pass as small.
TEST(Title, SaveBoxClampsHeroAndSkinNumbers) {
    struct Case {
        uint64_t hero, skin;
        std::size_t hero_row, skin_row;
    };
    // The hero bound follows the table, while the last skin row is written out as 3 in the cases
    // and has to be kept in step by hand.
    const std::size_t last = data::HEROES.size() - 1;
    const Case cases[] = {{3, 1, 3, 1}, {last + 6, 7, last, 3}, {UINT64_MAX, UINT64_MAX, last, 3}};
    for (const Case& c : cases) {
        Game game = fresh(7);
        game.meta.hero = c.hero;
        game.meta.skin = c.skin;
        game.meta.coins = 345;
        // Three entries give the "3/" in the count below. Hero 3 is not among them, so the first
        // case also shows that the name drawn does not depend on owning the hero.
        game.meta.owned = {0, 4, 2};
        const auto screen = title(game);
        EXPECT_TRUE(shows(screen, data::HEROES[c.hero_row].name, 11, SOFT, 496, 372)) << c.hero;
        EXPECT_TRUE(shows(screen, data::SKINS[c.skin_row].name, 8, LABEL, 496, 392)) << c.skin;
        EXPECT_TRUE(shows_right(screen, "345 金", 12, GOLD, 620, 354));
        EXPECT_TRUE(shows(screen, "角色 3/" + std::to_string(data::HEROES.size()), 8, LABEL, 496, 410));
    }
}

// The save box's lines keep a pixel between them and stay inside the box; the
// key hints keep clear of their caps, each as far from its own.
TEST(Title, SaveBoxLinesAndKeyHintsStandApart) {
    for (const bool saved_run : {false, true}) {
        Game game = fresh(7);
        // A right-aligned amount grows leftwards from 620 towards the heading at 496, so a
        // five-digit sum tests the gap between them.
        game.meta.coins = 99999;
        const std::string rooms = std::to_string(data::RUN_ROOMS);
        // The last stage gives the room count its largest number, the total on both sides of the
        // slash.
        if (saved_run) game.meta.run = ::Run{.stage = data::RUN_ROOMS - 1};
        const auto screen = title(game);
        // The names and the "1/" count rely on a fresh game having hero 0, skin 0 and one owned
        // hero; expect_apart fails if a line listed here is not drawn.
        const std::vector<Placed> lines{
            {"存档", 12, LABEL, 496, 354},
            {"99999 金", 12, GOLD, 620, 354, true},
            {std::string(data::HEROES[0].name), 11, SOFT, 496, 372},
            {std::string(data::SKINS[0].name), 8, LABEL, 496, 392},
            {"角色 1/" + std::to_string(data::HEROES.size()), 8, LABEL, 496, 410},
            {saved_run ? "冒险 " + rooms + "/" + rooms : "无进行中冒险", 8, gfx::rgb(0xFFE9A8, 230), 496, 428},
        };
        SCOPED_TRACE(saved_run);
        expect_apart(screen, lines, {}, 1);
        // The text runs from 496 to 620, which leaves 7 pixels to the box on either side.
        for (const Placed& line : lines) EXPECT_TRUE(inside(line.box(), Box{489, 351, 627, 451})) << line.text;

        // A cap is as wide as its letters plus 10, so both boxes follow the font's measurements.
        const Box arrows{18, 458, 18 + render::measure("UP/DOWN", 9) + 10, 473};
        const Box a{126, 458, 126 + render::measure("A", 9) + 10, 473};
        EXPECT_TRUE(has_outline(screen, 18, 458, int(arrows.right - arrows.left), 15, LABEL));
        const Placed choose{"选择", 9, LABEL, 86, 458}, confirm{"确定", 9, LABEL, 150, 458};
        expect_apart(screen, {choose, confirm}, {arrows, a}, 1);
        // The gaps are 86 - (18 + W) and 150 - (126 + w), with W and w the cap widths. They agree
        // when the UP/DOWN cap is 44 pixels wider than the A cap.
        EXPECT_EQ(choose.box().left - arrows.right, confirm.box().left - a.right);
    }
}

TEST(Title, NoticeOnlyWhileItsTimerRuns) {
    Game game = fresh(7);
    game.notice = "进度已保存";
    const float centre = 320 - render::measure(game.notice, 10) / 2;
    game.notice_timer = 0.4f;
    EXPECT_TRUE(shows(title(game), game.notice, 10, GOLD, centre, 436));
    // The text stays set, so the timer alone has to hide the notice.
    game.notice_timer = 0;
    EXPECT_FALSE(shows(title(game), game.notice, 10, GOLD, centre, 436));
}

// "通过房间" counts the rooms whose fight is over: every room left behind,
// and the one the run ended in only if its door had opened.
TEST(Results, RoomsPassedAreTheRoomsCleared) {
    struct Case {
        const char* what;
        uint64_t stage;
        bool cleared;
        bool won;
        std::string passed;
    };
    const std::string of = "/" + std::to_string(data::RUN_ROOMS);
    // Stage 6 has six rooms behind it, so it reads 6, or 7 once its door is open. The boss case
    // expects the full count with the door still shut, because winning counts the last room.
    const Case cases[] = {
        {"died in 1-1 before clearing it", 0, false, false, "0" + of},
        {"died in 1-1 after clearing it", 0, true, false, "1" + of},
        {"died in 2-2 before clearing it", 6, false, false, "6" + of},
        {"died in 2-2 after clearing it", 6, true, false, "7" + of},
        {"beat the last boss", data::RUN_ROOMS - 1, false, true, std::to_string(data::RUN_ROOMS) + of},
    };
    for (const Case& c : cases) {
        Game game = fresh(7);
        game.start_run();
        game.enter_room(c.stage);
        if (c.cleared) {
            // check_clear is called after the enemies are gone, so that it finds the fight over
            // and opens the door.
            game.enemies.clear();
            game.check_clear();
        }
        // Confirms the setup before the count is read: the door is shut on entry and open after
        // clearing. A failure here ends the whole test, including the remaining cases.
        ASSERT_EQ(game.room->door_open, c.cleared) << c.what;
        game.finish(c.won);
        EXPECT_TRUE(shows_right(results(game), c.passed, 11, gfx::rgb(0xE8DEFF), 450, 150)) << c.what;
    }
}

TEST(Title, ShowsTheBuildItBelongsTo) {
    const auto screen = title(fresh(7));
    const std::string version = "BUILD " CV_VERSION;
    // The search goes by text alone, so a missing line and a misplaced one fail at different
    // checks. The assertion after it also keeps the end iterator from being dereferenced.
    const auto at = std::ranges::find_if(screen, [&](const gfx::Call& c) { return c.text == version; });
    ASSERT_NE(at, screen.end());
    // The line is right-aligned, so its start moves with the length of the version while its right
    // end stays at 632.
    EXPECT_EQ(at->x + gfx::MeasureText(version.c_str(), 9), 632);
    EXPECT_EQ(at->y, 462);
}

// The fields are set by hand without starting a run, so no room is loaded and stage 3 alone gives
// the count. Fractions are cut off: 1234.9 damage reads 1234.
TEST(Results, RowsHeadlineAndWhereTheRunEnded) {
    Game game = fresh(7);
    game.scene = Scene::Results;
    game.stage = 3;
    game.kills = 41;
    game.damage_dealt = 1234.9f;
    game.run_time = 59.9f;
    game.reward = 17;
    game.meta.coins = 60;
    auto screen = results(game);
    // Taken after the stage is set, so the name belongs to the room the screen should report.
    const std::string fallen = "倒在了 " + game.rules_room_name();
    EXPECT_TRUE(shows(screen, "冒险结束", 28, gfx::rgb(0xFF6B7A), 320 - render::measure("冒险结束", 28) / 2, 70));
    EXPECT_TRUE(shows(screen, fallen, 10, LABEL, 320 - render::measure(fallen, 10) / 2, 108));
    const gfx::Color value = gfx::rgb(0xE8DEFF);
    EXPECT_TRUE(shows(screen, "通过房间", 11, LABEL, 190, 150));
    EXPECT_TRUE(shows_right(screen, "3/" + std::to_string(data::RUN_ROOMS), 11, value, 450, 150)); // three rooms behind, none loaded
    EXPECT_TRUE(shows_right(screen, "41", 11, value, 450, 174));
    EXPECT_TRUE(shows_right(screen, "1234", 11, value, 450, 198));
    EXPECT_TRUE(shows_right(screen, "59s", 11, value, 450, 222)); // whole seconds, never rounded up
    EXPECT_TRUE(shows(screen, "+17 金币", 22, GOLD, 320 - render::measure("+17 金币", 22) / 2, 268));
    // The total is the coins as they stand, 60 and not 77: the reward is not added again when
    // drawing.
    EXPECT_TRUE(shows(screen, "共 60 金币", 10, value, 320 - render::measure("共 60 金币", 10) / 2, 306));

    // a total the card would not take says so
    game.save_failed = true;
    screen = results(game);
    const std::string unkept = "共 60 金币 · 存档失败";
    EXPECT_TRUE(shows(screen, unkept, 10, gfx::rgb(0xFF8A7A), 320 - render::measure(unkept, 10) / 2, 306));
    game.save_failed = false;

    game.won = true;
    screen = results(game);
    EXPECT_TRUE(shows(screen, "地牢已通关", 28, GOLD, 320 - render::measure("地牢已通关", 28) / 2, 70));
    EXPECT_TRUE(shows(screen, "第六座王冠属于你", 10, LABEL, 320 - render::measure("第六座王冠属于你", 10) / 2, 108));
}

// The button's fill, outline, letter and label must all be absent while any lock time is left. The
// 0.01 case catches a check that rounds the time down to zero.
TEST(Results, WayBackShowsOnceTheLockRunsOut) {
    Game game = fresh(7);
    game.scene = Scene::Results;
    // The letter is drawn at 241, 5 pixels inside the cap's left edge at 236, and the 10 added
    // here leaves the same 5 on the right.
    const float cap = render::measure("A", 12) + 10;
    for (const float lock : {0.8f, 0.01f, 0.0f}) {
        game.result_lock = lock;
        const auto screen = results(game);
        const bool open = lock <= 0;
        EXPECT_EQ(recorded::has_rect(screen, 236, 366, int(cap), 18, gfx::rgb(0x0B0812, 220)), open) << lock;
        EXPECT_EQ(recorded::has_outline(screen, 236, 366, int(cap), 18, CYAN), open) << lock;
        EXPECT_EQ(shows(screen, "A", 12, CYAN, 241, 369), open) << lock;
        EXPECT_EQ(shows(screen, "返回大厅", 12, CYAN, 264, 364), open) << lock;
    }
}

} // namespace
