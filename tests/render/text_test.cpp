/*
 * Checks text drawing by comparing the recorded drawing calls with lists built by hand. Chinese
 * characters are expected as the rectangles of their font glyph, runs of ASCII as one text call
 * each, and unknown characters as hollow squares. The call log is shared, so the fixture empties
 * it before each test and loops empty it again before each case that draws. Later tests tie
 * measuring to the distance the pen really moves, and then rely on measuring to judge how text is
 * shortened to a width.
 */
#include "render/text.hpp"

#include "cjk/font.hpp"
#include "cjk/utf8.hpp"
#include "support/gfx_record.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using gfx::Call;
using gfx::Op;

// The builders below put this colour into every expected call, so the tests must pass the same one
// to the drawing functions.
constexpr gfx::Color INK{250, 220, 90, 255};

class Text : public ::testing::Test {
protected:
    void SetUp() override { gfx::clear_calls(); }
};

// ASCII widths are asked of the same measuring function instead of being written out, so
// expectations follow the font in use.
int measure_text(const std::string& s, int size) { return gfx::MeasureText(s.c_str(), size); }

Call shape(Op op, int x, int y, int w, int h) {
    Call call{};
    call.op = op;
    call.x = x;
    call.y = y;
    call.w = w;
    call.h = h;
    call.color = INK;
    return call;
}

// The side is two pixels less than the cell, 14 for a 16-pixel cell and 30 for a 32-pixel one,
// while the pen still moves on by the whole cell.
Call hollow(int x, int y, int side) { return shape(Op::RectangleLines, x, y, side, side); }

// The rectangles a glyph should put on screen with its cell's top-left at (x, y).
std::vector<Call> glyph_calls(uint32_t cp, uint32_t cell, int x, int y) {
    auto glyph = cjk::glyph(cp, cell);
    // A fatal assertion cannot be used in a function that returns a value, so a missing glyph is
    // reported here and an empty list is returned below.
    EXPECT_TRUE(glyph) << cp;
    std::vector<Call> expected;
    if (!glyph) return expected;
    auto bytes = cjk::rects(cell, glyph->start, glyph->count);
    // Four bytes make one rectangle: x and y offsets inside the cell, then width and height. The
    // bound keeps the last read, i + 3, inside the data.
    for (size_t i = 0; i + 3 < bytes.size(); i += 4)
        expected.push_back(shape(Op::Rectangle, x + bytes[i], y + bytes[i + 1], bytes[i + 2], bytes[i + 3]));
    return expected;
}

// Radius, rotation, sides, fx and fy are not compared. The size assertion leaves only this helper,
// so the calling test carries on after a mismatch.
void expect_calls(const std::vector<Call>& got, const std::vector<Call>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].op, want[i].op) << i;
        EXPECT_EQ(got[i].x, want[i].x) << i;
        EXPECT_EQ(got[i].y, want[i].y) << i;
        EXPECT_EQ(got[i].w, want[i].w) << i;
        EXPECT_EQ(got[i].h, want[i].h) << i;
        EXPECT_EQ(got[i].size, want[i].size) << i;
        EXPECT_EQ(got[i].text, want[i].text) << i;
        EXPECT_EQ(got[i].color, want[i].color) << i;
    }
}

std::vector<Call> join(std::vector<std::vector<Call>> parts) {
    std::vector<Call> all;
    for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

Call text_call(const std::string& s, int x, int y, int size) {
    Call call = shape(Op::Text, x, y, 0, 0);
    call.size = size;
    call.text = s;
    return call;
}

// The two axes differ: x is rounded, 10.6 to 11, while y is cut, 20.7 to 20.
TEST_F(Text, AsciiIsOneDrawTextAtWholePixels) {
    render::text("HP 100/100", 12, INK, 10.6f, 20.7f);
    expect_calls(gfx::calls(), {text_call("HP 100/100", 11, 20, 12)});
}

TEST_F(Text, GlyphsThenAsciiRunAtSizeNine) {
    // 伤害 x: two 16-pixel glyphs, then " x" at x + 32; the cells' top is round(50 - 3.5) = 47.
    render::text("伤害 x", 9, INK, 100, 50);
    // The ASCII run stays at the line's own y of 50; only the glyph cells move up to be centred.
    // The space belongs to the run, not to the glyphs.
    expect_calls(gfx::calls(), join({glyph_calls(0x4f24, 16, 100, 47), glyph_calls(0x5bb3, 16, 116, 47),
                                     {text_call(" x", 132, 50, 9)}}));
    EXPECT_FLOAT_EQ(render::measure("伤害 x", 9), 32.0f + float(measure_text(" x", 9)));
}

// The cell's top is y + (size - cell) / 2, rounded. For size 22 at 30.4 that is 30.4 + 3 = 33.4,
// so 33.
TEST_F(Text, GlyphCellIsCentredOnTheLine) {
    struct Case {
        uint32_t size;
        float y;
        uint32_t cell;
        int top; // of the glyph cell
    };
    const Case cases[] = {
        {9, 461, 16, 458},   // 457.5 rounds up
        {9, 0, 16, -4},      // -3.5 rounds away from zero
        {12, 30, 16, 28},
        {16, 30, 16, 30},
        {22, 30.4f, 16, 33},
        {23, 0, 16, 4},      // 3.5 rounds up
        {24, 30, 32, 26},
        {28, 100, 32, 98},
        {44, 0, 32, 6},
    };
    for (const Case& c : cases) {
        gfx::clear_calls();
        render::text("一", c.size, INK, 7, c.y);
        expect_calls(gfx::calls(), glyph_calls(0x4e00, c.cell, 7, c.top));
    }
}

// The cell switches from 16 to 32 between sizes 23 and 24, and the pen advances by the cell, not
// by the size. At size 14 the letter after the glyph therefore starts at x = 16.
TEST_F(Text, SizeChoosesTheCellAndTheAdvance) {
    struct Case {
        uint32_t size;
        uint32_t cell;
    };
    const Case cases[] = {{7, 16}, {14, 16}, {23, 16}, {24, 32}, {28, 32}, {44, 32}};
    for (const Case& c : cases) {
        gfx::clear_calls();
        render::text("火a", c.size, INK, 0, 40);
        const int top = int(std::round(40 + (float(c.size) - float(c.cell)) / 2));
        expect_calls(gfx::calls(), join({glyph_calls(0x706b, c.cell, 0, top),
                                         {text_call("a", int(c.cell), 40, int(c.size))}}));
        EXPECT_FLOAT_EQ(render::measure("火a", c.size), float(c.cell) + float(measure_text("a", int(c.size))));
    }
}

// Halves round away from zero on both sides: 2.5 gives 3 and -2.5 gives -3. Size 16 at y = 0 fills
// its cell exactly, so only x can vary.
TEST_F(Text, PenStartsAtTheRoundedX) {
    struct Case {
        float x;
        int pen;
    };
    const Case cases[] = {{2.4f, 2}, {2.5f, 3}, {-2.5f, -3}, {-0.4f, 0}, {639.5f, 640}};
    for (const Case& c : cases) {
        gfx::clear_calls();
        render::text("一", 16, INK, c.x, 0);
        expect_calls(gfx::calls(), glyph_calls(0x4e00, 16, c.pen, 0));
    }
}

// The square's y is the line's y cut to whole pixels, 7.9 to 7, and is not centred like a glyph
// cell: sizes 10, 12 and 28 all give 7.
TEST_F(Text, UnknownCharactersAreHollowSquares) {
    struct Case {
        std::string text;
        uint32_t size;
        std::vector<Call> calls;
    };
    const Case cases[] = {
        {"☃☃", 12, {hollow(5, 7, 14), hollow(21, 7, 14)}},
        {"☃", 28, {hollow(5, 7, 30)}},
        // A byte that starts no character shows as one unknown character.
        {"\xff" "a", 10, {hollow(5, 7, 14), text_call("a", 21, 7, 10)}},
    };
    for (const Case& c : cases) {
        gfx::clear_calls();
        render::text(c.text, c.size, INK, 5.4f, 7.9f);
        expect_calls(gfx::calls(), c.calls);
    }
    EXPECT_FLOAT_EQ(render::measure("☃☃", 12), 32);
    EXPECT_FLOAT_EQ(render::measure("☃", 44), 32);
}

TEST_F(Text, RunWithNulIsSkipped) {
    // The length is passed because a plain C string would end at the NUL: four bytes up to c,
    // three for the Chinese character and one for d.
    const std::string s("ab\0c伤d", 8);
    render::text(s, 10, INK, 0, 0);
    // The run holding the NUL draws nothing and takes no width, so the glyph starts at 0 and the d
    // at 16.
    expect_calls(gfx::calls(), join({glyph_calls(0x4f24, 16, 0, -3), {text_call("d", 16, 0, 10)}}));
    EXPECT_FLOAT_EQ(render::measure(s, 10), 16.0f + float(measure_text("d", 10)));

    gfx::clear_calls();
    EXPECT_EQ(render::draw_ascii(std::string_view("a\0b", 3), 10, INK, 0, 0), 0);
    EXPECT_TRUE(gfx::calls().empty());
}

// Both coordinates are cut towards zero here, so 3.9 gives 3 and -1.5 gives -1.
TEST_F(Text, DrawAsciiTruncatesAndReturnsTheWidth) {
    EXPECT_EQ(render::draw_ascii("L/R", 20, INK, 3.9f, -1.5f), measure_text("L/R", 20));
    expect_calls(gfx::calls(), {text_call("L/R", 3, -1, 20)});
}

TEST_F(Text, MeasureIsWhatTextAdvances) {
    struct Case {
        std::string text;
        uint32_t size;
    };
    const Case cases[] = {{"", 12}, {"HP", 8}, {"金币 x12", 11}, {"a伤b", 16}, {"第3层 BOSS", 28}, {"☃z", 22}};
    for (const Case& c : cases) {
        gfx::clear_calls();
        // A trailing unknown character marks where the pen stopped.
        render::text(c.text + "☃", c.size, INK, 40, 0);
        // The marker is the last call whatever the text holds, even when the text has an unknown
        // character of its own. The reference points into the log, so it must be used before the
        // next clear.
        const Call& marker = gfx::calls().back();
        ASSERT_EQ(marker.op, Op::RectangleLines) << c.text;
        EXPECT_FLOAT_EQ(render::measure(c.text, c.size), float(marker.x - 40)) << c.text;
    }
}

TEST_F(Text, FitShortensWithDots) {
    const int dots = measure_text("..", 9);
    // The first case needs two glyphs and the dots, 32 + dots, to fit in 40 pixels; wider dots
    // would make its expected result wrong.
    ASSERT_LT(dots, 8);
    struct Case {
        std::string text;
        uint32_t size;
        float max_width;
        std::string fitted;
    };
    const Case cases[] = {
        {"霰弹风暴", 9, 40, "霰弹.."},
        {"霰弹风暴", 9, 64, "霰弹风暴"}, // exactly its width
        {"霰弹风暴", 9, 63, "霰弹风.."},
        {"霰弹风暴", 9, float(16 + dots), "霰.."},
        {"霰弹风暴", 9, float(16 + dots - 1), ".."},
        {"霰弹风暴", 9, 1, ".."},         // narrower than ".." itself
        {"", 9, 0, ""},
        {"霰弹风暴", 28, float(64 + measure_text("..", 28)), "霰弹.."},
    };
    for (const Case& c : cases) EXPECT_EQ(render::fit(c.text, c.size, c.max_width), c.fitted) << c.max_width;
}

// Tries every whole width from 0 to 200 and checks two things: the result fits, and it is the
// longest prefix that does.
TEST_F(Text, FittedTextNeverOverflows) {
    // ".." after ASCII joins its run, so it is measured with the prefix.
    const std::string texts[] = {"SHOTGUN", "AK-47 霰弹", "伤害UP x2", "一三下abc"};
    for (const std::string& text : texts)
        for (uint32_t size : {9u, 12u, 20u, 28u})
            for (int max = 0; max <= 200; ++max) {
                const std::string fitted = render::fit(text, size, float(max));
                if (fitted == text) {
                    EXPECT_LE(render::measure(text, size), float(max));
                    continue;
                }
                const std::string kept = fitted.substr(0, fitted.size() - 2);
                ASSERT_EQ(fitted.substr(kept.size()), "..");
                ASSERT_EQ(text.compare(0, kept.size(), kept), 0) << fitted;
                // When nothing is kept the result is the bare dots, which are returned even if
                // they are too wide, so the width check does not apply.
                if (!kept.empty()) {
                    EXPECT_LE(render::measure(fitted, size), float(max)) << text << " " << size << " " << max;
                }
                // One more whole character would not have fitted.
                size_t next = kept.size();
                // Moves next past one whole character, so the longer prefix never ends inside a
                // multi-byte one.
                cjk::decode(text, next);
                EXPECT_GT(render::measure(text.substr(0, next) + "..", size), float(max)) << fitted;
            }
}

} // namespace
