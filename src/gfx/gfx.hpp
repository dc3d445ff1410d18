// The drawing seam: every shape the render and art code puts on screen goes
// through these few functions. They carry raylib's names and arguments; the
// program links the forwarding version (gfx_raylib.cpp), the tests link a
// recorder that keeps each call so exact coordinates can be checked.
#pragma once

#include <cstdint>

namespace gfx {

struct Color {
    uint8_t r, g, b, a;
    bool operator==(const Color&) const = default;
};

struct Vector2 {
    float x, y;
    bool operator==(const Vector2&) const = default;
};

// A table colour 0xRRGGBB (red in the high byte) with an alpha.
constexpr Color rgb(uint32_t colour, uint8_t alpha = 255) {
    return {uint8_t(colour >> 16), uint8_t(colour >> 8), uint8_t(colour), alpha};
}

void DrawRectangle(int posX, int posY, int width, int height, Color color);
void DrawRectangleLines(int posX, int posY, int width, int height, Color color);
void DrawCircle(int centerX, int centerY, float radius, Color color);
void DrawCircleLines(int centerX, int centerY, float radius, Color color);
void DrawLine(int startPosX, int startPosY, int endPosX, int endPosY, Color color);
void DrawPoly(Vector2 center, int sides, float radius, float rotation, Color color);
void DrawText(const char* text, int posX, int posY, int fontSize, Color color);
int MeasureText(const char* text, int fontSize);

} // namespace gfx
