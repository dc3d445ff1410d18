// Weapon and projectile art: every weapon painted from its projectile colour,
// pointing right with the grip low at the left, in four cached forms.
#pragma once

#include "art/canvas.hpp"
#include "art/palette.hpp"
#include "art/sprite.hpp"

#include <cstdint>

namespace art {

// Canvas of every weapon form, and of every projectile.
constexpr int32_t WEAPON_W = 24, WEAPON_H = 12;
constexpr int32_t BULLET_W = 10, BULLET_H = 6;

// Directions of the held, melee and projectile forms: 0 sideways (blit mirrors
// it to face left), 1 muzzle down, 2 muzzle up. Swing phases of a melee weapon:
// 0 raised by 45°, 1 level, 2 lowered by 45°.

// Paints a weapon or a projectile into its canvas.
using WeaponPainter = void (*)(Canvas&, const Palette&);

// weapons.cpp
// The eight weapon colours from a weapon's colour; slot 3 is the outline.
Palette weapon_pal(uint32_t colour);
// The weapon level and pointing right, in a fresh 24 × 12 canvas.
Canvas weapon_art(uint64_t weapon, const Palette& palette);
// The icon of the menus and the heads-up display. Ids folded as the weapon table folds them (data::fold_weapon) throughout.
SpriteRef gun_sprite(uint64_t weapon);
// The weapon in the hero's hands, sideways, muzzle down or muzzle up (direction modulo 3).
SpriteRef gun_sprite_dir(uint64_t weapon, uint32_t direction);
// A melee weapon raised, level or lowered by 45° (phase modulo 3), then aimed like the held form.
SpriteRef melee_sprite(uint64_t weapon, uint32_t phase, uint32_t direction);
// The projectile a weapon fires, in the three directions of the held form.
SpriteRef bullet_sprite(uint64_t weapon, uint32_t direction);
// The weapon turned by 45° by nearest pixel into a square canvas (25 × 25 for a
// weapon): phase 0 raises the tip, any other phase lowers it.
Canvas tilt(const Canvas& weapon, uint32_t phase);

// guns.cpp
void pistol(Canvas& c, const Palette& p);
void twin_barrel(Canvas& c, const Palette& p);
void laser_rifle(Canvas& c, const Palette& p);
void smg(Canvas& c, const Palette& p);
void marksman(Canvas& c, const Palette& p);
void grenade_launcher(Canvas& c, const Palette& p);
void magic_bow(Canvas& c, const Palette& p);
void flamethrower(Canvas& c, const Palette& p);
void piercing_mg(Canvas& c, const Palette& p);
void ricochet(Canvas& c, const Palette& p);
void pellet_storm(Canvas& c, const Palette& p);
void charge_cannon(Canvas& c, const Palette& p);
void homing_missile(Canvas& c, const Palette& p);
void cryo_gun(Canvas& c, const Palette& p);
void doom_cannon(Canvas& c, const Palette& p);

// signatures.cpp
// A hero's signature weapon by hero number.
void sig_art(uint32_t hero, Canvas& c, const Palette& p);

// projectiles.cpp
// The projectile of a weapon id (folded) into a 10 × 6 canvas; melee weapons fire none.
void projectile_art(uint64_t weapon, Canvas& c, const Palette& p);

} // namespace art
