// The floor plan and the loaded room. A room is 25 x 18 tiles of 24 px; the
// door is a gap in the right-hand wall.
#pragma once

#include "game/vec2.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

enum class RoomKind : uint8_t {
    Lobby = 0,  // the lobby's own room; a plan room of this kind holds nothing
    Fight = 1,
    Elite = 2,  // 精英房
    Supply = 3, // 补给室
    Boss = 4,   // 首领
};
inline constexpr std::size_t ROOM_KIND_COUNT = static_cast<std::size_t>(RoomKind::Boss) + 1;

// One room of the run's floor plan.
struct RoomInfo {
    uint64_t dungeon = 0;            // a row of BIOMES: the biome
    uint64_t index = 0;              // room number within the dungeon, from 0
    RoomKind kind = RoomKind::Lobby; // what the room holds
};

struct Room {
    static constexpr int COLS = 25;          // tiles a row
    static constexpr int ROWS = 18;          // rows of tiles
    static constexpr int TILE = 24;          // px a tile side
    static constexpr float WIDTH = COLS * TILE;  // px the play field, 600
    static constexpr float HEIGHT = ROWS * TILE; // px, 432

    std::array<uint8_t, COLS * ROWS> grid{}; // cell (c, r) is byte r * COLS + c; 1 = wall, 0 = floor
    uint64_t index = 0;                      // position in the plan (stage); 0 for the lobby
    bool cleared = false;                    // the room's fight is over
    bool door_open = false;                  // the gap in the right wall is open
    RoomKind kind = RoomKind::Lobby;         // kind of the room

    // Obstacles stop short of column 23 and row 17, so a clear lane runs
    // along the door wall and no segment reaches the border.
    static constexpr int LAST_OBSTACLE_COLUMN = 22;
    static constexpr int LAST_OBSTACLE_ROW = 16;
    // The door: rows 5, 6 and 7 of the right-hand border column.
    static constexpr int DOOR_COLUMN = COLS - 1;
    static constexpr int DOOR_FIRST_ROW = 5;
    static constexpr int DOOR_ROWS = 3;

    // The points the rules of every room name.
    static constexpr Vec2 CENTRE{WIDTH / 2, HEIGHT / 2}; // (300, 216)
    static constexpr Vec2 ENTRY{38.4f, HEIGHT / 2};      // by the left wall, where every room starts the hero
    static constexpr Vec2 DOOR{(DOOR_COLUMN + 0.5f) * TILE, (DOOR_FIRST_ROW + DOOR_ROWS / 2.0f) * TILE}; // (588, 156)

    // A fresh grid: walls on every border cell, floor inside, door shut.
    static Room walled() {
        Room room;
        for (int row = 0; row < ROWS; row++)
            for (int column = 0; column < COLS; column++)
                room.grid[row * COLS + column] = (row == 0 || row == ROWS - 1 || column == 0 || column == COLS - 1) ? 1 : 0;
        return room;
    }

    // A wall segment of `length` cells from (column, row), along the row when
    // horizontal, down the column otherwise. A segment on a row or column
    // past the obstacle limits is dropped whole; cells past them are cut.
    void lay_wall(int column, int row, int length, bool horizontal) {
        if (horizontal) {
            if (row > LAST_OBSTACLE_ROW) return;
            for (int k = 0; k < length; k++)
                if (column + k <= LAST_OBSTACLE_COLUMN) grid[row * COLS + column + k] = 1;
        } else {
            if (column > LAST_OBSTACLE_COLUMN) return;
            for (int k = 0; k < length; k++)
                if (row + k <= LAST_OBSTACLE_ROW) grid[(row + k) * COLS + column] = 1;
        }
    }

    // Opens the gap in the right-hand wall.
    void open_door() {
        door_open = true;
        for (int row = DOOR_FIRST_ROW; row < DOOR_FIRST_ROW + DOOR_ROWS; row++) grid[row * COLS + DOOR_COLUMN] = 0;
    }
};

// The point kept at least margin px inside the play field's edges: for a
// body of radius r, a margin of r and its clearance.
inline Vec2 inside_field(Vec2 at, float margin) {
    return {std::clamp(at.x, margin, Room::WIDTH - margin), std::clamp(at.y, margin, Room::HEIGHT - margin)};
}
