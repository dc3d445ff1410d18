// Reading back what a view drew: a recording of one drawing, calls built by
// hand to compare with it, and the search for one drawing inside another.
#pragma once

#include "support/gfx_record.hpp"

#include <cmath>
#include <cstddef>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace recorded {

using gfx::Call;
using gfx::Color;
using gfx::Op;

// Every call draw() makes, and nothing else.
template <class Draw>
std::vector<Call> record(Draw&& draw) {
    // The log is shared by everything that draws, so it is emptied first to drop calls left over
    // from earlier drawing, and copied out before it is emptied again. Because of these clears, a
    // record() inside draw would wipe what the outer recording had gathered so far.
    gfx::clear_calls();
    draw();
    std::vector<Call> calls = gfx::calls();
    gfx::clear_calls();
    return calls;
}

inline bool same(const Call& a, const Call& b) {
    // Floats are compared exactly, and a field that the builders below leave at its default must
    // hold that same default in the recorded call.
    return a.op == b.op && a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h && a.radius == b.radius &&
           a.rotation == b.rotation && a.sides == b.sides && a.size == b.size && a.text == b.text && a.fx == b.fx &&
           a.fy == b.fy && a.color == b.color;
}

inline bool same(const std::vector<Call>& a, const std::vector<Call>& b) {
    // Equal lengths are settled first, which keeps b[i] in range below.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); i++)
        if (!same(a[i], b[i])) return false;
    return true;
}

inline std::string describe(const Call& c) {
    std::ostringstream out;
    // The op and the colour channels go through int so that they print as numbers.
    out << "op " << int(c.op) << " (" << c.x << ", " << c.y << ", " << c.w << ", " << c.h << ") r " << c.radius
        << " rot " << c.rotation << " sides " << c.sides << " at (" << c.fx << ", " << c.fy << ") size " << c.size
        << " '" << c.text << "' rgba " << int(c.color.r) << "," << int(c.color.g) << "," << int(c.color.b) << ","
        << int(c.color.a);
    return out.str();
}

inline std::string describe(const std::vector<Call>& calls) {
    std::string all;
    for (const Call& c : calls) all += describe(c) + "\n";
    return all;
}

// Where block first appears whole and in order within calls, from position `from` on.
inline std::optional<std::size_t> find(const std::vector<Call>& calls, const std::vector<Call>& block,
                                       std::size_t from = 0) {
    // An empty block counts as not found instead of matching at once, so a drawing that made no
    // calls is never reported as shown.
    if (block.empty() || block.size() > calls.size()) return std::nullopt;
    // With 5 calls and a block of 2, the starts 0 to 3 are tried; a start past the end gives
    // nullopt.
    for (std::size_t at = from; at + block.size() <= calls.size(); at++) {
        std::size_t i = 0;
        while (i < block.size() && same(calls[at + i], block[i])) i++;
        if (i == block.size()) return at;
    }
    return std::nullopt;
}

inline std::optional<std::size_t> find(const std::vector<Call>& calls, const Call& one, std::size_t from = 0) {
    return find(calls, std::vector<Call>{one}, from);
}

inline Call rect(int x, int y, int w, int h, Color c) { return {.op = Op::Rectangle, .x = x, .y = y, .w = w, .h = h, .color = c}; }
inline Call frame(int x, int y, int w, int h, Color c) {
    return {.op = Op::RectangleLines, .x = x, .y = y, .w = w, .h = h, .color = c};
}
// The end point travels in w and h: a line to (128, 67) has w = 128, which is a coordinate and not
// a width.
inline Call line(int x0, int y0, int x1, int y1, Color c) { return {.op = Op::Line, .x = x0, .y = y0, .w = x1, .h = y1, .color = c}; }
inline Call circle(int x, int y, float r, Color c) { return {.op = Op::Circle, .x = x, .y = y, .radius = r, .color = c}; }
inline Call ring(int x, int y, float r, Color c) { return {.op = Op::CircleLines, .x = x, .y = y, .radius = r, .color = c}; }
// The centre goes into fx and fy while x and y keep their defaults, so a search for a polygon by
// position must read the float pair.
inline Call poly(float x, float y, int sides, float r, float rotation, Color c) {
    return {.op = Op::Poly, .radius = r, .rotation = rotation, .sides = sides, .fx = x, .fy = y, .color = c};
}

} // namespace recorded
