// The frame: the lobby scene in its order, the teleport overlay and the screen shake.
#include "render/draw.hpp"

#include "art/blit.hpp"
#include "art/heroes.hpp"
#include "data/stations.hpp"
#include "game/game.hpp"
#include "render/text.hpp"
#include "render/views.hpp"
#include "recorded_calls.hpp"
#include "support/controls.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>
#include <string>
#include <vector>

namespace {

using namespace recorded;

const Color STATION_NAME = gfx::rgb(0xDBCFFF);

// Supplies a fresh game in the lobby for each test, which may change it freely. Drawing is checked
// as a list of recorded calls, not as pixels: drawn() records a whole frame, and shows() records a
// piece of expected drawing and looks for it within that frame.
class Frame : public ::testing::Test {
protected:
    Game game = Game::with_meta(5, Meta{}, false);

    void SetUp() override {
        game.start_run(); // a fresh run waiting in the lobby
        // With the clock at 0 the portal's sine and its turn are both 0, so the tables below can
        // use plain radii such as 34 and 22.
        game.clock = 0;
    }

    std::vector<Call> drawn() { return record([&] { render::draw(game); }); }

    // The expected side goes through the same recorder, so a test can name a text without knowing
    // which calls its glyphs turn into.
    template <class Draw>
    static bool shows(const std::vector<Call>& calls, Draw&& draw) {
        return find(calls, record(draw)).has_value();
    }
};

// The index of a call that must be there.
std::size_t index_of(const std::vector<Call>& calls, const Call& call) {
    // A missing call is reported, but the test goes on with calls.size(), which is one past the
    // last call. That sorts after everything found and must not be used to index the list.
    const std::optional<std::size_t> at = find(calls, call);
    EXPECT_TRUE(at.has_value()) << describe(call);
    return at.value_or(calls.size());
}

TEST_F(Frame, LobbyDrawsItsLayersInOrder) {
    // One particle and one text, since both layers have to show up in the order. The hall lies 20
    // px right and 30 px down on the screen, so the particle lands at 120, 130. Its alpha is 0.5 /
    // 0.6 x 255 = 212.5, cut to 212.
    game.parts.push_back(Part{.pos = {100, 100}, .life = 0.5f, .colour = 0xFF0000, .size = 3});
    game.texts.push_back(FloatText{.text = "12", .pos = {200, 150}, .life = 1, .colour = 0x00FF00});
    const std::vector<Call> calls = drawn();
    // The text is centred on its position: 200 + 20 = 220, less half the measured width.
    const int text_x = int(std::lround(220 - render::measure("12", 11) / 2));
    const std::vector<Call> layers = {
        rect(0, 0, 640, 480, gfx::rgb(0x332F44)),               // the abyss backdrop
        rect(608, 204, 8, 20, gfx::rgb(0x5EE6FF, 120)),         // the door frame closes the tiles
        rect(44, 218, 552, 56, gfx::rgb(0x6B2F4A, 140)),        // the carpet
        rect(73, 94, 60, 30, gfx::rgb(0x4A3340)),               // the rack,
        rect(486, 99, 8, 44, gfx::rgb(0x6B4A2E)),               // the dummy's post,
        rect(77, 356, 52, 18, gfx::rgb(0x3E5A52)),              // the supply box,
        rect(286, 341, 44, 52, gfx::rgb(0x3A2A4A)),             // the closet,
        circle(541, 238, 34, gfx::rgb(0x5EE6FF, 26)),           // the portal
        circle(490, 133, 18, gfx::rgb(0x8C6A4E, 200)),          // the practice target
        rect(120, 130, 3, 3, gfx::rgb(0xFF0000, 212)),          // particles
        {.op = Op::Text, .x = text_x, .y = 180, .size = 11, .text = "12", .color = gfx::rgb(0x00FF00)}, // texts
        poly(320, 296, 8, 15, 0, gfx::rgb(0x000000, 90)),       // the hero's shadow
        rect(0, 434, 640, 46, render::BAR),                     // the bottom bar
        rect(0, 0, 640, 28, gfx::rgb(0x0B0812, 225)),           // the top bar
    };
    // Other calls may lie between two layers; what counts is that each layer's call comes later
    // than the one before it.
    std::size_t last = 0;
    for (std::size_t i = 0; i < layers.size(); i++) {
        const std::size_t at = index_of(calls, layers[i]);
        if (i > 0) {
            EXPECT_GT(at, last) << describe(layers[i]);
        }
        last = at;
    }
    // The backdrop has to be the very first call, because it covers the whole screen and would
    // hide anything drawn earlier.
    EXPECT_EQ(index_of(calls, layers[0]), 0u);
}

TEST_F(Frame, StationFiguresAndNames) {
    const Color highlight = render::HIGHLIGHT, heading = render::HEADING;
    // One row for each station, in the order of data::STATIONS. The loop below indexes this list
    // with the station's number, so a station added to the table needs its row at the same place.
    const std::vector<std::vector<Call>> figures = {
        {rect(73, 94, 60, 30, gfx::rgb(0x4A3340)), frame(73, 94, 60, 30, gfx::rgb(0x8C6A4E)),
         rect(79, 100, 48, 3, gfx::rgb(0xD6B98A)), rect(87, 98, 14, 3, highlight),
         rect(79, 109, 48, 3, gfx::rgb(0xD6B98A)), rect(91, 107, 14, 3, highlight),
         rect(79, 118, 48, 3, gfx::rgb(0xD6B98A)), rect(95, 116, 14, 3, highlight)},
        {rect(486, 99, 8, 44, gfx::rgb(0x6B4A2E)), rect(480, 123, 20, 6, gfx::rgb(0x8C6A4E)),
         circle(490, 105, 9, gfx::rgb(0xC9A86B)), ring(490, 105, 12, gfx::rgb(0xFFE9A8, 160))},
        {rect(77, 356, 52, 18, gfx::rgb(0x3E5A52)), rect(77, 352, 52, 5, gfx::rgb(0x6FD0A0)),
         circle(89, 348, 4, highlight), circle(103, 348, 4, highlight), circle(117, 348, 4, highlight)},
        {rect(286, 341, 44, 52, gfx::rgb(0x3A2A4A)), frame(286, 341, 44, 52, gfx::rgb(0x8C7CE0)),
         line(308, 341, 308, 393, gfx::rgb(0x8C7CE0, 180)), circle(304, 367, 2, heading), circle(312, 367, 2, heading)},
        {circle(541, 238, 34, gfx::rgb(0x5EE6FF, 26)), circle(541, 238, 28, gfx::rgb(0x5EE6FF, 26)),
         circle(541, 238, 22, gfx::rgb(0x5EE6FF, 26)), circle(541, 238, 16, gfx::rgb(0x5EE6FF, 26)),
         ring(541, 238, 30, gfx::rgb(0x5EE6FF, 200)), ring(541, 238, 22, gfx::rgb(0x9FE8FF, 160)),
         poly(541, 238, 6, 12, 0, render::ACCENT)},
    };
    const std::vector<Call> calls = drawn();
    std::size_t from = 0;
    for (std::size_t k = 0; k < data::STATIONS.size(); k++) {
        const data::Station& station = data::STATIONS[k];
        const Vec2 at = render::on_screen({station.x, station.y});
        std::vector<Call> block = figures[k];
        // Recorded through render::text, because the name may be drawn as glyphs. It is centred
        // over the station, 46 px above its position.
        const std::vector<Call> name = record([&] {
            render::text(station.name, 9, STATION_NAME, at.x - render::measure(station.name, 9) / 2, at.y - 46);
        });
        // Figure and name form one block, so the name has to follow its own figure with nothing
        // drawn in between.
        block.insert(block.end(), name.begin(), name.end());
        // The search starts where the last block ended, so a station drawn too early is not found.
        const std::optional<std::size_t> found = find(calls, block, from);
        ASSERT_TRUE(found.has_value()) << station.id;
        from = *found + block.size(); // and in table order
    }
}

TEST_F(Frame, PortalBreathesAndTurnsWithTheClock) {
    game.clock = 0.75f; // p = 3 sin(1.5)
    // Here p is about 2.99, so the outer disc grows from 34 to about 36.99 and the inner ring, at
    // 0.6 of that swing, from 22 to about 23.80. The shape in the middle turns by the clock
    // itself.
    const float p = 3 * std::sin(1.5f);
    const std::vector<Call> calls = drawn();
    EXPECT_TRUE(find(calls, circle(541, 238, p + 34, gfx::rgb(0x5EE6FF, 26))));
    EXPECT_TRUE(find(calls, ring(541, 238, 0.6f * p + 22, gfx::rgb(0x9FE8FF, 160))));
    EXPECT_TRUE(find(calls, poly(541, 238, 6, 12, 0.75f, render::ACCENT)));
}

TEST_F(Frame, LobbyHeroIsItsPoseOverItsShadow) {
    // Position, walk time and aim are all changed from the fresh run, so that a pose drawn with
    // fixed values would not match.
    Player& player = *game.player;
    player.pos = {150, 300};
    player.walk_time = 0.4f;
    player.aim = {-1, 0};
    const std::vector<Call> calls = drawn();
    const Vec2 at = render::on_screen(player.pos);
    const render::HeroPose pose = render::hero_pose(player);
    const art::SpriteRef sprite = art::hero_sprite(player.hero.number, true, uint32_t(player.skin), pose.frame);
    // The shadow lies 7 px below the hero's position: 300 + 30 + 7 = 337. Shadow and body share
    // one list, so the body has to come directly after its shadow.
    std::vector<Call> hero = {poly(170, 337, 8, 15, 0, gfx::rgb(0x000000, 90))};
    const std::vector<Call> body = record([&] { art::blit(*sprite, pose.facing, pose.bob, false, at.x, at.y + 10, 2); });
    hero.insert(hero.end(), body.begin(), body.end());
    EXPECT_TRUE(find(calls, hero).has_value());
}

TEST_F(Frame, WithoutAHeroTheHallStillShows) {
    // The player is optional, and drawing has to cope without one. The bottom bar and the carpet
    // are still expected.
    game.player.reset();
    const std::vector<Call> calls = drawn();
    EXPECT_FALSE(find(calls, poly(320, 296, 8, 15, 0, gfx::rgb(0x000000, 90))).has_value());
    // The check above knows one place only; this one refuses an eight-sided polygon anywhere. The
    // portal's polygon has six sides and does not count.
    for (const Call& call : calls) EXPECT_FALSE(call.op == Op::Poly && call.sides == 8); // no shadow anywhere
    EXPECT_TRUE(find(calls, rect(0, 434, 640, 46, render::BAR)).has_value());
    EXPECT_TRUE(find(calls, rect(44, 218, 552, 56, gfx::rgb(0x6B2F4A, 140))).has_value());
}

TEST_F(Frame, PromptTurnsToTheStationInTheFrameItComesInReach) {
    const auto walk_prompt = [] { render::text("走到台前按 A", 9, render::LABEL, 10, 461); };
    // The width follows the measured letter, with 10 px added for the margins.
    const Call key_cap = rect(8, 460, int(render::measure("A", 10) + 10), 16, render::KEYCAP);
    std::vector<Call> calls = drawn();
    EXPECT_TRUE(shows(calls, walk_prompt));
    EXPECT_FALSE(find(calls, key_cap).has_value());

    game.player->pos = {288, 320}; // 25.6 px above the closet
    // Setting the position does not find the station; near_station, which the prompt depends on,
    // changes in the update. One step has to be enough, so that the prompt is right in the very
    // next frame.
    game.update(NOTHING, 1.0f / 60);
    ASSERT_TRUE(game.near_station.has_value());
    calls = drawn();
    EXPECT_FALSE(shows(calls, walk_prompt));
    // Cap, border and letter must come in this order, since the filled cap would cover the other
    // two.
    const std::vector<Call> cap = {key_cap, frame(8, 460, key_cap.w, 16, render::ACCENT),
                                   {.op = Op::Text, .x = 13, .y = 463, .size = 10, .text = "A", .color = render::ACCENT}};
    EXPECT_TRUE(find(calls, cap).has_value());
    EXPECT_TRUE(shows(calls, [] { render::text("切换角色与外观", 9, render::HIGHLIGHT, 34, 461); }));
}

TEST_F(Frame, ButtonsHintIsRightAlignedInTheBottomBar) {
    const std::string hint = "L/R 换枪   START 菜单";
    // The text ends at 632, which leaves 8 px to the right edge of the 640 px screen.
    EXPECT_TRUE(shows(drawn(), [&] { render::text(hint, 9, render::LABEL, 632 - render::measure(hint, 9), 461); }));
}

TEST_F(Frame, HallFloorFollowsTheTextureSettingAndNoRoomIsAllWall) {
    // Tiles are 24 px wide and the first starts at 20, 30, so tile (1, 1) starts at 44, 54. The
    // frame sits one pixel inside it and is 22 px wide.
    const Call inset = frame(45, 55, 22, 22, gfx::rgb(0x7A5F56, 40)); // tile (1, 1) of the hall
    game.settings[data::setting::TEXTURE] = 1;
    EXPECT_TRUE(find(drawn(), inset).has_value());
    game.settings[data::setting::TEXTURE] = 0;
    EXPECT_FALSE(find(drawn(), inset).has_value());
    EXPECT_TRUE(find(drawn(), rect(44, 54, 24, 24, gfx::rgb(0x24202E))).has_value());
    // With no room to ask, the same tile has to change from the floor's colour to the wall's.
    game.room.reset();
    EXPECT_TRUE(find(drawn(), rect(44, 54, 24, 24, gfx::rgb(0x403A5A))).has_value());
}

TEST_F(Frame, TilesAreTheSameAtAnyClock) {
    game.clock = 0.25f;
    const std::vector<Call> early = drawn();
    game.clock = 9.5f;
    const std::vector<Call> late = drawn();
    const Call carpet = rect(44, 218, 552, 56, gfx::rgb(0x6B2F4A, 140));
    // The carpet is the first thing drawn after the tiles, so its index marks where they end.
    const std::size_t tiles = index_of(early, carpet);
    // ASSERT, because the two stretches compared below are both cut at this index.
    ASSERT_EQ(index_of(late, carpet), tiles);
    EXPECT_TRUE(same(std::vector<Call>(early.begin(), early.begin() + std::ptrdiff_t(tiles)),
                     std::vector<Call>(late.begin(), late.begin() + std::ptrdiff_t(tiles))));
    // Shows that the clock reached the drawing at all; without it the comparison above could pass
    // for the wrong reason.
    EXPECT_FALSE(same(early, late)); // the portal does move
}

TEST_F(Frame, ParticlesAndTextsFadeOverTheirLastMoments) {
    struct Case { float life; uint8_t part_alpha, text_alpha; };
    // Particles fade over the last 0.6 of their life and texts over the last 0.7, with the result
    // cut to a whole number. At 0.3 that is 127.5, so 127, for the particle and 109.3, so 109, for
    // the text. A longer life stays at 255, and at 0 the call is still made, with alpha 0.
    const Case cases[] = {{0.3f, 127, 109}, {0.35f, 148, 127}, {2, 255, 255}, {0, 0, 0}};
    for (const Case& c : cases) {
        // The size is cut as well, not rounded: 4.9 gives a square of 4 px.
        game.parts = {Part{.pos = {10, 10}, .life = c.life, .colour = 0x123456, .size = 4.9f}};
        game.texts = {FloatText{.text = "7", .pos = {50, 60}, .life = c.life, .colour = 0x654321}};
        const std::vector<Call> parts = record([&] { render::draw_parts(game); });
        ASSERT_EQ(parts.size(), 1u);
        EXPECT_TRUE(same(parts[0], rect(30, 40, 4, 4, gfx::rgb(0x123456, c.part_alpha)))) << describe(parts[0]);
        const std::vector<Call> texts = record([&] { render::draw_texts(game, 11); });
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].color, gfx::rgb(0x654321, c.text_alpha)) << c.life;
        EXPECT_EQ(texts[0].size, 11);
    }
}

// A lobby with the teleport already running. The base SetUp has to come first, since it starts the
// run that enter_dungeon leaves. The clock is fixed because the caption's dots depend on it.
class Teleport : public Frame {
protected:
    void SetUp() override {
        Frame::SetUp();
        game.enter_dungeon(); // the transition starts
        game.clock = 7.3f;
    }
    std::vector<Call> overlay(float progress) {
        // Progress is a share of the transition's own length, so the tests hold whatever that
        // length is. The transition must still be there.
        game.transition->t = progress * game.transition->dur;
        return record([&] { render::draw_transition(game); });
    }
};

TEST_F(Teleport, CoverFadesInAndOutButNeverAway) {
    struct Case { float progress; uint8_t cover; int bar; };
    // The cover keeps an alpha of 50 at both ends instead of reaching 0. The bar is 180 px when
    // full and cut to whole pixels: 0.0625 x 180 = 11.25 gives 11.
    const Case cases[] = {{0.5f, 252, 90}, {0, 50, 0}, {1, 50, 180}, {0.0625f, 126, 11}};
    for (const Case& c : cases) {
        const std::vector<Call> calls = overlay(c.progress);
        // ASSERT, since front() and back() of an empty list are undefined.
        ASSERT_FALSE(calls.empty());
        EXPECT_TRUE(same(calls.front(), rect(0, 0, 640, 480, gfx::rgb(0x0B0812, c.cover)))) << describe(calls.front());
        EXPECT_TRUE(same(calls.back(), rect(230, 370, c.bar, 4, gfx::rgb(0xC77DFF, 235)))) << describe(calls.back());
    }
}

TEST_F(Teleport, SwirlCoreSparksAndCaption) {
    const std::vector<Call> calls = overlay(0.5f);
    int lines = 0, circles = 0;
    for (const Call& call : calls) {
        lines += call.op == Op::Line;
        circles += call.op == Op::Circle;
    }
    EXPECT_EQ(lines, 5 * 30);       // five closed rings of thirty segments
    EXPECT_EQ(circles, 3 + 14);     // the core and the sparks
    // each ring closes on its first vertex
    for (int ring = 0; ring < 5; ring++) {
        // Call 0 is the cover, and the rings follow without a gap: ring 0 takes calls 1 to 30,
        // ring 1 calls 31 to 60. For a line, w and h hold its end point.
        const Call& first = calls[std::size_t(1 + 30 * ring)];
        const Call& last = calls[std::size_t(30 * ring + 30)];
        EXPECT_EQ(last.w, first.x);
        EXPECT_EQ(last.h, first.y);
    }
    EXPECT_TRUE(find(calls, circle(320, 224, 34, gfx::rgb(0x120A22, 235))).has_value());
    EXPECT_TRUE(shows(calls, [] {
        render::text("正在传送", 15, gfx::rgb(0xD9C8FF), 320 - render::measure("正在传送", 15) / 2, 332);
    }));
    // floor(2.2 x 7.3) = 16, so two dots
    EXPECT_TRUE(shows(calls, [] { render::text("··", 12, gfx::rgb(0x9FE8FF, 220), 320 - render::measure("··", 12) / 2, 352); }));
    // The trough runs from 228 to 412 and the full bar from 230 to 410, which leaves a border of 2
    // px on either side.
    EXPECT_TRUE(find(calls, std::vector<Call>{rect(228, 368, 184, 8, gfx::rgb(0x1A1028)),
                                              frame(228, 368, 184, 8, gfx::rgb(0xC77DFF, 160))})
                    .has_value());
}

TEST_F(Teleport, PlaySceneDrawsTheOverlayWhileItRuns) {
    // Half-way is where the cover has an alpha of 252, the value looked for in the whole frame.
    game.transition->t = 0.5f * game.transition->dur;
    const Call cover = rect(0, 0, 640, 480, gfx::rgb(0x0B0812, 252));
    EXPECT_TRUE(find(drawn(), cover).has_value());
    game.transition.reset();
    EXPECT_FALSE(find(drawn(), cover).has_value());
}

TEST_F(Frame, ShakeMovesTheViewOnlyWithTheSettingOn) {
    game.settings[data::setting::SHAKE] = 0;
    game.shake = 9;
    for (float clock : {0.0f, 1.3f, 7.77f}) {
        game.clock = clock;
        const Vec2 still = render::shake_offset(game);
        EXPECT_EQ(still.x, 0);
        EXPECT_EQ(still.y, 0);
    }

    game.settings[data::setting::SHAKE] = 1;
    game.shake = 0;
    EXPECT_EQ(length(render::shake_offset(game)), 0);
    bool moved = false;
    // The bound stops growing at a shake of 12: both 12 and 30 allow 6 px on each axis, 3 allows
    // 1.5 and 0.5 allows 0.25.
    for (float shake : {12.0f, 30.0f, 3.0f, 0.5f}) {
        game.shake = shake;
        for (int step = 0; step < 60; step++) {
            game.clock = float(step) / 60;
            const Vec2 offset = render::shake_offset(game);
            // a few pixels at most, less as the shake dies down
            EXPECT_LE(std::fabs(offset.x), std::min(shake, 12.0f) * 0.5f);
            EXPECT_LE(std::fabs(offset.y), std::min(shake, 12.0f) * 0.5f);
            // An offset stuck at 0 would satisfy every bound here, so some step has to move the
            // view by more than half a pixel.
            moved = moved || length(offset) > 0.5f;
            // Asking twice must not advance anything: the offset has to follow from the game's
            // state, not from a fresh random draw.
            const Vec2 again = render::shake_offset(game);
            EXPECT_EQ(offset.x, again.x); // the same Game, the same view
            EXPECT_EQ(offset.y, again.y);
        }
    }
    EXPECT_TRUE(moved);
}

} // namespace

// The banner's box among the calls, if drawn (its text is glyphs): top and right edge.
std::optional<std::pair<int, int>> banner_box(const std::vector<Call>& calls) {
    // The box is known by its height and colour alone; where it sits and how wide it is are left
    // for the caller to check.
    for (const Call& call : calls)
        if (call.op == Op::Rectangle && call.h == 23 && call.color == gfx::rgb(0x0B0812, 215))
            return std::pair{call.y, call.x + call.w};
    return std::nullopt;
}

TEST_F(Frame, LobbyMessagesShowWhereTheyCoverNothingAndFade) {
    struct Case {
        const char* banner;
        Panel panel;
        void (*happen)(Game&);
    };
    // Each row prepares just what its message needs. An empty shield gives the supply box
    // something to refill, while the untouched player of the second row is already full. Hero 0 is
    // owned from the start and is simply chosen; hero 1 costs 60, so 100 coins unlock him and 0 do
    // not.
    const Case cases[] = {
        {"金币不足：需要 3", Panel::None, [](Game& g) { g.meta.coins = 0, g.player->shield = 0, g.supply_buy(); }},
        {"状态已满，无需补给", Panel::None, [](Game& g) { g.supply_buy(); }},
        {"补给 +1", Panel::None, [](Game& g) { g.meta.coins = 10, g.player->shield = 0, g.supply_buy(); }},
        {"打木桩看看伤害", Panel::None, [](Game& g) { g.interact(data::station(data::StationKind::Dummy)); }},
        {"已选择 骑士", Panel::Closet, [](Game& g) { g.pick_hero(0); }},
        {"已解锁 游侠", Panel::Closet, [](Game& g) { g.meta.coins = 100, g.pick_hero(1); }},
        {"金币不足：游侠 需要 60", Panel::Closet, [](Game& g) { g.meta.coins = 0, g.pick_hero(1); }},
        {"已装备 激光步枪", Panel::Rack, [](Game& g) { g.equip_weapon(2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.banner);
        // A new game for each row, so that coins, unlocked heroes and an earlier banner do not
        // carry over.
        Game lobby = Game::with_meta(5, Meta{}, false);
        lobby.start_run();
        lobby.panel = c.panel;
        c.happen(lobby);
        ASSERT_EQ(lobby.banner, c.banner);
        // where the play view puts it, or over a panel at the right of its footer row
        const std::optional<std::pair<int, int>> box = banner_box(record([&] { render::draw(lobby); }));
        ASSERT_TRUE(box);
        if (c.panel == Panel::None) {
            EXPECT_EQ(box->first, 54);
        } else {
            EXPECT_EQ(box->first, 440);
            EXPECT_NEAR(box->second, 610, 1);
        }
        // its time runs out with the panel still open
        for (int frame = 0; frame < 40; frame++) lobby.update(NOTHING, 0.05f);
        // Makes sure that the updates did not close the panel, or the check below would say
        // nothing about a banner over an open one.
        EXPECT_EQ(lobby.panel, c.panel);
        EXPECT_FALSE(banner_box(record([&] { render::draw(lobby); })));
    }
}
