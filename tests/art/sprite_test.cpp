/*
 * Checks how finish turns a canvas into a sprite. Visible pixels become horizontal colour runs,
 * and pixels with enough alpha form a mask that grows by one pixel in each direction and becomes
 * the outline runs. The sprite is two pixels wider and taller than its canvas, so run positions
 * are shifted by one. Anchor and outline colour pass through as given.
 */
#include "art/sprite.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Finish, OnePixelGivesThreeByThree) {
    art::Canvas c(1, 1);
    c.rect(0, 0, 1, 1, 0x112233);
    const art::Sprite s = art::finish(std::move(c), 1, 2, 0x445566);
    EXPECT_EQ(s.width, 3);
    EXPECT_EQ(s.height, 3);
    EXPECT_EQ(s.anchor_x, 1);
    EXPECT_EQ(s.anchor_y, 2);
    EXPECT_EQ(s.outline, 0x445566u);
    ASSERT_EQ(s.segs.size(), 3u);
    // The corners are filled as well, so the one pixel grows into three full rows of three.
    for (int y = 0; y < 3; ++y) {
        EXPECT_EQ(s.segs[y].x, 0);
        EXPECT_EQ(s.segs[y].y, y);
        EXPECT_EQ(s.segs[y].len, 3u);
    }
    ASSERT_EQ(s.cells.size(), 1u);
    EXPECT_EQ(s.cells[0].x, 1);
    EXPECT_EQ(s.cells[0].y, 1);
    EXPECT_EQ(s.cells[0].len, 1u);
    EXPECT_EQ(s.cells[0].colour, 0x112233u);
    EXPECT_EQ(s.cells[0].alpha, 255);
}

TEST(Finish, EmptyCanvasGivesBareTwoByTwo) {
    const art::Sprite s = art::finish(art::Canvas(0, 0), 1, 1, 0);
    EXPECT_EQ(s.width, 2);
    EXPECT_EQ(s.height, 2);
    EXPECT_TRUE(s.segs.empty());
    EXPECT_TRUE(s.cells.empty());
}

TEST(Finish, OutlineThreshold) {
    struct Case {
        uint8_t alpha;
        bool outlined;
    };
    // Alpha 7 is the lowest that gets an outline; fainter pixels still keep their colour run.
    const Case cases[] = {{1, false}, {5, false}, {6, false}, {7, true}, {8, true}, {255, true}};
    for (const Case& c : cases) {
        art::Canvas canvas(3, 3);
        // Index 4 is the middle of the 3 by 3 canvas, (1, 1), which the border moves to (2, 2).
        canvas.pixels[4] = uint32_t(c.alpha) << 24 | 0xFFFFFF;
        const art::Sprite s = art::finish(std::move(canvas), 0, 0, 0);
        EXPECT_EQ(s.segs.empty(), !c.outlined) << int(c.alpha);
        ASSERT_EQ(s.cells.size(), 1u) << int(c.alpha);
        EXPECT_EQ(s.cells[0].alpha, c.alpha);
        EXPECT_EQ(s.cells[0].x, 2);
        EXPECT_EQ(s.cells[0].y, 2);
    }
}

TEST(Finish, RunsSplitOnAnyChangeOfPixel) {
    // One row: A A B (B at lower alpha) _ A
    art::Canvas c(5, 1);
    c.pixels = {0xFF0000AA, 0xFF0000AA, 0x800000BB, 0, 0xFF0000AA};
    const art::Sprite s = art::finish(std::move(c), 0, 0, 0);
    ASSERT_EQ(s.cells.size(), 3u);
    EXPECT_EQ(s.cells[0].x, 1);
    EXPECT_EQ(s.cells[0].len, 2u);
    EXPECT_EQ(s.cells[1].x, 3);
    EXPECT_EQ(s.cells[1].len, 1u);
    EXPECT_EQ(s.cells[1].alpha, 0x80);
    EXPECT_EQ(s.cells[1].colour, 0xBBu);
    EXPECT_EQ(s.cells[2].x, 5);
    // The gap at x 3 is bridged by the dilation: one outline run per mask row.
    ASSERT_EQ(s.segs.size(), 3u);
    for (const art::Seg& seg : s.segs) {
        EXPECT_EQ(seg.x, 0);
        EXPECT_EQ(seg.len, 7u);
    }
}

TEST(Finish, OutlineRunsBreakWhereTheMaskDoes) {
    // Two pixels three apart leave a clear mask column between their outlines.
    art::Canvas c(5, 1);
    c.pixels[0] = 0xFF000001;
    c.pixels[4] = 0xFF000001;
    const art::Sprite s = art::finish(std::move(c), 0, 0, 0);
    // Canvas column 0 covers mask columns 0-2 and column 4 covers 4-6, so column 3 stays clear.
    // That makes two runs in each of three rows, listed row by row from left to right.
    ASSERT_EQ(s.segs.size(), 6u);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(s.segs[2 * row].y, row);
        EXPECT_EQ(s.segs[2 * row].x, 0);
        EXPECT_EQ(s.segs[2 * row].len, 3u);
        EXPECT_EQ(s.segs[2 * row + 1].x, 4);
        EXPECT_EQ(s.segs[2 * row + 1].len, 3u);
    }
}

} // namespace
