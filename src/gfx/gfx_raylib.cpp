// The seam as the program links it: straight through to raylib, but for
// lines above zoom 1. raylib draws lines and outlines as GL lines, one window
// pixel wide at every zoom; there they become quads one logical pixel wide.
#include "gfx/gfx.hpp"
#include "gfx/gfx_raylib.hpp"

#include <raylib.h>

namespace gfx {
namespace {

::Color rl(Color c) { return ::Color{c.r, c.g, c.b, c.a}; }

// whether lines are drawn as quads, the frame being zoomed in
bool wide_lines = false;
// segments of raylib's own circle outline
constexpr int CIRCLE_SEGMENTS = 36;

} // namespace

void set_zoom(float zoom) { wide_lines = zoom > 1; }

void DrawRectangle(int x, int y, int w, int h, Color c) { ::DrawRectangle(x, y, w, h, rl(c)); }
void DrawRectangleLines(int x, int y, int w, int h, Color c) {
    // the outline on the rectangle's own edge pixels, as raylib's lines lie at zoom 1
    if (wide_lines) ::DrawRectangleLinesEx({float(x), float(y), float(w), float(h)}, 1, rl(c));
    else ::DrawRectangleLines(x, y, w, h, rl(c));
}
void DrawCircle(int x, int y, float r, Color c) { ::DrawCircle(x, y, r, rl(c)); }
void DrawCircleLines(int x, int y, float r, Color c) {
    if (wide_lines) ::DrawRing({float(x), float(y)}, r - 0.5f, r + 0.5f, 0, 360, CIRCLE_SEGMENTS, rl(c));
    else ::DrawCircleLines(x, y, r, rl(c));
}
void DrawLine(int x0, int y0, int x1, int y1, Color c) {
    // through the middle of the end pixels, so a level line covers its own row
    if (wide_lines) ::DrawLineEx({x0 + 0.5f, y0 + 0.5f}, {x1 + 0.5f, y1 + 0.5f}, 1, rl(c));
    else ::DrawLine(x0, y0, x1, y1, rl(c));
}
void DrawPoly(Vector2 p, int sides, float r, float rot, Color c) { ::DrawPoly(::Vector2{p.x, p.y}, sides, r, rot, rl(c)); }
void DrawText(const char* text, int x, int y, int size, Color c) { ::DrawText(text, x, y, size, rl(c)); }
int MeasureText(const char* text, int size) { return ::MeasureText(text, size); }

} // namespace gfx
