// The lobby: the station in reach, the rack and closet cursors, choosing and
// unlocking heroes, the supply station and the portal.
#include "game/game.hpp"

#include "support/controls.hpp"
#include "support/save_dir.hpp"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string>

namespace {

// Exercises the lobby by building a Game, putting its hero or a panel into a chosen state, and
// then running one update with made-up controls or calling interact, pick_hero, set_hero or
// supply_buy directly. The outcome is read from the game's own fields: near_station, panel, the
// cursors, the banner and its timer, the player and meta. A choice made in a panel lands both in
// the live player and in meta, so several tests compare the two. Saving is off except in the
// PickHeroSaving tests, which count saves_handed and call finish_saves before reading anything
// back through Meta::load.
constexpr uint64_t SEED = BASE_SEED;

// A lobby with the knight standing in it; saving off.
Game lobby_with_knight() {
    Game game = Game::with_meta(SEED, Meta{}, false);
    // The hero has to exist before enter_lobby, because lobby entry is what moves him to his
    // starting place; a test that wants him elsewhere sets pos afterwards.
    game.player = Player::create(data::HEROES[0], 0);
    game.enter_lobby();
    return game;
}

// Finds a station row by id for tests that call interact without walking there. An unknown id is
// reported with ADD_FAILURE, since the fatal ASSERT macros cannot be used in a function that
// returns a value; the caller then goes on with an empty row and the test still fails.
data::Station station(std::string_view id) {
    for (const data::Station& row : data::STATIONS)
        if (row.id == id) return row;
    ADD_FAILURE() << "no station " << id;
    return {};
}

} // namespace

TEST(StationSearch, ReachIsStrictlyBelow54) {
    struct Case { Vec2 at; const char* near; };
    const Case cases[] = {
        {{120, 80}, "rack"},          // 36.8 px
        {{140, 80}, nullptr},         // 56.8 px
        {{83.2f, 134}, nullptr},      // exactly 54 below the rack
        {{83.2f, 133.5f}, "rack"},    // 53.5
        {{521.6f, 262}, nullptr},     // exactly 54 below the portal
        {{521.6f, 250}, "portal"},
        {{300, 259.2f}, nullptr},     // where lobby entry puts the hero
        {{288, 300}, "closet"},
    };
    // A new game for each row keeps near_station and panel from carrying over. One update without
    // input is enough to run the search from the position just set.
    for (const Case& c : cases) {
        Game game = lobby_with_knight();
        game.player->pos = c.at;
        game.update(NOTHING, 0.016f);
        if (c.near) {
            // near_station may be empty, so this has to be fatal: the next line dereferences it. A
            // failure here ends the whole test, and later rows are not tried.
            ASSERT_TRUE(game.near_station) << c.at.x << "," << c.at.y;
            EXPECT_EQ(game.near_station->id, c.near);
        } else {
            // The message dereferences near_station, which is sound because gtest evaluates the
            // streamed part only when the expectation fails, and that is when a station is
            // present.
            EXPECT_FALSE(game.near_station) << c.at.x << "," << c.at.y << " " << game.near_station->id;
        }
        EXPECT_EQ(game.panel, Panel::None); // nothing used without A
    }
}

TEST(StationSearch, NoStationsShareAPointInReach) {
    // Equal distances go to the earlier station, but no point of the hall is
    // within reach of two of them: the nearest pair stands over 108 px apart.
    for (std::size_t i = 0; i < data::STATIONS.size(); i++)
        for (std::size_t j = i + 1; j < data::STATIONS.size(); j++) {
            const data::Station& a = data::STATIONS[i];
            const data::Station& b = data::STATIONS[j];
            // By the triangle inequality, a point less than 54 from both stations would put them
            // less than 108 apart. Moving a station or widening the reach has to keep this true,
            // or the order of the table starts to decide which one is used.
            EXPECT_GT(distance({a.x, a.y}, {b.x, b.y}), 2 * 54.0f) << a.id << " " << b.id;
        }
}

TEST(StationSearch, AUsesTheStationInReach) {
    Game game = lobby_with_knight();
    game.player->pos = {120, 80};
    game.player->slot = 1;
    // Both values differ from what opening the rack must leave: the gun cursor goes from 9 back to
    // 0, while rack_slot is taken from the hero's own slot, 1.
    game.rack_cursor = 9;
    game.update(press(&ControlFrame::a), 0.016f);
    EXPECT_EQ(game.panel, Panel::Rack);
    EXPECT_EQ(game.rack_cursor, 0u);
    EXPECT_EQ(game.rack_slot, 1u);

    Game closet = lobby_with_knight();
    // The closet, unlike the rack, opens with its cursor on the current hero, here 6, and not at
    // the start of the list.
    closet.hero_index = 6;
    closet.player->pos = {288, 320};
    closet.update(press(&ControlFrame::a), 0.016f);
    EXPECT_EQ(closet.panel, Panel::Closet);
    EXPECT_EQ(closet.closet_cursor, 6u);

    Game dummy = lobby_with_knight();
    dummy.player->pos = {470.4f, 130};
    dummy.update(press(&ControlFrame::a), 0.016f);
    EXPECT_EQ(dummy.panel, Panel::None);
    EXPECT_EQ(dummy.banner, "打木桩看看伤害");
    // The whole 1.4 s is still there after a 0.016 s update, so the frame that sets a banner must
    // not also count it down.
    EXPECT_FLOAT_EQ(dummy.banner_timer, 1.4f);
}

TEST(Stations, RackWithoutAHeroStartsOnTheFirstSlot) {
    Game game = Game::with_meta(SEED, Meta{}, false);
    game.enter_lobby();
    game.rack_slot = 3;
    // interact is called directly, because without a hero there is no position from which a
    // station could be in reach. The stale slot 3 must not survive, as there is no player slot to
    // copy.
    game.interact(station("rack"));
    EXPECT_EQ(game.panel, Panel::Rack);
    EXPECT_EQ(game.rack_slot, 0u);
}

TEST(Stations, PortalBannerNamesTheFirstDungeon) {
    Game game = lobby_with_knight();
    // 21.6 px to the left of the portal, well within reach, so a single press of A leaves the
    // lobby: the scene, the banner and the transition are all set within that one update.
    game.player->pos = {500, 208};
    game.update(press(&ControlFrame::a), 0.016f);
    EXPECT_EQ(game.scene, Scene::Play);
    EXPECT_EQ(game.banner, "1-1  石造地牢");
    EXPECT_FLOAT_EQ(game.banner_timer, 1.3f);
    ASSERT_TRUE(game.transition);
    EXPECT_FLOAT_EQ(game.transition->dur, 4.5f);
}

TEST(Panels, RackWalksFiveGunsToARowAndClosetFourHeroes) {
    // The cursor and the button are pointers to members, so one table can cover both panels:
    // game.*c.cursor picks rack_cursor or closet_cursor for the row.
    struct Case { Panel panel; uint64_t Game::*cursor; uint64_t from; bool ControlFrame::*move; uint64_t to; };
    // a row up or down moves by the row's length, wrapping round the whole list
    const uint64_t guns = data::GUNS.size(), heroes = data::HEROES.size();
    // The expected values come from the list sizes, so they hold when guns or heroes are added. Up
    // from gun 2 is 2 - 5 = -3, which wraps to guns - 3; down from there is guns + 2, which wraps
    // to 2. The closet does the same with steps of 4: 1 - 4 wraps to heroes - 3.
    const Case cases[] = {
        {Panel::Rack, &Game::rack_cursor, 2, &ControlFrame::up, guns - 3},
        {Panel::Rack, &Game::rack_cursor, 0, &ControlFrame::left, guns - 1},
        {Panel::Rack, &Game::rack_cursor, guns - 1, &ControlFrame::right, 0},
        {Panel::Rack, &Game::rack_cursor, guns - 3, &ControlFrame::down, 2},
        {Panel::Rack, &Game::rack_cursor, 1, &ControlFrame::down, 6},
        {Panel::Closet, &Game::closet_cursor, 1, &ControlFrame::up, heroes - 3},
        {Panel::Closet, &Game::closet_cursor, heroes - 2, &ControlFrame::down, 2},
        {Panel::Closet, &Game::closet_cursor, 0, &ControlFrame::left, heroes - 1},
        {Panel::Closet, &Game::closet_cursor, heroes - 1, &ControlFrame::right, 0},
        {Panel::Closet, &Game::closet_cursor, 1, &ControlFrame::down, 5},
    };
    for (const Case& c : cases) {
        Game game = lobby_with_knight();
        game.panel = c.panel;
        game.*c.cursor = c.from;
        game.update(press(c.move), 0.016f);
        EXPECT_EQ(game.*c.cursor, c.to) << static_cast<int>(c.panel) << " from " << c.from;
        EXPECT_EQ(game.panel, c.panel);
    }
}

// l1 steps back and r1 steps forward, modulo the number of carried guns. With three guns, a plain
// unsigned 0 - 1 taken modulo 3 gives 0 instead of 2, while with two guns it happens to give the
// right 1, so the three-gun row is the one that guards this. A start beyond the guns is brought
// back into range: slot 2 of two guns steps back to 1.
TEST(Rack, SlotCursorRunsOverTheCarriedGuns) {
    struct Case { std::vector<uint64_t> guns; uint64_t from; bool ControlFrame::*move; uint64_t to; };
    const Case cases[] = {
        {{0, 1}, 0, &ControlFrame::l1, 1},
        {{0, 1}, 1, &ControlFrame::r1, 0},
        {{0, 1, 2}, 2, &ControlFrame::r1, 0},
        {{0, 1, 2}, 0, &ControlFrame::l1, 2}, // back past the first, where unsigned wrapping would not land
        {{0, 1}, 2, &ControlFrame::l1, 1}, // opened with the signature weapon selected
        {{}, 0, &ControlFrame::r1, 0},     // no gun still counts one slot
    };
    for (const Case& c : cases) {
        Game game = lobby_with_knight();
        game.player->weapons = c.guns;
        game.panel = Panel::Rack;
        game.rack_slot = c.from;
        game.update(press(c.move), 0.016f);
        EXPECT_EQ(game.rack_slot, c.to) << c.guns.size() << " guns from " << c.from;
    }
    Game both = lobby_with_knight();
    both.player->weapons = {0, 1, 2};
    both.panel = Panel::Rack;
    both.rack_slot = 1;
    ControlFrame l1_r1{};
    // Both shoulder buttons in one frame cancel out, so the slot ends where it began instead of
    // one button winning.
    l1_r1.l1 = l1_r1.r1 = true;
    both.update(l1_r1, 0.016f);
    EXPECT_EQ(both.rack_slot, 1u);
}

TEST(Rack, APutsTheGunUnderTheCursorInTheSelectedSlot) {
    Game game = lobby_with_knight();
    game.player->weapons = {0, 1};
    game.panel = Panel::Rack;
    game.rack_slot = 0;
    // Three inputs share one frame to fix their order: the slot moves from 0 to 1 and the cursor
    // from 4 to 5 before A acts, so gun 5 lands in slot 1. Handling A first would have put gun 4
    // in slot 0.
    ControlFrame c = press(&ControlFrame::r1); // to the second slot, then rack the grenade launcher
    c.a = true;
    c.right = true;
    game.rack_cursor = 4;
    game.update(c, 0.016f);
    EXPECT_EQ(game.player->weapons, (std::vector<uint64_t>{0, 5}));
    EXPECT_EQ(game.meta.weapons, (std::array<uint64_t, 2>{0, 5}));
    EXPECT_EQ(game.banner, "已装备 榴弹发射器");
    EXPECT_EQ(game.panel, Panel::Rack);

    Game empty = Game::with_meta(SEED, Meta{}, false);
    empty.enter_lobby();
    empty.panel = Panel::Rack;
    empty.update(press(&ControlFrame::a), 0.016f);
    // Without a hero, A equips nothing, and the default choice of guns 0 and 1 in meta stays as it
    // was, with no banner.
    EXPECT_EQ(empty.meta.weapons, (std::array<uint64_t, 2>{0, 1}));
    EXPECT_EQ(empty.banner, "");
}

TEST(Panels, RackAndClosetCloseOnBOrStart) {
    for (Panel open : {Panel::Rack, Panel::Closet})
        for (bool ControlFrame::*close : {&ControlFrame::b, &ControlFrame::start}) {
            Game game = lobby_with_knight();
            game.panel = open;
            const Vec2 before = game.player->pos;
            // The stick is pushed in the very frame that closes the panel, so movement must not
            // start again until the next update.
            ControlFrame c = press(close);
            c.mv[0] = 1; // the hero stands still while a panel is open
            game.update(c, 0.05f);
            EXPECT_EQ(game.panel, Panel::None);
            EXPECT_EQ(game.player->pos, before);
        }
}

TEST(Closet, SkinChangeWithoutAHeroOnlyChangesTheChoice) {
    Game game = Game::with_meta(SEED, Meta{}, false);
    game.enter_lobby();
    game.panel = Panel::Closet;
    // Skin 3 is the last one, so X wraps round to 0. The game's hero_def keeps the colours of its
    // table row, because a skin is worn by the player and there is none here.
    game.skin_index = 3;
    game.hero_index = 2;
    game.hero_def = data::HEROES[2];
    game.update(press(&ControlFrame::x), 0.016f);
    EXPECT_EQ(game.skin_index, 0u);
    EXPECT_EQ(game.meta.skin, 0u);
    EXPECT_FALSE(game.player);
    EXPECT_EQ(game.hero_def.id, "mage");
    EXPECT_EQ(game.hero_def.palette.body, data::HEROES[2].palette.body);
    EXPECT_EQ(game.panel, Panel::Closet);
}

TEST(Closet, SkinChangeRecoloursTheHero) {
    Game game = lobby_with_knight();
    game.panel = Panel::Closet;
    game.update(press(&ControlFrame::x), 0.016f);
    ASSERT_EQ(game.skin_index, 1u);
    const Player& p = *game.player;
    EXPECT_EQ(p.skin, 1u);
    EXPECT_EQ(p.hero.palette.body, data::SKINS[1].body);
    EXPECT_EQ(p.hero.palette.dark, data::SKINS[1].dark);
    EXPECT_EQ(p.hero.palette.accent, data::SKINS[1].accent);
    // A skin replaces body, dark and accent, but the skin tone belongs to the hero and must still
    // come from the hero's row.
    EXPECT_EQ(p.hero.palette.skin_tone, data::HEROES[0].palette.skin_tone);
}

TEST(Closet, APicksTheHeroUnderTheCursor) {
    Game game = lobby_with_knight();
    game.meta.coins = 100;
    game.panel = Panel::Closet;
    game.closet_cursor = 1;
    game.update(press(&ControlFrame::a), 0.016f);
    EXPECT_EQ(game.hero_index, 1u);
    EXPECT_EQ(game.player->hero.id, "ranger");
    // The ranger is not owned yet, so picking her costs her price of 60: 100 - 60 = 40. The closet
    // stays open after the pick.
    EXPECT_EQ(game.meta.coins, 40);
    EXPECT_EQ(game.panel, Panel::Closet);
}

// Covers both sides of the price: 60 coins buy hero 1 and leave 0, 59 are refused and left alone.
// A refusal also leaves hero_index and the owned list as they were, and an index past the table is
// turned down without even a banner.
TEST(PickHero, UnlocksAtThePriceAndRefusesBelowIt) {
    struct Case { int32_t coins; uint64_t hero; bool picked; int32_t left; std::string banner; };
    const uint64_t last = data::HEROES.size() - 1;
    const int32_t last_price = static_cast<int32_t>(data::HEROES[last].price);
    const Case cases[] = {
        {60, 1, true, 0, "已解锁 游侠"},
        {59, 1, false, 59, "金币不足：游侠 需要 60"},
        {last_price + 60, last, true, 60, "已解锁 " + std::string(data::HEROES[last].name)},
        {last_price + 60, data::HEROES.size(), false, last_price + 60, ""}, // past the table
    };
    for (const Case& c : cases) {
        Game game = lobby_with_knight();
        game.meta.coins = c.coins;
        EXPECT_EQ(game.pick_hero(c.hero), c.picked) << c.hero;
        EXPECT_EQ(game.meta.coins, c.left) << c.hero;
        EXPECT_EQ(game.banner, c.banner) << c.hero;
        EXPECT_EQ(game.hero_index, c.picked ? c.hero : 0u) << c.hero;
        const std::vector<uint64_t> owned = c.picked ? std::vector<uint64_t>{0, c.hero} : std::vector<uint64_t>{0};
        EXPECT_EQ(game.meta.owned, owned) << c.hero;
    }
}

TEST(PickHero, UnlockTimesTheBanner) {
    Game game = lobby_with_knight();
    game.meta.coins = 10;
    // 10 coins are too few, and the refusal is shown for as long as an unlock. By the third call
    // the hero is owned, so the pick is free and gets the shorter banner.
    game.pick_hero(3);
    EXPECT_FLOAT_EQ(game.banner_timer, 1.6f);
    game.meta.coins = 120;
    game.pick_hero(3);
    EXPECT_FLOAT_EQ(game.banner_timer, 1.6f);
    game.pick_hero(3);
    EXPECT_EQ(game.banner, "已选择 狂战士");
    EXPECT_FLOAT_EQ(game.banner_timer, 1.0f);
}

using PickHeroSaving = SaveDirTest;

TEST_F(PickHeroSaving, OwnedHeroCostsNothingAndSavesTwice) {
    Meta meta;
    meta.owned = {0, 4};
    meta.coins = 25;
    Game game = Game::with_meta(SEED, meta, true);
    game.player = Player::create(data::HEROES[0], 0);
    game.enter_lobby();
    // Counted after enter_lobby, so that saves made while setting up do not enter the difference.
    const uint64_t before = game.saves_handed;
    EXPECT_TRUE(game.pick_hero(4));
    EXPECT_EQ(game.saves_handed, before + 2);
    // The handed saves must be finished before Meta::load reads the folder, or it could still find
    // the older state.
    game.finish_saves();
    EXPECT_EQ(game.meta.coins, 25);
    EXPECT_EQ(game.banner, "已选择 工匠");
    const Meta saved = Meta::load();
    EXPECT_EQ(saved.hero, 4u);
    EXPECT_EQ(saved.coins, 25);
}

TEST_F(PickHeroSaving, RefusedUnlockWritesNothing) {
    Game game = Game::with_meta(SEED, Meta{}, true);
    const uint64_t before = game.saves_handed;
    // A new Meta holds 10 coins, too few for hero 2. A refusal must not hand over a save, since
    // nothing in meta has changed.
    EXPECT_FALSE(game.pick_hero(2));
    EXPECT_FALSE(game.pick_hero(12));
    EXPECT_EQ(game.saves_handed, before);
}

// A lobby change the card would not take is told there by the banner, which
// the lobby and its panels show.
TEST_F(PickHeroSaving, AFailedSaveInTheLobbyIsTold) {
    std::ofstream(dir / "blocker") << "a file where the folder should be";
    // A plain file stands where the parent folder would be, so the save folder below it cannot be
    // created and writing fails.
    use_dir((dir / "blocker" / "saves").string());
    Meta meta;
    meta.coins = 4;
    Game game = Game::with_meta(SEED, meta, true);
    game.player = Player::create(data::HEROES[0], 0);
    game.enter_lobby();
    // Settles saves left from the setup first, so that a failure told by one of them cannot
    // replace the purchase banner checked below.
    game.finish_saves();
    game.player->hp = 5;
    ASSERT_TRUE(game.supply_buy());
    EXPECT_EQ(game.banner, "补给 +1");
    // The purchase itself succeeds and shows its own banner; the failure comes to light once the
    // save has finished, and then takes the banner's place.
    game.finish_saves();
    EXPECT_TRUE(game.save_failed);
    EXPECT_EQ(game.banner, "存档失败");
    EXPECT_GT(game.banner_timer, 0);
    EXPECT_EQ(game.scene, Scene::Lobby);
}

TEST_F(PickHeroSaving, SkinChangeAndSupplySave) {
    Meta meta;
    meta.coins = 4;
    Game game = Game::with_meta(SEED, meta, true);
    game.player = Player::create(data::HEROES[0], 0);
    game.enter_lobby();
    const uint64_t before = game.saves_handed;
    game.panel = Panel::Closet;
    game.update(press(&ControlFrame::x), 0.016f);
    EXPECT_EQ(game.saves_handed, before + 1);
    game.finish_saves();
    EXPECT_EQ(Meta::load().skin, 1u);
    game.player->hp = 5;
    EXPECT_TRUE(game.supply_buy());
    EXPECT_EQ(game.saves_handed, before + 2);
    game.finish_saves();
    // The price of 3 leaves 4 - 3 = 1 coin, so the second purchase is refused and the count of
    // saves stays put.
    EXPECT_EQ(Meta::load().coins, 1);
    EXPECT_FALSE(game.supply_buy()); // one coin left
    EXPECT_EQ(game.saves_handed, before + 2);
}

// In the lobby, set_hero makes a new player from the hero's row and carries over the guns, their
// ammo, the place and the slot. Health, shield, power and ultimate charge start afresh, so a
// weakened or boosted hero does not pass that on. The skin comes from the game's skin_index, 2,
// not from the old player, who was created with 0.
TEST(SetHero, InTheLobbyAFreshHeroKeepsTheGunsAndPlace) {
    struct Case { uint64_t hero; int32_t shield; };
    const Case cases[] = {{1, 2}, {6, 3}, {9, 3}};
    for (const Case& c : cases) {
        Game game = lobby_with_knight();
        game.skin_index = 2;
        Player& old = *game.player;
        old.weapons = {3, 7};
        old.ammo[3] = 5;
        // An empty magazine has to stay empty: changing hero must not work as a free reload.
        old.ammo[7] = 0;
        old.pos = {200, 150};
        old.slot = 1;
        old.hp = 2;
        old.shield = 0;
        old.ult_charge = 70;
        old.power = 3;
        game.set_hero(c.hero);
        const Player& p = *game.player;
        const data::HeroDef& row = data::HEROES[c.hero];
        EXPECT_EQ(game.hero_index, c.hero);
        EXPECT_EQ(game.meta.hero, c.hero);
        EXPECT_EQ(game.hero_def.id, row.id);
        EXPECT_EQ(p.hero.id, row.id);
        EXPECT_EQ(p.weapons, (std::vector<uint64_t>{3, 7}));
        EXPECT_EQ(p.ammo[3], 5);
        EXPECT_EQ(p.ammo[7], 0);
        EXPECT_EQ(p.pos, (Vec2{200, 150}));
        EXPECT_EQ(p.slot, 1u);
        EXPECT_FLOAT_EQ(p.hp, static_cast<float>(row.hp));
        EXPECT_FLOAT_EQ(p.max_hp, static_cast<float>(row.hp));
        EXPECT_EQ(p.shield, c.shield) << row.id;
        EXPECT_FLOAT_EQ(p.power, row.power);
        EXPECT_FLOAT_EQ(p.ult_charge, 0);
        // Signature weapons are numbered straight after the guns, one per hero in table order.
        EXPECT_EQ(p.signature, data::GUNS.size() + c.hero);
        EXPECT_EQ(p.skin, 2u);
        EXPECT_EQ(p.hero.palette.body, data::SKINS[2].body);
    }
}

// Outside the lobby the player is kept and health, shield, power and speed stay as they were,
// along with their maxima, so changing hero in a run neither heals nor strengthens. What follows
// the new hero is the row, with its skin tone, and the signature weapon.
TEST(SetHero, ElsewhereOnlyTheHeroRowChanges) {
    Game game = lobby_with_knight();
    game.scene = Scene::Play;
    game.player = Player::create(data::HEROES[0], 3);
    Player& old = *game.player;
    old.weapons = {4};
    old.pos = {100, 100};
    old.hp = 4;
    old.shield = 1;
    old.power = 2.5f;
    game.set_hero(data::HEROES.size() + 2); // wraps to hero 2
    const Player& p = *game.player;
    EXPECT_EQ(game.hero_index, 2u);
    EXPECT_EQ(p.hero.id, "mage");
    // the hero keeps wearing its skin
    EXPECT_EQ(p.hero.palette.body, data::SKINS[3].body);
    EXPECT_EQ(p.hero.palette.skin_tone, data::HEROES[2].palette.skin_tone);
    EXPECT_EQ(p.weapons, (std::vector<uint64_t>{4}));
    EXPECT_EQ(p.pos, (Vec2{100, 100}));
    EXPECT_FLOAT_EQ(p.hp, 4);
    EXPECT_FLOAT_EQ(p.max_hp, 10);
    EXPECT_EQ(p.shield, 1);
    EXPECT_EQ(p.max_shield, 3);
    EXPECT_FLOAT_EQ(p.power, 2.5f);
    EXPECT_FLOAT_EQ(p.speed, 190);
    EXPECT_EQ(p.signature, 15u);
}

TEST(Supply, FullHeroSpendsNothing) {
    Game game = lobby_with_knight();
    EXPECT_FALSE(game.supply_buy());
    EXPECT_EQ(game.banner, "状态已满，无需补给");
    EXPECT_FLOAT_EQ(game.banner_timer, 1.3f);
    EXPECT_EQ(game.meta.coins, 10);
}

TEST(Supply, ShortOfCoinsSpendsNothing) {
    Game game = lobby_with_knight();
    game.meta.coins = 2;
    // Shield and health are both short, so the refusal can come only from the price, and neither
    // may be raised.
    game.player->shield = game.player->max_shield - 1;
    game.player->hp = 3;
    EXPECT_FALSE(game.supply_buy());
    EXPECT_EQ(game.banner, "金币不足：需要 3");
    EXPECT_FLOAT_EQ(game.banner_timer, 1.3f);
    EXPECT_EQ(game.meta.coins, 2);
    EXPECT_EQ(game.player->shield, game.player->max_shield - 1);
    EXPECT_FLOAT_EQ(game.player->hp, 3);
}

// The lower edge of the price: having just enough is accepted and leaves 0 coins, not a negative
// purse.
TEST(Supply, ThePriceExactlyBuys) {
    Game game = lobby_with_knight();
    game.meta.coins = data::SUPPLY_PRICE;
    game.player->shield = game.player->max_shield - 1;
    EXPECT_TRUE(game.supply_buy());
    EXPECT_EQ(game.meta.coins, 0);
    EXPECT_EQ(game.player->shield, game.player->max_shield);
}

TEST(Supply, ShieldBeforeHealth) {
    Game game = lobby_with_knight(); // 10 coins, the knight at 10 hp and 3 shield
    game.player->shield = 2;
    game.player->hp = 9.5f;
    game.player->pos = {83.2f, 300};
    game.update(press(&ControlFrame::a), 0.016f); // A at the supply station
    EXPECT_EQ(game.player->shield, 3);
    EXPECT_FLOAT_EQ(game.player->hp, 9.5f);
    EXPECT_EQ(game.meta.coins, 7);
    EXPECT_EQ(game.banner, "补给 +1");
    EXPECT_FLOAT_EQ(game.banner_timer, 1.2f);

    // With the shield full, the next purchase goes to health: 9.5 + 1 would be 10.5 and is cut to
    // 10. The hero is then whole, so a third call is refused and the 4 coins stay.
    EXPECT_TRUE(game.supply_buy());
    EXPECT_FLOAT_EQ(game.player->hp, 10); // capped at the maximum
    EXPECT_EQ(game.meta.coins, 4);
    EXPECT_FALSE(game.supply_buy());
    EXPECT_EQ(game.meta.coins, 4);
}

TEST(Supply, NothingWithoutAHero) {
    Game game = Game::with_meta(SEED, Meta{}, false);
    game.enter_lobby();
    EXPECT_FALSE(game.supply_buy());
    EXPECT_EQ(game.meta.coins, 10);
    // No hero is a silent refusal, unlike a full hero or a short purse, which each set a banner.
    EXPECT_EQ(game.banner, "");
}
