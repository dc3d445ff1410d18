// The weapon tables. A weapon id is one unsigned number: the guns that are
// found, bought and carried come first; then the heroes' signature weapons
// (hero n owns GUNS.size() + n), always at hand and never out of rounds.
#pragma once

#include "data/heroes.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numbers>
#include <string_view>

namespace data {

// Marks projectiles no weapon fired: skills, ultimates, allies, enemies.
inline constexpr uint64_t NO_WEAPON = UINT64_MAX;

// What a projectile does after it leaves the muzzle.
enum class WeaponKind : uint8_t {
    Plain = 0,
    Pierce = 1,
    Explosive = 2,
    Ricochet = 3,
    Charge = 4,
    Homing = 5,
    Flame = 6,
    Frost = 7,
};
inline constexpr std::size_t WEAPON_KIND_COUNT = static_cast<std::size_t>(WeaponKind::Frost) + 1;

// The painter that draws a weapon's art, one for each gun in the order of
// GUNS; signature weapons share sig_art, which picks the shape from the hero
// number. A new gun's painter goes just before sig_art.
enum class WeaponArt : uint8_t {
    pistol,
    twin_barrel,
    laser_rifle,
    smg,
    marksman,
    grenade_launcher,
    magic_bow,
    flamethrower,
    piercing_mg,
    ricochet,
    pellet_storm,
    charge_cannon,
    homing_missile,
    cryo_gun,
    doom_cannon,
    sig_art,
};
inline constexpr std::size_t GUN_COUNT = static_cast<std::size_t>(WeaponArt::sig_art);

// How a weapon is held and flashes at the muzzle, and the family its report
// belongs to.
enum class WeaponStyle : uint8_t {
    Gun = 0,      // pistols and machine guns
    Scatter = 1,  // shotguns
    Beam = 2,     // rifles that fire beams
    Launcher = 3, // grenades and missiles
    Bow = 4,
    Flame = 5,
    Orb = 6,      // cannons and staffs that fire orbs
    Blade = 7,    // melee
    Bell = 8,     // the cleric's bell, melee
};

// One row of GUNS or SIGNATURES. The field order lets both tables list
// their columns in their own order: guns skip the melee fields, signature
// weapons skip the painter.
struct WeaponDef {
    std::string_view hero = {};             // owner's hero id; empty for guns
    std::string_view name = {};             // display name
    float damage = 0;                       // per projectile or per swing, before power
    float interval = 0;                     // s between shots, before fire_mult
    int32_t magazine = 0;                   // rounds per magazine; 0 = unlimited (signature weapons)
    int32_t pellets = 1;                    // projectiles per shot
    float spread = 0;                       // degrees between neighbouring pellets (pellets >= 2 only)
    bool melee = false;                     // swings instead of shooting
    float reach = 0;                        // px melee reach
    float arc = 0;                          // rad melee arc width
    float speed = 0;                        // px/s projectile speed
    float size = 0;                         // px projectile radius
    float kick = 0;                         // recoil: animation, screen shake and melee knockback
    uint32_t colour = 0;                    // 0xRRGGBB projectile, swing and spark colour
    WeaponKind kind = WeaponKind::Plain;    // projectile behaviour
    WeaponStyle style = WeaponStyle::Gun;   // how the play view draws the weapon in hand
    float charge_max = 0;                   // damage of a fully charged shot (Charge only)
    WeaponArt painter = WeaponArt::sig_art; // art painter of the weapon
};

inline constexpr auto GUNS = std::to_array<WeaponDef>({
    {.name = "手枪", .damage = 3, .interval = 0.22f, .magazine = 12, .pellets = 1, .spread = 0, .speed = 560, .size = 4.5f, .kick = 0.04f,
     .colour = 0xffd966, .kind = WeaponKind::Plain, .style = WeaponStyle::Gun, .charge_max = 0, .painter = WeaponArt::pistol},
    {.name = "双管猎枪", .damage = 2, .interval = 0.62f, .magazine = 4, .pellets = 6, .spread = 12, .speed = 480, .size = 3.5f, .kick = 0.16f,
     .colour = 0xffc347, .kind = WeaponKind::Plain, .style = WeaponStyle::Scatter, .charge_max = 0, .painter = WeaponArt::twin_barrel},
    {.name = "激光步枪", .damage = 4, .interval = 0.13f, .magazine = 20, .pellets = 1, .spread = 0, .speed = 780, .size = 3, .kick = 0.02f,
     .colour = 0x4dd2ff, .kind = WeaponKind::Pierce, .style = WeaponStyle::Beam, .charge_max = 0, .painter = WeaponArt::laser_rifle},
    {.name = "冲锋枪", .damage = 2, .interval = 0.08f, .magazine = 30, .pellets = 1, .spread = 5, .speed = 600, .size = 3, .kick = 0.03f,
     .colour = 0xffd966, .kind = WeaponKind::Plain, .style = WeaponStyle::Gun, .charge_max = 0, .painter = WeaponArt::smg},
    {.name = "精准步枪", .damage = 16, .interval = 1.1f, .magazine = 5, .pellets = 1, .spread = 0, .speed = 980, .size = 4, .kick = 0.12f,
     .colour = 0x9df4ff, .kind = WeaponKind::Pierce, .style = WeaponStyle::Beam, .charge_max = 0, .painter = WeaponArt::marksman},
    {.name = "榴弹发射器", .damage = 10, .interval = 0.9f, .magazine = 6, .pellets = 1, .spread = 0, .speed = 300, .size = 7, .kick = 0.14f,
     .colour = 0xff8a3d, .kind = WeaponKind::Explosive, .style = WeaponStyle::Launcher, .charge_max = 0, .painter = WeaponArt::grenade_launcher},
    {.name = "魔法弓", .damage = 5, .interval = 0.4f, .magazine = 10, .pellets = 1, .spread = 0, .speed = 640, .size = 4, .kick = 0.05f,
     .colour = 0xb6ff7a, .kind = WeaponKind::Pierce, .style = WeaponStyle::Bow, .charge_max = 0, .painter = WeaponArt::magic_bow},
    {.name = "火焰喷射器", .damage = 2, .interval = 0.05f, .magazine = 99, .pellets = 1, .spread = 9, .speed = 240, .size = 3, .kick = 0.01f,
     .colour = 0xff7a3d, .kind = WeaponKind::Flame, .style = WeaponStyle::Flame, .charge_max = 0, .painter = WeaponArt::flamethrower},
    {.name = "穿甲机枪", .damage = 3, .interval = 0.15f, .magazine = 25, .pellets = 1, .spread = 3, .speed = 820, .size = 3, .kick = 0.05f,
     .colour = 0xc0c8ff, .kind = WeaponKind::Pierce, .style = WeaponStyle::Gun, .charge_max = 0, .painter = WeaponArt::piercing_mg},
    {.name = "跳弹枪", .damage = 4, .interval = 0.3f, .magazine = 15, .pellets = 1, .spread = 0, .speed = 520, .size = 4, .kick = 0.06f,
     .colour = 0x7c0eb2, .kind = WeaponKind::Ricochet, .style = WeaponStyle::Gun, .charge_max = 0, .painter = WeaponArt::ricochet},
    {.name = "霰弹风暴", .damage = 2, .interval = 0.72f, .magazine = 3, .pellets = 10, .spread = 22, .speed = 500, .size = 3, .kick = 0.18f,
     .colour = 0xffd4c6, .kind = WeaponKind::Plain, .style = WeaponStyle::Scatter, .charge_max = 0, .painter = WeaponArt::pellet_storm},
    {.name = "蓄能炮", .damage = 5, .interval = 0.7f, .magazine = 5, .pellets = 1, .spread = 0, .speed = 430, .size = 6, .kick = 0.1f,
     .colour = 0x7c0eb2, .kind = WeaponKind::Charge, .style = WeaponStyle::Orb, .charge_max = 24, .painter = WeaponArt::charge_cannon},
    {.name = "追踪导弹", .damage = 8, .interval = 0.5f, .magazine = 8, .pellets = 1, .spread = 0, .speed = 380, .size = 5, .kick = 0.07f,
     .colour = 0xff8a3d, .kind = WeaponKind::Homing, .style = WeaponStyle::Launcher, .charge_max = 0, .painter = WeaponArt::homing_missile},
    {.name = "冰冻枪", .damage = 3, .interval = 0.22f, .magazine = 18, .pellets = 1, .spread = 3, .speed = 560, .size = 4, .kick = 0.03f,
     .colour = 0x8ef4ff, .kind = WeaponKind::Frost, .style = WeaponStyle::Beam, .charge_max = 0, .painter = WeaponArt::cryo_gun},
    {.name = "湮灭炮", .damage = 32, .interval = 1.4f, .magazine = 2, .pellets = 1, .spread = 8, .speed = 320, .size = 7, .kick = 0.22f,
     .colour = 0xc77dff, .kind = WeaponKind::Explosive, .style = WeaponStyle::Orb, .charge_max = 0, .painter = WeaponArt::doom_cannon},
});

static_assert(one_row_each<GUN_COUNT>(GUNS, &WeaponDef::painter), "GUNS: one row for each gun painter of WeaponArt, in its order");
static_assert(std::ranges::all_of(GUNS, [](const WeaponDef& gun) {
                  return !gun.name.empty() && gun.hero.empty() && !gun.melee && gun.damage > 0 && gun.interval > 0 &&
                         gun.magazine > 0 && gun.pellets > 0 && gun.speed > 0 && gun.size > 0;
              }),
              "GUNS: every gun needs its name, damage, interval, magazine, pellets, projectile speed and size");

inline constexpr auto SIGNATURES = std::to_array<WeaponDef>({
    {.hero = "knight", .name = "骑士之剑", .damage = 8, .interval = 0.42f, .magazine = 0, .pellets = 1, .spread = 0,
     .melee = true, .reach = 52, .arc = 1.9f, .speed = 0, .size = 0, .kick = 0.05f, .colour = 0xd8e6f5, .kind = WeaponKind::Plain, .style = WeaponStyle::Blade, .charge_max = 0},
    {.hero = "ranger", .name = "游侠长弓", .damage = 5.5f, .interval = 0.5f, .magazine = 0, .pellets = 1, .spread = 0,
     .melee = false, .reach = 0, .arc = 0, .speed = 760, .size = 4, .kick = 0.04f, .colour = 0xb6ff7a, .kind = WeaponKind::Pierce, .style = WeaponStyle::Bow, .charge_max = 0},
    {.hero = "mage", .name = "术士法杖", .damage = 6, .interval = 0.62f, .magazine = 0, .pellets = 1, .spread = 0,
     .melee = false, .reach = 0, .arc = 0, .speed = 430, .size = 6, .kick = 0.06f, .colour = 0xc79bff, .kind = WeaponKind::Explosive, .style = WeaponStyle::Orb, .charge_max = 0},
    {.hero = "berserker", .name = "狂战士战斧", .damage = 11, .interval = 0.62f, .magazine = 0, .pellets = 1, .spread = 0,
     .melee = true, .reach = 40, .arc = 2.6f, .speed = 0, .size = 0, .kick = 0.12f, .colour = 0xc8d4e0, .kind = WeaponKind::Plain, .style = WeaponStyle::Blade, .charge_max = 0},
    {.hero = "engineer", .name = "工匠爆铳", .damage = 2.4f, .interval = 0.55f, .magazine = 0, .pellets = 1, .spread = 0,
     .melee = false, .reach = 0, .arc = 0, .speed = 560, .size = 3, .kick = 0.14f, .colour = 0xe8c46b, .kind = WeaponKind::Plain, .style = WeaponStyle::Scatter, .charge_max = 0},
    {.hero = "assassin", .name = "刺客双刃", .damage = 4, .interval = 0.2f, .magazine = 0, .pellets = 1, .spread = 0,
     .melee = true, .reach = 32, .arc = 1.3f, .speed = 0, .size = 0, .kick = 0.03f, .colour = 0xb9f2ff, .kind = WeaponKind::Plain, .style = WeaponStyle::Blade, .charge_max = 0},
    {.hero = "cleric", .name = "祭司圣铃", .damage = 5, .interval = 0.7f, .magazine = 0, .pellets = 1, .spread = 0,
     .melee = true, .reach = 34, .arc = 2 * std::numbers::pi_v<float>, .speed = 0, .size = 0, .kick = 0.04f, .colour = 0xffe9a8, .kind = WeaponKind::Plain, .style = WeaponStyle::Bell, .charge_max = 0},
    {.hero = "necromancer", .name = "死灵骨杖", .damage = 5, .interval = 0.48f, .magazine = 0, .pellets = 1, .spread = 0,
     .melee = false, .reach = 0, .arc = 0, .speed = 520, .size = 4, .kick = 0.04f, .colour = 0x9be8b0, .kind = WeaponKind::Pierce, .style = WeaponStyle::Orb, .charge_max = 0},
    {.hero = "shade", .name = "暗影魔弓", .damage = 6.5f, .interval = 0.42f, .magazine = 0, .pellets = 1, .spread = 0,
     .melee = false, .reach = 0, .arc = 0, .speed = 800, .size = 4.5f, .kick = 0.04f, .colour = 0xc77dff, .kind = WeaponKind::Pierce, .style = WeaponStyle::Bow, .charge_max = 0},
    {.hero = "guard", .name = "熔岩战锤", .damage = 12, .interval = 0.78f, .magazine = 0, .pellets = 1, .spread = 0,
     .melee = true, .reach = 46, .arc = 2.3f, .speed = 0, .size = 0, .kick = 0.14f, .colour = 0xff8a3d, .kind = WeaponKind::Plain, .style = WeaponStyle::Launcher, .charge_max = 0},
});

// The signature weapons come in the heroes' order: hero n owns SIGNATURES[n].
constexpr bool signatures_follow_heroes() {
    if (SIGNATURES.size() != HERO_COUNT) return false;
    for (std::size_t i = 0; i < HEROES.size(); i++)
        if (SIGNATURES[i].hero != HEROES[i].id || SIGNATURES[i].name != HEROES[i].signature_weapon) return false;
    return true;
}
static_assert(signatures_follow_heroes(), "SIGNATURES: one row for each hero, in the order of HEROES, named as the hero names it");
static_assert(std::ranges::all_of(SIGNATURES, [](const WeaponDef& w) {
                  return w.painter == WeaponArt::sig_art && w.magazine == 0 && w.damage > 0 && w.interval > 0 &&
                         (w.melee ? w.reach > 0 && w.arc > 0 : w.speed > 0 && w.size > 0);
              }),
              "SIGNATURES: every signature weapon needs damage and an interval, and a reach and arc or a projectile");

// Every weapon id: the guns, then the signature weapons. Each table indexed
// by weapon id has this many rows, and says so.
inline constexpr std::size_t WEAPON_COUNT = GUNS.size() + SIGNATURES.size();

// Guns a hero carries at once, each a different one; the signature weapon
// comes on top.
inline constexpr std::size_t MAX_CARRIED_GUNS = 4;

// The id any weapon id stands for: guns as they are, every id past them
// folded onto the signature weapons (so NO_WEAPON still names a row).
constexpr uint64_t fold_weapon(uint64_t id) {
    return id < GUNS.size() ? id : GUNS.size() + (id - GUNS.size()) % SIGNATURES.size();
}

// The row of any weapon id.
constexpr const WeaponDef& weapon(uint64_t id) {
    const uint64_t folded = fold_weapon(id);
    return folded < GUNS.size() ? GUNS[folded] : SIGNATURES[folded - GUNS.size()];
}

} // namespace data
