// The finished picture: an outlined silhouette plus runs of coloured pixels,
// drawn a run per rectangle. Sprites never change once made and are shared
// read-only between the cache and whoever draws them.
#pragma once

#include "art/canvas.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace art {

// One horizontal run of the outline silhouette.
struct Seg {
    int32_t x = 0;     // sprite pixels
    int32_t y = 0;     // sprite pixels
    uint32_t len = 0;  // pixels

    bool operator==(const Seg&) const = default;
};

// One horizontal run of identical canvas pixels.
struct Cell {
    int32_t x = 0;        // sprite pixels (canvas x + 1)
    int32_t y = 0;        // sprite pixels (canvas y + 1)
    uint32_t len = 0;     // pixels
    uint32_t colour = 0;  // 0xRRGGBB
    uint8_t alpha = 255;  // 1..255

    bool operator==(const Cell&) const = default;
};

struct Sprite {
    std::vector<Seg> segs;    // outline runs, top row first, left to right
    std::vector<Cell> cells;  // colour runs, top row first, left to right
    int32_t width = 0;        // sprite pixels: canvas width + 2 for the outline border
    int32_t height = 0;       // sprite pixels: canvas height + 2
    int32_t anchor_x = 0;     // sprite pixels: the point placed on the drawing position
    int32_t anchor_y = 0;     // sprite pixels
    uint32_t outline = 0;     // 0xRRGGBB
};

using SpriteRef = std::shared_ptr<const Sprite>;

// Pixels at least this opaque grow the outline; fainter ones are drawn but not outlined.
constexpr uint32_t OUTLINE_ALPHA = 7;

// Turns a painted canvas into a sprite; the anchor is in sprite pixels (canvas + 1).
Sprite finish(Canvas canvas, int32_t anchor_x, int32_t anchor_y, uint32_t outline);

} // namespace art
