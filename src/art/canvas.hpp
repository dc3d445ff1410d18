// A painter's scratch surface: a small grid of 0xAARRGGBB pixels that the
// painters fill rectangle by rectangle before it is turned into a Sprite.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace art {

struct Canvas {
    int32_t width = 0;             // pixels
    int32_t height = 0;            // pixels
    std::vector<uint32_t> pixels;  // width * height, row by row, top first; 0xAARRGGBB

    Canvas() = default;
    // A fully transparent canvas; negative sizes count as 0.
    Canvas(int32_t w, int32_t h);

    uint32_t at(int32_t x, int32_t y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }

    // Blends colour (0xRRGGBB) "over" columns x..x+w-1 and rows y..y+h-1 at
    // opacity alpha (above 1 counts as 1); whatever falls off the canvas is skipped.
    void rect(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour, float alpha = 1.0f);
    // A quarter turn clockwise: the new pixel (old height - 1 - y, x) is the old (x, y).
    Canvas rot90() const;
    // The rows in reverse order.
    Canvas flip_y() const;
};

} // namespace art
