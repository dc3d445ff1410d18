// The hero on the field. The defaults are the values every fresh hero
// shares; the hero's own numbers come from its row when it is created.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/heroes.hpp"
#include "data/weapons.hpp"
#include "game/vec2.hpp"

// The ultimate is ready at this charge, and charges no further.
inline constexpr float MAX_ULT_CHARGE = 100;

// The guard's barrier: a wall this far ahead of the hero, the way it was
// raised, reaching this far to either side. It stops hostile rounds and is
// drawn there; it strikes the enemies within a circle a little further out.
inline constexpr float BARRIER_AHEAD = 16;        // px
inline constexpr float BARRIER_REACH = 36;        // px
inline constexpr float BARRIER_STRIKE_AHEAD = 22; // px from the hero to the struck circle's centre
inline constexpr float BARRIER_STRIKE_RADIUS = 48; // px

struct Player {
    std::vector<uint64_t> weapons{};   // carried gun ids in slot order, at most MAX_CARRIED_GUNS
    std::vector<uint32_t> dash_hits{}; // enemy uids struck by the current dash or shadow step
    data::HeroDef hero{};              // copy of the hero's row, the skin's colours in its palette
    uint64_t skin = 0;                 // skin index, a row of SKINS
    uint64_t slot = 0;                 // < weapons.size(): that gun; == weapons.size(): the signature weapon
    uint64_t kill_count = 0;           // enemies killed while this player was present
    uint64_t signature = 0;            // weapon id of the signature weapon, GUNS.size() + hero number
    Vec2 pos{38.4f, 216};              // world px centre; starts at the room's entry point
    float radius = 11;                 // px body radius
    float hp = 0;                      // health; fractional values occur
    float max_hp = 0;                  // health cap
    int32_t shield = 0;                // shield points
    int32_t max_shield = 0;            // shield cap
    float speed = 0;                   // px/s walking speed
    float power = 0;                   // damage multiplier on every hit dealt
    float crit_chance = 0;             // 0..1; upgrades cap it at 0.7
    float crit_mult = 2.0f;            // damage factor of a critical hit
    float luck = 0;                    // drop multiplier
    std::array<int32_t, data::GUNS.size()> ammo{}; // rounds left per gun id, carried or not
    float fire_cd = 0;                 // s until the weapon may fire again
    float reload = 0;                  // s of reload left (guns only)
    float charge = 0;                  // 0..1 charge level of a charge weapon
    float invuln = 1.4f;               // s of invulnerability left; a fresh hero gets spawn protection
    float muzzle = 0;                  // s of muzzle flash left after a ranged shot
    float walk_time = 0;               // s walk-animation clock; 0 while standing
    Vec2 aim{1, 0};                    // unit aim direction
    float ult_charge = 0;              // 0..100
    float ult_cd = 0;                  // s ultimate cooldown left (60 after each use)
    float skill_cd = 0;                // s skill cooldown left
    float whirl = 0;                   // s berserker whirlwind left
    float dash_cd = 0;                 // s dash cooldown left
    float dash_time = 0;               // s dash left
    Vec2 dash_dir{1, 0};               // unit dash direction
    float lifesteal = 0;               // healing per point of damage dealt; upgrades cap it at 0.2
    int32_t bounce_bonus = 0;          // extra wall bounces for ricochet rounds
    float mag_mult = 1.0f;             // magazine-size multiplier
    float fire_mult = 1.0f;            // fire-interval multiplier
    float dealt_total = 0;             // damage dealt while this player was present
    float aura_tick = 0;               // s whirlwind aura clock, counts up
    float frenzy = 0;                  // s berserker ultimate left
    float regen = 0;                   // s heal-over-time left
    float regen_acc = 0;               // s towards the next healed point, restarts every 1 s
    float kick = 0;                    // 0..1 recoil amount
    float slow = 0;                    // 0..1 slow from hazards
    float since_hurt = 0;              // s since the last hit, counts up
    float shield_acc = 0;              // s towards the next regenerated shield point
    float barrier_time = 0;            // s guard barrier left
    float barrier_angle = 0;           // rad direction of the guard barrier
    float barrier_tick = 0;            // s until the barrier may strike again
    float rain_time = 0;               // s shade arrow rain left
    float rain_tick = 0;               // s until the next pair of arrows
    Vec2 rain_at{};                    // world px centre of the arrow rain
    bool charging = false;             // a charge weapon is being charged
    bool burn_rounds = false;          // every friendly projectile ignites (upgrade)
    bool frost_rounds = false;         // every friendly projectile chills (upgrade)

    // A fresh hero of this row wearing skin (low two bits), at the room's
    // entry point with spawn protection and no guns yet.
    static Player create(const data::HeroDef& hero, uint64_t skin);
    // The hero's row in skin's colours (low two bits): body, dark and accent
    // from the skin, skin tone and extra the hero's own.
    static data::HeroDef dressed(const data::HeroDef& hero, uint64_t skin);
    // The weapon id under `slot`: a carried gun, or the signature weapon past them.
    uint64_t weapon_id() const;
    // Rounds in a full magazine of this gun: max(round(mag_mult x magazine), 1).
    int32_t full_magazine(uint64_t gun) const;
};
