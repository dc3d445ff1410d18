// The title screen and the results screen.
#include "data/heroes.hpp"
#include "game/game.hpp"
#include "render/format.hpp"
#include "render/shapes.hpp"
#include "render/text.hpp"
#include "render/views.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

namespace render {

namespace {

struct Torch {
    float x, y;  // logical px, the flame's foot
    float phase; // rad, so the four do not flicker together
};
constexpr std::array<Torch, 4> TORCHES{{{96, 150, 0.96f}, {544, 150, 5.44f}, {168, 340, 1.68f}, {472, 340, 4.72f}}};

struct TitleEntry {
    std::string_view label;
    bool needs_saved_run; // greyed out without a run to continue
};
// in TitleRow's order
constexpr auto TITLE_ENTRIES = std::to_array<TitleEntry>({
    {"开始游戏", false},
    {"继续冒险", true},
    {"武器图鉴", false},
    {"设置", false},
    {"存档并退出", false},
});
static_assert(TITLE_ENTRIES.size() == TITLE_ROWS, "TITLE_ENTRIES: one entry for each TitleRow");

constexpr gfx::Color NAME_SOFT = gfx::rgb(0xE2D7FF); // menu labels and the save's hero name

// Staggered rows of bricks in four shades, each with a lit top edge.
void brick_wall() {
    for (int k = 0; k < 20; k++)
        for (int l = 0; l < 14; l++) {
            const float x = float((k % 2 == 1 ? 26 : 0) + 52 * l - 25);
            const float y = float(24 * k + 1);
            const int n = ((-k - l) % 4 + 4) % 4;
            rect(x, y, 50, 22, gfx::Color{uint8_t(42 + 3 * n), uint8_t(33 + 3 * n), uint8_t(56 + 3 * n), 255});
            rect(x, y, 50, 2, gfx::rgb(0x4A3A63, 120));
        }
}

// Bands that darken towards the screen's edges.
void frame_bands() {
    for (int l = 0; l < 10; l++) {
        const gfx::Color shade = gfx::rgb(0x0A0714, uint8_t(12 * l));
        rect(0, float(6 * l), 640, 6, shade);
        rect(0, float(480 - 6 * (l + 1)), 640, 6, shade);
        rect(float(8 * l), 0, 8, 480, shade);
        rect(float(640 - 8 * (l + 1)), 0, 8, 480, shade);
    }
}

void torch(const Torch& at, float clock) {
    const float f = 2 * std::sin(6 * clock + at.phase);
    for (const float glow : {26.0f, 21.0f, 16.0f, 11.0f}) circle(at.x, at.y, f + glow, gfx::rgb(0xFF9C3D, 18));
    rect(at.x - 3, at.y - 2, 6, 14, gfx::rgb(0x4A2F2A));
    poly(at.x, at.y - 8, 6, 5, 0, gfx::rgb(0xFFC347));
    poly(at.x, at.y - 11, 5, 3, 0, HEADING);
}

void title_menu(const Game& game) {
    const bool saved_run = game.meta.run.has_value();
    for (std::size_t i = 0; i < TITLE_ENTRIES.size(); i++) {
        const TitleEntry& row = TITLE_ENTRIES[i];
        const float y = float(150 + 34 * i);
        const bool under_cursor = static_cast<std::size_t>(game.title_row) == i;
        const bool enabled = saved_run || !row.needs_saved_run;
        rect(200, y, 240, 28, under_cursor ? ROW_FILL : gfx::rgb(0x0D2432));
        if (under_cursor) {
            rect_lines(200, y, 240, 28, ACCENT);
            rect(200, y, 3, 28, ACCENT);
            poly(428, y + 14, 3, 4, 0, ACCENT);
        } else {
            rect_lines(200, y, 240, 28, gfx::rgb(0x5A4B7A, 160));
        }
        if (enabled) {
            text(row.label, 14, under_cursor ? HIGHLIGHT : NAME_SOFT, 222, y + 8);
        } else {
            text(row.label, 14, DISABLED, 222, y + 8);
            text_right("无存档", 10, DISABLED, 420, y + 8);
        }
    }
}

// The progression file at a glance: coins, the chosen hero and look, heroes owned, the saved run.
// Each line is a row of 16-pixel glyphs: their cells start 18 apart, two pixels between them.
void save_box(const Meta& meta, std::size_t rooms) {
    rect(488, 350, 140, 102, gfx::rgb(0x0D2432, 235));
    rect_lines(488, 350, 140, 102, gfx::rgb(0x5A4B7A, 200));
    text("存档", 12, LABEL, 496, 354);
    text_right(fill("{} 金", {meta.coins}), 12, HEADING, 620, 354);
    text(data::HEROES[shown_hero(meta.hero)].name, 11, NAME_SOFT, 496, 372);
    text(data::SKINS[shown_skin(meta.skin)].name, 8, LABEL, 496, 392);
    text(fill("角色 {}/{}", {meta.owned.size(), data::HEROES.size()}), 8, LABEL, 496, 410);
    const std::string run = meta.run ? fill("冒险 {}/{}", {meta.run->stage + 1, rooms}) : std::string("无进行中冒险");
    text(run, 8, gfx::rgb(0xFFE9A8, 230), 496, 428);
}

void key_hints() {
    key_cap("UP/DOWN", 9, 18, 458, 15, LABEL);
    text("选择", 9, LABEL, 86, 458); // as far from its cap as "确定" from the A
    key_cap("A", 9, 126, 458, 15, HEADING);
    text("确定", 9, LABEL, 150, 458);
    text_right("BUILD " CV_VERSION, 9, gfx::rgb(0x6E5DA8), 632, 462);
}

} // namespace

void key_cap(std::string_view key, uint32_t size, float x, float y, float height, gfx::Color colour) {
    const float width = measure(key, size) + 10;
    rect(x, y, width, height, KEYCAP);
    rect_lines(x, y, width, height, colour);
    text(key, size, colour, x + 5, y + 3);
}

void draw_title(const Game& game) {
    rect(0, 0, 640, 480, gfx::rgb(0x1A1226));
    brick_wall();
    frame_bands();
    for (const Torch& at : TORCHES) torch(at, game.clock);

    // a drop shadow, a glow that breathes, then the name itself
    text_centred("Cindervault", 44, gfx::rgb(0x000000, 150), 323, 48);
    const float glow = std::min(6 * (5 * std::sin(2 * game.clock) + 10), 255.0f);
    text_centred("Cindervault", 44, gfx::rgb(0x6E5DA8, alpha(glow)), 320, 45);
    text_centred("Cindervault", 44, HEADING, 320, 45);
    text_centred("六座地牢 · 五段推进 · 一座大厅", 12, gfx::rgb(0xB9A8E8), 320, 92);

    title_menu(game);
    save_box(game.meta, game.rooms.size());
    if (game.notice_timer > 0) text_centred(game.notice, 10, HEADING, 320, 436);
    key_hints();
}

void draw_results(const Game& game) {
    rect(0, 0, 640, 480, gfx::rgb(0x0B0812, 250));
    if (game.won) {
        text_centred("地牢已通关", 28, HEADING, 320, 70);
        text_centred("第六座王冠属于你", 10, LABEL, 320, 108);
    } else {
        text_centred("冒险结束", 28, gfx::rgb(0xFF6B7A), 320, 70);
        text_centred(fill("倒在了 {}", {game.rules_room_name()}), 10, LABEL, 320, 108);
    }

    const std::array<std::pair<std::string_view, Piece>, 4> rows{{
        {"通过房间", fill("{}/{}", {game.rooms_cleared(), game.rooms.size()})},
        {"击杀", game.kills},
        {"伤害", whole(game.damage_dealt)},
        {"用时", fill("{}s", {whole(game.run_time)})},
    }};
    for (std::size_t i = 0; i < rows.size(); i++) {
        const float y = float(150 + 24 * i);
        text(rows[i].first, 11, LABEL, 190, y);
        text_right(rows[i].second.text, 11, NAME, 450, y);
    }

    rect(190, 258, 260, 76, gfx::rgb(0x140F1E, 240));
    rect_lines(190, 258, 260, 76, gfx::rgb(0xFFE9A8, 200));
    text_centred(fill("+{} 金币", {game.reward}), 22, HEADING, 320, 268);
    // the total as the file has it, or word that the card would not take it
    if (game.save_failed) text_centred(fill("共 {} 金币 · 存档失败", {game.meta.coins}), 10, SAVE_FAILED, 320, 306);
    else text_centred(fill("共 {} 金币", {game.meta.coins}), 10, NAME, 320, 306);

    // the way back shows only once the screen takes input
    if (game.result_lock <= 0) {
        key_cap("A", 12, 236, 366, 18, HIGHLIGHT);
        text("返回大厅", 12, HIGHLIGHT, 264, 364);
    }
}

} // namespace render
