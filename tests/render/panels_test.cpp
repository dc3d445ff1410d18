// The menu, the rack, the closet, the gallery and the upgrade choice, read
// back from the recorder.
#include "art/blit.hpp"
#include "art/heroes.hpp"
#include "data/heroes.hpp"
#include "data/settings.hpp"
#include "data/upgrades.hpp"
#include "data/weapons.hpp"
#include "game/game.hpp"
#include "render/views.hpp"

#include "support/fresh.hpp"

#include "render/recorded.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using namespace recorded;



// A game with the knight on the field carrying these guns.
Game armed(std::vector<uint64_t> guns) {
    Game game = fresh(7);
    game.scene = Scene::Lobby;
    game.player = Player::create(data::HEROES[0], 0);
    // Replaces whatever guns the new hero came with, so the list's order is the slot order that
    // the menu and the rack show.
    game.player->weapons = std::move(guns);
    return game;
}

// The return row's description: the run stays saved when the hero leaves it,
// and the title resumes it.
constexpr std::string_view LEAVING = "回到大厅。本局已存档，下次打开游戏时可在主菜单继续冒险";

// Records the menu for the game's state at the moment of the call; a test that changes a field has
// to call it again.
std::vector<gfx::Call> menu(const Game& game) {
    return record([&] { render::draw_menu(game); });
}

// Row 8 is the return row, one past the eight settings, and exists during a run alone. The cases
// cover it missing, unselected, selected, and selected while the confirmation timer runs, which
// swaps its text for the request to press again.
TEST(MenuSettings, NinthRowOnlyInPlay) {
    struct Case {
        Scene scene;
        uint64_t menu_row;
        float confirm;
        const char* ninth; // the return row's text, or none
        gfx::Color ninth_colour;
        std::string_view description; // under the rows: the selected row's own
    };
    const gfx::Color warn = gfx::rgb(0xFF9DA8);
    const Case cases[] = {
        {Scene::Title, 0, 0, nullptr, {}, data::SETTINGS[0].desc},
        {Scene::Lobby, 3, 0, nullptr, {}, data::SETTINGS[3].desc},
        {Scene::Play, 3, 0, "返回大厅（放弃本局）", gfx::rgb(0xE8A0A8), data::SETTINGS[3].desc},
        {Scene::Play, 8, 0, "返回大厅（放弃本局）", warn, LEAVING},
        {Scene::Play, 8, 1.5f, "返回大厅 · 再按 A 确认！", warn, LEAVING},
    };
    for (const Case& c : cases) {
        Game game = fresh(7);
        game.scene = c.scene;
        game.menu_tab = MenuTab::Settings;
        game.menu_row = c.menu_row;
        game.confirm_timer = c.confirm;
        const auto screen = menu(game);
        SCOPED_TRACE(testing::Message() << "scene " << int(c.scene) << " row " << c.menu_row);
        // Rows stand 26 apart from 74, so row 3 is at 152 and the return row, number 8, falls at
        // 282.
        for (std::size_t r = 0; r < data::SETTINGS.size(); r++)
            EXPECT_TRUE(shows(screen, data::SETTINGS[r].label, 11, r == c.menu_row ? CYAN : NAME, 44, float(74 + 26 * r)))
                << r;
        const bool on_return = c.menu_row == 8;
        if (c.ninth) {
            EXPECT_TRUE(shows(screen, c.ninth, 11, c.ninth_colour, 44, 282));
        } else {
            // Where the row must be missing, its unselected form is the one to look for, since
            // neither of those cases selects row 8.
            EXPECT_FALSE(shows(screen, "返回大厅（放弃本局）", 11, gfx::rgb(0xE8A0A8), 44, 282));
        }
        // Comparing with on_return checks both directions: the red bar and the A prompt appear
        // when the row is selected and are absent when it is not.
        EXPECT_EQ(has_rect(screen, 34, 278, 574, 22, gfx::rgb(0x32121C)), on_return);
        EXPECT_EQ(shows_right(screen, "A", 11, warn, 584, 282), on_return);
        EXPECT_TRUE(shows(screen, c.description, 9, gfx::rgb(0x9FE8FF, 220), 40, 306));
        // B dashes in play and goes back in menus; START pauses
        EXPECT_TRUE(shows(screen, "A  开火 / 确认        B  冲刺 / 返回", 9, NAME, 40, 390));
        EXPECT_TRUE(shows(screen, "L / R  换枪          START  菜单", 9, NAME, 40, 426));
    }
}

TEST(MenuSettings, SelectedRowShowsItsValueBetweenArrows) {
    Game game = fresh(7);
    // Row 1 is the volume, at y = 100; its highlight starts four pixels higher, at 96. Row 0 stays
    // unselected, so its value must be in the plain colour while the selected one is gold, with
    // both ending at 584.
    game.menu_tab = MenuTab::Settings;
    game.menu_row = 1;
    game.settings[data::setting::VOLUME] = 3;
    game.settings[data::setting::FPS] = 0;
    const auto screen = menu(game);
    EXPECT_TRUE(has_rect(screen, 34, 96, 574, 22, gfx::rgb(0x123246)));
    EXPECT_TRUE(shows_right(screen, "高", 11, GOLD, 584, 100));
    EXPECT_TRUE(shows(screen, "<", 11, gfx::rgb(0x5EE6FF, 200), 556, 100));
    EXPECT_TRUE(shows_right(screen, ">", 11, gfx::rgb(0x5EE6FF, 200), 600, 100));
    EXPECT_TRUE(shows_right(screen, "30 帧", 11, LABEL, 584, 74));
}

// "<" stands before the selected value whatever its width: "60 帧" and "精细"
// are two glyphs wide where "中" is one.
TEST(MenuSettings, ArrowClearsValuesOfEveryWidth) {
    // Goes through each option of each setting with its row selected, so a new option is covered
    // without a change here.
    for (std::size_t r = 0; r < data::SETTINGS.size(); r++)
        for (uint64_t v = 0; v < data::SETTINGS[r].options.size(); v++) {
            Game game = fresh(7);
            game.menu_tab = MenuTab::Settings;
            game.menu_row = r;
            game.settings[r] = v;
            const auto screen = menu(game);
            const std::string value(data::SETTINGS[r].options[v]);
            const float y = float(74 + 26 * r);
            SCOPED_TRACE(value);
            EXPECT_TRUE(shows_right(screen, value, 11, GOLD, 584, y));
            // Found by its text and not by position, because its x moves with the width of the
            // value. The assertion that follows guards the dereference.
            const auto arrow = std::ranges::find_if(screen, [](const Call& c) { return c.text == "<"; });
            ASSERT_NE(arrow, screen.end());
            EXPECT_EQ(arrow->y, int(y));
            const Box before = text_box("<", 11, float(arrow->x), y);
            // The value is right-aligned at 584, so its start is 584 minus its measured width. The
            // comparison is strict, which leaves a gap between the arrow and the value.
            EXPECT_LT(before.right, text_box(value, 11, 584 - render::measure(value, 11), y).left);
            // The highlight covers 34 to 608 and y - 4 to y + 18; this box is that area less one
            // pixel on each side, so the arrow may not touch the border.
            EXPECT_TRUE(inside(before, Box{35, y - 3, 607, y + 17})); // within the row's bar
        }
}

// The rule under the list runs below the return row's bar and above the
// description, and the row's text keeps inside its bar.
TEST(MenuSettings, RuleClearsTheReturnRow) {
    Game game = fresh(7);
    game.scene = Scene::Play;
    game.menu_tab = MenuTab::Settings;
    game.menu_row = 8;
    const auto screen = menu(game);
    // The rule is picked out by its faint colour, so a change of that colour must be made here as
    // well.
    const auto rule = std::ranges::find_if(
        screen, [](const Call& c) { return c.op == Op::Line && c.color == gfx::rgb(0x5EE6FF, 40); });
    ASSERT_NE(rule, screen.end());
    const Box bar{34, 278, 608, 300};
    // The bar is 22 high from 278, so 300 is the first row below it and the rule may lie there.
    // The description has to start strictly further down.
    EXPECT_GE(rule->y, bar.bottom);
    EXPECT_TRUE(shows(screen, LEAVING, 9, gfx::rgb(0x9FE8FF, 220), 40, 306));
    EXPECT_LT(rule->y, text_box(LEAVING, 9, 40, 306).top);
    EXPECT_TRUE(inside(text_box("返回大厅（放弃本局）", 11, 44, 282), Box{35, 279, 607, 299}));
}

// Footers and hints end above the panel's bottom edge (row 461) rather than on it.
TEST(Panels, FootersEndAboveTheEdge) {
    // A hero is needed, as the rack shows no more than its frame without one.
    Game game = armed({0});
    struct Case {
        std::vector<Call> screen;
        std::string footer;
    };
    // The screens are recorded while this table is built, each from the same unchanged game. The
    // four panels place their footer at the same spot, so one position serves them all.
    const Case cases[] = {
        {menu(game), "START / B  关闭"},
        {record([&] { render::draw_rack(game); }), "方向键挑选   A 装备   L/R 换槽   B 关闭"},
        {record([&] { render::draw_closet(game); }), "方向键选角色   A 选择/解锁   X 外观   B 关闭"},
        {record([&] { render::draw_gallery(game); }), "方向键浏览   B 关闭"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(shows(c.screen, c.footer, 9, LABEL, 30, 446)) << c.footer;
        EXPECT_LE(text_box(c.footer, 9, 30, 446).bottom, 461) << c.footer;
    }
}

TEST(Menu, TabOfThePageIsLit) {
    // On each page all four tabs are checked, so a tab left lit from another page fails as surely
    // as one that is not lit.
    for (uint64_t tab = 0; tab < 4; tab++) {
        Game game = fresh(7);
        game.menu_tab = static_cast<MenuTab>(tab);
        const auto screen = menu(game);
        for (uint64_t other = 0; other < 4; other++) {
            const bool lit = other == tab;
            // Tabs are 112 wide at a pitch of 120, which puts them at 30, 150, 270 and 390 with 8
            // pixels between.
            const int x = int(30 + 120 * other);
            EXPECT_TRUE(has_rect(screen, x, 28, 112, 24, lit ? gfx::rgb(0x123246) : gfx::rgb(0x141020))) << tab;
            EXPECT_TRUE(has_outline(screen, x, 28, 112, 24, lit ? ACCENT : gfx::rgb(0x3A3252, 200))) << tab;
        }
        EXPECT_TRUE(shows(screen, "START / B  关闭", 9, LABEL, 30, 446));
    }
}

TEST(MenuHero, NumbersInTheirForms) {
    Game game = armed({0});
    Player& p = *game.player;
    p.hp = 9.7f;
    p.speed = 190.6f;
    p.power = 1.15f;
    p.crit_chance = 0.064f;
    game.kills = 12;
    game.damage_dealt = 88.8f;
    game.menu_tab = MenuTab::Hero;
    const auto screen = menu(game);
    EXPECT_TRUE(shows(screen, "骑士", 16, GOLD, 40, 68));
    EXPECT_TRUE(shows(screen, "生命 9/10   护盾 3/3", 10, NAME, 40, 94));
    EXPECT_TRUE(shows(screen, "移速 190   伤害 x1.15   暴击 6%   幸运 x1.00", 10, LABEL, 40, 112));
    EXPECT_TRUE(shows(screen, "X  破盾冲锋", 11, ACCENT, 40, 138));
    EXPECT_TRUE(shows(screen, "击杀 12   总伤害 88", 10, LABEL, 40, 184));

    game.player.reset();
    game.hero_index = data::HEROES.size() + 4; // past the table: the last hero
    const auto waiting = menu(game);
    EXPECT_TRUE(shows(waiting, "先在大厅开始一局", 14, GOLD, 40, 68));
    EXPECT_TRUE(shows(waiting, "X  " + std::string(data::HEROES.back().skill_name), 11, ACCENT, 40, 98));
    EXPECT_TRUE(shows(waiting, "Y  " + std::string(data::HEROES.back().ult_name), 11, GOLD, 40, 118));
}

TEST(MenuGear, CarriedGunsWithRoundsAndCapacity) {
    // The list holds gun numbers: gun 0 goes to slot 0 and gun 1 to slot 1.
    Game game = armed({0, 1});
    Player& p = *game.player;
    p.slot = 1;
    // Rounds are kept per gun number, capacity is the gun's magazine times the multiplier: 12 x
    // 1.5 = 18 for the first gun and 4 x 1.5 = 6 for the second.
    p.ammo[0] = 5;
    p.ammo[1] = 4;
    p.mag_mult = 1.5f;
    game.run_coins = 7;
    game.menu_tab = MenuTab::Gear;
    const auto screen = menu(game);
    EXPECT_TRUE(shows(screen, "1. 手枪", 11, NAME, 40, 92));
    EXPECT_TRUE(shows(screen, "2. 双管猎枪", 11, CYAN, 40, 116)); // the gun in hand
    EXPECT_TRUE(shows_right(screen, "5/18", 11, LABEL, 286, 92));
    EXPECT_TRUE(shows_right(screen, "4/6", 11, LABEL, 286, 116));
    EXPECT_TRUE(shows(screen, "普通", 11, LABEL, 300, 116));
    EXPECT_TRUE(shows(screen, "金币 7   弹匣 x1.50   射速 x1.00", 10, GOLD, 40, 180));

    // With no player the page must show its placeholder and not reach for a weapon list.
    game.player.reset();
    EXPECT_TRUE(shows(menu(game), "还没有武器", 11, LABEL, 40, 94));
}

TEST(MenuProgress, PlaceInTheRun) {
    struct Case {
        uint64_t stage;
        std::string place;
    };
    Game game = fresh(7);
    const auto boss = std::ranges::find_if(game.rooms, [](const RoomInfo& r) { return r.kind == RoomKind::Boss; });
    ASSERT_NE(boss, game.rooms.end());
    const uint64_t rooms = game.rooms.size();
    const std::string of = "/" + std::to_string(rooms);
    const Case cases[] = {
        {uint64_t(boss - game.rooms.begin()), "进度 " + std::to_string(boss - game.rooms.begin() + 1) + of + "   首领"},
        {rooms, "进度 " + std::to_string(rooms + 1) + of + "   战斗"}, // past the plan's end
    };
    game.scene = Scene::Play;
    for (const Case& c : cases) {
        game.stage = c.stage;
        game.menu_tab = MenuTab::Progress;
        game.meta.coins = 99;
        EXPECT_TRUE(shows(menu(game), c.place, 11, LABEL, 40, 114)) << c.place;
    }
    // the title and the lobby have no run to show
    for (const Scene scene : {Scene::Title, Scene::Lobby}) {
        game.scene = scene;
        game.stage = 0;
        const auto screen = menu(game);
        EXPECT_TRUE(shows(screen, "进度  无进行中冒险", 11, LABEL, 40, 114));
        EXPECT_FALSE(std::ranges::any_of(screen, [&](const gfx::Call& c) { return c.text.find("1" + of) != std::string::npos; }));
    }
    const auto screen = menu(game);
    EXPECT_TRUE(shows(screen, "金币 99", 14, GOLD, 40, 68));
    EXPECT_TRUE(shows(screen, "角色解锁 1/" + std::to_string(data::HEROES.size()), 11, NAME, 40, 94));
    EXPECT_TRUE(shows(screen, "种子 7", 9, gfx::rgb(0x6E6484), 40, 154));
}

// The fill of a weapon card's value bar, as drawn.
int bar_width(const std::vector<gfx::Call>& screen, uint64_t gun, int x, int y) {
    // A bar is recognised by its exact corner and the gun's own colour, so the trough behind it is
    // not mistaken for the fill. The result is -1 when nothing matches, which keeps a missing bar
    // apart from one of width 0.
    for (const gfx::Call& c : screen)
        if (c.op == gfx::Op::Rectangle && c.x == x && c.y == y && c.color == gfx::rgb(data::GUNS[gun].colour))
            return c.w;
    return -1;
}

// The fill has 96 pixels and ten pellets make it full: six give 57.6, cut to 57, and one gives
// 9.6, cut to 9.
TEST(Rack, BarsFollowPellets) {
    const auto screen = record([] { render::draw_rack(armed({0})); });
    struct Case {
        uint64_t gun;
        int width;
    };
    const Case cases[] = {{1, 57}, {0, 9}, {10, 96}}; // six pellets fill 60 %, one 10 %, ten the whole bar
    for (const Case& c : cases) {
        // Five cards to a row, 116 apart across and 118 down. Gun 10 is in column 0 of row 2, so
        // its card starts at (30, 312) and its fill at (37, 415).
        const int x = int(30 + 116 * (c.gun % 5)), y = int(76 + 118 * (c.gun / 5));
        EXPECT_EQ(bar_width(screen, c.gun, x + 7, y + 103), c.width) << c.gun;
    }
}

// Same 96 pixels as on the rack, but measured against a damage of 32: 96 x 16 / 32 = 48, and 96 x
// 3 / 32 = 9, the exact result already being whole.
TEST(Gallery, BarsFollowDamage) {
    Game game = fresh(7);
    const auto screen = record([&] { render::draw_gallery(game); });
    struct Case {
        uint64_t gun;
        int width;
    };
    const Case cases[] = {{4, 48}, {0, 9}, {14, 96}}; // damage 16 fills half, 3 a tenth, 32 the whole bar
    for (const Case& c : cases) {
        // The gallery has its own grid, 115 by 123 from (30, 48), so the rack's coordinates do not
        // carry over.
        const int x = int(30 + 115 * (c.gun % 5)), y = int(48 + 123 * (c.gun / 5));
        EXPECT_EQ(bar_width(screen, c.gun, x + 7, y + 111), c.width) << c.gun;
    }
    EXPECT_TRUE(shows_right(screen, "x6", 8, GOLD, 30 + 115 + 104, 48 + 92)); // the twin barrel's pellets
    EXPECT_TRUE(shows_right(screen, "x10", 8, GOLD, 30 + 104, 48 + 123 * 2 + 92));
    // A gun that fires a single pellet gets no count, so "x1" must be missing from the pistol's
    // card.
    EXPECT_FALSE(shows_right(screen, "x1", 8, GOLD, 30 + 104, 48 + 92));
}

// On every weapon card the kind label's glyphs hang below the numbers, the
// rack's A sits beside the label and the bar below both.
TEST(Cards, KindLabelClearsTheNumbersAndTheBar) {
    Game game = armed({0});
    for (uint64_t gun = 0; gun < data::GUNS.size(); gun++) {
        const data::WeaponDef& row = data::GUNS[gun];
        const std::string mag = "MAG " + std::to_string(row.magazine);
        const std::string kind(render::label(row.kind));
        SCOPED_TRACE(row.name);

        // The A prompt is drawn on the card under the cursor alone, so the cursor follows the gun
        // under test and the rack is recorded again each time.
        game.rack_cursor = gun;
        const float rx = float(30 + 116 * (gun % 5)), ry = float(76 + 118 * (gun / 5));
        // The label starts at the left and the A ends at the right of the same row, so a long kind
        // name is what could make them meet. The box is the bar's whole area, frame included.
        expect_apart(record([&] { render::draw_rack(game); }),
                     {{mag, 8, LABEL, rx + 6, ry + 74},
                      {kind, 8, CYAN, rx + 6, ry + 88},
                      {"A", 10, ACCENT, rx + 104, ry + 88, true}},
                     {Box{rx + 6, ry + 102, rx + 104, ry + 106}});

        const float gx = float(30 + 115 * (gun % 5)), gy = float(48 + 123 * (gun / 5));
        // The name goes through the same fit as on the card, limited to the 98 pixels between the
        // card's margins; the full name would not be found where the card shortens it.
        std::vector<Placed> lines{{"#" + std::to_string(gun + 1), 8, LABEL, gx + 6, gy + 2},
                                  {render::fit(row.name, 12, 98), 12, NAME, gx + 6, gy + 14},
                                  {mag, 8, LABEL, gx + 6, gy + 82},
                                  {kind, 8, CYAN, gx + 6, gy + 96}};
        // Expected only where the card draws it; listing it for a single pellet would look for a
        // line that is not there.
        if (row.pellets > 1) lines.push_back({"x" + std::to_string(row.pellets), 8, GOLD, gx + 104, gy + 92, true});
        expect_apart(record([&] { render::draw_gallery(game); }), lines, {Box{gx + 6, gy + 110, gx + 104, gy + 115}});
    }
}

TEST(Rack, BadgesSlotsAndCursor) {
    // The order 3, 1, 7 is not the order of the gun numbers, so a badge that followed the card
    // order instead of the slot would show the wrong digit.
    Game game = armed({3, 1, 7});
    game.rack_slot = 1;
    game.rack_cursor = 12;
    const auto screen = record([&] { render::draw_rack(game); });
    const gfx::Color ink = gfx::rgb(0x0B0812);
    // Badges carry the slot number counted from one. Gun 3 is in the first slot, gun 1 in the
    // second, and gun 7, in column 2 of row 1, in the third.
    EXPECT_TRUE(shows(screen, "1", 11, ink, 30 + 116 * 3 + 94, 76 + 4));
    EXPECT_TRUE(shows(screen, "2", 11, ink, 30 + 116 + 94, 76 + 4));
    EXPECT_TRUE(shows(screen, "3", 11, ink, 30 + 116 * 2 + 94, 76 + 118 + 4));
    EXPECT_TRUE(has_outline(screen, 30 + 116 * 3 + 1, 77, 108, 110, gfx::rgb(0xFFE9A8, 150)));
    EXPECT_FALSE(has_outline(screen, 30 + 1, 77, 108, 110, gfx::rgb(0xFFE9A8, 150))); // the pistol stays home

    // two slot boxes for three guns, the chosen one lit
    EXPECT_TRUE(has_rect(screen, 30, 52, 116, 20, gfx::rgb(0x141020)));
    EXPECT_TRUE(has_rect(screen, 152, 52, 116, 20, gfx::rgb(0x123246)));
    // Slot boxes stand 122 apart, at 30 and 152; 274 is where a third would be.
    EXPECT_FALSE(has_rect(screen, 274, 52, 116, 20, gfx::rgb(0x141020)));
    EXPECT_TRUE(shows(screen, "1  冲锋枪", 9, gfx::rgb(0xCFC4E8), 36, 57));
    EXPECT_TRUE(shows(screen, "2  双管猎枪", 9, CYAN, 158, 57));
    EXPECT_TRUE(inside(text_box("2  双管猎枪", 9, 158, 57), Box{153, 53, 267, 71})); // clear of the box's edges

    // Cursor 12 is column 2 of row 2, five cards to a row. The card's outline and its A both have
    // to be there.
    const int cx = 30 + 116 * 2, cy = 76 + 118 * 2;
    EXPECT_TRUE(has_outline(screen, cx, cy, 110, 112, ACCENT));
    EXPECT_TRUE(shows_right(screen, "A", 10, ACCENT, float(cx + 104), float(cy + 88)));
    // Counts over the whole screen, so a prompt left on another card would fail even though the
    // right card has its own.
    EXPECT_EQ(std::ranges::count_if(screen, [](const gfx::Call& c) { return c.text == "A"; }), 1);
}

TEST(Rack, OnlyTheFrameWithoutAHero) {
    Game game = fresh(7);
    game.scene = Scene::Lobby;
    const auto screen = record([&] { render::draw_rack(game); });
    EXPECT_TRUE(shows(screen, "武器架", 16, GOLD, 30, 24));
    // The first card's place is checked for both the plain and the lit fill, since either would
    // mean that a card was drawn.
    EXPECT_FALSE(has_rect(screen, 30, 76, 110, 112, gfx::rgb(0x0F1526)));
    EXPECT_FALSE(has_rect(screen, 30, 76, 110, 112, gfx::rgb(0x16243A)));
}

// The same hero is described in each case while the state line changes. It reads "in use" when the
// progression record has chosen this hero, "unlocked" when the hero is merely owned, and gives the
// price when neither holds.
TEST(Closet, DetailBoxDescribesTheHeroInUse) {
    struct Case {
        uint64_t hero_index, chosen; // in use here, chosen in the progression record
        std::vector<uint64_t> owned;
        const char* state;
        gfx::Color colour;
    };
    const Case cases[] = {
        {2, 2, {0, 2}, "使用中", GOLD},
        {2, 0, {0, 2}, "已解锁", GOLD},
        {2, 0, {0}, "解锁需要 90 金", LABEL},
    };
    for (const Case& c : cases) {
        Game game = fresh(7);
        game.hero_index = c.hero_index;
        game.meta.hero = c.chosen;
        game.meta.owned = c.owned;
        game.closet_cursor = 5; // the cursor elsewhere changes nothing in the box
        const auto screen = record([&] { render::draw_closet(game); });
        SCOPED_TRACE(c.state);
        EXPECT_TRUE(shows(screen, "术士", 16, GOLD, 112, 278));
        EXPECT_TRUE(shows(screen, c.state, 9, c.colour, 112, 300));
        EXPECT_TRUE(shows(screen, "生命 6   护盾 4   移速 190", 10, NAME, 112, 320));
        EXPECT_TRUE(shows(screen, "伤害 x1.15   暴击 8%   幸运 x1.00", 10, LABEL, 112, 338));
        EXPECT_TRUE(shows(screen, "X   奥术新星   冷却 8s", 10, CYAN, 40, 362));
        // every number above differs between heroes, and the footnote says so
        EXPECT_TRUE(shows(screen, "生命、护盾、移速、伤害、暴击与幸运随角色变化", 8, render::DISABLED, 40, 410));
        // Cursor 5 is column 1 of row 1, four cards to a row: x = 24 + 146 = 170 and y = 41 + 62 =
        // 103.
        EXPECT_TRUE(has_outline(screen, 170, 103, 140, 60, ACCENT)); // the cursor's card
        // The small card goes by hero_index alone, so it says "in use" in all three cases, even
        // where the box below names a price.
        EXPECT_TRUE(shows_right(screen, "使用中", 8, CYAN, 24 + 146 * 2 + 132, 41 + 47));
    }
}

TEST(Closet, ClampsHeroAndSkinNumbers) {
    Game game = fresh(7);
    game.hero_index = data::HEROES.size() + 2;
    game.skin_index = 9;
    const auto screen = record([&] { render::draw_closet(game); });
    EXPECT_TRUE(shows(screen, data::HEROES.back().name, 16, GOLD, 112, 278)); // the last hero
    const uint32_t last = data::HEROES.size() - 1;
    const auto sprite = record([&] { art::blit(*art::hero_sprite(last, true, 3, 0), 1, 0, false, 574, 414, 3.5f); });
    EXPECT_TRUE(find(screen, sprite).has_value());
}

TEST(Closet, CardsShowLocksPricesAndSkins) {
    Game game = fresh(7);
    game.meta.owned = {0, 3};
    game.skin_index = 2;
    const auto screen = record([&] { render::draw_closet(game); });
    EXPECT_TRUE(has_outline(screen, 24 + 146 * 3, 41, 140, 60, gfx::rgb(0xFFE9A8, 120))); // owned
    EXPECT_TRUE(shows_right(screen, "已解锁", 8, LABEL, 24 + 146 * 3 + 132, 41 + 47));
    EXPECT_TRUE(has_outline(screen, 24 + 146, 41, 140, 60, gfx::rgb(0x3A3252, 200))); // locked
    EXPECT_TRUE(shows_right(screen, "60 金", 8, GOLD, 24 + 146 + 132, 41 + 47));
    EXPECT_TRUE(shows(screen, "HP10 SH3 SPD190", 7, LABEL, 24 + 44, 41 + 17));
    EXPECT_TRUE(has_rect(screen, 70 + 118 * 2, 228, 110, 22, gfx::rgb(0x16243A)));
    EXPECT_TRUE(has_rect(screen, 70, 228, 110, 22, gfx::rgb(0x0F1526)));
    EXPECT_TRUE(shows(screen, "金币 10   已解锁 2/" + std::to_string(data::HEROES.size()), 10, GOLD, 24, 254));
}

// Each hero card stacks its name, numbers, skill and state without two of
// them sharing a pixel, all inside the card, whatever state the hero is in.
TEST(Closet, CardLinesStandApartInsideTheCard) {
    Game game = fresh(7);
    // With hero 9 in use, 0, 3 and 7 owned and the rest locked, one recording holds cards in each
    // of the three states.
    game.meta.owned = {0, 3, 7, 9};
    game.hero_index = 9;
    const auto screen = record([&] { render::draw_closet(game); });
    // the first row starts a pixel below the title, where no rule runs behind it
    EXPECT_LT(text_box("衣橱", 16, 30, 24).bottom, 41);
    // A rule at row 46 would cross the first row of cards, which begins at 41.
    EXPECT_FALSE(find(screen, line(30, 46, 610, 46, gfx::rgb(0x5EE6FF, 55))).has_value());
    for (uint32_t hero = 0; hero < data::HEROES.size(); hero++) {
        const data::HeroDef& row = data::HEROES[hero];
        // Cards are 60 high at a pitch of 62, so two pixels separate the rows; a line that ran out
        // of its card would soon reach the next one.
        const float x = float(24 + 146 * (hero % 4)), y = float(41 + 62 * (hero / 4));
        const bool owned = std::ranges::find(game.meta.owned, hero) != game.meta.owned.end();
        // The order decides: the hero in use is also in the owned list, so "in use" has to be
        // tested before "unlocked", and the price is left for the rest.
        const Placed state = hero == game.hero_index ? Placed{"使用中", 8, CYAN, x + 132, y + 47, true}
                             : owned ? Placed{"已解锁", 8, LABEL, x + 132, y + 47, true}
                                     : Placed{std::to_string(row.price) + " 金", 8, GOLD, x + 132, y + 47, true};
        // The skill name is fitted to 86 pixels at size 9 but drawn at size 8. Both sizes have to
        // match the card's own, or the shortened text would differ from the drawn one.
        const std::vector<Placed> lines{
            {std::string(row.name), 11, NAME, x + 44, y + 3},
            {"HP" + std::to_string(row.hp) + " SH" + std::to_string(row.shield) + " SPD" +
                 std::to_string(int(row.speed)),
             7, LABEL, x + 44, y + 17},
            {render::fit(row.skill_name, 9, 86), 8, CYAN, x + 44, y + 30},
            state,
        };
        SCOPED_TRACE(row.name);
        expect_apart(screen, lines);
        // The card is 140 by 60; one pixel less on each side keeps the text off its outline.
        for (const Placed& line : lines)
            EXPECT_TRUE(inside(line.box(), Box{x + 1, y + 1, x + 139, y + 59})) << line.text;
    }
}

// Every call that starts inside one of the cards ends inside it too.
void expect_inside_cards(const std::vector<gfx::Call>& screen, int count, int columns, int x0, int dx, int y0, int dy,
                         int w, int h) {
    for (const gfx::Call& c : screen) {
        // Lines and polygons are left out of the check; text and the remaining calls are measured
        // by their width and height.
        if (c.op == gfx::Op::Line || c.op == gfx::Op::Poly) continue;
        // A recorded text is given its width by measuring it again, and its size stands in for its
        // height.
        const int right = c.op == gfx::Op::Text ? c.x + gfx::MeasureText(c.text.c_str(), c.size) : c.x + c.w;
        const int bottom = c.op == gfx::Op::Text ? c.y + c.size : c.y + c.h;
        for (int i = 0; i < count; i++) {
            const int x = x0 + dx * (i % columns), y = y0 + dy * (i / columns);
            // The left and top edges belong to the card, the right and bottom ones do not. A call
            // that starts outside, such as a panel's background, is passed over even if it crosses
            // the card.
            if (c.x < x || c.x >= x + w || c.y < y || c.y >= y + h) continue;
            EXPECT_LE(right, x + w) << "card " << i << " call at " << c.x << "," << c.y << " " << c.text;
            EXPECT_LE(bottom, y + h) << "card " << i << " call at " << c.x << "," << c.y << " " << c.text;
        }
    }
}

TEST(Cards, NamesAndNumbersStayInsideTheirCards) {
    Game game = armed({14, 7});
    // Owning all ten heroes puts the state text on each closet card in place of a price.
    game.meta.owned = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // The numbers are the card count, the columns, then start and pitch across, start and pitch
    // down, and the card's size. They repeat each panel's grid and must change with it.
    expect_inside_cards(record([&] { render::draw_rack(game); }), 15, 5, 30, 116, 76, 118, 110, 112);
    expect_inside_cards(record([&] { render::draw_gallery(game); }), 15, 5, 30, 115, 48, 123, 110, 118);
    expect_inside_cards(record([&] { render::draw_closet(game); }), 10, 4, 24, 146, 41, 62, 140, 60);
    // the slot boxes above the rack's cards
    expect_inside_cards(record([&] { render::draw_rack(game); }), 2, 2, 30, 122, 52, 0, 116, 20);
}

TEST(Upgrade, ThreeCardsTheChosenLit) {
    Game game = fresh(7);
    game.scene = Scene::Play;
    game.offer = {data::UPGRADES[0], data::UPGRADES[11], data::UPGRADES[4]};
    game.offer_row = 1;
    const auto screen = record([&] { render::draw_upgrade(game); });
    EXPECT_TRUE(has_rect(screen, 40, 130, 170, 190, gfx::rgb(0x0F1526)));
    EXPECT_TRUE(has_rect(screen, 230, 130, 170, 190, gfx::rgb(0x16243A)));
    EXPECT_TRUE(has_outline(screen, 230, 130, 170, 190, ACCENT));
    EXPECT_TRUE(has_outline(screen, 420, 130, 170, 190, gfx::rgb(0x5A4B7A, 180)));
    const std::string desc = "弹匣容量 +50%";
    EXPECT_TRUE(shows(screen, desc, 9, LABEL, 315 - render::measure(desc, 9) / 2, 250));
    EXPECT_TRUE(shows(screen, "2 / 3", 8, LABEL, 315 - render::measure("2 / 3", 8) / 2, 290));

    game.offer.clear();
    const auto bare = record([&] { render::draw_upgrade(game); });
    const auto heading = record([] {
        render::text_centred("选择强化", 22, gfx::rgb(0xFFE9A8), 320, 44);
        render::text_centred("方向键选择 + A 确认", 10, gfx::rgb(0xA8A0C4), 320, 84);
    });
    EXPECT_EQ(bare.size(), heading.size() + 1); // the shroud, the title and the hint
}

} // namespace
