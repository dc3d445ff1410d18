// The room's tiles: wall bricks, the floor checkerboard and its detail, the door frame.
#include "render/views.hpp"

#include "game/room.hpp"
#include "recorded_calls.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <span>
#include <vector>

namespace {

using namespace recorded;

// Each role has its own value, so the colour of a recorded call tells which palette entry it came
// from.
constexpr data::BiomePalette PALETTE{.floor_a = 0x101010, .floor_b = 0x202020, .backdrop = 0x303030,
                                     .wall = 0x404040, .wall_top = 0x505050, .accent = 0x606060};
const Color FLOOR_A = gfx::rgb(PALETTE.floor_a), FLOOR_B = gfx::rgb(PALETTE.floor_b);
const Color WALL = gfx::rgb(PALETTE.wall), WALL_TOP = gfx::rgb(PALETTE.wall_top);

std::vector<Call> draw_tiles(std::span<const uint8_t> grid, bool texture) {
    return record([&] { render::tiles(PALETTE, grid, texture); });
}

// Tiles are 24 pixels square and the grid starts at (20, 30), so row 1, column 4 has its corner at
// (116, 54).
int tile_x(int column) { return 20 + 24 * column; }
int tile_y(int row) { return 30 + 24 * row; }

// Calls between the backdrop and the door frame that start inside the tile's
// square, in the order drawn: the tile's own calls.
std::vector<std::size_t> tile_indices(const std::vector<Call>& calls, int row, int column) {
    std::vector<std::size_t> at;
    // Index 0 is the backdrop and the last four calls are the door frame, which starts inside
    // tiles of the last column and would otherwise be counted as theirs. A shape that spills over
    // an edge belongs to the tile where it starts.
    for (std::size_t i = 1; i + 4 < calls.size(); i++) {
        const Call& c = calls[i];
        if (c.x >= tile_x(column) && c.x < tile_x(column) + 24 && c.y >= tile_y(row) && c.y < tile_y(row) + 24)
            at.push_back(i);
    }
    return at;
}

// Gathers a tile's calls even when other tiles' calls lie between them in the recording, and keeps
// their order.
std::vector<Call> tile_calls(const std::vector<Call>& calls, int row, int column) {
    std::vector<Call> tile;
    for (const std::size_t i : tile_indices(calls, row, column)) tile.push_back(calls[i]);
    return tile;
}

bool is_line(const Call& c) { return c.op == Op::RectangleLines || c.op == Op::Line; }

// The frame covers the last column over three rows, 5 to 7: y = 150 is the top of row 5 and 72 is
// three tiles. The three lights are 24 apart, one to a row.
const std::vector<Call> DOOR_FRAME = {
    rect(596, 150, 24, 72, gfx::rgb(0x120C1E)),
    rect(608, 156, 8, 20, gfx::rgb(0x5EE6FF, 120)),
    rect(608, 180, 8, 20, gfx::rgb(0x5EE6FF, 120)),
    rect(608, 204, 8, 20, gfx::rgb(0x5EE6FF, 120)),
};

TEST(Tiles, PlainFloorIsACheckerboardWhereNeighboursDiffer) {
    const std::vector<uint8_t> floor(Room::COLS * Room::ROWS, 0);
    const std::vector<Call> calls = draw_tiles(floor, false);
    // the backdrop, one square a tile, the door frame
    ASSERT_EQ(calls.size(), 1 + floor.size() + DOOR_FRAME.size());
    EXPECT_TRUE(same(calls[0], rect(0, 0, 640, 480, gfx::rgb(PALETTE.backdrop))));
    for (int row = 0; row < Room::ROWS; row++) {
        for (int column = 0; column < Room::COLS; column++) {
            const std::vector<Call> tile = tile_calls(calls, row, column);
            // An even sum of row and column takes the first floor colour, so stepping one tile
            // sideways or down always switches it.
            const Color want = (row + column) % 2 == 0 ? FLOOR_A : FLOOR_B;
            ASSERT_EQ(tile.size(), 1u) << row << "," << column;
            EXPECT_TRUE(same(tile[0], rect(tile_x(column), tile_y(row), 24, 24, want))) << row << "," << column;
            // the left and upper neighbours
            if (column > 0) {
                EXPECT_NE(tile[0].color, tile_calls(calls, row, column - 1)[0].color);
            }
            if (row > 0) {
                EXPECT_NE(tile[0].color, tile_calls(calls, row - 1, column)[0].color);
            }
        }
    }
}

// raylib needs a GL draw for every change between filled shapes and lines;
// an outline that spills a pixel onto the right or lower neighbour must be
// drawn before that neighbour's square covers it.
TEST(Tiles, SquaresThenLinesDiagonalByDiagonalWithNeighboursInOrder) {
    Room room = Room::walled();
    room.lay_wall(3, 1, 5, true);
    const std::vector<Call> calls = draw_tiles(room.grid, true);
    std::size_t changes = 0;
    // Each comparison adds 0 or 1, so this counts the places where the recording goes from filled
    // shapes to lines or back.
    for (std::size_t i = 1; i < calls.size(); i++) changes += is_line(calls[i]) != is_line(calls[i - 1]);
    // one pass of squares and one of lines on each of the 42 diagonals
    EXPECT_LE(changes, 2u * (Room::ROWS + Room::COLS - 1));
    for (int row = 0; row < Room::ROWS; row++) {
        for (int column = 0; column < Room::COLS; column++) {
            // Positions in the recording are needed here, not the calls themselves, because the
            // test is about order.
            const std::vector<std::size_t> tile = tile_indices(calls, row, column);
            // Fatal, because front() and back() below need at least one call.
            ASSERT_FALSE(tile.empty()) << row << "," << column;
            // a tile's lines come after all its filled shapes
            bool lines = false;
            for (const std::size_t i : tile) {
                // Once a line has been seen, a later filled shape of the same tile fails.
                EXPECT_FALSE(lines && !is_line(calls[i])) << row << "," << column;
                lines = lines || is_line(calls[i]);
            }
            // and all of it after all of its left and upper neighbours
            if (column > 0) {
                // The neighbour's last call must come before this tile's first. Checking only left
                // and upper neighbours is enough, since every pair of tiles sharing an edge is met
                // once that way.
                EXPECT_LT(tile_indices(calls, row, column - 1).back(), tile.front()) << row << "," << column;
            }
            if (row > 0) {
                EXPECT_LT(tile_indices(calls, row - 1, column).back(), tile.front()) << row << "," << column;
            }
        }
    }
}

TEST(Tiles, WallsAndDoorFrameAreTheSameWithOrWithoutTexture) {
    Room room = Room::walled();
    room.lay_wall(3, 1, 5, true);
    const std::vector<Call> plain = draw_tiles(room.grid, false);
    const std::vector<Call> textured = draw_tiles(room.grid, true);
    struct Cell { int row, column; };
    // The cells include corners, inner walls and one in the last column behind the door frame,
    // which is still drawn as wall before the frame covers it.
    for (const Cell wall : {Cell{0, 0}, Cell{0, 5}, Cell{1, 5}, Cell{1, 7}, Cell{17, 0}, Cell{17, 5}, Cell{6, 24}}) {
        const std::vector<Call> tile = tile_calls(plain, wall.row, wall.column);
        ASSERT_FALSE(tile.empty());
        // The first call is the base square, so its colour shows that the cell really is wall
        // before the two versions are compared.
        EXPECT_EQ(tile.front().color, WALL);
        EXPECT_TRUE(same(tile, tile_calls(textured, wall.row, wall.column))) << wall.row << "," << wall.column;
    }
    // The frame has to be the last four calls. Since find gives the first match, this also fails
    // if the same frame was drawn earlier, and an empty result equals no position.
    EXPECT_EQ(find(plain, DOOR_FRAME), plain.size() - DOOR_FRAME.size());
    EXPECT_EQ(find(textured, DOOR_FRAME), textured.size() - DOOR_FRAME.size());
    // no room: every tile is wall, texture or not
    EXPECT_TRUE(same(draw_tiles({}, false), draw_tiles({}, true)));
}

// The expected lists are in drawing order and complete, so an extra, missing or swapped call
// fails. Coordinates are absolute and follow from the tile's corner.
TEST(Tiles, EachTileIsDrawnFromItsPlaceInTheGrid) {
    // Brick tiles are 11 pixels of brick, 2 of mortar and 11 of brick, which makes 24. In the
    // corner tile at y = 30 the mortar is at 41 and the lower joint starts at 43.
    const Color mortar = gfx::rgb(0x000000, 80), joint = gfx::rgb(0x000000, 60), edge = gfx::rgb(0x000000, 90);
    const Color inset = gfx::rgb(PALETTE.wall_top, 40);
    struct Case {
        const char* what;
        int row, column;
        bool texture;
        std::vector<Call> want;
    };
    const std::vector<Case> cases = {
        {"even-row brick, light patch", 0, 0, true,
         {rect(20, 30, 24, 24, WALL), rect(20, 41, 24, 2, mortar), rect(32, 30, 2, 11, joint),
          rect(34, 43, 2, 11, joint), rect(20, 30, 24, 3, WALL_TOP), rect(22, 34, 20, 18, gfx::rgb(0xFFFFFF, 14)),
          frame(20, 30, 24, 24, edge)}},
        {"even-row brick, dark patch", 0, 1, true,
         {rect(44, 30, 24, 24, WALL), rect(44, 41, 24, 2, mortar), rect(56, 30, 2, 11, joint),
          rect(58, 43, 2, 11, joint), rect(44, 30, 24, 3, WALL_TOP), rect(46, 34, 20, 18, gfx::rgb(0x000000, 34)),
          frame(44, 30, 24, 24, edge)}},
        {"odd-row brick, half a brick over, no patch", 1, 0, false,
         {rect(20, 54, 24, 24, WALL), rect(20, 65, 24, 2, mortar), rect(26, 54, 2, 11, joint),
          rect(35, 67, 2, 11, joint), rect(20, 54, 24, 3, WALL_TOP), frame(20, 54, 24, 24, edge)}},
        {"stain", 1, 1, true,
         {rect(44, 54, 24, 24, FLOOR_A), rect(49, 60, 14, 12, gfx::rgb(0x000000, 26)), frame(45, 55, 22, 22, inset)}},
        {"bare", 1, 2, true, {rect(68, 54, 24, 24, FLOOR_B), frame(69, 55, 22, 22, inset)}},
        {"tinted patch", 1, 3, true,
         {rect(92, 54, 24, 24, FLOOR_A), rect(96, 58, 8, 6, gfx::rgb(PALETTE.accent, 26)), frame(93, 55, 22, 22, inset)}},
        {"crack", 1, 4, true,
         {rect(116, 54, 24, 24, FLOOR_B), frame(117, 55, 22, 22, inset), line(120, 59, 128, 67, gfx::rgb(0x000000, 60)),
          line(128, 67, 135, 62, gfx::rgb(0x000000, 45))}},
        {"specks", 2, 7, true,
         {rect(188, 78, 24, 24, FLOOR_B), rect(191, 81, 2, 2, gfx::rgb(PALETTE.wall_top, 90)),
          rect(205, 94, 2, 2, gfx::rgb(PALETTE.wall_top, 60)), frame(189, 79, 22, 22, inset)}},
        {"crack, texture off", 1, 4, false, {rect(116, 54, 24, 24, FLOOR_B)}},
    };
    const Room room = Room::walled();
    for (const Case& c : cases) {
        // The whole room is drawn for each case and then filtered to one tile, so the tile is seen
        // with its real place in the grid.
        const std::vector<Call> got = tile_calls(draw_tiles(room.grid, c.texture), c.row, c.column);
        EXPECT_TRUE(same(got, c.want)) << c.what << "\n" << describe(got);
    }
}

// The grid is read row by row, so one row of cells covers row 0 only. Row 1, column 3 would be the
// cell after a full row plus three, which is past the end and falls back to wall.
TEST(Tiles, CellsPastTheEndOfAShortGridAreWall) {
    const std::vector<uint8_t> one_row(Room::COLS, 0);
    const std::vector<Call> calls = draw_tiles(one_row, false);
    // Row 0, column 3 is still floor: its corner is 20 + 72 = 92, and the odd sum picks the second
    // colour.
    EXPECT_TRUE(same(tile_calls(calls, 0, 3), {rect(92, 30, 24, 24, FLOOR_B)}));
    EXPECT_EQ(tile_calls(calls, 1, 3).front().color, WALL);
}

} // namespace
