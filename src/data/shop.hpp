// What a supply-room pedestal offers. The kind selects the effect when
// bought and equals the item's row in the shop table.
#pragma once

#include "data/rows.hpp"

#include <array>
#include <cstdint>
#include <string_view>

namespace data {

// The shop's rows, in their order.
enum class ItemKind : uint8_t { Medkit = 0, ShieldCore = 1, WeaponCrate = 2, Grinder = 3, AmmoBox = 4 };

struct ShopItem {
    std::string_view name = {};       // display name
    std::string_view desc = {};       // one-line description
    uint32_t price = 0;               // run coins
    ItemKind kind = ItemKind::Medkit; // effect selector, the row index
};

inline constexpr std::array<ShopItem, 5> SHOP_ITEMS{{
    {.name = "医疗包", .desc = "恢复 3 点生命", .price = 14, .kind = ItemKind::Medkit},
    {.name = "护盾核心", .desc = "补满护盾", .price = 12, .kind = ItemKind::ShieldCore},
    {.name = "武器箱", .desc = "随机一把武器", .price = 26, .kind = ItemKind::WeaponCrate},
    {.name = "研磨模块", .desc = "伤害 +10%", .price = 30, .kind = ItemKind::Grinder},
    {.name = "弹药箱", .desc = "补满弹匣", .price = 8, .kind = ItemKind::AmmoBox},
}};

static_assert(keyed_by_row(SHOP_ITEMS, &ShopItem::kind), "SHOP_ITEMS rows in the order of ItemKind");

// the grinder's factor on the damage multiplier
inline constexpr float GRINDER_POWER = 1.1f;

} // namespace data
