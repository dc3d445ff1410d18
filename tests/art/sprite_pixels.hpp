// Reads a finished sprite back as canvas pixels, so painted art can be compared
// pixel for pixel with the rectangles it was painted from.
#pragma once

#include "art/canvas.hpp"
#include "art/sprite.hpp"

namespace art_test {

// The canvas the sprite's colour runs came from (the outline border removed).
inline art::Canvas sprite_pixels(const art::Sprite& sprite) {
    art::Canvas canvas(sprite.width - 2, sprite.height - 2);
    for (const art::Cell& cell : sprite.cells)
        for (uint32_t i = 0; i < cell.len; ++i)
            canvas.pixels[size_t(cell.y - 1) * size_t(canvas.width) + size_t(cell.x - 1) + i] =
                uint32_t(cell.alpha) << 24 | cell.colour;
    return canvas;
}

// One rectangle of a painter's table: colour is a palette slot unless fixed is set.
struct Rect {
    int32_t x, y, w, h;
    uint32_t colour;       // palette slot, or 0xRRGGBB when fixed
    bool fixed = false;
    float alpha = 1.0f;
    int leg = 0;           // 1: moves with leg A, 2: with leg B
};

// Paints a table of rectangles in order: the reference a painter is checked against.
template <class Palette, size_t N>
art::Canvas paint_table(const Rect (&rects)[N], const Palette& palette, int32_t w, int32_t h, int32_t leg_a = 0,
                        int32_t leg_b = 0) {
    art::Canvas canvas(w, h);
    for (const Rect& r : rects) {
        const int32_t lift = r.leg == 1 ? leg_a : r.leg == 2 ? leg_b : 0;
        canvas.rect(r.x, r.y + lift, r.w, r.h, r.fixed ? r.colour : palette[r.colour], r.alpha);
    }
    return canvas;
}

} // namespace art_test
