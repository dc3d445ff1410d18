/*
 * Derives palette shades by running one function over the red, green and blue bytes of a 0xRRGGBB
 * colour.
 */
#include "art/palette.hpp"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

// f must not return a negative, because only the top end is capped here.
template <class F>
uint32_t per_channel(uint32_t colour, F f) {
    uint32_t out = 0;
    for (int shift : {16, 8, 0}) out |= uint32_t(std::min(f(float((colour >> shift) & 0xFF)), 255.0f)) << shift;
    return out;
}

} // namespace

uint32_t scale(uint32_t colour, float factor) {
    return per_channel(colour, [&](float c) { return std::max(std::floor(c * factor), 0.0f); });
}

uint32_t tint(uint32_t colour, float t) {
    return per_channel(colour, [&](float c) { return std::max(std::round(c + (255.0f - c) * t), 0.0f); });
}

} // namespace art
