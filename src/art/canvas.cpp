// Painting into canvases: rectangle blending and the two turns the weapon
// painters need.
#include "art/canvas.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace art {

Canvas::Canvas(int32_t w, int32_t h)
    : width(std::max(w, 0)), height(std::max(h, 0)), pixels(size_t(width) * size_t(height), 0) {}

namespace {

uint32_t channel(uint32_t pixel, int shift) { return (pixel >> shift) & 0xFF; }

// Rounds half away from zero and caps at 255.
uint32_t to_byte(float v) { return uint32_t(std::min(std::round(v), 255.0f)); }

// One pixel of the "over" blend: f is the brush opacity 0..1.
uint32_t blend(uint32_t pixel, uint32_t colour, float f) {
    const float a = float(channel(pixel, 24)) / 255.0f;
    const float out = f + (1.0f - f) * a;
    if (out <= 0.001f) return 0;
    uint32_t result = to_byte(255.0f * out) << 24;
    for (int shift : {16, 8, 0}) {
        const float source = float(channel(colour, shift));
        const float destination = float(channel(pixel, shift));
        result |= to_byte((f * source + (1.0f - f) * a * destination) / out) << shift;
    }
    return result;
}

} // namespace

void Canvas::rect(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour, float alpha) {
    // A negative opacity would push channels below 0; it paints nothing instead.
    const float f = std::clamp(alpha, 0.0f, 1.0f);
    const int64_t x0 = std::max<int64_t>(x, 0), x1 = std::min<int64_t>(int64_t(x) + w, width);
    const int64_t y0 = std::max<int64_t>(y, 0), y1 = std::min<int64_t>(int64_t(y) + h, height);
    for (int64_t row = y0; row < y1; ++row)
        for (int64_t col = x0; col < x1; ++col) {
            uint32_t& pixel = pixels[size_t(row) * size_t(width) + size_t(col)];
            pixel = blend(pixel, colour & 0xFFFFFF, f);
        }
}

Canvas Canvas::rot90() const {
    Canvas turned(height, width);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            turned.pixels[size_t(x) * size_t(turned.width) + size_t(height - 1 - y)] = at(x, y);
    return turned;
}

Canvas Canvas::flip_y() const {
    Canvas flipped(width, height);
    for (int32_t y = 0; y < height; ++y)
        std::copy_n(pixels.begin() + ptrdiff_t(y) * width, width,
                    flipped.pixels.begin() + ptrdiff_t(height - 1 - y) * width);
    return flipped;
}

} // namespace art
