// The things that live in a room besides the hero: enemies, projectiles,
// melee swings, beams, ground hazards, allies, pickups, particles, floating
// texts and shop pedestals. Each lives in one list of the Game, in creation
// order; entries are removed in place.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/enemies.hpp"
#include "data/shop.hpp"
#include "data/upgrades.hpp"
#include "data/weapons.hpp"
#include "game/vec2.hpp"

// One live enemy; bosses are enemies with `boss` set.
struct Enemy {
    data::EnemyDef def{};                           // copy of its catalogue row (built by hand for a boss)
    uint32_t uid = 0;                               // identity for every rule that targets it; never reused
    float x = 0;                                    // world px centre
    float y = 0;                                    // world px centre
    float r = 0;                                    // px collision radius
    float hp = 0;                                   // current hit points
    float max_hp = 0;                               // hit points at spawn; health bar and boss phase threshold
    float speed = 0;                                // px/s
    float damage = 0;                               // contact damage
    uint32_t colour = 0;                            // 0xRRGGBB body colour
    uint32_t accent = 0;                            // 0xRRGGBB second colour (a boss's glow)
    float armor = 0;                                // fraction of each hit removed; the machine boss raises it
    float anim_time = 0;                            // s animation clock, counts up
    float cooldown = 0;                             // s until the next attack
    float flash_time = 0;                           // s of hit flash left
    float slow_time = 0;                            // s of slow left
    float burn_time = 0;                            // s of burn left
    float burn_dps = 0;                             // burn damage per second
    float stuck_time = 0;                           // s without getting closer to the player
    float best_dist = 999;                          // px closest approach to the player; 999 = none recorded
    float noclip_time = 0;                          // s left walking through walls
    float charge_time = 0;                          // s of a charger's dash left; the lava boss's fire-trail clock
    Vec2 charge_vel{};                              // px/s velocity of a charger's dash
    uint32_t phase = 1;                             // boss phase, 1 or 2
    float attack_time = 0;                          // s since the current boss attack began
    float attack_count = 0;                         // boss attacks begun so far
    float armor_time = 0;                           // s of the machine boss's extra armour left
    float mark_time = 0;                            // s left of a mark placed by a hero ability
    uint8_t attack = 0;                             // current boss attack: 0 none, 1..4
    data::EnemyKind kind = data::EnemyKind::Chaser; // behaviour family
    bool dead = false;                              // killed; removed no later than the next enemy update
    bool fired = false;                             // the current boss attack has released its effect

    Vec2 pos() const { return {x, y}; }
    bool is_boss() const { return kind == data::EnemyKind::Boss; } // the biome's boss
};

// Every projectile, the player's and the enemies' alike.
struct Bullet {
    std::vector<uint32_t> hits{};                    // enemy uids already struck, so a piercing round hits each once
    uint64_t weapon = data::NO_WEAPON;               // weapon id that fired it
    Vec2 pos{};                                      // world px centre
    Vec2 dir{};                                      // unit direction
    float radius = 0;                                // px collision and drawing radius
    float damage = 0;                                // dealt on a hit
    float speed = 0;                                 // px/s
    float life = 0;                                  // s left; vanishes silently at 0
    uint32_t colour = 0;                             // 0xRRGGBB
    int32_t bounces = 0;                             // wall bounces left (Ricochet)
    int32_t pierce = 0;                              // further enemies it may pass through
    float age = 0;                                   // s since it was fired
    bool friendly = false;                           // the player's side; otherwise hostile
    bool crit = false;                               // its damage is a critical hit
    bool spent = false;                              // it has already hit the practice dummy
    data::WeaponKind kind = data::WeaponKind::Plain; // behaviour
};

// An enemy's or a boss's kind of shot; the shooter gives the start and the angle.
struct ShotDef {
    float radius = 0;                                // px
    float damage = 0;                                // dealt to the player on a hit
    float speed = 0;                                 // px/s
    float life = 0;                                  // s
    uint32_t colour = 0;                             // 0xRRGGBB
    data::WeaponKind kind = data::WeaponKind::Plain; // how it flies
};

// The arc of a melee signature weapon; it stays where it started.
struct Swing {
    std::vector<uint32_t> hits{}; // enemy uids already struck
    Vec2 pos{};                   // world px centre: the player's position at the start
    float angle = 0;              // rad centre direction of the arc
    float age = 0;                // s since the start
    float duration = 0.26f;       // s the sweep takes
    float reach = 0;              // px
    float arc = 0;                // rad width of the arc
    float damage = 0;             // per enemy struck
    float knock = 0;              // px push on a hit
    uint32_t colour = 0;          // 0xRRGGBB
    bool crit = false;            // critical hit
    bool reverse = false;         // false: sweeps from angle - arc/2 to angle + arc/2; true: back
};

// A boss's rotating laser.
struct Beam {
    Vec2 pos{};          // world px origin
    float angle = 0;     // rad current direction
    float spin = 0;      // rad/s turning speed, signed
    float length = 0;    // px
    float width = 0;     // px
    float age = 0;       // s since creation
    float life = 0;      // s left
    float damage = 0;    // per hit on the player
    uint32_t colour = 0; // 0xRRGGBB
    float hit_cd = 0;    // s until it may hit the player again
};

enum class HazardKind : uint8_t {
    Shockwave = 0, // a widening ring that hits the player once as it passes
    Lava = 1,      // burning ground
    Poison = 2,    // poison cloud
    Slow = 3,      // no damage; slows the player
};

// A ground effect that hurts or slows the player.
struct Hazard {
    Vec2 pos{};                              // world px centre, inside [10, 590] x [10, 422]
    float radius = 0;                        // px current radius
    float max_radius = 0;                    // px radius given at creation
    float age = 0;                           // s since creation
    float life = 0;                          // s left
    float max_life = 0;                      // s life given at creation
    float damage = 0;                        // per hit on the player
    uint32_t colour = 0;                     // 0xRRGGBB
    float tick = 0;                          // s until the next damage tick
    HazardKind kind = HazardKind::Shockwave; // what it does
    bool struck = false;                     // a shockwave has already hit the player
};

enum class AllyKind : uint8_t {
    Turret = 0,   // engineer; stays where placed
    Clone = 1,    // assassin's shadow clone
    Skeleton = 2, // necromancer
};
inline constexpr std::size_t ALLY_KIND_COUNT = static_cast<std::size_t>(AllyKind::Skeleton) + 1;

// A temporary companion that shoots the nearest enemy; it cannot be hurt.
struct Ally {
    Vec2 pos{};                       // world px centre
    float life = 0;                   // s left
    float fire_cd = 0;                // s until the next shot; may run below 0 while no target is near
    float clock = 0;                  // s running clock; phase of a follower's sway
    float angle = 0;                  // rad direction of the last target
    AllyKind kind = AllyKind::Turret; // what it is
};

enum class PickupKind : uint8_t {
    Heart = 0,  // one shield point, or one hit point when the shield is full
    Coin = 1,   // run coins
    Weapon = 2, // a gun
};

// Something on the floor the player collects by walking over it.
struct Pickup {
    uint64_t weapon = 0;                 // gun id of a weapon pickup
    Vec2 pos{};                          // world px centre
    float age = 0;                       // s on the floor
    uint32_t amount = 1;                 // coins in a coin pickup
    PickupKind kind = PickupKind::Heart; // what it gives
};

// One particle: spark, burst, trail or bubble.
struct Part {
    Vec2 pos{};          // world px
    Vec2 vel{};          // px/s
    float life = 0;      // s left
    uint32_t colour = 0; // 0xRRGGBB
    float size = 0;      // px
};

// A short text that rises and fades, such as a damage number.
struct FloatText {
    std::string text{};  // what it says
    Vec2 pos{};          // world px
    float life = 0;      // s left
    uint32_t colour = 0; // 0xRRGGBB
};

// One shop stand of a supply room.
struct Pedestal {
    data::ShopItem item{}; // copy of the offered row
    float x = 0;           // world px
    float y = 0;           // world px
    float bob = 0;         // s clock of the floating display, counts up
    bool sold = false;     // bought; no longer reacts
};

// The Game's upgrade offer holds rows of the upgrade table.
using Upgrade = data::Upgrade;
