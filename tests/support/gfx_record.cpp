// The recorder behind the seam in tests; MeasureText answers as raylib's
// default font does, so centred and right-aligned text lands where it will
// in the game.
#include "support/gfx_record.hpp"

#include "support/default_font.hpp"

namespace gfx {

std::vector<Call>& calls() {
    static std::vector<Call> recorded;
    return recorded;
}

void clear_calls() { calls().clear(); }

void DrawRectangle(int x, int y, int w, int h, Color c) {
    calls().push_back({.op = Op::Rectangle, .x = x, .y = y, .w = w, .h = h, .color = c});
}
void DrawRectangleLines(int x, int y, int w, int h, Color c) {
    calls().push_back({.op = Op::RectangleLines, .x = x, .y = y, .w = w, .h = h, .color = c});
}
void DrawCircle(int x, int y, float r, Color c) {
    calls().push_back({.op = Op::Circle, .x = x, .y = y, .radius = r, .color = c});
}
void DrawCircleLines(int x, int y, float r, Color c) {
    calls().push_back({.op = Op::CircleLines, .x = x, .y = y, .radius = r, .color = c});
}
void DrawLine(int x0, int y0, int x1, int y1, Color c) {
    calls().push_back({.op = Op::Line, .x = x0, .y = y0, .w = x1, .h = y1, .color = c});
}
void DrawPoly(Vector2 p, int sides, float r, float rot, Color c) {
    calls().push_back({.op = Op::Poly, .radius = r, .rotation = rot, .sides = sides, .fx = p.x, .fy = p.y, .color = c});
}
void DrawText(const char* text, int x, int y, int size, Color c) {
    calls().push_back({.op = Op::Text, .x = x, .y = y, .size = size, .text = text, .color = c});
}
int MeasureText(const char* text, int size) { return default_font_measure(text, size); }

} // namespace gfx
