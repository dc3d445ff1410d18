// A family's colours, numbered slots filled by its palette builder, and the
// per-channel arithmetic every builder uses.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace art {

struct Palette {
    std::array<uint32_t, 21> slot{};  // 0xRRGGBB; heroes and enemies use 0..20 (20 the outline), weapons 0..7

    uint32_t operator[](size_t i) const { return slot[i]; }
};

// Each channel times factor, truncated and capped at 255.
uint32_t scale(uint32_t colour, float factor);
// Each channel moved the fraction t of the way to white, rounded.
uint32_t tint(uint32_t colour, float t);

} // namespace art
