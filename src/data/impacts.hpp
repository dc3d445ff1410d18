// The sparks and shake of a projectile that hits something, one row per
// weapon. Projectiles no weapon fired (NO_WEAPON) land on the row that
// fold_weapon gives them.
#pragma once

#include "data/weapons.hpp"

#include <array>
#include <cstdint>
#include <string_view>

namespace data {

struct ImpactDef {
    std::string_view weapon = {}; // name of the weapon of this row
    uint32_t colour_a = 0;        // 0xRRGGBB most sparks
    uint32_t colour_b = 0;        // 0xRRGGBB every third spark, starting with the first
    uint32_t count = 0;           // sparks before the particle density factor
    float speed = 0;              // px/s spark speed
    float size = 0;               // px spark size
    float shake = 0;              // screen-shake amount raised to, 0 = none
};

inline constexpr auto IMPACTS = std::to_array<ImpactDef>({
    {.weapon = "手枪", .colour_a = 0xffd966, .colour_b = 0xfff3c4, .count = 3, .speed = 70, .size = 1.6f, .shake = 0},
    {.weapon = "双管猎枪", .colour_a = 0xffc347, .colour_b = 0xffe2a0, .count = 6, .speed = 120, .size = 1.8f, .shake = 1.0f},
    {.weapon = "激光步枪", .colour_a = 0x4dd2ff, .colour_b = 0xffffff, .count = 2, .speed = 90, .size = 1.4f, .shake = 0},
    {.weapon = "冲锋枪", .colour_a = 0xffd966, .colour_b = 0xffe9a8, .count = 2, .speed = 60, .size = 1.4f, .shake = 0},
    {.weapon = "精准步枪", .colour_a = 0x9df4ff, .colour_b = 0xffffff, .count = 4, .speed = 160, .size = 2.2f, .shake = 1.5f},
    {.weapon = "榴弹发射器", .colour_a = 0xff8a3d, .colour_b = 0xffe066, .count = 14, .speed = 190, .size = 2.0f, .shake = 5.0f},
    {.weapon = "魔法弓", .colour_a = 0xb6ff7a, .colour_b = 0xe8ffc4, .count = 4, .speed = 110, .size = 1.6f, .shake = 0},
    {.weapon = "火焰喷射器", .colour_a = 0xff7a3d, .colour_b = 0xffe066, .count = 6, .speed = 90, .size = 1.8f, .shake = 0},
    {.weapon = "穿甲机枪", .colour_a = 0xc0c8ff, .colour_b = 0xffffff, .count = 3, .speed = 130, .size = 1.8f, .shake = 0.5f},
    {.weapon = "跳弹枪", .colour_a = 0x7c0eb2, .colour_b = 0xd8a0ff, .count = 3, .speed = 100, .size = 1.8f, .shake = 0},
    {.weapon = "霰弹风暴", .colour_a = 0xffd4c6, .colour_b = 0xffffff, .count = 8, .speed = 150, .size = 1.8f, .shake = 1.5f},
    {.weapon = "蓄能炮", .colour_a = 0x7c0eb2, .colour_b = 0xc77dff, .count = 6, .speed = 120, .size = 2.4f, .shake = 2.0f},
    {.weapon = "追踪导弹", .colour_a = 0xff8a3d, .colour_b = 0xffe066, .count = 8, .speed = 150, .size = 2.0f, .shake = 2.0f},
    {.weapon = "冰冻枪", .colour_a = 0x8ef4ff, .colour_b = 0xffffff, .count = 6, .speed = 110, .size = 1.8f, .shake = 0},
    {.weapon = "湮灭炮", .colour_a = 0xc77dff, .colour_b = 0xffffff, .count = 18, .speed = 220, .size = 2.6f, .shake = 6.0f},
    {.weapon = "骑士之剑", .colour_a = 0xd8e6f5, .colour_b = 0xffffff, .count = 5, .speed = 120, .size = 1.8f, .shake = 1.0f},
    {.weapon = "游侠长弓", .colour_a = 0xb6ff7a, .colour_b = 0xe8ffc4, .count = 4, .speed = 110, .size = 1.6f, .shake = 0},
    {.weapon = "术士法杖", .colour_a = 0xc79bff, .colour_b = 0xf0e0ff, .count = 8, .speed = 140, .size = 2.2f, .shake = 2.0f},
    {.weapon = "狂战士战斧", .colour_a = 0xc8d4e0, .colour_b = 0xffffff, .count = 6, .speed = 150, .size = 2.0f, .shake = 1.5f},
    {.weapon = "工匠爆铳", .colour_a = 0xe8c46b, .colour_b = 0xffe2a0, .count = 7, .speed = 130, .size = 1.8f, .shake = 1.0f},
    {.weapon = "刺客双刃", .colour_a = 0xb9f2ff, .colour_b = 0xffffff, .count = 4, .speed = 100, .size = 1.4f, .shake = 0},
    {.weapon = "祭司圣铃", .colour_a = 0xffe9a8, .colour_b = 0xffffff, .count = 6, .speed = 110, .size = 1.8f, .shake = 0.5f},
    {.weapon = "死灵骨杖", .colour_a = 0x9be8b0, .colour_b = 0xe0ffe8, .count = 4, .speed = 110, .size = 1.6f, .shake = 0},
    {.weapon = "暗影魔弓", .colour_a = 0xc77dff, .colour_b = 0xe8c0ff, .count = 4, .speed = 120, .size = 1.8f, .shake = 0},
    {.weapon = "熔岩战锤", .colour_a = 0xff8a3d, .colour_b = 0xffe066, .count = 12, .speed = 170, .size = 2.2f, .shake = 4.0f},
});

// A row for every weapon, in the weapons' order: a weapon added without its
// impact stops the build here.
constexpr bool impacts_follow_the_weapons() {
    if (IMPACTS.size() != WEAPON_COUNT) return false;
    for (std::size_t id = 0; id < IMPACTS.size(); id++)
        if (IMPACTS[id].weapon != weapon(id).name) return false;
    return true;
}
static_assert(impacts_follow_the_weapons(), "IMPACTS: one row for each weapon id, in its order, named as the weapon");

// The impact row of any weapon id, NO_WEAPON included.
constexpr const ImpactDef& impact(uint64_t weapon_id) { return IMPACTS[fold_weapon(weapon_id)]; }

} // namespace data
