// The recording seam: tests link this in place of raylib and read back every
// drawing call with its arguments.
#pragma once

#include "gfx/gfx.hpp"

#include <string>
#include <vector>

namespace gfx {

enum class Op : uint8_t { Rectangle, RectangleLines, Circle, CircleLines, Line, Poly, Text };

struct Call {
    Op op = Op::Rectangle;
    int x = 0, y = 0;        // position, centre or line start
    int w = 0, h = 0;        // size, or line end
    float radius = 0;        // circles and polygons
    float rotation = 0;      // polygons, degrees
    int sides = 0;           // polygons
    int size = 0;            // text size
    std::string text = {};   // text
    float fx = 0, fy = 0;    // polygon centre as given
    Color color{};
};

// Every call since the last clear, in order.
std::vector<Call>& calls();
void clear_calls();

} // namespace gfx
