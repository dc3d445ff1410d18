// The seam as the program links it: straight through to raylib, but for
// lines above zoom 1 and small Latin text below it. raylib draws lines and
// outlines as GL lines, one window pixel wide at every zoom; zoomed in they
// become quads one logical pixel wide. Zoomed out, small text waits for the
// shrunk frame and is then drawn at the window's own pixels.
#include "gfx/gfx.hpp"
#include "gfx/gfx_raylib.hpp"
#include "gfx/small_latin.hpp"

#include <raylib.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace gfx {
namespace {

::Color rl(Color c) { return ::Color{c.r, c.g, c.b, c.a}; }

// whether lines are drawn as quads, the frame being zoomed in
bool wide_lines = false;
// segments of raylib's own circle outline
constexpr int CIRCLE_SEGMENTS = 36;

// raylib's font: its glyphs' height, and the size below which it draws them at that height
constexpr int FONT_BASE = 10;
// Text of this size and more reads well enough shrunk, and stays in the frame.
constexpr int HELD_BELOW = 20;

// A small text waiting for the shrunk frame.
struct Held {
    std::string text;
    int x, y, size;     // as DrawText was given them
    int right, bottom;  // the far corner of its box
    Color colour;       // as the translucent shapes drawn over it since have left it
    bool hidden;        // an opaque shape drawn since covers it whole
};

struct Holding {
    bool on = false;
    float x = 0, y = 0, zoom = 1; // the logical screen's origin in the window, and its scale
    std::vector<Held> texts;
} holding;

// A shape drawn over held text: covering it whole, it hides it or tints it as
// the shrunk frame will show the ground beneath. Drawn over part of it, the
// text still goes on top.
void cover(int x, int y, int w, int h, Color c) {
    if (h < FONT_BASE) return; // nothing lower covers a held text's box
    for (Held& text : holding.texts) {
        if (text.hidden || x > text.x || y > text.y || x + w < text.right || y + h < text.bottom) continue;
        if (c.a == 255) {
            text.hidden = true;
            continue;
        }
        const auto mix = [&](uint8_t under, uint8_t over) {
            return uint8_t(std::lround((under * (255 - c.a) + over * c.a) / 255.0f));
        };
        text.colour = {mix(text.colour.r, c.r), mix(text.colour.g, c.g), mix(text.colour.b, c.b), text.colour.a};
    }
}

[[gnu::noinline]] void cover_and_draw(int x, int y, int w, int h, Color c) {
    cover(x, y, w, h, c);
    ::DrawRectangle(x, y, w, h, rl(c));
}

// The small glyphs in one row of cells, made the first time one is drawn.
constexpr int SMALL_CELL = 4;
const Texture2D& small_latin() {
    static const Texture2D atlas = [] {
        Image image = GenImageColor(int(SMALL_LATIN.size()) * SMALL_CELL, SMALL_LATIN_HEIGHT, ::Color{0, 0, 0, 0});
        for (size_t i = 0; i < SMALL_LATIN.size(); ++i) {
            const std::string_view glyph = SMALL_LATIN[i];
            const int width = small_width(glyph);
            for (int row = 0; row < SMALL_LATIN_HEIGHT; ++row)
                for (int column = 0; column < width; ++column)
                    if (glyph[size_t(row * (width + 1) + column)] == '#')
                        ImageDrawPixel(&image, int(i) * SMALL_CELL + column, row, ::Color{255, 255, 255, 255});
        }
        const Texture2D made = LoadTextureFromImage(image);
        UnloadImage(image);
        return made;
    }();
    return atlas;
}

// One held text at the window's pixels, each glyph where raylib's font would
// have put it in the shrunk frame: the small glyphs when that font would be
// under its own height there, else that font at a whole multiple of it.
void draw_held(const Held& text) {
    const Font font = GetFontDefault();
    const int size = std::max(text.size, FONT_BASE);
    const float scale = float(size) / FONT_BASE;
    const int spacing = size / FONT_BASE; // as DrawText spaces the glyphs
    const float height = float(size) * holding.zoom;
    const int times = int(height / FONT_BASE);
    // the small glyphs on the middle of raylib's capitals, which fill rows 1 to 7 of 10
    const float top = times == 0 ? std::round(holding.y + (float(text.y) + 4.5f * scale) * holding.zoom - 2.5f)
                                 : std::round(holding.y + float(text.y) * holding.zoom + (height - float(FONT_BASE * times)) / 2);
    const ::Color colour = rl(text.colour);
    float pen = float(text.x);
    for (const char c : text.text) {
        const int index = GetGlyphIndex(font, c);
        const float advance = font.glyphs[index].advanceX == 0 ? font.recs[index].width : float(font.glyphs[index].advanceX);
        const float step = advance * scale + float(spacing);
        if (c == ' ') {
            pen += step;
            continue;
        }
        if (times == 0) {
            // a glyph narrower than its place sits in the middle of it, its gap shared either side
            const size_t glyph = small_index(c);
            const int width = small_width(SMALL_LATIN[glyph]);
            const float spare = std::max(step * holding.zoom - float(width + 1), 0.0f);
            const float left = std::round(holding.x + pen * holding.zoom + spare / 2);
            const Rectangle cell = {float(glyph * SMALL_CELL), 0, float(width), float(SMALL_LATIN_HEIGHT)};
            DrawTextureRec(small_latin(), cell, {left, top}, colour);
        } else {
            DrawTextCodepoint(font, c, {std::round(holding.x + pen * holding.zoom), top}, float(FONT_BASE * times),
                              colour);
        }
        pen += step;
    }
}

} // namespace

void set_zoom(float zoom) { wide_lines = zoom > 1; }

void hold_small_text(float x, float y, float zoom) {
    holding.on = true;
    holding.x = x;
    holding.y = y;
    holding.zoom = zoom;
    holding.texts.clear();
}

void draw_held_text() {
    holding.on = false;
    for (const Held& text : holding.texts)
        if (!text.hidden) draw_held(text);
    holding.texts.clear();
}

void DrawRectangle(int x, int y, int w, int h, Color c) {
    // the one shape drawn thousands of times a frame: straight through, both
    // ways a jump, so that the common one saves no registers
    if (holding.on) [[unlikely]] return cover_and_draw(x, y, w, h, c);
    ::DrawRectangle(x, y, w, h, rl(c));
}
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
void DrawText(const char* text, int x, int y, int size, Color c) {
    if (holding.on && size < HELD_BELOW) {
        const int height = std::max(size, FONT_BASE);
        holding.texts.push_back({.text = text, .x = x, .y = y, .size = size, .right = x + ::MeasureText(text, size),
                                 .bottom = y + height, .colour = c, .hidden = false});
        return;
    }
    ::DrawText(text, x, y, size, rl(c));
}
int MeasureText(const char* text, int size) { return ::MeasureText(text, size); }

} // namespace gfx
