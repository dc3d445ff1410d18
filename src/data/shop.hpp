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
inline constexpr std::size_t ITEM_COUNT = static_cast<std::size_t>(ItemKind::AmmoBox) + 1;

// What the medkit heals, in hit points, up to the maximum
inline constexpr int32_t MEDKIT_HP = 3;
// the grinder's factor on the damage multiplier
inline constexpr float GRINDER_POWER = 1.1f;

struct ShopItem {
    std::string_view name = {};       // display name
    std::string_view desc = {};       // one-line description; "{}" shows the figure
    int32_t figure = 0;               // the rule's number the description names
    uint32_t price = 0;               // run coins
    ItemKind kind = ItemKind::Medkit; // effect selector, the row index
};

inline constexpr auto SHOP_ITEMS = std::to_array<ShopItem>({
    {.name = "医疗包", .desc = "恢复 {} 点生命", .figure = MEDKIT_HP, .price = 14, .kind = ItemKind::Medkit},
    {.name = "护盾核心", .desc = "补满护盾", .price = 12, .kind = ItemKind::ShieldCore},
    {.name = "武器箱", .desc = "随机一把武器", .price = 26, .kind = ItemKind::WeaponCrate},
    {.name = "研磨模块", .desc = "伤害 +{}%", .figure = percent(GRINDER_POWER - 1), .price = 30, .kind = ItemKind::Grinder},
    {.name = "弹药箱", .desc = "补满弹匣", .price = 8, .kind = ItemKind::AmmoBox},
});

static_assert(one_row_each<ITEM_COUNT>(SHOP_ITEMS, &ShopItem::kind), "SHOP_ITEMS: one row for each ItemKind, in its order");

} // namespace data
