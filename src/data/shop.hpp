// What a supply-room pedestal offers. The kind selects the effect when
// bought and equals the item's row in the shop table.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace data {

struct ShopItem {
    std::string_view name = {}; // display name
    std::string_view desc = {}; // one-line description
    uint32_t price = 0;         // run coins
    uint8_t kind = 0;           // effect selector, the row index
};

inline constexpr std::array<ShopItem, 5> SHOP_ITEMS{{
    {.name = "医疗包", .desc = "恢复 3 点生命", .price = 14, .kind = 0},
    {.name = "护盾核心", .desc = "补满护盾", .price = 12, .kind = 1},
    {.name = "武器箱", .desc = "随机一把武器", .price = 26, .kind = 2},
    {.name = "研磨模块", .desc = "伤害 +10%", .price = 30, .kind = 3},
    {.name = "弹药箱", .desc = "补满弹匣", .price = 8, .kind = 4},
}};

} // namespace data
