/*
 * Checks how art::blit turns a sprite into rectangle calls. Each test draws a small hand-made
 * sprite and reads the calls back from the recorder in gfx, where index 0 is the outline run and
 * index 1 the translucent cell. The record grows with each draw, so a test that draws more than
 * once clears it in between to keep those indices valid.
 */
#include "art/blit.hpp"

#include "support/gfx_record.hpp"

#include <gtest/gtest.h>

namespace {

// A sprite of width 18 with anchor (9, 10), one outline run and one translucent cell.
art::Sprite wide_sprite() {
    art::Sprite s;
    s.width = 18;
    s.height = 12;
    s.anchor_x = 9;
    s.anchor_y = 10;
    s.outline = 0x102030;
    // A seg has no colour of its own and is drawn in the sprite's outline colour; a cell brings
    // its colour and alpha.
    s.segs = {{.x = 0, .y = 2, .len = 3}};
    s.cells = {{.x = 5, .y = 4, .len = 2, .colour = 0xA0B0C0, .alpha = 100}};
    return s;
}

class Blit : public ::testing::Test {
protected:
    // The record outlives a single test, so calls left by an earlier one would shift the indices.
    void SetUp() override { gfx::clear_calls(); }
};

TEST_F(Blit, PixelSizeFollowsScale) {
    struct Case {
        float scale;
        int pixel;
    };
    // The scale is rounded to a whole pixel size, halves upward, and never drops below 1: 1.49
    // gives 1, 2.5 gives 3, and 0 still draws.
    const Case cases[] = {{0.0f, 1}, {0.5f, 1}, {1.0f, 1}, {1.49f, 1}, {1.5f, 2}, {2.0f, 2}, {2.5f, 3}, {3.5f, 4}, {4.0f, 4}};
    for (const Case& c : cases) {
        gfx::clear_calls();
        art::blit(wide_sprite(), 1, 0, false, 100, 100, c.scale);
        ASSERT_EQ(gfx::calls().size(), 2u);
        const gfx::Call& seg = gfx::calls()[0];
        EXPECT_EQ(seg.h, c.pixel) << c.scale;
        EXPECT_EQ(seg.w, 3 * c.pixel) << c.scale;
        EXPECT_EQ(seg.x, 100 - 9 * c.pixel) << c.scale;
        EXPECT_EQ(seg.y, 100 - 10 * c.pixel + 2 * c.pixel) << c.scale;
    }
}

TEST_F(Blit, OutlineFirstThenCellsWithTheirAlpha) {
    art::blit(wide_sprite(), 1, 0, false, 50, 60, 2);
    ASSERT_EQ(gfx::calls().size(), 2u);
    const gfx::Call& seg = gfx::calls()[0];
    const gfx::Call& cell = gfx::calls()[1];
    EXPECT_EQ(seg.op, gfx::Op::Rectangle);
    EXPECT_EQ(seg.color, (gfx::Color{0x10, 0x20, 0x30, 255}));
    EXPECT_EQ(cell.op, gfx::Op::Rectangle);
    EXPECT_EQ(cell.x, 50 - 18 + 10);
    EXPECT_EQ(cell.y, 60 - 20 + 8);
    EXPECT_EQ(cell.w, 4);
    EXPECT_EQ(cell.h, 2);
    EXPECT_EQ(cell.color, (gfx::Color{0xA0, 0xB0, 0xC0, 100}));
}

TEST_F(Blit, MirroredKeepsTheAnchorAndFlipsRuns) {
    art::blit(wide_sprite(), 1, 0, false, 200, 100, 1);
    // Copied by value, because the record is cleared before the two draws are compared.
    const gfx::Call plain = gfx::calls()[0];
    gfx::clear_calls();
    art::blit(wide_sprite(), -1, 0, false, 200, 100, 1);
    const gfx::Call mirrored = gfx::calls()[0];
    // 18 - 9 = 9: the anchor column is the same either way, so the origin is too.
    const int origin = 200 - 9;
    EXPECT_EQ(plain.x, origin);
    // The run at sprite x 0 of length 3 now ends at the right edge.
    EXPECT_EQ(mirrored.x + mirrored.w, origin + 18);
    EXPECT_EQ(mirrored.w, 3);
    EXPECT_EQ(mirrored.y, plain.y);
    const gfx::Call cell = gfx::calls()[1];
    // The cell covers columns 5 and 6, so mirrored in 18 columns it starts at 18 - 5 - 2 = 11.
    EXPECT_EQ(cell.x, origin + 18 - 5 - 2);
}

TEST_F(Blit, MirroredOddAnchorShiftsTheOrigin) {
    art::Sprite s = wide_sprite();
    s.anchor_x = 4;  // used as 18 - 4 = 14 when mirrored
    art::blit(s, -1, 0, false, 100, 0, 2);
    // The run's 3 columns from 0 mirror to start at 18 - 3 = 15, which puts x at 100 - 28 + 30 =
    // 102.
    EXPECT_EQ(gfx::calls()[0].x, 100 - 2 * 14 + 2 * 15);
}

TEST_F(Blit, FlashDrawsAWhiteSilhouetteOnly) {
    art::blit(wide_sprite(), 1, 0, true, 0, 0, 1);
    // One call, not two: a flash leaves the cells out and paints the outline runs white.
    ASSERT_EQ(gfx::calls().size(), 1u);
    EXPECT_EQ(gfx::calls()[0].color, (gfx::Color{255, 255, 255, 255}));
}

TEST_F(Blit, BobMovesEverythingBySpritePixels) {
    art::blit(wide_sprite(), 1, 0, false, 0, 100, 3);
    const int y0 = gfx::calls()[0].y;
    gfx::clear_calls();
    art::blit(wide_sprite(), 1, -1, false, 0, 100, 3);
    EXPECT_EQ(gfx::calls()[0].y, y0 - 3);
}

TEST_F(Blit, FractionalPositionsAreTruncated) {
    art::blit(wide_sprite(), 1, 0, false, 100.9f, 100.7f, 1);
    EXPECT_EQ(gfx::calls()[0].x, 91);  // 100.9 - 9 = 91.9
    EXPECT_EQ(gfx::calls()[0].y, 92);  // 100.7 - 10 + 2 = 92.7
}

} // namespace
