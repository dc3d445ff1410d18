// The five stations of the lobby. Their order breaks ties when the hero
// stands equally close to two of them.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace data {

struct Station {
    std::string_view id = {};   // key interact dispatches on
    std::string_view name = {}; // shown when in reach
    std::string_view hint = {}; // one-line description shown with the name
    float x = 0;                // world px
    float y = 0;                // world px
};

inline constexpr std::array<Station, 5> STATIONS{{
    {.id = "rack", .name = "武器架", .hint = "打开武器架，挑两把枪带走", .x = 83.2f, .y = 80},
    {.id = "dummy", .name = "练习木桩", .hint = "自由射击，看伤害数字", .x = 470.4f, .y = 99.2f},
    {.id = "supply", .name = "补给台", .hint = "3 金币：恢复一点护盾或生命", .x = 83.2f, .y = 332.8f},
    {.id = "closet", .name = "衣橱", .hint = "切换角色与外观", .x = 288, .y = 345.6f},
    {.id = "portal", .name = "传送门", .hint = "出发前往 1-1", .x = 521.6f, .y = 208},
}};

// The station with this id; nothing for any other id.
std::optional<Station> lobby(std::string_view id);

} // namespace data
