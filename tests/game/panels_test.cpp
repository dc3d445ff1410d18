// The menu's tabs and settings rows, the return to the lobby with its
// confirmation, and the upgrade offer after a boss.
#include "game/game.hpp"

#include "support/controls.hpp"

#include <gtest/gtest.h>

namespace {

// Puts the game into a chosen panel state, feeds it one or more control frames and checks what
// changed: tab, row, setting, scene, timers or transition. menu_in and with_offer build that state
// by writing fields of Game, so no run has to be played to reach it. Input goes through
// Game::update, except in the one test that calls update_panel itself with no panel open. Settings
// a test does not write first hold the values of a game made from an empty Meta.
constexpr uint64_t SEED = BASE_SEED;

// The menu open on the settings tab, in the lobby or during play.
Game menu_in(Scene scene) {
    Game game = Game::with_meta(SEED, Meta{}, false);
    game.player = Player::create(data::HEROES[0], 0);
    game.enter_lobby();
    // Overwrites what enter_lobby chose, so a Play case has the scene value alone, without
    // start_run or enter_dungeon having been called.
    game.scene = scene;
    game.open_menu();
    return game;
}

} // namespace

TEST(Menu, SettingValuesCycleWithinTheirOptions) {
    // The key is a pointer to a ControlFrame member, which lets a row of the table name its
    // button.
    struct Case { uint64_t row; uint64_t from; bool ControlFrame::*key; uint64_t to; };
    const Case cases[] = {
        {data::setting::FPS, 2, &ControlFrame::right, 0},   // 60 帧 -> 30 帧
        {data::setting::FPS, 2, &ControlFrame::left, 1},    // 60 帧 -> 45 帧
        {data::setting::FPS, 0, &ControlFrame::a, 1},       // A steps like right
        {data::setting::SHAKE, 1, &ControlFrame::right, 0},
        {data::setting::SHAKE, 0, &ControlFrame::left, 1},
        {data::setting::TEXTURE, 1, &ControlFrame::a, 0},
    };
    for (Scene scene : {Scene::Lobby, Scene::Play})
        for (const Case& c : cases) {
            // A new game for each case keeps a stepped setting or moved row from reaching the next
            // one.
            Game game = menu_in(scene);
            game.menu_row = c.row;
            game.settings[c.row] = c.from;
            game.update(press(c.key), 0.016f);
            EXPECT_EQ(game.settings[c.row], c.to) << data::SETTINGS[c.row].key << " from " << c.from;
            EXPECT_EQ(game.panel, Panel::Menu);
        }
}

TEST(Menu, VolumeCyclesFourValues) {
    Game game = menu_in(Scene::Lobby);
    game.menu_row = data::setting::VOLUME;
    std::vector<uint64_t> seen;
    for (int i = 0; i < 4; i++) {
        game.update(press(&ControlFrame::right), 0.016f);
        seen.push_back(game.settings[data::setting::VOLUME]);
    }
    // Volume starts at 2, so four steps right pass 3, wrap to 0 and come back to 2.
    EXPECT_EQ(seen, (std::vector<uint64_t>{3, 0, 1, 2}));
}

TEST(Menu, LeftAndRightTogetherLeaveTheValue) {
    Game game = menu_in(Scene::Lobby);
    game.menu_row = data::setting::PARTICLES;
    ControlFrame both{};
    both.left = both.right = true;
    game.update(both, 0.016f);
    // 1 is the starting value: opposite directions in one frame cancel instead of one of them
    // winning.
    EXPECT_EQ(game.settings[data::setting::PARTICLES], 1u);
}

// The ninth row, index 8, exists only in play. Up from row 0 therefore lands on 7 in the lobby and
// on the title, but on 8 in play, and down from 7 wraps to 0 in the lobby but goes on to 8 in
// play.
TEST(Menu, RowsWrapOverEightOutsidePlayAndNineInPlay) {
    struct Case { Scene scene; uint64_t from; bool ControlFrame::*key; uint64_t to; };
    const Case cases[] = {
        {Scene::Lobby, 0, &ControlFrame::up, 7},
        {Scene::Lobby, 7, &ControlFrame::down, 0},
        {Scene::Title, 0, &ControlFrame::up, 7},
        {Scene::Play, 0, &ControlFrame::up, 8},
        {Scene::Play, 8, &ControlFrame::down, 0},
        {Scene::Play, 7, &ControlFrame::down, 8},
    };
    for (const Case& c : cases) {
        Game game = menu_in(c.scene);
        game.menu_row = c.from;
        game.update(press(c.key), 0.016f);
        EXPECT_EQ(game.menu_row, c.to) << static_cast<int>(c.scene) << " from " << c.from;
    }
}

TEST(Menu, TabKeys) {
    // Holds a whole ControlFrame rather than one member pointer, because the cancelling cases need
    // two keys down at once.
    struct Case { uint64_t from; ControlFrame keys; uint64_t to; };
    ControlFrame l1{}, r1{}, x{}, y{}, both{}, left{}, right{};
    l1.l1 = true;
    r1.r1 = true;
    x.x = true;
    y.y = true;
    both.l1 = both.r1 = true;
    left.left = true;
    right.right = true;
    const Case cases[] = {
        {0, l1, 3}, {3, r1, 0}, {1, x, 0}, {1, y, 2},
        {1, both, 1}, {2, both, 2},       // the two tab keys cancel
        {0, left, 3}, {3, right, 0},      // directions move the tab off the settings tab
        {2, left, 2},                     // and on it change a value instead
    };
    for (const Case& c : cases) {
        Game game = menu_in(Scene::Lobby);
        game.menu_tab = static_cast<MenuTab>(c.from);
        game.update(c.keys, 0.016f);
        EXPECT_EQ(static_cast<uint64_t>(game.menu_tab), c.to) << "from " << c.from;
    }
}

// The tab key has to be handled before the directions. R1 moves from gear to settings, and right,
// seen in the same frame, then steps the aim row from 1 to 0. In the opposite order right would be
// spent on the tab.
TEST(Menu, SwitchingToSettingsAndRightInOneFrameChangesTheValue) {
    Game game = menu_in(Scene::Lobby);
    game.menu_tab = MenuTab::Gear;
    game.menu_row = data::setting::AIM;
    ControlFrame c{};
    c.r1 = c.right = true;
    game.update(c, 0.016f);
    EXPECT_EQ(game.menu_tab, MenuTab::Settings);
    EXPECT_EQ(game.settings[data::setting::AIM], 0u);

    // right alone on the gear tab only moves the tab
    Game gear = menu_in(Scene::Lobby);
    gear.menu_tab = MenuTab::Gear;
    gear.menu_row = data::setting::AIM;
    gear.update(press(&ControlFrame::right), 0.016f);
    EXPECT_EQ(gear.menu_tab, MenuTab::Settings);
    EXPECT_EQ(gear.settings[data::setting::AIM], 1u);
}

TEST(Menu, BOrStartCloses) {
    for (bool ControlFrame::*close : {&ControlFrame::b, &ControlFrame::start}) {
        Game game = menu_in(Scene::Play);
        game.update(press(close), 0.016f);
        EXPECT_EQ(game.panel, Panel::None);
    }
}

TEST(Menu, NothingWithoutAPanel) {
    Game game = menu_in(Scene::Play);
    game.panel = Panel::None;
    game.menu_tab = MenuTab::Settings;
    // Called directly, so the result depends on update_panel's own check of the panel and not on
    // when Game::update chooses to call it.
    game.update_panel(press(&ControlFrame::right));
    game.update_panel(press(&ControlFrame::l1));
    EXPECT_EQ(game.menu_tab, MenuTab::Settings);
    EXPECT_EQ(game.settings[0], 2u);
}

// Fixture for the row that leaves a run. Row 8 is there only in play, hence the Play scene; gtest
// builds a new fixture for each test, so no armed timer carries over.
class ReturnRow : public ::testing::Test {
protected:
    Game game = menu_in(Scene::Play);
    void SetUp() override { game.menu_row = 8; }
    // Passes time with no input in frames of 0.05 s, so 2.0 becomes forty updates. The small
    // threshold absorbs the rounding left by repeated subtraction, which could otherwise add a
    // frame.
    void wait(float seconds) {
        for (; seconds > 1e-4f; seconds -= 0.05f) game.update(NOTHING, 0.05f);
    }
    // Still in the run, waiting for the second press.
    void expect_armed() {
        EXPECT_EQ(game.scene, Scene::Play);
        EXPECT_EQ(game.panel, Panel::Menu);
        // Read right after the press: the full 2.5 shows that the frame which arms the row does
        // not also count the timer down.
        EXPECT_FLOAT_EQ(game.confirm_timer, 2.5f);
        EXPECT_EQ(game.banner, "再按一次 A 确认返回大厅");
        EXPECT_FLOAT_EQ(game.banner_timer, 2.2f);
    }
};

TEST_F(ReturnRow, SecondAWithinTheWindowReturnsToTheLobby) {
    game.update(press(&ControlFrame::a), 0.016f);
    expect_armed();

    // 2.0 of the 2.5 seconds pass, so the second press falls inside the window with about half a
    // second left.
    wait(2.0f);
    EXPECT_GT(game.confirm_timer, 0);
    game.kills = 7;
    game.update(press(&ControlFrame::a), 0.016f);
    EXPECT_EQ(game.scene, Scene::Lobby);
    EXPECT_EQ(game.panel, Panel::None);
    EXPECT_FLOAT_EQ(game.confirm_timer, 0);
    // The way back is immediate: the scene has already changed within this update, with no
    // transition left to play.
    EXPECT_FALSE(game.transition);
    EXPECT_EQ(game.kills, 7u); // the run's counters stay
    ASSERT_TRUE(game.player);
    EXPECT_FLOAT_EQ(game.player->pos.x, 300);
}

TEST_F(ReturnRow, SecondAAfterTheWindowOnlyRearms) {
    game.update(press(&ControlFrame::a), 0.016f);
    wait(3.0f);
    // Three seconds outlast the 2.5 second window, and the timer stops at 0 instead of going
    // negative.
    EXPECT_FLOAT_EQ(game.confirm_timer, 0);
    // Wiped so that expect_armed can pass only if the second press writes the banner and its timer
    // again.
    game.banner.clear();
    game.banner_timer = 0;
    game.update(press(&ControlFrame::a), 0.016f);
    expect_armed();
}

TEST_F(ReturnRow, LeftAndRightChangeNoSetting) {
    const auto before = game.settings;
    ControlFrame c{};
    c.left = c.right = true;
    game.update(c, 0.016f);
    // Compares all settings at once, since this row has none of its own and a stray write could
    // land on any of them. The zero timer below shows that these keys do not arm the return as A
    // does.
    EXPECT_EQ(game.settings, before);
    EXPECT_FLOAT_EQ(game.confirm_timer, 0);
}

// Play with the three upgrades of a beaten boss on offer.
Game with_offer() {
    Game game = menu_in(Scene::Play);
    // Replaces the menu that menu_in opened, so the offer is tested without a boss fight.
    game.panel = Panel::Offer;
    game.offer = {data::Upgrade{.name = "a", .desc = "", .id = data::UpgradeKind::IronHeart},
                  data::Upgrade{.name = "b", .desc = "", .id = data::UpgradeKind::MithrilShield},
                  data::Upgrade{.name = "c", .desc = "", .id = data::UpgradeKind::KeenBlade}};
    return game;
}

TEST(Offer, CursorWrapsOverThreeRows) {
    struct Case { uint64_t from; bool ControlFrame::*key; uint64_t to; };
    const Case cases[] = {
        {0, &ControlFrame::left, 2}, {2, &ControlFrame::right, 0}, {1, &ControlFrame::right, 2},
        {1, &ControlFrame::up, 1}, // the rows lie side by side
    };
    for (const Case& c : cases) {
        Game game = with_offer();
        game.offer_row = c.from;
        game.update(press(c.key), 0.016f);
        EXPECT_EQ(game.offer_row, c.to) << c.from;
        EXPECT_EQ(game.panel, Panel::Offer);
        // Moving the cursor must not take anything: all three upgrades are still there.
        EXPECT_EQ(game.offer.size(), 3u);
    }
}

TEST(Offer, BTakesTheSelectedUpgradeAndMovesOn) {
    Game game = with_offer();
    game.offer_row = 1;
    // B confirms here, although in the menu it closes the panel.
    game.update(press(&ControlFrame::b), 0.016f);
    EXPECT_EQ(game.panel, Panel::None);
    EXPECT_TRUE(game.offer.empty());
    // Fatal on failure, because the next lines dereference the optional.
    ASSERT_TRUE(game.transition);
    EXPECT_FLOAT_EQ(game.transition->t, 0);
    EXPECT_FLOAT_EQ(game.transition->dur, 4.2f);
}

// The cursor points at row 2 while only one upgrade is left, so the row has to be checked against
// the size before it is used as an index. The panel still closes and the transition still starts;
// otherwise the run would stay stuck on the offer.
TEST(Offer, ShortOfferAppliesNothingButStillAdvances) {
    Game game = with_offer();
    game.offer.resize(1);
    game.offer_row = 2;
    game.update(press(&ControlFrame::a), 0.016f);
    EXPECT_EQ(game.panel, Panel::None);
    EXPECT_TRUE(game.offer.empty());
    ASSERT_TRUE(game.transition);
    EXPECT_FLOAT_EQ(game.transition->dur, 4.2f);
}
