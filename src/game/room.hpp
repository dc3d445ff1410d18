// The floor plan and the loaded room. A room is 25 x 18 tiles of 24 px; the
// door is a gap in the right-hand wall.
#pragma once

#include <array>
#include <cstdint>

enum class RoomKind : uint8_t {
    Lobby = 0,  // the lobby's own room; a plan room of this kind holds nothing
    Fight = 1,
    Elite = 2,  // 精英房
    Supply = 3, // 补给室
    Boss = 4,   // 首领
};

// One room of the run's floor plan.
struct RoomInfo {
    uint64_t dungeon = 0;            // 0..5; also selects the biome
    uint64_t index = 0;              // room number within the dungeon, 0..4
    RoomKind kind = RoomKind::Lobby; // what the room holds
};

struct Room {
    static constexpr int COLS = 25;          // tiles a row
    static constexpr int ROWS = 18;          // rows of tiles
    static constexpr int TILE = 24;          // px a tile side

    std::array<uint8_t, COLS * ROWS> grid{}; // cell (c, r) is byte r * COLS + c; 1 = wall, 0 = floor
    uint64_t index = 0;                      // position in the plan (stage); 0 for the lobby
    bool cleared = false;                    // the room's fight is over
    bool door_open = false;                  // the gap in the right wall is open
    RoomKind kind = RoomKind::Lobby;         // kind of the room
};
