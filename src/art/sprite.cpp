// From canvas to sprite: dilate the opaque shape by one pixel for the outline,
// then collect both the outline and the colours as horizontal runs.
#include "art/sprite.hpp"

namespace art {

Sprite finish(Canvas canvas, int32_t anchor_x, int32_t anchor_y, uint32_t outline) {
    Sprite sprite;
    sprite.width = canvas.width + 2;
    sprite.height = canvas.height + 2;
    sprite.anchor_x = anchor_x;
    sprite.anchor_y = anchor_y;
    sprite.outline = outline & 0xFFFFFF;

    // The outline mask lives in the bordered grid, so the dilation never falls off it.
    const int32_t mw = sprite.width, mh = sprite.height;
    std::vector<uint8_t> mask(size_t(mw) * size_t(mh), 0);
    for (int32_t y = 0; y < canvas.height; ++y)
        for (int32_t x = 0; x < canvas.width; ++x) {
            if ((canvas.at(x, y) >> 24) < OUTLINE_ALPHA) continue;
            for (int32_t dy = 0; dy < 3; ++dy)
                for (int32_t dx = 0; dx < 3; ++dx) mask[size_t(y + dy) * size_t(mw) + size_t(x + dx)] = 1;
        }
    for (int32_t y = 0; y < mh; ++y)
        for (int32_t x = 0; x < mw;) {
            if (!mask[size_t(y) * size_t(mw) + size_t(x)]) { ++x; continue; }
            const int32_t start = x;
            while (x < mw && mask[size_t(y) * size_t(mw) + size_t(x)]) ++x;
            sprite.segs.push_back({.x = start, .y = y, .len = uint32_t(x - start)});
        }

    for (int32_t y = 0; y < canvas.height; ++y)
        for (int32_t x = 0; x < canvas.width;) {
            const uint32_t pixel = canvas.at(x, y);
            if ((pixel >> 24) == 0) { ++x; continue; }
            const int32_t start = x;
            while (x < canvas.width && canvas.at(x, y) == pixel) ++x;
            sprite.cells.push_back({.x = start + 1,
                                    .y = y + 1,
                                    .len = uint32_t(x - start),
                                    .colour = pixel & 0xFFFFFF,
                                    .alpha = uint8_t(pixel >> 24)});
        }
    return sprite;
}

} // namespace art
