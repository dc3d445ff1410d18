// Text drawing: ASCII through raylib, Chinese from the built-in font as
// filled rectangles, unknown characters as hollow squares.
#include "render/text.hpp"

#include "cjk/font.hpp"
#include "cjk/utf8.hpp"

#include <cmath>

namespace render {
namespace {

// The glyph cell used at a text size.
uint32_t cell_for(uint32_t size) { return size < 24 ? 16 : 32; }

// raylib takes C strings, so a run with a NUL byte in it cannot be handed over.
bool holds_nul(std::string_view run) { return run.find('\0') != std::string_view::npos; }

int ascii_width(std::string_view run, uint32_t size) {
    return holds_nul(run) ? 0 : gfx::MeasureText(std::string(run).c_str(), static_cast<int>(size));
}

// Splits text into its maximal ASCII runs and its other characters, in order.
template <typename OnRun, typename OnChar>
void walk(std::string_view text, OnRun on_run, OnChar on_char) {
    size_t run_start = 0, at = 0;
    while (at < text.size()) {
        if (static_cast<uint8_t>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        if (at > run_start) on_run(text.substr(run_start, at - run_start));
        on_char(cjk::decode(text, at));
        run_start = at;
    }
    if (at > run_start) on_run(text.substr(run_start, at - run_start));
}

} // namespace

int draw_ascii(std::string_view text, uint32_t size, gfx::Color colour, float x, float y) {
    if (holds_nul(text)) return 0;
    const std::string run(text);
    gfx::DrawText(run.c_str(), static_cast<int>(x), static_cast<int>(y), static_cast<int>(size), colour);
    return gfx::MeasureText(run.c_str(), static_cast<int>(size));
}

void text(std::string_view text, uint32_t size, gfx::Color colour, float x, float y) {
    const uint32_t cell = cell_for(size);
    int pen = static_cast<int>(std::lround(x));
    // The cell is centred on the line: 3 pixels above y at size 9, 2 at size 28.
    const int top = static_cast<int>(std::round(y + (float(size) - float(cell)) / 2));
    walk(
        text, [&](std::string_view run) { pen += draw_ascii(run, size, colour, float(pen), y); },
        [&](uint32_t code_point) {
            if (auto glyph = cjk::glyph(code_point, cell)) {
                auto rects = cjk::rects(cell, glyph->start, glyph->count);
                for (size_t i = 0; i + 3 < rects.size(); i += 4)
                    gfx::DrawRectangle(pen + rects[i], top + rects[i + 1], rects[i + 2], rects[i + 3], colour);
            } else {
                const int side = static_cast<int>(cell) - 2;
                gfx::DrawRectangleLines(pen, static_cast<int>(y), side, side, colour);
            }
            pen += static_cast<int>(cell);
        });
}

float measure(std::string_view text, uint32_t size) {
    const uint32_t cell = cell_for(size);
    float width = 0;
    walk(
        text, [&](std::string_view run) { width += float(ascii_width(run, size)); },
        [&](uint32_t) { width += float(cell); });
    return width;
}

void text_centred(std::string_view line, uint32_t size, gfx::Color colour, float centre_x, float y) {
    text(line, size, colour, centre_x - measure(line, size) / 2, y);
}

void text_right(std::string_view line, uint32_t size, gfx::Color colour, float right_x, float y) {
    text(line, size, colour, right_x - measure(line, size), y);
}

std::string fit(std::string_view text, uint32_t size, float max_width) {
    if (measure(text, size) <= max_width) return std::string(text);
    // The prefix is measured together with its "..": when both are ASCII they
    // make one run, which is wider than the two measured apart.
    std::string prefix;
    for (size_t at = 0; at < text.size();) {
        const size_t start = at;
        cjk::decode(text, at);
        std::string longer = prefix;
        longer += text.substr(start, at - start);
        if (measure(longer + "..", size) > max_width) break;
        prefix = std::move(longer);
    }
    return prefix + "..";
}

} // namespace render
