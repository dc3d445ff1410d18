// The sound effects a rule can ask for. The rules only name them; the
// program turns each into its synthesized waveform and plays it. Here, beside
// the tables, so that both the rules and the synthesizer can name them
// without either depending on the other.
#pragma once

#include <cstddef>
#include <cstdint>

enum class Sfx : uint8_t {
    ShotPistol = 0,    // pistols, machine guns, the ricochet gun
    ShotShotgun = 1,   // twin barrels and pellet storms
    ShotLaser = 2,     // beam rifles and the cryo gun
    ShotLaunch = 3,    // grenades, rockets and exploding bolts leaving the barrel
    ShotBow = 4,       // bows
    ShotFlame = 5,     // the flamethrower
    ChargeRelease = 6, // a charged shot let go
    MeleeSwing = 7,    // blades, axes, hammers and the bell
    Hit = 8,           // an enemy hit
    Crit = 9,          // a critical hit
    EnemyDeath = 10,   // an enemy killed
    BossDeath = 11,    // a boss killed
    Explosion = 12,    // a blast
    Hurt = 13,         // the hero loses health
    ShieldLost = 14,   // a shield point takes the blow
    PickupHeart = 15,  // a heart picked up
    PickupCoin = 16,   // coins picked up
    PickupWeapon = 17, // a gun picked up
    Purchase = 18,     // something bought
    Upgrade = 19,      // an upgrade taken after a boss
    Skill = 20,        // the hero's skill
    Ultimate = 21,     // the hero's ultimate
    DoorOpen = 22,     // the room's door opens
    Teleport = 23,     // into the dungeon, or on to the next floor
    MenuMove = 24,     // a cursor, tab or value moves
    MenuConfirm = 25,  // a choice taken
    MenuBack = 26,     // a panel closed
};

inline constexpr std::size_t SFX_COUNT = static_cast<std::size_t>(Sfx::MenuBack) + 1;
