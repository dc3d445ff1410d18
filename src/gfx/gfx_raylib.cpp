// The seam as the program links it: straight through to raylib.
#include "gfx/gfx.hpp"

#include <raylib.h>

namespace gfx {
namespace {
::Color rl(Color c) { return ::Color{c.r, c.g, c.b, c.a}; }
}

void DrawRectangle(int x, int y, int w, int h, Color c) { ::DrawRectangle(x, y, w, h, rl(c)); }
void DrawRectangleLines(int x, int y, int w, int h, Color c) { ::DrawRectangleLines(x, y, w, h, rl(c)); }
void DrawCircle(int x, int y, float r, Color c) { ::DrawCircle(x, y, r, rl(c)); }
void DrawCircleLines(int x, int y, float r, Color c) { ::DrawCircleLines(x, y, r, rl(c)); }
void DrawLine(int x0, int y0, int x1, int y1, Color c) { ::DrawLine(x0, y0, x1, y1, rl(c)); }
void DrawPoly(Vector2 p, int sides, float r, float rot, Color c) { ::DrawPoly(::Vector2{p.x, p.y}, sides, r, rot, rl(c)); }
void DrawText(const char* text, int x, int y, int size, Color c) { ::DrawText(text, x, y, size, rl(c)); }
int MeasureText(const char* text, int size) { return ::MeasureText(text, size); }

} // namespace gfx
