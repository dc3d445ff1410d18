/*
 * Checks the pixel canvas that sprites are painted on: its blending, the clipping of rectangles,
 * and the turned and flipped copies. Pixels are 0xAARRGGBB in one row-by-row array, and 0 means
 * untouched. The tests write that array directly to set up a state, then paint or transform and
 * compare whole values.
 */
#include "art/canvas.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Canvas, StartsTransparent) {
    art::Canvas c(4, 3);
    EXPECT_EQ(c.width, 4);
    EXPECT_EQ(c.height, 3);
    ASSERT_EQ(c.pixels.size(), 12u);
    for (uint32_t p : c.pixels) EXPECT_EQ(p, 0u);
}

TEST(Canvas, Blending) {
    struct Case {
        const char* what;
        uint32_t under;    // 0xAARRGGBB already on the pixel
        uint32_t colour;   // 0xRRGGBB painted
        float alpha;       // brush opacity
        uint32_t expected; // 0xAARRGGBB
    };
    const Case cases[] = {
        {"opaque paint overwrites", 0xFF0000FF, 0x123456, 1.0f, 0xFF123456},
        {"opacity above 1 counts as 1", 0xFF0000FF, 0x123456, 7.0f, 0xFF123456},
        {"half red over nothing keeps full red at alpha 128", 0x00000000, 0xFF0000, 0.5f, 0x80FF0000},
        {"half red over opaque blue is the mid colour, opaque", 0xFF0000FF, 0xFF0000, 0.5f, 0xFF800080},
        {"zero opacity over nothing stays transparent", 0x00000000, 0xFFFFFF, 0.0f, 0x00000000},
        {"zero opacity over a colour leaves it", 0xFF405060, 0xFFFFFF, 0.0f, 0xFF405060},
        {"a faint brush below the cut-off leaves nothing", 0x00000000, 0xFFFFFF, 0.0005f, 0x00000000},
        {"negative opacity paints nothing", 0xFF405060, 0xFFFFFF, -1.0f, 0xFF405060},
        // out = 0.5 + 0.5 * 129 / 255 = 192 / 255; red = round(127.5 / out) = 169, blue = round(64.5 / out) = 86
        {"half red over half-clear blue", 0x810000FF, 0xFF0000, 0.5f, 0xC0A90056},
    };
    // Half red over opaque blue: alpha is 0.5 + 0.5 * 1 = 1, and red is 127.5, rounded to 128 =
    // 0x80. Over nothing the colour is divided by the resulting alpha, so red stays 0xFF.
    for (const Case& c : cases) {
        art::Canvas canvas(1, 1);
        canvas.pixels[0] = c.under;
        canvas.rect(0, 0, 1, 1, c.colour, c.alpha);
        EXPECT_EQ(canvas.pixels[0], c.expected) << c.what << std::hex << " got 0x" << canvas.pixels[0];
    }
}

TEST(Canvas, RectCoversExactlyItsColumnsAndRows) {
    art::Canvas c(5, 4);
    c.rect(1, 2, 3, 1, 0xABCDEF);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) {
            const bool inside = y == 2 && x >= 1 && x <= 3;
            EXPECT_EQ(c.at(x, y), inside ? 0xFFABCDEFu : 0u) << x << "," << y;
        }
}

TEST(Canvas, RectIsClippedToTheCanvas) {
    struct Case {
        int x, y, w, h;
        int painted;  // pixels of the 4 x 4 canvas covered
    };
    // In the last row x + w would be 2147485000, past the largest 32-bit int, 2147483647, so the
    // right edge cannot be formed in plain int arithmetic.
    const Case cases[] = {
        {-2, -2, 4, 4, 4},          // top-left corner
        {3, 3, 10, 10, 1},          // past the bottom-right
        {-100, 1, 1000, 1, 4},      // a row through the whole canvas
        {4, 0, 2, 2, 0},            // wholly right of it
        {0, -5, 4, 5, 0},           // wholly above it
        {1, 1, 0, 3, 0},            // empty
        {1, 1, -3, 3, 0},           // negative size
        {2147483000, 0, 2000, 1, 0},  // far out without overflowing
    };
    for (const Case& c : cases) {
        art::Canvas canvas(4, 4);
        canvas.rect(c.x, c.y, c.w, c.h, 0x00FF00);
        int painted = 0;
        // Opaque paint sets the alpha byte, so a painted pixel is non-zero whatever its colour.
        for (uint32_t p : canvas.pixels) painted += p != 0;
        EXPECT_EQ(painted, c.painted) << c.x << "," << c.y << " " << c.w << "x" << c.h;
    }
}

TEST(Canvas, Rot90TurnsClockwise) {
    // 3 wide, 2 tall; each pixel holds its own index.
    art::Canvas c(3, 2);
    // The 0xFF alpha keeps pixel 0 distinct from a transparent one.
    for (uint32_t i = 0; i < 6; ++i) c.pixels[i] = 0xFF000000 | i;
    const art::Canvas t = c.rot90();
    ASSERT_EQ(t.width, 2);
    ASSERT_EQ(t.height, 3);
    // Pixel (x, y) moves to (height - 1 - y, x): index 5 at (2, 1) lands at (0, 2).
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(t.at(2 - 1 - y, x), c.at(x, y)) << x << "," << y;
    // The top-left corner goes to the top-right.
    EXPECT_EQ(t.at(1, 0), c.at(0, 0));
}

TEST(Canvas, FlipYReversesRows) {
    art::Canvas c(2, 3);
    for (uint32_t i = 0; i < 6; ++i) c.pixels[i] = 0xFF000000 | i;
    const art::Canvas f = c.flip_y();
    ASSERT_EQ(f.width, 2);
    ASSERT_EQ(f.height, 3);
    // With three rows, row 0 trades places with row 2 and row 1 stays.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x) EXPECT_EQ(f.at(x, y), c.at(x, 2 - y));
}

TEST(Canvas, NegativeSizeIsEmpty) {
    art::Canvas c(-3, 5);
    EXPECT_EQ(c.width, 0);
    EXPECT_TRUE(c.pixels.empty());
    // Painting on a canvas with no pixels must do nothing, since there is no element to write to.
    c.rect(0, 0, 2, 2, 0xFFFFFF);
    EXPECT_TRUE(c.pixels.empty());
}

} // namespace
