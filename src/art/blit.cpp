#include "art/blit.hpp"

#include "gfx/gfx.hpp"

#include <algorithm>
#include <cmath>

namespace art {

void blit(const Sprite& sprite, float facing, float dy, bool flash, float x, float y, float scale) {
    const float p = std::round(std::max(scale, 1.0f));
    const bool mirrored = facing < 0.0f;
    const int32_t anchor_x = mirrored ? sprite.width - sprite.anchor_x : sprite.anchor_x;
    const float ox = x - p * float(anchor_x);
    const float oy = y - p * float(sprite.anchor_y) + p * dy;
    // A run's left edge in sprite pixels, after mirroring.
    auto left = [&](int32_t sx, uint32_t len) { return mirrored ? sprite.width - sx - int32_t(len) : sx; };
    auto run = [&](int32_t sx, int32_t sy, uint32_t len, gfx::Color colour) {
        gfx::DrawRectangle(int(ox + p * float(left(sx, len))), int(oy + p * float(sy)), int(p * float(len)), int(p),
                           colour);
    };

    const gfx::Color edge = flash ? gfx::rgb(0xFFFFFF, 255) : gfx::rgb(sprite.outline, 255);
    for (const Seg& seg : sprite.segs) run(seg.x, seg.y, seg.len, edge);
    if (flash) return;
    // After the outline, so translucent cells mix with it rather than the floor.
    for (const Cell& cell : sprite.cells) run(cell.x, cell.y, cell.len, gfx::rgb(cell.colour, cell.alpha));
}

} // namespace art
