// The drawing seam at fractional logical positions: raylib takes whole
// pixels, so every coordinate and size is truncated toward zero on the way.
#pragma once

#include "gfx/gfx.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace render {

// An alpha worked out in floating point, truncated and kept to 0..255.
inline uint8_t alpha(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f)); }

inline void rect(float x, float y, float w, float h, gfx::Color colour) {
    gfx::DrawRectangle(int(x), int(y), int(w), int(h), colour);
}
inline void rect_lines(float x, float y, float w, float h, gfx::Color colour) {
    gfx::DrawRectangleLines(int(x), int(y), int(w), int(h), colour);
}
inline void circle(float x, float y, float radius, gfx::Color colour) { gfx::DrawCircle(int(x), int(y), radius, colour); }
// A circle outline.
inline void ring(float x, float y, float radius, gfx::Color colour) {
    gfx::DrawCircleLines(int(x), int(y), radius, colour);
}
inline void line(float x0, float y0, float x1, float y1, gfx::Color colour) {
    gfx::DrawLine(int(x0), int(y0), int(x1), int(y1), colour);
}
// A filled regular polygon; rotation in degrees.
inline void poly(float x, float y, int sides, float radius, float rotation, gfx::Color colour) {
    gfx::DrawPoly({std::trunc(x), std::trunc(y)}, sides, radius, rotation, colour);
}

} // namespace render
