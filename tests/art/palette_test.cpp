/*
 * Pins the rounding of two colour helpers: scale cuts each channel down and caps it at 255, while
 * tint rounds to the nearest value.
 */
#include "art/palette.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Palette, ScaleTruncatesAndCaps) {
    struct Case {
        uint32_t colour;
        float factor;
        uint32_t expected;
    };
    const Case cases[] = {
        {0xFF0000, 0.55f, 0x8C0000},  // 140.25 -> 140
        {0xFFFFFF, 0.42f, 0x6B6B6B},  // 107.1 -> 107
        {0x9FB4D6, 1.22f, 0xC1DBFF},  // 193.98 -> 193, 219.6 -> 219, 261 -> 255
        {0x102030, 0.0f, 0x000000},
        {0x102030, 1.0f, 0x102030},
    };
    for (const Case& c : cases) EXPECT_EQ(art::scale(c.colour, c.factor), c.expected) << std::hex << c.colour;
}

TEST(Palette, TintRoundsTowardsWhite) {
    struct Case {
        uint32_t colour;
        float t;
        uint32_t expected;
    };
    // A channel moves by the share t of its distance to 255: 9F is 159, and 159 + 96 x 0.42 =
    // 199.32, stored as C7.
    const Case cases[] = {
        {0x000000, 0.5f, 0x808080},  // 127.5 rounds up
        {0x9FB4D6, 0.42f, 0xC7D4E7},  // 199.32 -> 199, 211.5 -> 212, 231.22 -> 231
        {0xFFFFFF, 0.3f, 0xFFFFFF},
        {0x2B3A55, 0.0f, 0x2B3A55},
    };
    for (const Case& c : cases) EXPECT_EQ(art::tint(c.colour, c.t), c.expected) << std::hex << c.colour;
}

} // namespace
