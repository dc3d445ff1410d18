// Reading a recorded screen back: what a piece of drawing put on it, and
// whether that piece appears among the calls of a whole screen.
#pragma once

#include "render/text.hpp"
#include "support/gfx_record.hpp"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace recorded {

// The interface colours, written out so a wrong constant in the game shows.
inline constexpr gfx::Color LABEL = gfx::rgb(0xA8A0C4);
inline constexpr gfx::Color GOLD = gfx::rgb(0xFFE9A8);
inline constexpr gfx::Color NAME = gfx::rgb(0xE8DEFF);
inline constexpr gfx::Color SOFT = gfx::rgb(0xE2D7FF);
inline constexpr gfx::Color CYAN = gfx::rgb(0x9FE8FF);
inline constexpr gfx::Color ACCENT = gfx::rgb(0x5EE6FF);
inline constexpr gfx::Color GREY = gfx::rgb(0x6E6484);

inline bool same(const gfx::Call& a, const gfx::Call& b) {
    return a.op == b.op && a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h && a.radius == b.radius &&
           a.rotation == b.rotation && a.sides == b.sides && a.size == b.size && a.text == b.text && a.fx == b.fx &&
           a.fy == b.fy && a.color == b.color;
}

// The calls that draw() makes, on a cleared record.
template <typename Draw>
std::vector<gfx::Call> calls_of(Draw&& draw) {
    gfx::clear_calls();
    draw();
    return std::exchange(gfx::calls(), {});
}

// Whether `part` appears in `screen` as an unbroken run of calls.
inline bool holds(const std::vector<gfx::Call>& screen, const std::vector<gfx::Call>& part) {
    if (part.empty()) return true;
    return std::search(screen.begin(), screen.end(), part.begin(), part.end(), same) != screen.end();
}

// The calls of one render::text.
inline std::vector<gfx::Call> text(std::string_view line, uint32_t size, gfx::Color colour, float x, float y) {
    return calls_of([&] { render::text(line, size, colour, x, y); });
}

// Whether the screen shows the line at (x, y), or right-aligned to x.
inline bool shows(const std::vector<gfx::Call>& screen, std::string_view line, uint32_t size, gfx::Color colour,
                  float x, float y) {
    return holds(screen, text(line, size, colour, x, y));
}
inline bool shows_right(const std::vector<gfx::Call>& screen, std::string_view line, uint32_t size,
                        gfx::Color colour, float right, float y) {
    return shows(screen, line, size, colour, right - render::measure(line, size), y);
}

// Whether any call is a filled rectangle of this place, size and colour.
inline bool has_rect(const std::vector<gfx::Call>& screen, int x, int y, int w, int h, gfx::Color colour) {
    return std::ranges::any_of(screen, [&](const gfx::Call& c) {
        return c.op == gfx::Op::Rectangle && c.x == x && c.y == y && c.w == w && c.h == h && c.color == colour;
    });
}
inline bool has_outline(const std::vector<gfx::Call>& screen, int x, int y, int w, int h, gfx::Color colour) {
    return std::ranges::any_of(screen, [&](const gfx::Call& c) {
        return c.op == gfx::Op::RectangleLines && c.x == x && c.y == y && c.w == w && c.h == h && c.color == colour;
    });
}

} // namespace recorded
