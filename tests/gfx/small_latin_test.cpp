// The small glyphs drawn for Latin text below zoom 1: each a whole glyph,
// and narrow enough for the place raylib's font gives it on a 480 x 320
// screen, so a text keeps its length and its glyphs stay apart.
#include "gfx/small_latin.hpp"

#include "support/default_font.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

using gfx::SMALL_LATIN;

namespace {

// The screen's scale on a 480 x 320 handheld.
constexpr double SMALLEST_ZOOM = 2.0 / 3;

TEST(SmallLatin, EveryGlyphIsFiveEvenRowsOfPixels) {
    for (size_t i = 0; i < SMALL_LATIN.size(); ++i) {
        const std::string glyph(SMALL_LATIN[i]);
        const char c = char(' ' + i);
        const int width = gfx::small_width(glyph);
        EXPECT_GE(width, 1) << c;
        EXPECT_LE(width, 3) << c; // the atlas keeps a column clear after each
        EXPECT_EQ(glyph.size(), size_t(gfx::SMALL_LATIN_HEIGHT * (width + 1) - 1)) << c;
        for (size_t at = 0; at < glyph.size(); ++at) {
            const bool separator = (at + 1) % size_t(width + 1) == 0;
            EXPECT_EQ(glyph[at] == '/', separator) << c << " at " << at;
            if (!separator) {
                EXPECT_TRUE(glyph[at] == '#' || glyph[at] == '.') << c;
            }
        }
        if (c != ' ') {
            EXPECT_NE(glyph.find('#'), std::string::npos) << c;
        }
    }
}

TEST(SmallLatin, EachGlyphLeavesAGapInItsPlaceOnTheSmallestScreen) {
    for (char c = '!'; c <= '~'; ++c) {
        const int advance = DEFAULT_FONT_WIDTHS[size_t(c - DEFAULT_FONT_FIRST_CODEPOINT)] + 1; // with its spacing
        const int place = int(std::ceil(advance * SMALLEST_ZOOM));
        EXPECT_LT(gfx::small_width(SMALL_LATIN[gfx::small_index(c)]), place) << c;
    }
}

// I is one column, as 1 is: the text around them tells them apart.
TEST(SmallLatin, DigitsAndCapitalsAreToldApart) {
    std::map<std::string_view, char> seen;
    for (const std::string_view set : {std::string_view("0123456789"), std::string_view("ABCDEFGHJKLMNOPQRSTUVWXYZ")}) {
        for (const char c : set) {
            const auto [at, fresh] = seen.emplace(SMALL_LATIN[gfx::small_index(c)], c);
            EXPECT_TRUE(fresh) << c << " looks like " << at->second;
        }
    }
    // anything else reads as a question mark
    EXPECT_EQ(gfx::small_index('\x7f'), gfx::small_index('?'));
    EXPECT_EQ(gfx::small_index('\xe4'), gfx::small_index('?'));
}

} // namespace
