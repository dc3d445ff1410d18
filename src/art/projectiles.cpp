// What each weapon fires, on the 10 × 6 projectile canvas, flying to the right.
// The melee signature weapons never fire and have none.
#include "art/weapons.hpp"

#include "data/weapons.hpp"

#include <array>

namespace art {
namespace {

constexpr uint32_t WHITE = 0xFFFFFF;

void pistol_round(Canvas& c, const Palette& p) {
    c.rect(4, 2, 3, 3, p[0]);
    c.rect(5, 2, 2, 2, p[6]);
    // Painted last and overlapping the round's rear column, so the trail reaches one pixel into
    // the body.
    c.rect(3, 3, 2, 1, p[1]);  // trail
}

void twin_pellet(Canvas& c, const Palette& p) {
    c.rect(5, 2, 2, 2, p[2]);
    c.rect(3, 2, 2, 2, p[1]);  // trail
}

void laser_streak(Canvas& c, const Palette& p) {
    c.rect(3, 2, 6, 2, p[6]);
    // The white covers only the upper row from column 4 on, leaving the weapon's colour behind and
    // below it.
    c.rect(4, 2, 5, 1, WHITE);
}

void smg_round(Canvas& c, const Palette& p) {
    c.rect(5, 2, 2, 3, p[0]);
    c.rect(4, 3, 1, 1, p[1]);
}

void marksman_slug(Canvas& c, const Palette& p) {
    c.rect(2, 2, 7, 2, p[1]);
    c.rect(3, 2, 5, 1, WHITE);
    c.rect(9, 2, 1, 2, p[2]);  // tip
}

void grenade(Canvas& c, const Palette& p) {
    c.rect(2, 2, 2, 2, p[4]);  // tail
    c.rect(4, 1, 4, 4, p[0]);
    // Leaves a one-pixel rim of the shell all round.
    c.rect(5, 2, 2, 2, p[6]);  // core
}

// Shared by the magic bow and the ranger's longbow.
void arrow(Canvas& c, const Palette& p) {
    // Slot 4 is the same wood for every weapon while slots 2 and 6 hold the weapon's own colour,
    // so the two bows' arrows differ only in head and fletching.
    c.rect(2, 3, 6, 1, p[4]);  // shaft
    c.rect(8, 2, 1, 3, p[6]);  // head
    c.rect(9, 3, 1, 1, p[6]);
    c.rect(1, 2, 2, 1, p[2]);  // fletching
    c.rect(1, 4, 2, 1, p[2]);
}

void flame_blob(Canvas& c, const Palette& p) {
    c.rect(4, 2, 3, 3, p[2]);
    c.rect(2, 2, 2, 1, p[6]);  // licks trailing back
    c.rect(1, 4, 3, 1, p[1]);
    c.rect(7, 3, 1, 1, p[6]);
    c.rect(5, 3, 1, 1, WHITE);
}

// Just one row tall; the outline added by finish thickens it to three.
void piercing_bolt(Canvas& c, const Palette& p) {
    c.rect(2, 3, 7, 1, p[2]);
    c.rect(4, 3, 3, 1, WHITE);
}

void ricochet_star(Canvas& c, const Palette& p) {
    c.rect(5, 1, 1, 5, p[0]);
    c.rect(3, 3, 5, 1, p[0]);
    c.rect(5, 3, 1, 1, p[6]);  // spark
}

void storm_pellet(Canvas& c, const Palette& p) { c.rect(5, 2, 2, 2, p[1]); }

void charge_orb(Canvas& c, const Palette& p) {
    c.rect(4, 1, 4, 4, p[0]);
    c.rect(5, 2, 2, 2, WHITE);
    // Three corners get a spark; the front top one stays bare.
    c.rect(3, 1, 1, 1, p[6]);  // sparks
    c.rect(3, 4, 1, 1, p[6]);
    c.rect(8, 4, 1, 1, p[6]);
}

void missile(Canvas& c, const Palette& p) {
    c.rect(3, 2, 5, 2, p[0]);
    c.rect(8, 2, 1, 2, p[6]);  // nose
    c.rect(3, 1, 1, 1, p[1]);  // fins
    c.rect(3, 4, 1, 1, p[1]);
    c.rect(2, 2, 1, 2, p[7]);  // exhaust
}

void ice_shard(Canvas& c, const Palette& p) {
    c.rect(3, 2, 5, 2, p[0]);
    c.rect(8, 2, 1, 2, WHITE);  // tip
    c.rect(4, 2, 1, 1, p[2]);
}

void doom_orb(Canvas& c, const Palette& p) {
    c.rect(3, 1, 5, 4, p[0]);
    c.rect(4, 2, 2, 2, p[6]);  // core
    // Painted over the orb's own last column, so the orb grows no longer, unlike the front of
    // arcane_orb, which adds column 8.
    c.rect(7, 1, 1, 4, p[1]);  // front
}

void arcane_orb(Canvas& c, const Palette& p) {
    c.rect(4, 1, 4, 4, p[0]);
    c.rect(5, 2, 2, 2, WHITE);
    c.rect(8, 2, 1, 2, p[6]);  // front
}

// One pellet leads and two follow above and below, which together fill all six rows of the canvas.
void blaster_pellets(Canvas& c, const Palette& p) {
    c.rect(6, 2, 2, 2, p[1]);
    c.rect(3, 0, 2, 2, p[2]);
    c.rect(3, 4, 2, 2, p[2]);
}

void bone_shard(Canvas& c, const Palette& p) {
    c.rect(3, 2, 5, 2, p[0]);
    c.rect(2, 1, 2, 1, p[2]);  // knobbed end
    c.rect(2, 4, 2, 1, p[2]);
    c.rect(8, 2, 1, 2, p[6]);  // point
    c.rect(9, 2, 1, 1, p[6]);
}

// Shaft and fletching use fixed colours that shadow_bow also draws with; only the head follows the
// weapon's palette.
void shadow_arrow(Canvas& c, const Palette& p) {
    c.rect(2, 3, 6, 1, 0x5A3C88);  // shaft
    c.rect(8, 2, 1, 3, p[6]);      // head
    c.rect(9, 3, 1, 1, WHITE);     // point
    c.rect(1, 2, 2, 1, 0xC8E8FF);  // fletching
    c.rect(1, 4, 2, 1, 0xC8E8FF);
}

// By weapon id; the melee signature weapons have no entry.
constexpr WeaponPainter PROJECTILE_ART[] = {
    pistol_round, twin_pellet, laser_streak, smg_round,     marksman_slug,
    grenade,      arrow,       flame_blob,   piercing_bolt, ricochet_star,
    storm_pellet, charge_orb,  missile,      ice_shard,     doom_orb,
    nullptr,      arrow,       arcane_orb,   nullptr,       blaster_pellets,
    nullptr,      nullptr,     bone_shard,   shadow_arrow,  nullptr,
};

// that a weapon that shoots has a projectile and a melee one none, the tests see
static_assert(std::size(PROJECTILE_ART) == data::WEAPON_COUNT, "PROJECTILE_ART: an entry for each weapon id");

} // namespace

void projectile_art(uint64_t weapon, Canvas& c, const Palette& p) {
    // The id is folded first because the table is indexed unchecked. A null entry leaves the
    // canvas as it came, so bullet_sprite still returns a sprite for a melee signature weapon,
    // with nothing painted on it here.
    if (WeaponPainter paint = PROJECTILE_ART[data::fold_weapon(weapon)]) paint(c, p);
}

} // namespace art
