// default_font_measure against MeasureText of real raylib 6.0: every row was
// printed by tools/fontwidths from raylib's own default font.
#include "support/default_font.hpp"

#include <gtest/gtest.h>

#include <array>

namespace {

// Sizes 7, 8 and 9 are raised to 10, so the first four widths of a row are equal. From 11 to 16
// the glyphs scale while the gap stays at 1 pixel, since font_size / 10 is an integer division; it
// is 2 at 20, 22 and 28, and 4 at 44.
constexpr std::array<int, 13> SIZES = {7, 8, 9, 10, 11, 12, 14, 15, 16, 20, 22, 28, 44};

// Widths pair with SIZES by index, so a change to the order of SIZES needs the same change in
// every row. "Hello" has advances 6+5+2+2+5 = 20 and four gaps: at 15 that is 20 * 1.5 + 4 = 34.
struct Case {
    // A sequence cut short by the terminator reads as one '?' per byte: "cut \344\270" is 17 for
    // "cut " plus 6+6, and five gaps make 34 at size 10.
    const char* text;            // UTF-8, broken on purpose in some rows
    // Fractions are dropped, not rounded: "i" at 16 is 1.6 and stands as 1.
    std::array<int, 13> widths;  // raylib's MeasureText at each of SIZES, pixels
};

// Labels, line breaks (the widest line is not the one with most glyphs),
// Latin-1 glyphs, codepoints the font lacks and malformed UTF-8.
constexpr Case CASES[] = {
    {.text = "", .widths = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {.text = " ", .widths = {3, 3, 3, 3, 3, 3, 4, 4, 4, 6, 6, 8, 13}},
    {.text = "A", .widths = {6, 6, 6, 6, 6, 7, 8, 9, 9, 12, 13, 16, 26}},
    {.text = "i", .widths = {1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 4}},
    {.text = "W", .widths = {7, 7, 7, 7, 7, 8, 9, 10, 11, 14, 15, 19, 30}},
    {.text = "Hello", .widths = {24, 24, 24, 24, 26, 28, 32, 34, 36, 48, 52, 64, 104}},
    {.text = "Cindervault", .widths = {58, 58, 58, 58, 62, 67, 77, 82, 86, 116, 125, 154, 251}},
    {.text = "0123456789", .widths = {56, 56, 56, 56, 60, 65, 74, 79, 84, 112, 121, 149, 242}},
    {.text = "HP 120/120", .widths = {55, 55, 55, 55, 59, 64, 73, 78, 82, 110, 119, 146, 238}},
    {.text = "x2 $100 +15%", .widths = {63, 63, 63, 63, 68, 73, 83, 89, 94, 126, 136, 167, 272}},
    {.text = "The quick brown fox jumps over the lazy dog", .widths = {231, 231, 231, 231, 249, 268, 306, 325, 344, 462, 499, 613, 999}},
    {.text = "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~", .widths = {149, 149, 149, 149, 160, 172, 196, 208, 219, 298, 321, 392, 643}},
    {.text = "WWWW\niiiiiiiiii", .widths = {37, 37, 37, 37, 39, 42, 48, 51, 53, 74, 79, 96, 159}},
    {.text = "ab\n", .widths = {11, 11, 11, 11, 12, 13, 15, 16, 17, 22, 24, 30, 48}},
    {.text = "\n", .widths = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -2, -2, -2, -4}},
    {.text = "\n\n", .widths = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -2, -2, -2, -4}},
    {.text = "\011Tab\015", .widths = {33, 33, 33, 33, 35, 38, 44, 47, 50, 66, 71, 89, 143}},
    {.text = "\001\177", .widths = {11, 11, 11, 11, 12, 13, 15, 16, 17, 22, 24, 30, 48}},
    {.text = "\303\251 \303\227\302\267\303\277", .widths = {23, 23, 23, 23, 24, 26, 30, 32, 34, 46, 49, 61, 99}},
    {.text = "\344\270\255\346\226\207", .widths = {13, 13, 13, 13, 14, 15, 17, 19, 20, 26, 28, 35, 56}},
    {.text = "\360\237\230\200!", .widths = {8, 8, 8, 8, 8, 9, 10, 11, 12, 16, 17, 21, 34}},
    {.text = "\377\376 bad", .widths = {35, 35, 35, 35, 38, 41, 47, 50, 53, 70, 76, 94, 152}},
    {.text = "cut \344\270", .widths = {34, 34, 34, 34, 36, 39, 45, 48, 51, 68, 73, 91, 147}},
    {.text = "\300\200\301\240", .widths = {9, 9, 9, 9, 9, 10, 12, 13, 13, 18, 19, 24, 39}},
};

TEST(DefaultFont, MeasuresAsRaylib) {
    for (const auto& c : CASES) {
        for (size_t s = 0; s < SIZES.size(); s++) {
            // EXPECT_EQ lets the loops go on after a mismatch, so one run reports every text and
            // size that differs.
            EXPECT_EQ(default_font_measure(c.text, SIZES[s]), c.widths[s])
                << "text \"" << c.text << "\" at size " << SIZES[s];
        }
    }
}

// The null check comes before the first byte is read and before the size is used; the empty row in
// CASES covers the other half of that condition.
TEST(DefaultFont, NoTextMeasuresZero) {
    EXPECT_EQ(default_font_measure(nullptr, 20), 0);
}

} // namespace
