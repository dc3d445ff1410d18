// The five stations of the lobby. Their order breaks ties when the hero
// stands equally close to two of them.
#pragma once

#include "data/rows.hpp"

#include <array>
#include <cstdint>
#include <string_view>

namespace data {

// The stations by row: what interacting with one does, and how it is drawn.
enum class StationKind : uint8_t { Rack = 0, Dummy = 1, Supply = 2, Closet = 3, Portal = 4 };
inline constexpr std::size_t STATION_COUNT = static_cast<std::size_t>(StationKind::Portal) + 1;

// Persistent coins the supply station takes for one point of shield or health.
inline constexpr int32_t SUPPLY_PRICE = 3;

struct Station {
    StationKind kind = StationKind::Rack; // equals the row index
    std::string_view id = {};             // ascii identifier
    std::string_view name = {};           // shown when in reach
    std::string_view hint = {};           // one-line description shown with the name; "{}" shows the figure
    int32_t figure = 0;                   // the rule's number the hint names
    float x = 0;                          // world px
    float y = 0;                          // world px
};

inline constexpr auto STATIONS = std::to_array<Station>({
    {.kind = StationKind::Rack, .id = "rack", .name = "武器架", .hint = "打开武器架，挑两把枪带走", .x = 83.2f, .y = 80},
    {.kind = StationKind::Dummy, .id = "dummy", .name = "练习木桩", .hint = "自由射击，看伤害数字", .x = 470.4f, .y = 99.2f},
    {.kind = StationKind::Supply, .id = "supply", .name = "补给台", .hint = "{} 金币：恢复一点护盾或生命", .figure = SUPPLY_PRICE, .x = 83.2f, .y = 332.8f},
    {.kind = StationKind::Closet, .id = "closet", .name = "衣橱", .hint = "切换角色与外观", .x = 288, .y = 345.6f},
    {.kind = StationKind::Portal, .id = "portal", .name = "传送门", .hint = "出发前往 1-1", .x = 521.6f, .y = 208},
});

inline constexpr const Station& station(StationKind kind) { return STATIONS[static_cast<std::size_t>(kind)]; }

// Where a run starts from: the portal in the lobby.
inline constexpr float PORTAL_X = station(StationKind::Portal).x;
inline constexpr float PORTAL_Y = station(StationKind::Portal).y;

static_assert(one_row_each<STATION_COUNT>(STATIONS, &Station::kind), "STATIONS: one row for each StationKind, in its order");

} // namespace data
