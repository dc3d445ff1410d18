// The seam as the program links it: raylib, but for filled rectangles, lines
// above zoom 1 and small Latin text below it. Filled rectangles, thousands a
// frame, go to GL in a batch of this layer's own. raylib draws lines and
// outlines as GL lines, one window pixel wide at every zoom; zoomed in they
// become quads one logical pixel wide. Zoomed out, small text waits for the
// shrunk frame and is then drawn at the window's own pixels.
#include "gfx/gfx.hpp"
#include "gfx/gfx_raylib.hpp"
#include "gfx/small_latin.hpp"

#include <raylib.h>
#include <rlgl.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace gfx {
namespace {

::Color rl(Color c) { return ::Color{c.r, c.g, c.b, c.a}; }

// whether lines are drawn as quads, the frame being zoomed in
bool wide_lines = false;

// raylib spends some 140 instructions on every vertex of its own batch, and
// the closet fills 7,400 rectangles a frame, so they go to GL through a batch
// of this layer's own. Its quads are raylib's to the float: the same corners
// in the same order and triangles, through raylib's default shader with the
// transform raylib last gave it, so the picture is the same to the byte. They
// keep their place among raylib's other drawing, since each of those first
// sends the quads before it, and the quads first send raylib's.
//
// A frame sends some hundred batches each way. A handheld's GPU draws the
// whole frame after it is sent, and its driver copies a whole buffer that a
// draw still waiting reads when it is written again, so every batch sent in a
// frame goes to a GL buffer of its own: the quads to one of a pool, raylib's
// shapes to one of its own batch's many small buffers.
struct Vertex {
    float x, y, z;
    Color colour;
};
// the most quads one batch holds: the longest runs of rectangles, a few
// hundred, go as two
constexpr int QUADS = 512;
// the smallest buffer of the pool, in quads; each is sized up in powers of two
constexpr int SMALLEST = 64;
static_assert(std::has_single_bit(unsigned(QUADS)) && QUADS >= SMALLEST, "the largest buffer is the whole batch");
// raylib's batch: a buffer for each batch of a frame, each of a few glyphs and circles
constexpr int RAYLIB_BUFFERS = 128;
constexpr int RAYLIB_QUADS = 64;
// inside the view's depth range, which nothing tests in 2D
constexpr float DEPTH = -0.5f;

struct Buffer {
    unsigned id;
    int quads;
};

struct Quads {
    std::vector<Vertex> vertices = std::vector<Vertex>(QUADS * 4); // the batch not yet sent
    int count = 0;
    std::vector<Buffer> pool;   // the frame's batches take them in turn
    size_t next = 0;            // the next batch's
    bool transform_set = false; // whether raylib's shader holds this frame's view
    unsigned vao = 0, ebo = 0;
    rlRenderBatch raylib{};
} quads;

// Where the quad buffer's vertices lie, for the vertex array object or,
// without one, over what raylib's own batch left bound.
void point_attributes() {
    const int* locs = rlGetShaderLocsDefault();
    rlSetVertexAttribute(unsigned(locs[RL_SHADER_LOC_VERTEX_POSITION]), 3, RL_FLOAT, false, sizeof(Vertex),
                         offsetof(Vertex, x));
    rlEnableVertexAttribute(unsigned(locs[RL_SHADER_LOC_VERTEX_POSITION]));
    rlSetVertexAttribute(unsigned(locs[RL_SHADER_LOC_VERTEX_COLOR]), 4, RL_UNSIGNED_BYTE, true, sizeof(Vertex),
                         offsetof(Vertex, colour));
    rlEnableVertexAttribute(unsigned(locs[RL_SHADER_LOC_VERTEX_COLOR]));
    // the shader reads the default texture's one white texel at (0, 0)
    rlDisableVertexAttribute(unsigned(locs[RL_SHADER_LOC_VERTEX_TEXCOORD01]));
    rlDisableVertexAttribute(RL_DEFAULT_SHADER_ATTRIB_LOCATION_NORMAL);
}

// The pool's next buffer, holding at least this many quads.
const Buffer& next_buffer(int count) {
    if (quads.next == quads.pool.size()) quads.pool.push_back({0, 0});
    Buffer& buffer = quads.pool[quads.next++];
    if (buffer.quads < count) {
        if (buffer.id != 0) rlUnloadVertexBuffer(buffer.id);
        buffer.quads = std::max(SMALLEST, int(std::bit_ceil(unsigned(count))));
        buffer.id = rlLoadVertexBuffer(nullptr, int(size_t(buffer.quads) * 4 * sizeof(Vertex)), true);
    }
    return buffer;
}

// Draws the quads not yet drawn, after raylib's shapes before them.
void send_quads() {
    if (quads.count == 0) return;
    if (!quads.transform_set) {
        // a triangle of no area, so that raylib's draw sets this frame's view in its shader
        rlBegin(RL_TRIANGLES);
        for (int corner = 0; corner < 3; ++corner) rlVertex2f(0, 0);
        rlEnd();
        quads.transform_set = true;
    }
    rlDrawRenderBatchActive();
    // written whole, so that the driver may give it fresh memory rather than
    // wait for, or copy, what the last frame's draw of it still reads
    const Buffer& buffer = next_buffer(quads.count);
    rlUpdateVertexBuffer(buffer.id, quads.vertices.data(), int(size_t(buffer.quads) * 4 * sizeof(Vertex)), 0);
    rlEnableShader(rlGetShaderIdDefault());
    rlActiveTextureSlot(0);
    rlEnableTexture(rlGetTextureIdDefault());
    const bool arrays = rlEnableVertexArray(quads.vao);
    rlEnableVertexBuffer(buffer.id);
    point_attributes();
    if (!arrays) rlEnableVertexBufferElement(quads.ebo);
    rlDrawVertexArrayElements(0, quads.count * 6, nullptr);
    if (arrays) rlDisableVertexArray();
    else rlDisableVertexBufferElement();
    rlDisableVertexBuffer();
    rlDisableTexture();
    rlDisableShader();
    quads.count = 0;
}

// A filled rectangle as raylib's DrawRectangleRec makes it.
inline void add_quad(float x, float y, float w, float h, Color c) {
    if (quads.count == QUADS) [[unlikely]] send_quads();
    Vertex* v = &quads.vertices[size_t(quads.count) * 4];
    v[0] = {x, y, DEPTH, c};
    v[1] = {x, y + h, DEPTH, c};
    v[2] = {x + w, y + h, DEPTH, c};
    v[3] = {x + w, y, DEPTH, c};
    ++quads.count;
}

// An outline one logical pixel wide, as raylib's DrawRectangleLinesEx makes it.
void add_outline(float x, float y, float w, float h, Color c) {
    float thick = 1;
    if (thick > w || thick > h) thick = w >= h ? h / 2 : w / 2;
    add_quad(x, y, w, thick, c);
    add_quad(x, y - thick + h, w, thick, c);
    add_quad(x, y + thick, thick, h - thick * 2.0f, c);
    add_quad(x - thick + w, y + thick, thick, h - thick * 2.0f, c);
}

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

void load() {
    std::vector<uint16_t> indices(QUADS * 6);
    for (int quad = 0; quad < QUADS; ++quad) {
        const auto first = uint16_t(quad * 4);
        const uint16_t corners[6] = {first, uint16_t(first + 1), uint16_t(first + 2),
                                     first, uint16_t(first + 2), uint16_t(first + 3)};
        std::copy(std::begin(corners), std::end(corners), indices.begin() + quad * 6);
    }
    const float origin[2] = {0, 0};
    rlSetVertexAttributeDefault(rlGetShaderLocsDefault()[RL_SHADER_LOC_VERTEX_TEXCOORD01], origin,
                                RL_SHADER_ATTRIB_VEC2, 2);
    quads.vao = rlLoadVertexArray();
    const bool arrays = rlEnableVertexArray(quads.vao);
    quads.ebo = rlLoadVertexBufferElement(indices.data(), int(indices.size() * sizeof(uint16_t)), false);
    if (arrays) rlDisableVertexArray(); // the element buffer stays the array's
    else rlDisableVertexBufferElement();
    quads.raylib = rlLoadRenderBatch(RAYLIB_BUFFERS, RAYLIB_QUADS);
    rlSetRenderBatchActive(&quads.raylib);
}

void begin_frame(float zoom) {
    wide_lines = zoom > 1;
    quads.next = 0;
    quads.transform_set = false;
}

void end_frame() { send_quads(); }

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
    if (holding.on) [[unlikely]] cover(x, y, w, h, c);
    add_quad(float(x), float(y), float(w), float(h), c);
}
void DrawRectangleLines(int x, int y, int w, int h, Color c) {
    // the outline on the rectangle's own edge pixels, as raylib's lines lie at zoom 1
    if (wide_lines) return add_outline(float(x), float(y), float(w), float(h), c);
    send_quads();
    ::DrawRectangleLines(x, y, w, h, rl(c));
}
void DrawCircle(int x, int y, float r, Color c) {
    send_quads();
    ::DrawCircle(x, y, r, rl(c));
}
void DrawCircleLines(int x, int y, float r, Color c) {
    send_quads();
    if (wide_lines) ::DrawRing({float(x), float(y)}, r - 0.5f, r + 0.5f, 0, 360, CIRCLE_SEGMENTS, rl(c));
    else ::DrawCircleLines(x, y, r, rl(c));
}
void DrawLine(int x0, int y0, int x1, int y1, Color c) {
    send_quads();
    // through the middle of the end pixels, so a level line covers its own row
    if (wide_lines) ::DrawLineEx({x0 + 0.5f, y0 + 0.5f}, {x1 + 0.5f, y1 + 0.5f}, 1, rl(c));
    else ::DrawLine(x0, y0, x1, y1, rl(c));
}
void DrawPoly(Vector2 p, int sides, float r, float rot, Color c) {
    send_quads();
    ::DrawPoly(::Vector2{p.x, p.y}, sides, r, rot, rl(c));
}
void DrawText(const char* text, int x, int y, int size, Color c) {
    if (holding.on && size < HELD_BELOW) {
        const int height = std::max(size, FONT_BASE);
        holding.texts.push_back({.text = text, .x = x, .y = y, .size = size, .right = x + ::MeasureText(text, size),
                                 .bottom = y + height, .colour = c, .hidden = false});
        return;
    }
    send_quads();
    ::DrawText(text, x, y, size, rl(c));
}
int MeasureText(const char* text, int size) { return ::MeasureText(text, size); }

} // namespace gfx
