// Hero palettes, models and the cached hero sprites, plain and leaning.
#include "art/heroes.hpp"

#include "art/cache.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace art {
namespace {

// By hero kind, in the order of HEROES: every hero has its painter.
constexpr auto HERO_PAINTERS = std::to_array<Painter>({
    knight, ranger, mage, berserker, engineer, assassin, cleric, necromancer, shade_hero, guardian,
});
// that each paints a picture of its own, the tests see
static_assert(HERO_PAINTERS.size() == data::HERO_COUNT, "HERO_PAINTERS: a painter for each hero");

// hero_draw copies these defaults and fills in paint, while finish_hero reads the anchor straight
// from here, so a per-hero anchor set in hero_draw would not reach the sprite.
constexpr HeroModel HERO_MODEL{};

// One hero frame painted and not yet finished, with the outline it takes.
struct Painted {
    Canvas canvas;         // 16 x 22
    uint32_t outline = 0;  // 0xRRGGBB, palette slot 20
};

// Folds the index first, then takes palette and painter from the same row; the outline colour
// travels with the canvas because the palette ends here.
Painted paint_hero(uint32_t hero, bool skinned, uint32_t skin, uint32_t frame, bool no_weapon) {
    const data::HeroDef& row = data::HEROES[data::fold_hero(hero)];
    const Palette palette = hero_pal(row, skinned, skin);
    const HeroModel model = hero_draw(row.kind);
    Painted painted{.canvas = Canvas(model.width, model.height), .outline = palette[20]};
    model.paint(painted.canvas, palette, pose(frame, no_weapon));
    return painted;
}

Sprite finish_hero(Canvas canvas, uint32_t outline) {
    // finish adds a one-pixel border, so the canvas anchor (8, 22) becomes (9, 23) in sprite
    // pixels.
    return finish(std::move(canvas), HERO_MODEL.anchor_x + 1, HERO_MODEL.anchor_y + 1, outline);
}

} // namespace

Palette hero_pal(const data::HeroDef& hero, bool skinned, uint32_t skin) {
    const data::SkinDef& look = data::skin(skin);
    const uint32_t a = skinned ? look.body : hero.palette.body;
    const uint32_t b = skinned ? look.dark : hero.palette.dark;
    const uint32_t g = skinned ? look.accent : hero.palette.accent;
    // The skin tone stays the hero's own even when a skin replaces the other three colours.
    const uint32_t d = hero.palette.skin_tone;
    return {.slot = {
                a, scale(a, 1.22f), scale(a, 1.1f),               // 0..2 body
                b, scale(b, 1.5f), scale(b, 0.72f),               // 3..5 dark
                d, scale(d, 1.1f), scale(d, 0.82f),               // 6..8 skin
                g, scale(g, 0.78f),                               // 9..10 accent
                tint(a, 0.42f), tint(b, 0.3f), scale(b, 0.3f),    // 11..13
                g, scale(a, 0.95f),                               // 14..15
                0x5B3A2A, 0xE4DFCF, 0xB9B09A, 0x20182A,           // 16..19 leather, bone, bone shade, eyes
                scale(b, 0.45f),                                  // 20 outline
            }};
}

HeroModel hero_draw(data::HeroKind kind) {
    HeroModel model = HERO_MODEL;
    model.paint = HERO_PAINTERS[static_cast<std::size_t>(kind)];
    return model;
}

SpriteRef hero_sprite(uint32_t hero, bool skinned, uint32_t skin, uint32_t frame) {
    return get_or_paint(hero_key(hero, skinned, skin, frame), [&] {
        Painted painted = paint_hero(hero, skinned, skin, frame, false);
        return finish_hero(std::move(painted.canvas), painted.outline);
    });
}

SpriteRef hero_sprite_lean(uint32_t hero, bool skinned, uint32_t skin, uint32_t frame, int32_t lean) {
    // Clamped before the key is built, so a lean of 5 shares the cached sprite of 3.
    lean = std::clamp(lean, -3, 3);
    return get_or_paint(hero_lean_key(hero, skinned, skin, frame, lean), [&] {
        // The held melee weapon is drawn on its own, so the hero leans without it.
        const Painted painted = paint_hero(hero, skinned, skin, frame, true);
        return finish_hero(shear(painted.canvas, lean), painted.outline);
    });
}

Canvas shear(const Canvas& canvas, int32_t lean) {
    Canvas sheared = canvas;
    const int32_t last = canvas.height - 1;
    // A single row would divide by zero below.
    if (lean == 0 || last <= 0) return sheared;
    for (int32_t row = 0; row < canvas.height; ++row) {
        // With 22 rows and lean 3, row 0 moves 3 pixels, row 10 moves 3 * 11 / 21 = 1.57, rounded
        // to 2, and rows 18 to 21 stay put.
        const int32_t s = int32_t(std::lround(double(lean) * double(last - row) / double(last)));
        if (s == 0) continue;
        for (int32_t x = 0; x < canvas.width; ++x) {
            // Reads from the untouched source, since shifting in place could pick up pixels
            // already overwritten; a positive s moves the row right and leaves its first s pixels
            // transparent.
            const int32_t from = x - s;
            sheared.pixels[size_t(row) * size_t(canvas.width) + size_t(x)] =
                from >= 0 && from < canvas.width ? canvas.at(from, row) : 0;
        }
    }
    return sheared;
}

} // namespace art
