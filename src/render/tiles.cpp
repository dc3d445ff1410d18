// The room's floor and walls, diagonal by diagonal, and the door frame.
#include "render/shapes.hpp"
#include "render/views.hpp"

#include "game/room.hpp"

#include <algorithm>
#include <cstddef>

namespace render {
namespace {

constexpr gfx::Color MORTAR = gfx::rgb(0x000000, 80);
constexpr gfx::Color JOINT = gfx::rgb(0x000000, 60);
constexpr gfx::Color LIGHT_PATCH = gfx::rgb(0xFFFFFF, 14);
constexpr gfx::Color DARK_PATCH = gfx::rgb(0x000000, 34);
constexpr gfx::Color TILE_EDGE = gfx::rgb(0x000000, 90);

// A number 0..99 fixed by the tile's place alone, so the pattern never
// changes from frame to frame or room to room.
uint32_t tile_number(uint32_t row, uint32_t column) { return ((19349663u * row) ^ (73856093u * column)) % 100; }

// A tile is drawn in two passes, its filled shapes and then its outlines and
// lines (see tiles()).
enum class Pass : uint8_t { Filled, Lines };

void wall_tile(const data::BiomePalette& palette, float x, float y, uint32_t row, uint32_t number, Pass pass) {
    if (pass == Pass::Lines) {
        rect_lines(x, y, 24, 24, TILE_EDGE);
        return;
    }
    rect(x, y, 24, 24, gfx::rgb(palette.wall));
    rect(x, y + 11, 24, 2, MORTAR);
    // odd rows are laid half a brick over
    const float upper = row % 2 == 0 ? 12.0f : 6.72f;
    const float lower = std::max(24.0f - upper - 2.0f, 14.4f);
    rect(x + upper, y, 2, 11, JOINT);
    rect(x + lower, y + 13, 2, 11, JOINT);
    rect(x, y, 24, 3, gfx::rgb(palette.wall_top));
    if (number < 22) {
        rect(x + 2, y + 4, 20, 18, LIGHT_PATCH);
    } else if (number > 82) {
        rect(x + 2, y + 4, 20, 18, DARK_PATCH);
    }
}

// The inset outline is a line and the specks, stain and patch lie inside it
// without touching it, so drawing them before it gives the same pixels.
void floor_tile(const data::BiomePalette& palette, float x, float y, uint32_t row, uint32_t column, uint32_t number,
                bool texture, Pass pass) {
    if (pass == Pass::Filled) rect(x, y, 24, 24, gfx::rgb((row + column) % 2 == 0 ? palette.floor_a : palette.floor_b));
    if (!texture) return;
    if (pass == Pass::Lines) {
        rect_lines(x + 1, y + 1, 22, 22, gfx::rgb(palette.wall_top, 40));
        if (number % 7 == 2) { // a crack
            line(x + 4, y + 5, x + 12, y + 13.2f, gfx::rgb(0x000000, 60));
            line(x + 12, y + 13.2f, x + 19, y + 8.4f, gfx::rgb(0x000000, 45));
        }
        return;
    }
    switch (number % 7) {
    case 0:
    case 1: // specks
        rect(x + 3, y + 3, 2, 2, gfx::rgb(palette.wall_top, 90));
        rect(x + 17, y + 16, 2, 2, gfx::rgb(palette.wall_top, 60));
        break;
    case 3: // a stain
        rect(x + 5, y + 6, 14, 12, gfx::rgb(0x000000, 26));
        break;
    case 4: // a tinted patch
        rect(x + 4, y + 4, 8, 6, gfx::rgb(palette.accent, 26));
        break;
    default: break;
    }
}

} // namespace

void tiles(const data::BiomePalette& palette, std::span<const uint8_t> grid, bool texture) {
    rect(0, 0, 640, 480, gfx::rgb(palette.backdrop));
    // raylib starts a new GL draw at every change between filled shapes and
    // lines, so tile after tile made some nine hundred draws a frame. The tiles
    // go instead by diagonals (row + column), each in two passes, its squares
    // and then its lines. At some zooms a tile's outline reaches one pixel
    // into its right or lower neighbour, whose square must still cover it as
    // it did row by row: that neighbour lies on the next diagonal.
    for (uint32_t diagonal = 0; diagonal < Room::ROWS + Room::COLS - 1; diagonal++) {
        const uint32_t first = diagonal < Room::COLS ? 0 : diagonal - (Room::COLS - 1);
        const uint32_t last = std::min<uint32_t>(diagonal, Room::ROWS - 1);
        for (const Pass pass : {Pass::Filled, Pass::Lines}) {
            for (uint32_t row = first; row <= last; row++) {
                const uint32_t column = diagonal - row;
                const float x = FIELD_X + float(Room::TILE * column);
                const float y = FIELD_Y + float(Room::TILE * row);
                const uint32_t number = tile_number(row, column);
                const std::size_t cell = std::size_t(row) * Room::COLS + column;
                // past the end of the grid is solid wall
                if (cell >= grid.size() || grid[cell] == 1) {
                    wall_tile(palette, x, y, row, number, pass);
                } else {
                    floor_tile(palette, x, y, row, column, number, texture, pass);
                }
            }
        }
    }
    // the door frame in the right-hand wall; the dungeon view draws the door over it
    rect(DOOR_CORNER.x, DOOR_CORNER.y, Room::TILE, Room::DOOR_ROWS * Room::TILE, gfx::rgb(0x120C1E));
    for (int bar = 0; bar < Room::DOOR_ROWS; bar++)
        rect(DOOR_CORNER.x + 12, DOOR_CORNER.y + 6 + float(Room::TILE * bar), 8, 20, gfx::rgb(ACCENT_RGB, 120));
}

} // namespace render
