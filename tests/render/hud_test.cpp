// The heads-up display: the lobby and run forms of the top bar, the weapon
// line, and the charge line of the bottom bar.
#include "render/views.hpp"

#include "art/blit.hpp"
#include "art/weapons.hpp"
#include "game/game.hpp"
#include "render/draw.hpp"
#include "render/recorded.hpp"
#include "render/text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace recorded;

// Shared by the hero line, the weapon line and the room-kind label. The smaller lines beneath them
// are checked against render::LABEL or render::HEADING, so a mix-up of the two styles fails a
// test.
const Color HUD_TEXT = gfx::rgb(0xE2D7FF);

// Each test changes the state of `game`, records one of the two draw functions and searches the
// recording for the calls that a reference draw makes. State must be set before top_bar() or
// charge_line() is called, since a recording is a snapshot and does not follow later changes.
// GoogleTest builds a new fixture for each test, so nothing set here carries over to the next.
class Hud : public ::testing::Test {
protected:
    Game game = Game::with_meta(11, Meta{}, false);

    void SetUp() override { game.start_run(); } // the knight in the lobby with the pistol in hand

    // Dereferences without a check, so it must not be used once a test has reset the player. It
    // looks the player up on each call and therefore follows a replacement made by assigning
    // game.player.
    Player& hero() { return *game.player; }
    std::vector<Call> top_bar() { return record([&] { render::draw_hud(game); }); }
    // The default is the top edge used in play; the lobby's is 434. The expected rows are offsets
    // from it: the label at top + 5 and the bar at top + 2.
    std::vector<Call> charge_line(float top = 456) { return record([&] { render::draw_skill_hud(game, top); }); }

    // Whether calls hold, whole and in order, what draw() alone draws.
    template <class Draw>
    static bool shows(const std::vector<Call>& calls, Draw&& draw) {
        // The expected drawing is recorded in the same way as the real one, so a test can state it
        // as a draw call without knowing what that call breaks down into. Size, colour and
        // position must all agree, so a false result means that exact drawing is absent, not that
        // the words are.
        return find(calls, record(draw)).has_value();
    }
    static bool shows_text(const std::vector<Call>& calls, const std::string& line, uint32_t size, Color colour,
                           float x, float y) {
        return shows(calls, [&] { render::text(line, size, colour, x, y); });
    }
    static bool shows_right(const std::vector<Call>& calls, const std::string& line, uint32_t size, Color colour,
                            float y) {
        return shows_text(calls, line, size, colour, 620 - render::measure(line, size), y);
    }
};

// The three counters get different values (37, 5 and 9), so a number found on the bar tells which
// field it came from.
TEST_F(Hud, LobbyFormShowsTheHallInsteadOfTheRun) {
    game.meta.coins = 37;
    game.kills = 5;
    game.run_coins = 9;
    const std::vector<Call> calls = top_bar();
    ASSERT_FALSE(calls.empty());
    // The background has to be the first call, because a later one would paint over the text.
    EXPECT_TRUE(same(calls[0], rect(0, 0, 640, 28, gfx::rgb(0x0B0812, 225))));
    EXPECT_TRUE(shows_text(calls, "大厅 · 待发", 14, render::HEADING, 20, 6));
    EXPECT_TRUE(shows_text(calls, "37 金（局外）", 9, render::LABEL, 20, 26));
    const std::string who = "骑士  银霜骑士";
    // Centred on 320, the middle of the 640-wide bar, by stepping back half the measured width.
    EXPECT_TRUE(shows_text(calls, who, 11, HUD_TEXT, 320 - render::measure(who, 11) / 2, 6));
    const std::string state = "生命 10   护盾 3";
    EXPECT_TRUE(shows_text(calls, state, 9, render::LABEL, 320 - render::measure(state, 9) / 2, 24));
    EXPECT_TRUE(shows_right(calls, "手枪  12/12", 11, HUD_TEXT, 6));
    EXPECT_TRUE(shows_right(calls, "X 破盾冲锋   Y 圣盾审判", 9, render::LABEL, 26));
    // none of the run's place, coins or kills
    EXPECT_FALSE(shows_text(calls, "1-1", 20, gfx::rgb(data::BIOMES[0].palette.accent), 20, 6));
    // These two repeat the size, colour and position that the run form uses for coins and kills in
    // the next test. Move them together with that form, or the absence they check is no longer the
    // absence of its lines.
    EXPECT_FALSE(shows_text(calls, "9 金", 10, render::HEADING, 64, 24));
    EXPECT_FALSE(shows_text(calls, "击杀 5", 9, render::LABEL, 240, 24));
}

TEST_F(Hud, RunFormShowsThePlaceCoinsHealthAndKills) {
    game.scene = Scene::Play;
    game.stage = 7; // the third room of the second dungeon
    game.run_coins = 23;
    game.kills = 4;
    // A fraction on purpose: the number is cut to 5, while the bar still uses the full 5.6 of 10.
    hero().hp = 5.6f;
    const std::vector<Call> calls = top_bar();
    const RoomInfo& info = game.rooms[7];
    // Both numbers in the plan start at zero, so dungeon 1 with index 2 reads "2-3".
    const std::string place = std::to_string(info.dungeon + 1) + "-" + std::to_string(info.index + 1);
    EXPECT_TRUE(shows_text(calls, place, 20, gfx::rgb(data::BIOMES[info.dungeon].palette.accent), 20, 6));
    EXPECT_TRUE(shows_text(calls, "23 金", 10, render::HEADING, 64, 24));
    // The fill sits one pixel inside the 160-wide trough, which leaves 158 to share out: 158 x
    // 0.56 = 88.48, drawn as 88. The order matters too, since the trough must lie under the fill
    // and the frame over both.
    EXPECT_TRUE(find(calls, std::vector<Call>{rect(150, 8, 160, 12, gfx::rgb(0x3A2330)),
                                              rect(151, 9, 88, 10, gfx::rgb(0xE36372)), // 158 x 0.56, truncated
                                              frame(150, 8, 160, 12, gfx::rgb(0xFFFFFF, 60))}));
    EXPECT_TRUE(shows_text(calls, "HP 5/10", 9, gfx::rgb(0xFFFFFF), 156, 9));
    EXPECT_TRUE(shows_text(calls, "击杀 4", 9, render::LABEL, 240, 24));
    EXPECT_TRUE(shows_right(calls, "普通", 9, render::LABEL, 24)); // the pistol's kind
    EXPECT_FALSE(shows_text(calls, "大厅 · 待发", 14, render::HEADING, 20, 6));
}

TEST_F(Hud, RunFormPastThePlanReadsTheFirstRoom) {
    game.scene = Scene::Play;
    // One past the last valid index. The bar must fall back to room 0 here instead of indexing the
    // plan with the stage, which would read beyond its end.
    game.stage = game.rooms.size();
    const std::vector<Call> calls = top_bar();
    EXPECT_TRUE(shows_text(calls, "1-1", 20, gfx::rgb(data::BIOMES[0].palette.accent), 20, 6));
    EXPECT_TRUE(shows_text(calls, "战斗", 10, HUD_TEXT, 64, 7));
}

// The kind is overwritten in the first room of the plan while the stage stays where start_run()
// left it. The Lobby case still runs in Scene::Play, so it checks the label of a room kind and not
// the lobby form of the bar.
TEST_F(Hud, RoomKindLabels) {
    struct Case { RoomKind kind; const char* label; };
    const Case cases[] = {{RoomKind::Lobby, "大厅"}, {RoomKind::Fight, "战斗"}, {RoomKind::Elite, "精英"},
                          {RoomKind::Supply, "补给"}, {RoomKind::Boss, "首领"}};
    game.scene = Scene::Play;
    for (const Case& c : cases) {
        game.rooms[0].kind = c.kind;
        EXPECT_TRUE(shows_text(top_bar(), c.label, 10, HUD_TEXT, 64, 7)) << c.label;
    }
}

TEST_F(Hud, CapacityIsTheRoundedMagazineAndNeverZero) {
    struct Case { float mag_mult; int32_t ammo; const char* line; };
    // The pistol holds 12: 12 x 1.5 = 18, and 12 x 0.01 = 0.12 rounds to 0 and is raised to 1. The
    // last case shows that the floor of one applies to the capacity and not to the rounds left,
    // which may read 0.
    const Case cases[] = {{1.5f, 12, "手枪  12/18"}, {0.01f, 1, "手枪  1/1"}, {1, 0, "手枪  0/12"}};
    for (const Case& c : cases) {
        hero().mag_mult = c.mag_mult;
        // Rounds are indexed by gun number, not by slot; 0 is the pistol.
        hero().ammo[0] = c.ammo;
        EXPECT_TRUE(shows_right(top_bar(), c.line, 11, HUD_TEXT, 6)) << c.line;
    }
}

TEST_F(Hud, WeaponIconSitsLeftOfTheWeaponLine) {
    const float width = render::measure("手枪  12/12", 11);
    const art::SpriteRef icon = art::gun_sprite(0);
    const std::vector<Call> calls = top_bar();
    EXPECT_TRUE(shows(calls, [&] {
        // The icon's corner is 32 pixels left of the text and 4 below the top edge. The sprite's
        // anchor is added because blit places the anchor, not the corner. Since the corner hangs
        // on the measured text, a wider weapon line pushes the icon further left.
        art::blit(*icon, 1, 0, false, 620 - width - 32 + float(icon->anchor_x), 4 + float(icon->anchor_y), 1);
    }));
}

TEST_F(Hud, SignatureWeaponsHaveEndlessRounds) {
    struct Case { uint64_t hero; const char* second; };
    const Case cases[] = {{0, "近战 · 无限弹药"}, {2, "本命 · 无限弹药"}}; // the knight's sword, the mage's staff
    game.scene = Scene::Play;
    for (const Case& c : cases) {
        game.player = Player::create(data::HEROES[c.hero], 0);
        // A slot equal to the number of carried guns, one past the last of them, means the
        // signature weapon is in hand. It has to be set after the player is replaced, as the count
        // belongs to the new one.
        hero().slot = hero().weapons.size();
        const std::vector<Call> calls = top_bar();
        const std::string name(data::weapon(hero().signature).name);
        EXPECT_TRUE(shows_right(calls, name + "  ∞", 11, HUD_TEXT, 6)) << name;
        EXPECT_TRUE(shows_right(calls, c.second, 9, render::HEADING, 24)) << name;
    }
}

TEST_F(Hud, ShieldPipsStopAtSix) {
    struct Case { int32_t shield, max_shield, lit, dim; };
    // Lit pips are the shield and dim ones the rest of the maximum, with six as the limit for both
    // together: 7 of 8 gives six lit and none dim, 1 of 4 gives one lit and three dim.
    const Case cases[] = {{7, 8, 6, 0}, {1, 4, 1, 3}, {0, 0, 0, 0}, {3, 6, 3, 3}};
    game.scene = Scene::Play;
    for (const Case& c : cases) {
        hero().shield = c.shield;
        hero().max_shield = c.max_shield;
        const std::vector<Call> calls = top_bar();
        int lit = 0, dim = 0;
        for (const Call& call : calls) {
            // Pips are told from the bar's other rectangles by their row and their 9 x 8 size, so
            // a change to either must be made here as well.
            if (call.op != Op::Rectangle || call.y != 24 || call.w != 9 || call.h != 8) continue;
            // Pips stand 12 apart from x = 150. The sixth starts at 210 and ends at 219, short of
            // the kill count at 240.
            EXPECT_EQ((call.x - 150) % 12, 0);
            if (call.color == render::ACCENT) lit++;
            if (call.color == gfx::rgb(0x2A3550)) dim++;
        }
        EXPECT_EQ(lit, c.lit) << c.shield << "/" << c.max_shield;
        EXPECT_EQ(dim, c.dim) << c.shield << "/" << c.max_shield;
    }
}

TEST_F(Hud, UltimateLabelAndChargeBar) {
    struct Case { float charge, cooldown; std::string label; Color colour; int fill; Color fill_colour; };
    // The fill colour depends on the cooldown alone: an empty bar with no cooldown still uses the
    // ready colour.
    const Color ready = gfx::rgb(0xFFB35B), cooling = gfx::rgb(0x6E5DA8);
    // The bar has 174 pixels inside its frame and the fill is cut, not rounded: 99.9 % gives
    // 173.8, drawn as 173, and 40 % gives 69.6, drawn as 69. The percentage is cut too, so 99.9
    // does not read as full. Cooldown seconds round up, 12.5 to 13, and a running cooldown takes
    // the label over even at full charge.
    const Case cases[] = {
        {99.9f, 0, "圣盾审判  99%", render::LABEL, 173, ready},
        {100, 0, "圣盾审判  就绪", render::HEADING, 174, ready},
        {100, 0.2f, "圣盾审判  冷却 1s", render::LABEL, 174, cooling},
        {40, 12.5f, "圣盾审判  冷却 13s", render::LABEL, 69, cooling},
        {0, 0, "圣盾审判  0%", render::LABEL, 0, ready},
    };
    for (const Case& c : cases) {
        hero().ult_charge = c.charge;
        hero().ult_cd = c.cooldown;
        const std::vector<Call> calls = charge_line(456);
        EXPECT_TRUE(shows_text(calls, "大招", 8, render::LABEL, 10, 461)) << c.label;
        // At zero charge the fill is still recorded, as a rectangle of width 0, so the three calls
        // are expected in each case.
        EXPECT_TRUE(find(calls, std::vector<Call>{rect(46, 458, 176, 18, gfx::rgb(0x201A31)),
                                                  rect(47, 459, c.fill, 16, c.fill_colour),
                                                  frame(46, 458, 176, 18, gfx::rgb(0xFFFFFF, 60))}))
            << c.label;
        EXPECT_TRUE(shows_text(calls, c.label, 9, c.colour, 232, 463)) << c.label;
    }
}

// "大招" ends before the charge bar and starts below the bottom bar's top
// edge, in the lobby (434) and in play (456).
TEST_F(Hud, UltimateLabelClearsTheBarAndTheEdge) {
    for (const float top : {434.0f, 456.0f}) {
        EXPECT_TRUE(shows_text(charge_line(top), "大招", 8, render::LABEL, 10, top + 5)) << top;
        const Box label = text_box("大招", 8, 10, top + 5);
        // 46 is the left edge of the charge bar's trough. The label may end on it but not pass it,
        // while the top edge below demands a strict gap.
        EXPECT_LE(label.right, 46) << top;
        EXPECT_GT(label.top, top) << top;
    }
}

TEST_F(Hud, SkillLabelShowsItsCooldownRoundedUp) {
    struct Case { float cooldown; std::string label; Color colour; };
    // Rounding up keeps a running cooldown from reading 0: 0.01 shows 1s, and only a cooldown of
    // exactly 0 shows the ready text here.
    const Case cases[] = {{0, "破盾冲锋  就绪", render::ACCENT}, {2.3f, "破盾冲锋  冷却 3s", render::LABEL},
                          {0.01f, "破盾冲锋  冷却 1s", render::LABEL}};
    for (const Case& c : cases) {
        hero().skill_cd = c.cooldown;
        EXPECT_TRUE(shows_right(charge_line(434), c.label, 9, c.colour, 441)) << c.label;
    }
}

TEST_F(Hud, WithoutAPlayerOnlyTheEmptyTopBar) {
    // From here on hero() must not be called. The bar's background is still drawn on its own,
    // while the charge line draws nothing at all.
    game.player.reset();
    const std::vector<Call> calls = top_bar();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(same(calls[0], rect(0, 0, 640, 28, gfx::rgb(0x0B0812, 225))));
    EXPECT_TRUE(charge_line().empty());
}

} // namespace

namespace {

// Where the calls of draw() leave ink: the box around their rectangles.
template <class Draw>
Box ink(Draw&& draw) {
    // Starts inside out, so the first rectangle sets all four edges. A drawing without rectangles
    // leaves it inside out, with left greater than right.
    Box box{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const Call& call : record(draw)) {
        if (call.op != Op::Rectangle) continue;
        // Right and bottom are one past the last inked pixel, so two boxes that merely touch share
        // no pixel.
        box = {std::min(box.left, float(call.x)), std::min(box.top, float(call.y)),
               std::max(box.right, float(call.x + call.w)), std::max(box.bottom, float(call.y + call.h))};
    }
    return box;
}

} // namespace

// Walks each hero through four room kinds and three weapons: two guns and the hero's own signature
// weapon. The run form must be on screen, which is why the dungeon is entered first.
TEST_F(Hud, TopBarLinesStandApartWithEveryWeapon) {
    game.enter_dungeon();
    for (uint64_t hero = 0; hero < data::HEROES.size(); hero++) {
        game.player = Player::create(data::HEROES[hero], 0);
        for (const RoomKind kind : {RoomKind::Fight, RoomKind::Elite, RoomKind::Supply, RoomKind::Boss}) {
            game.rooms[game.stage].kind = kind;
            // Signature weapons are numbered after the guns, in hero order, so GUNS.size() + hero
            // is this hero's own.
            for (const uint64_t weapon : {uint64_t{0}, uint64_t{13}, uint64_t{data::GUNS.size() + hero}}) {
                Player& p = *game.player;
                // With no guns carried, slot 0 already equals the number of guns, which puts the
                // signature weapon in hand. Otherwise slot 0 is the single gun given.
                p.weapons = weapon < data::GUNS.size() ? std::vector<uint64_t>{weapon} : std::vector<uint64_t>{};
                p.slot = 0;
                const std::string who = std::string(data::HEROES[hero].id) + ", weapon " + std::to_string(weapon);
                SCOPED_TRACE(who);
                const std::vector<Call> calls = top_bar();
                const data::WeaponDef& row = data::weapon(weapon);
                // Rebuilt from the same player state as the bar, because magazines differ between
                // guns; a line that does not match the drawn text would not be found in the
                // recording.
                const std::string line = std::string(row.name) +
                    (weapon < data::GUNS.size() ? "  " + std::to_string(p.ammo[weapon]) + "/" +
                                                      std::to_string(p.full_magazine(weapon))
                                                : "  ∞");
                const std::string second = weapon < data::GUNS.size() ? std::string(render::label(row.kind))
                                           : row.melee                 ? "近战 · 无限弹药"
                                                                       : "本命 · 无限弹药";
                const float line_left = 620 - render::measure(line, 11);
                // Records the icon by itself to get the area it really inks, which can be smaller
                // than the 32 pixels reserved for it.
                const Box icon = ink([&] { render::gun_icon(weapon, line_left - 32, 4, 1); });
                // A trailing true means x is the right edge, as with the second line at 620. The
                // weapon line gives its left edge instead, already worked out for the icon.
                const std::vector<Placed> lines = {
                    {std::string(render::label(kind)), 10, HUD_TEXT, 64, 7},
                    {std::to_string(game.run_coins) + " 金", 10, render::HEADING, 64, 24},
                    {line, 11, HUD_TEXT, line_left, 6},
                    {second, 9, weapon < data::GUNS.size() ? render::LABEL : render::HEADING, 620, 24, true},
                };
                expect_apart(calls, lines, {icon}, 0.5f);
            }
        }
    }
}

// Needs no fixture, as each part builds its own game and puts it into a staged scene. Whole frames
// are recorded here, so overlays are checked against everything drawn with them.
TEST(PlayOverlays, AutosaveNoticeClearsTheBossBarAndTheExitStaysInsideItsDoor) {
    Game boss = Game::with_meta(11, Meta{}, false);
    boss.capture_scene("boss");
    boss.autosave_notice = 1;
    const std::vector<Call> fight = record([&] { render::draw(boss); });
    // The area of the boss bar. The notice starts at row 418 and has to end before the bar's top
    // at 432.
    const Box bar{80, 432, 560, 446};
    expect_apart(fight, {{"已自动存档", 9, gfx::rgb(0xA8A0C4, 210), 620, 418, true}}, {bar}, 0.5f);
    // autosave_notice is still set from above; save_failed changes the wording and colour while
    // the place stays the same.
    boss.save_failed = true; // the same notice tells of a save that failed
    expect_apart(record([&] { render::draw(boss); }), {{"存档失败", 9, gfx::rgb(0xFF8A7A, 210), 620, 418, true}}, {bar},
                 0.5f);

    Game cleared = Game::with_meta(11, Meta{}, false);
    cleared.capture_scene("elite");
    // The exit label belongs to an open door, so the door is opened before the frame is recorded.
    cleared.room->open_door();
    const std::vector<Call> door = record([&] { render::draw(cleared); });
    const Box gap{596, 154, 620, 216}; // the door's 24-px column, on screen
    // The two characters are separate calls stacked 17 pixels apart, because side by side they
    // would not fit the narrow column.
    const std::vector<Placed> exit = {{"出", 8, render::ACCENT, 600, 172}, {"口", 8, render::ACCENT, 600, 189}};
    expect_apart(door, exit, {}, 0.5f);
    for (const Placed& glyph : exit) EXPECT_TRUE(inside(glyph.box(), gap)) << glyph.text;
}
