// Every screen and layer that render::draw puts together, grouped by the file
// that draws it, and the colours the interface shares. All coordinates are
// logical 640 x 480 units; world (x, y) is drawn at (x + 20, y + 30).
#pragma once

#include "data/enemies.hpp"
#include "data/heroes.hpp"
#include "data/weapons.hpp"
#include "game/room.hpp"
#include "game/vec2.hpp"
#include "gfx/gfx.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

struct Game;
struct Player;

namespace render {

// Where the play field's top-left corner sits on the logical screen.
inline constexpr float FIELD_X = 20;
inline constexpr float FIELD_Y = 30;
inline constexpr Vec2 on_screen(Vec2 world) { return {world.x + FIELD_X, world.y + FIELD_Y}; }
// The door's gap on screen: the top left of the right-hand wall's door rows.
inline constexpr Vec2 DOOR_CORNER = on_screen({Room::DOOR_COLUMN * Room::TILE, Room::DOOR_FIRST_ROW * Room::TILE}); // (596, 150)

// The colours the screens share.
inline constexpr gfx::Color LABEL = gfx::rgb(0xA8A0C4);         // ordinary labels, hints, secondary text
inline constexpr gfx::Color HEADING = gfx::rgb(0xFFE9A8);       // headings, standout values, knobs and coins
inline constexpr gfx::Color NAME = gfx::rgb(0xE8DEFF);          // names and primary values
inline constexpr gfx::Color HIGHLIGHT = gfx::rgb(0x9FE8FF);     // highlighted text, prompts
inline constexpr uint32_t ACCENT_RGB = 0x5EE6FF;                // the accent's colour, for its translucent uses
inline constexpr gfx::Color ACCENT = gfx::rgb(ACCENT_RGB);      // selection outlines, key caps, markers
inline constexpr gfx::Color DISABLED = gfx::rgb(0x6E6484);      // disabled entries, footnotes
inline constexpr uint32_t SAVE_FAILED_RGB = 0xFF8A7A;           // a save the card would not take
inline constexpr gfx::Color SAVE_FAILED = gfx::rgb(SAVE_FAILED_RGB);
inline constexpr gfx::Color ROW_FILL = gfx::rgb(0x123246);      // the selected row of a menu
inline constexpr gfx::Color CARD_SELECTED = gfx::rgb(0x16243A); // a selected card
inline constexpr gfx::Color CARD_FILL = gfx::rgb(0x0F1526);     // an unselected card
inline constexpr gfx::Color CARD_EDGE = gfx::rgb(0x3A3252, 200); // outline of an unselected card
inline constexpr gfx::Color KEYCAP = gfx::rgb(0x0B0812, 220);   // key-cap fill
inline constexpr gfx::Color BAR = gfx::rgb(0x04060F, 238);      // the bottom bar

// The names the top bar and the panels give a room kind and a weapon kind.
// Each in the order of its enumeration.
inline constexpr auto ROOM_KIND_LABELS = std::to_array<std::string_view>({"大厅", "战斗", "精英", "补给", "首领"});
inline constexpr auto WEAPON_KIND_LABELS =
    std::to_array<std::string_view>({"普通", "穿透", "爆破", "弹跳", "蓄能", "跟踪", "燃烧", "冰冻"});
static_assert(ROOM_KIND_LABELS.size() == ROOM_KIND_COUNT, "ROOM_KIND_LABELS: one label for each RoomKind");
static_assert(WEAPON_KIND_LABELS.size() == data::WEAPON_KIND_COUNT, "WEAPON_KIND_LABELS: one label for each WeaponKind");
inline constexpr std::string_view label(RoomKind kind) { return ROOM_KIND_LABELS[static_cast<std::size_t>(kind)]; }
inline constexpr std::string_view label(data::WeaponKind kind) {
    return WEAPON_KIND_LABELS[static_cast<std::size_t>(kind)];
}

// A hero or skin number past the tables shows the last row.
inline constexpr std::size_t shown_hero(uint64_t hero) { return std::min<uint64_t>(hero, data::HEROES.size() - 1); }
inline constexpr std::size_t shown_skin(uint64_t skin) { return std::min<uint64_t>(skin, data::SKINS.size() - 1); }

// draw.cpp: the frame, the lobby scene and the teleport overlay
void draw_lobby(const Game& game);
void draw_transition(const Game& game);
// particles and floating texts, as the lobby and the dungeon view both draw them
void draw_parts(const Game& game);
void draw_texts(const Game& game, uint32_t size);

// tiles.cpp: backdrop, floor and wall tiles and the door frame; an empty grid is all wall
void tiles(const data::BiomePalette& palette, std::span<const uint8_t> grid, bool texture);

// play.cpp: the dungeon view
void draw_play(const Game& game);
// The banner's box, centred on centre_x with its top at top, while its timer runs.
void draw_banner(const Game& game, float centre_x, float top);
float banner_width(const Game& game); // px, the box
void draw_bullets(const Game& game);
void hand_gun(uint64_t weapon, float facing, float x, float y, float aim_x, float aim_y);
// The hero's walk pose, the same in the lobby and the dungeon.
struct HeroPose {
    uint32_t frame = 0; // sprite frame, 0..3
    float facing = 1;   // -1 mirrors the hero to look left
    float bob = 0;      // sprite pixels, 0 or -1
};
HeroPose hero_pose(const Player& player);

// hud.cpp: the top bar and the bottom bar's charge line
void draw_hud(const Game& game);
void draw_skill_hud(const Game& game, float top);

// screens.cpp: the title and results screens
void draw_title(const Game& game);
void draw_results(const Game& game);
// A key cap: a box as wide as the key's name plus 10, the name 5 in and 3 down.
void key_cap(std::string_view key, uint32_t size, float x, float y, float height, gfx::Color colour);

// panels.cpp: the menu, the rack, the closet, the gallery and the upgrade choice
void draw_menu(const Game& game);
void draw_rack(const Game& game);
void draw_closet(const Game& game);
void draw_gallery(const Game& game);
void draw_upgrade(const Game& game);
// A weapon's icon, facing right, with its top-left corner at (left, top), at a whole pixel size.
void gun_icon(uint64_t weapon, float left, float top, int scale);

} // namespace render
