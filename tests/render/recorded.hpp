// Reading the screens back: whether a line of text, a box or an outline
// appears among a screen's calls, and the interface colours written out so a
// wrong constant in the game shows.
#pragma once

#include "render/recorded_calls.hpp"
#include "render/text.hpp"
#include "support/default_font.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace recorded {

inline constexpr Color LABEL = gfx::rgb(0xA8A0C4);
inline constexpr Color GOLD = gfx::rgb(0xFFE9A8);
inline constexpr Color NAME = gfx::rgb(0xE8DEFF);
inline constexpr Color SOFT = gfx::rgb(0xE2D7FF);
inline constexpr Color CYAN = gfx::rgb(0x9FE8FF);
inline constexpr Color ACCENT = gfx::rgb(0x5EE6FF);
inline constexpr Color GREY = gfx::rgb(0x6E6484);

// Whether the screen shows the line at (x, y), or right-aligned to x.
inline bool shows(const std::vector<Call>& screen, std::string_view line, uint32_t size, Color colour, float x,
                  float y) {
    return find(screen, record([&] { render::text(line, size, colour, x, y); })).has_value();
}
inline bool shows_right(const std::vector<Call>& screen, std::string_view line, uint32_t size, Color colour,
                        float right, float y) {
    return shows(screen, line, size, colour, right - render::measure(line, size), y);
}

// Whether any call fills, or outlines, this box in this colour.
inline bool has_rect(const std::vector<Call>& screen, int x, int y, int w, int h, Color colour) {
    return find(screen, rect(x, y, w, h, colour)).has_value();
}
inline bool has_outline(const std::vector<Call>& screen, int x, int y, int w, int h, Color colour) {
    return find(screen, frame(x, y, w, h, colour)).has_value();
}

// A box of pixels [left, right) x [top, bottom).
struct Box {
    float left = 0, top = 0, right = 0, bottom = 0;
};

inline bool overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

inline bool inside(const Box& inner, const Box& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

// Where a line of text may leave ink, drawn with its top-left corner at (x, y):
// a Chinese glyph fills its whole cell, centred on the line; raylib's letters a
// line max(size, 10) tall, whose last tenth only f, g, j, p, q and y reach.
inline Box text_box(std::string_view line, uint32_t size, float x, float y) {
    const float left = std::round(x);
    Box box{left, INFINITY, left + render::measure(line, size), -INFINITY};
    if (std::ranges::any_of(line, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        const float tall = float(std::max<uint32_t>(size, DEFAULT_FONT_BASE_SIZE));
        const bool descends = line.find_first_of("fgjpqy") != std::string_view::npos;
        box.top = std::trunc(y);
        box.bottom = box.top + (descends ? tall : std::ceil(tall * 0.9f));
    }
    if (std::ranges::any_of(line, [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
        const float cell = size < 24 ? 16.0f : 32.0f;
        const float top = std::round(y + (float(size) - cell) / 2);
        box.top = std::min(box.top, top);
        box.bottom = std::max(box.bottom, top + cell);
    }
    return box;
}

// A line as a screen draws it: from x, or ending at x when right-aligned.
struct Placed {
    std::string text;
    uint32_t size;
    Color colour;
    float x, y;
    bool right_aligned = false;

    float left() const { return right_aligned ? x - render::measure(text, size) : x; }
    Box box() const { return text_box(text, size, left(), y); }
};

// Every line is on the screen where it says, and no two of them, nor a line
// and one of the other boxes (bars, caps), come closer than `gap` pixels.
inline void expect_apart(const std::vector<Call>& screen, const std::vector<Placed>& lines,
                         const std::vector<Box>& others = {}, float gap = 0) {
    for (std::size_t i = 0; i < lines.size(); i++) {
        const Placed& a = lines[i];
        EXPECT_TRUE(shows(screen, a.text, a.size, a.colour, a.left(), a.y)) << a.text << " at " << a.x << ", " << a.y;
        Box near = a.box();
        near = {near.left - gap, near.top - gap, near.right + gap, near.bottom + gap};
        for (std::size_t j = i + 1; j < lines.size(); j++)
            EXPECT_FALSE(overlap(near, lines[j].box())) << "'" << a.text << "' meets '" << lines[j].text << "'";
        for (const Box& other : others)
            EXPECT_FALSE(overlap(near, other)) << "'" << a.text << "' meets the box at " << other.left << ", "
                                               << other.top;
    }
}

} // namespace recorded
