// One of the upgrades offered after a boss; they last for the rest of the
// run and stack when taken again.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace data {

struct Upgrade {
    std::string_view name = {}; // display name
    std::string_view desc = {}; // description
    uint8_t id = 0;             // effect selector 0..11, the row index
};

inline constexpr std::array<Upgrade, 12> UPGRADES{{
    {.name = "钢铁之心", .desc = "最大生命 +1", .id = 0},
    {.name = "秘银护盾", .desc = "护盾 +1 并补满", .id = 1},
    {.name = "锋锐之刃", .desc = "伤害 +15%", .id = 2},
    {.name = "快手", .desc = "射速 +10%", .id = 3},
    {.name = "精准", .desc = "暴击 +7%", .id = 4},
    {.name = "疾行靴", .desc = "移速 +8%", .id = 5},
    {.name = "幸运币", .desc = "掉落 +25%", .id = 6},
    {.name = "嗜血", .desc = "命中回复生命", .id = 7},
    {.name = "跳弹弹头", .desc = "弹跳 +1", .id = 8},
    {.name = "燃烧弹", .desc = "子弹点燃敌人", .id = 9},
    {.name = "冰霜弹", .desc = "子弹减速敌人", .id = 10},
    {.name = "扩容弹匣", .desc = "弹匣容量 +50%", .id = 11},
}};

} // namespace data
