// One of the upgrades offered after a boss; they last for the rest of the
// run and stack when taken again.
#pragma once

#include "data/rows.hpp"

#include <array>
#include <cstdint>
#include <string_view>

namespace data {

// The upgrades' rows, in their order.
enum class UpgradeKind : uint8_t {
    IronHeart = 0,         // 钢铁之心
    MithrilShield = 1,     // 秘银护盾
    KeenBlade = 2,         // 锋锐之刃
    QuickHands = 3,        // 快手
    Precision = 4,         // 精准
    SwiftBoots = 5,        // 疾行靴
    LuckyCoin = 6,         // 幸运币
    Bloodthirst = 7,       // 嗜血
    Ricochet = 8,          // 跳弹弹头
    Incendiary = 9,        // 燃烧弹
    Frost = 10,            // 冰霜弹
    ExtendedMagazine = 11, // 扩容弹匣
};
inline constexpr std::size_t UPGRADE_COUNT = static_cast<std::size_t>(UpgradeKind::ExtendedMagazine) + 1;

// What taking an upgrade once does; taken again, it does it again.
inline constexpr float IRON_HEART_HP = 1;          // maximum hit points added, and healed
inline constexpr int32_t MITHRIL_SHIELD = 1;       // shield points added, the shield then refilled
inline constexpr float KEEN_BLADE_POWER = 1.15f;   // factor on the damage multiplier
inline constexpr float QUICK_HANDS_FIRE = 0.9f;    // factor on the fire interval
inline constexpr float PRECISION_CRIT = 0.07f;     // critical chance added, up to CRIT_CAP
inline constexpr float CRIT_CAP = 0.7f;
inline constexpr float SWIFT_BOOTS_SPEED = 1.08f;  // factor on walking speed
inline constexpr float LUCKY_COIN_LUCK = 1.25f;    // factor on drops
inline constexpr float BLOODTHIRST_STEAL = 0.02f;  // life steal added, up to LIFESTEAL_CAP
inline constexpr float LIFESTEAL_CAP = 0.2f;
inline constexpr int32_t RICOCHET_BOUNCES = 1;     // wall bounces added
inline constexpr float EXTENDED_MAGAZINE = 1.5f;   // factor on magazine sizes

struct Upgrade {
    std::string_view name = {};              // display name
    std::string_view desc = {};              // description; "{}" shows the figure
    int32_t figure = 0;                      // the rule's number the description names
    UpgradeKind id = UpgradeKind::IronHeart; // effect selector, the row index
};

inline constexpr auto UPGRADES = std::to_array<Upgrade>({
    {.name = "钢铁之心", .desc = "最大生命 +{}", .figure = static_cast<int32_t>(IRON_HEART_HP), .id = UpgradeKind::IronHeart},
    {.name = "秘银护盾", .desc = "护盾 +{} 并补满", .figure = MITHRIL_SHIELD, .id = UpgradeKind::MithrilShield},
    {.name = "锋锐之刃", .desc = "伤害 +{}%", .figure = percent(KEEN_BLADE_POWER - 1), .id = UpgradeKind::KeenBlade},
    {.name = "快手", .desc = "射速 +{}%", .figure = percent(1 - QUICK_HANDS_FIRE), .id = UpgradeKind::QuickHands},
    {.name = "精准", .desc = "暴击 +{}%", .figure = percent(PRECISION_CRIT), .id = UpgradeKind::Precision},
    {.name = "疾行靴", .desc = "移速 +{}%", .figure = percent(SWIFT_BOOTS_SPEED - 1), .id = UpgradeKind::SwiftBoots},
    {.name = "幸运币", .desc = "掉落 +{}%", .figure = percent(LUCKY_COIN_LUCK - 1), .id = UpgradeKind::LuckyCoin},
    {.name = "嗜血", .desc = "命中回复生命", .id = UpgradeKind::Bloodthirst},
    {.name = "跳弹弹头", .desc = "弹跳 +{}", .figure = RICOCHET_BOUNCES, .id = UpgradeKind::Ricochet},
    {.name = "燃烧弹", .desc = "子弹点燃敌人", .id = UpgradeKind::Incendiary},
    {.name = "冰霜弹", .desc = "子弹减速敌人", .id = UpgradeKind::Frost},
    {.name = "扩容弹匣", .desc = "弹匣容量 +{}%", .figure = percent(EXTENDED_MAGAZINE - 1), .id = UpgradeKind::ExtendedMagazine},
});

static_assert(one_row_each<UPGRADE_COUNT>(UPGRADES, &Upgrade::id), "UPGRADES: one row for each UpgradeKind, in its order");

} // namespace data
