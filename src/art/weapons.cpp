// The weapon palette, the turns between the weapon forms and the four cached
// weapon families: icon, held, melee and projectile.
#include "art/weapons.hpp"

#include "art/cache.hpp"
#include "data/weapons.hpp"

#include <array>
#include <cmath>

namespace art {
namespace {

constexpr size_t OUTLINE_SLOT = 3;

// Indexed by the painter named in the gun's row.
constexpr auto GUN_PAINTERS = std::to_array<WeaponPainter>({
    pistol,       twin_barrel,  laser_rifle,   smg,            marksman,
    grenade_launcher, magic_bow, flamethrower, piercing_mg,    ricochet,
    pellet_storm, charge_cannon, homing_missile, cryo_gun,     doom_cannon,
});
// that each paints a picture of its own, the tests see
static_assert(GUN_PAINTERS.size() == data::GUN_COUNT, "GUN_PAINTERS: a painter for each gun painter of WeaponArt");

// The held and melee forms turn about their middle, wherever the turn leaves it.
Sprite finish_centred(Canvas canvas, uint32_t outline) {
    const int32_t ax = canvas.width / 2, ay = canvas.height / 2;
    return finish(std::move(canvas), ax, ay, outline);
}

uint32_t reduce(uint64_t weapon) { return uint32_t(data::fold_weapon(weapon)); }

Palette palette_of(uint32_t weapon) { return weapon_pal(data::weapon(weapon).colour); }

} // namespace

Canvas weapon_art(uint64_t weapon, const Palette& palette) {
    Canvas canvas(WEAPON_W, WEAPON_H);
    const data::WeaponDef& def = data::weapon(weapon);
    if (def.painter == data::WeaponArt::sig_art)
        sig_art(uint32_t(data::fold_weapon(weapon) - data::GUNS.size()), canvas, palette);
    else
        GUN_PAINTERS[size_t(def.painter)](canvas, palette);
    return canvas;
}

// Direction 1 turns the muzzle down; 2 turns it down and mirrors it so it points up.
Canvas aim(Canvas canvas, uint32_t direction) {
    if (direction == 1) return canvas.rot90();
    if (direction == 2) return canvas.rot90().flip_y();
    return canvas;
}

Palette weapon_pal(uint32_t colour) {
    return {.slot = {
                tint(colour, 0.5f),    // 0 light
                tint(colour, 0.22f),   // 1
                colour,                // 2
                scale(colour, 0.42f),  // 3 dark; the outline
                0x5A3A2A,              // 4 wood, grip
                0x7A5238,              // 5 light wood
                colour,                // 6
                tint(colour, 0.75f),   // 7 glint
            }};
}

Canvas tilt(const Canvas& weapon, uint32_t phase) {
    constexpr float DIAGONAL = 0.70710677f;
    const int32_t n = int32_t(std::lround(float(weapon.width + weapon.height) * DIAGONAL));
    const float half = float(n) / 2.0f;
    const float cx = float(weapon.width) / 2.0f, cy = float(weapon.height) / 2.0f;
    Canvas turned(n, n);
    for (int32_t j = 0; j < n; ++j)
        for (int32_t k = 0; k < n; ++k) {
            const float u = (float(j) + 0.5f - half) * DIAGONAL;
            const float v = (float(k) + 0.5f - half) * DIAGONAL;
            const float x = phase == 0 ? cx + v - u : cx + u + v;
            const float y = phase == 0 ? cy + u + v : cy + u - v;
            if (x < 0 || x >= float(weapon.width) || y < 0 || y >= float(weapon.height)) continue;
            turned.pixels[size_t(j) * size_t(n) + size_t(k)] = weapon.at(int32_t(x), int32_t(y));
        }
    return turned;
}

SpriteRef gun_sprite(uint64_t weapon) {
    const uint32_t w = reduce(weapon);
    return get_or_paint(icon_key(w), [&] {
        const Palette palette = palette_of(w);
        // The heads-up display adds this anchor to the icon's wanted top-left corner.
        return finish(weapon_art(w, palette), 4, 13, palette[OUTLINE_SLOT]);
    });
}

SpriteRef gun_sprite_dir(uint64_t weapon, uint32_t direction) {
    const uint32_t w = reduce(weapon);
    direction %= 3;
    return get_or_paint(held_key(w, direction), [&] {
        const Palette palette = palette_of(w);
        return finish_centred(aim(weapon_art(w, palette), direction), palette[OUTLINE_SLOT]);
    });
}

SpriteRef melee_sprite(uint64_t weapon, uint32_t phase, uint32_t direction) {
    const uint32_t w = reduce(weapon);
    phase %= 3;
    direction %= 3;
    return get_or_paint(melee_key(w, phase, direction), [&] {
        const Palette palette = palette_of(w);
        Canvas canvas = weapon_art(w, palette);
        if (phase != 1) canvas = tilt(canvas, phase);
        return finish_centred(aim(std::move(canvas), direction), palette[OUTLINE_SLOT]);
    });
}

SpriteRef bullet_sprite(uint64_t weapon, uint32_t direction) {
    const uint32_t w = reduce(weapon);
    direction %= 3;
    return get_or_paint(bullet_key(w, direction), [&] {
        const Palette palette = palette_of(w);
        Canvas canvas(BULLET_W, BULLET_H);
        projectile_art(w, canvas, palette);
        // Sideways the anchor is the round's middle in sprite pixels; turned, the canvas's integer halves.
        const bool sideways = direction == 0;
        return finish(aim(std::move(canvas), direction), sideways ? 6 : 3, sideways ? 4 : 5, palette[OUTLINE_SLOT]);
    });
}

} // namespace art
