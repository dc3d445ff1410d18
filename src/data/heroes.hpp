// The playable heroes and the skins. A hero's row index is its number and its
// kind: the skill and ultimate dispatch and the signature weapon id (the guns'
// count + number) follow it, so the order of HEROES must never change, and a
// new hero comes last.
#pragma once

#include "data/rows.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace data {

// The heroes by row. Rules that belong to one hero switch on this, so a
// hero missed or misnamed is a compile error, not a rule silently off.
enum class HeroKind : uint8_t {
    Knight = 0, Ranger = 1, Mage = 2, Berserker = 3, Engineer = 4,
    Assassin = 5, Cleric = 6, Necromancer = 7, Shade = 8, Guard = 9,
};
inline constexpr std::size_t HERO_COUNT = static_cast<std::size_t>(HeroKind::Guard) + 1; // a hero after the guard moves this

// How a hero bends the rules every hero shares. The defaults are everyone's;
// only the shade's and the guard's rows set their own.
struct HeroTraits {
    float reload = 0.9f;           // s a gun takes to reload; the shade's hands are quicker
    float charge_time = 0.8f;      // s a charge weapon takes to fill
    float shield_delay = 12;       // s without a hit before the shield regenerates
    int32_t extra_shield = 0;      // shield points on top of the row's (the guard's bulwark)
    float kill_charge = 1;         // factor on the ultimate charge a kill gives
    float hurt_charge = 0;         // ultimate charge gained from every hit taken
    float graze_below = 0;         // with a shield up, hits below this cost 0.8 of their hp and keep the point
    float close_hurt = 1;          // factor on damage taken with an enemy within its radius + 84 px
    float blast = 72;              // px radius of the hero's explosive rounds
    float spread = 1;              // factor on every gun's pellet spread
    float signature_damage = 1;    // factor on the signature weapon's damage
    bool marks = false;            // a hit marks its enemy; a marked enemy hit again bursts
};
// The five colours the hero painters read; a skin swaps body, dark and accent.
struct HeroPalette {
    uint32_t body = 0;      // 0xRRGGBB armour or clothes
    uint32_t dark = 0;      // 0xRRGGBB shadows and trim
    uint32_t skin_tone = 0; // 0xRRGGBB face and hands; kept under every skin
    uint32_t accent = 0;    // 0xRRGGBB highlights
    uint32_t extra = 0;     // 0xRRGGBB always 0 for the built-in heroes
};

struct HeroDef {
    uint32_t number = 0;                    // equals the row index
    HeroKind kind = HeroKind::Knight;       // equals the row index too: what the per-hero rules switch on
    std::string_view id = {};               // ascii identifier (the run line and tables name heroes by it)
    std::string_view name = {};             // display name
    uint32_t hp = 0;                        // starting and maximum health
    uint32_t shield = 0;                    // starting and maximum shield points
    float speed = 0;                        // px/s walking speed
    float power = 0;                        // damage multiplier on every hit dealt
    float crit = 0;                         // 0..1 critical-hit chance
    float luck = 0;                         // drop multiplier
    uint32_t price = 0;                     // coins to unlock in the lobby; 0 = free
    std::string_view skill_name = {};       // shown in the banner when the skill is used
    float skill_cd = 0;                     // s, cooldown started by every use of the skill
    std::string_view ult_name = {};         // name of the ultimate
    std::string_view signature_weapon = {}; // name of row `number` of SIGNATURES
    HeroPalette palette{};                  // colours of the plain look
    HeroTraits traits{};                    // its bends of the shared rules
};

inline constexpr auto HEROES = std::to_array<HeroDef>({
    {.number = 0, .kind = HeroKind::Knight, .id = "knight", .name = "骑士", .hp = 10, .shield = 3, .speed = 190, .power = 1.0f, .crit = 0.06f, .luck = 1.0f, .price = 0,
     .skill_name = "破盾冲锋", .skill_cd = 6.5f, .ult_name = "圣盾审判", .signature_weapon = "骑士之剑",
     .palette = {.body = 0x9fb4d6, .dark = 0x2b3a55, .skin_tone = 0xe8bfa6, .accent = 0xe6d08a, .extra = 0}},
    {.number = 1, .kind = HeroKind::Ranger, .id = "ranger", .name = "游侠", .hp = 7, .shield = 2, .speed = 230, .power = 0.95f, .crit = 0.12f, .luck = 1.15f, .price = 60,
     .skill_name = "天降箭雨", .skill_cd = 9, .ult_name = "箭矢风暴", .signature_weapon = "游侠长弓",
     .palette = {.body = 0x7fbf7a, .dark = 0x243b26, .skin_tone = 0xe6c0a0, .accent = 0xc8a05a, .extra = 0}},
    {.number = 2, .kind = HeroKind::Mage, .id = "mage", .name = "术士", .hp = 6, .shield = 4, .speed = 190, .power = 1.15f, .crit = 0.08f, .luck = 1.0f, .price = 90,
     .skill_name = "奥术新星", .skill_cd = 8, .ult_name = "陨星坠落", .signature_weapon = "术士法杖",
     .palette = {.body = 0x8c7be0, .dark = 0x2a2154, .skin_tone = 0xeacbbe, .accent = 0x8fd7ff, .extra = 0}},
    {.number = 3, .kind = HeroKind::Berserker, .id = "berserker", .name = "狂战士", .hp = 9, .shield = 1, .speed = 210, .power = 1.15f, .crit = 0.15f, .luck = 1.0f, .price = 120,
     .skill_name = "旋风斩", .skill_cd = 9.5f, .ult_name = "血怒狂潮", .signature_weapon = "狂战士战斧",
     .palette = {.body = 0xe0736b, .dark = 0x4a1f22, .skin_tone = 0xe2a97b, .accent = 0xe8d49b, .extra = 0}},
    {.number = 4, .kind = HeroKind::Engineer, .id = "engineer", .name = "工匠", .hp = 7, .shield = 3, .speed = 185, .power = 1.05f, .crit = 0.07f, .luck = 1.2f, .price = 150,
     .skill_name = "部署炮台", .skill_cd = 12, .ult_name = "机械过载", .signature_weapon = "工匠爆铳",
     .palette = {.body = 0xd9a64b, .dark = 0x4a3314, .skin_tone = 0xe8c0a0, .accent = 0x8fd7ff, .extra = 0}},
    {.number = 5, .kind = HeroKind::Assassin, .id = "assassin", .name = "刺客", .hp = 6, .shield = 2, .speed = 242, .power = 1.0f, .crit = 0.22f, .luck = 1.1f, .price = 180,
     .skill_name = "暗影分身", .skill_cd = 10.5f, .ult_name = "暗影收割", .signature_weapon = "刺客双刃",
     .palette = {.body = 0x6e7a9e, .dark = 0x1b1f2e, .skin_tone = 0xd9b49a, .accent = 0xc86bff, .extra = 0}},
    {.number = 6, .kind = HeroKind::Cleric, .id = "cleric", .name = "祭司", .hp = 8, .shield = 4, .speed = 182, .power = 0.9f, .crit = 0.05f, .luck = 1.25f, .price = 210,
     .skill_name = "治愈之环", .skill_cd = 13, .ult_name = "圣光守护", .signature_weapon = "祭司圣铃",
     .palette = {.body = 0xede6d2, .dark = 0x5a4a7a, .skin_tone = 0xeacbb4, .accent = 0xe8d49b, .extra = 0}},
    {.number = 7, .kind = HeroKind::Necromancer, .id = "necromancer", .name = "死灵法师", .hp = 7, .shield = 3, .speed = 187, .power = 1.05f, .crit = 0.07f, .luck = 1.05f, .price = 260,
     .skill_name = "白骨军团", .skill_cd = 11.5f, .ult_name = "亡者大军", .signature_weapon = "死灵骨杖",
     .palette = {.body = 0x9a8fd0, .dark = 0x2c2244, .skin_tone = 0xc8b6a6, .accent = 0x8ce0c0, .extra = 0}},
    {.number = 8, .kind = HeroKind::Shade, .id = "shade", .name = "猎影", .hp = 7, .shield = 2, .speed = 218, .power = 1.0f, .crit = 0.1f, .luck = 1.1f, .price = 300,
     .skill_name = "影步", .skill_cd = 5, .ult_name = "星陨箭雨", .signature_weapon = "暗影魔弓",
     .palette = {.body = 0x7c4aa8, .dark = 0x1e1230, .skin_tone = 0xc9b8dc, .accent = 0x4dd2ff, .extra = 0},
     .traits = {.reload = 0.68f, .close_hurt = 1.15f, .spread = 1.4f, .signature_damage = 1.25f, .marks = true}},
    {.number = 9, .kind = HeroKind::Guard, .id = "guard", .name = "熔盾卫士", .hp = 12, .shield = 6, .speed = 158, .power = 0.95f, .crit = 0.05f, .luck = 1.0f, .price = 340,
     .skill_name = "能量壁垒", .skill_cd = 7, .ult_name = "熔岩迸发", .signature_weapon = "熔岩战锤",
     .palette = {.body = 0xb0552f, .dark = 0x3a1810, .skin_tone = 0xd9a87c, .accent = 0xff8a3d, .extra = 0},
     .traits = {.charge_time = 1.0f, .shield_delay = 7.5f, .extra_shield = 2, .kill_charge = 1.3f, .hurt_charge = 5,
                .graze_below = 9, .blast = 96}},
});

static_assert(one_row_each<HERO_COUNT>(HEROES, &HeroDef::number) && keyed_by_row(HEROES, &HeroDef::kind),
              "HEROES: one row for each HeroKind, in its order; a hero's number and kind are its row");
static_assert(std::ranges::all_of(HEROES, [](const HeroDef& hero) {
                  return !hero.id.empty() && !hero.name.empty() && hero.hp > 0 && hero.speed > 0 && hero.power > 0 &&
                         hero.luck > 0 && !hero.skill_name.empty() && hero.skill_cd > 0 && !hero.ult_name.empty();
              }),
              "HEROES: every hero needs its names, hit points, speed, power, luck and a skill cooldown");

// A skin recolours whichever hero wears it; only the low two bits of the
// persistent skin index pick the row.
struct SkinDef {
    std::string_view name = {}; // display name
    uint32_t body = 0;          // 0xRRGGBB replaces the hero's body colour
    uint32_t dark = 0;          // 0xRRGGBB replaces the hero's dark colour
    uint32_t accent = 0;        // 0xRRGGBB replaces the hero's accent colour
    uint32_t spare = 0;         // always 0; the hero keeps its own skin_tone and extra
};

inline constexpr std::array<SkinDef, 4> SKINS{{
    {.name = "银霜骑士", .body = 0x9fb4d6, .dark = 0x2b3a55, .accent = 0xe6d08a, .spare = 0},
    {.name = "猩红骑士", .body = 0xe0736b, .dark = 0x4a1f22, .accent = 0xffd166, .spare = 0},
    {.name = "黄金圣骑", .body = 0xf2d06b, .dark = 0x6b4a1c, .accent = 0xfff3c4, .spare = 0},
    {.name = "暗影刺客", .body = 0x8c7be0, .dark = 0x241c3a, .accent = 0x7bffb2, .spare = 0},
}};

// Hero and skin indices from a file or a run line, folded into their tables:
// a skin's low two bits pick its row.
constexpr uint64_t fold_hero(uint64_t index) { return index % HEROES.size(); }
constexpr uint64_t fold_skin(uint64_t index) { return index % SKINS.size(); }
constexpr const SkinDef& skin(uint64_t index) { return SKINS[fold_skin(index)]; }

} // namespace data
