// Reading the screens back: whether a line of text, a box or an outline
// appears among a screen's calls, and the interface colours written out so a
// wrong constant in the game shows.
#pragma once

#include "render/recorded_calls.hpp"
#include "render/text.hpp"

#include <cstdint>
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

} // namespace recorded
