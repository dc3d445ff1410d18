// raylib's default font as MeasureText sees it, so the recorder measures text
// to the pixel the game will. Widths printed by tools/fontwidths from raylib
// 6.0's own font; the rule follows raylib's rtext.c.
#pragma once

#include <array>
#include <cstdint>

// Glyph height in pixels; smaller sizes measure as this one.
inline constexpr int DEFAULT_FONT_BASE_SIZE = 10;
inline constexpr int DEFAULT_FONT_FIRST_CODEPOINT = 32;

// Advance of every glyph the font has at the base size, codepoints 32..255:
// printable ASCII first (32..126), then DEL, the C1 controls and Latin-1.
inline constexpr std::array<uint8_t, 224> DEFAULT_FONT_WIDTHS = {
    3, 1, 4, 6, 5, 7, 6, 2, 3, 3, 5, 5, 2, 4, 1, 7,  // 32..47
    5, 2, 5, 5, 5, 5, 5, 5, 5, 5, 1, 1, 3, 4, 3, 6,  // 48..63
    7, 6, 6, 6, 6, 6, 6, 6, 6, 3, 5, 6, 5, 7, 6, 6,  // 64..79
    6, 6, 6, 6, 7, 6, 7, 7, 6, 6, 6, 2, 7, 2, 3, 5,  // 80..95
    2, 5, 5, 5, 5, 5, 4, 5, 5, 1, 2, 5, 2, 5, 5, 5,  // 96..111
    5, 5, 5, 5, 4, 5, 5, 5, 5, 5, 5, 3, 1, 3, 4, 4,  // 112..127
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 128..143
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 144..159
    1, 1, 5, 5, 5, 7, 1, 5, 3, 7, 3, 5, 4, 1, 7, 4,  // 160..175
    3, 5, 3, 3, 2, 5, 6, 1, 2, 2, 3, 5, 6, 6, 6, 6,  // 176..191
    6, 6, 6, 6, 6, 6, 7, 6, 6, 6, 6, 6, 3, 3, 3, 3,  // 192..207
    7, 6, 6, 6, 6, 6, 6, 5, 6, 6, 6, 6, 6, 6, 4, 6,  // 208..223
    5, 5, 5, 5, 5, 5, 9, 5, 5, 5, 5, 5, 2, 2, 3, 3,  // 224..239
    5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 3, 5,  // 240..255
};

// The codepoint at text and how many bytes it takes, decoded as raylib's
// GetCodepointNext does: a malformed sequence is one byte reading as '?'.
inline int default_font_codepoint(const char* text, int& bytes) {
    const auto at = [text](int i) { return static_cast<unsigned char>(text[i]); };
    // Stops at the first byte that is no continuation, so never reads past '\0'.
    const auto tails = [&at](int count) {
        for (int i = 1; i <= count; i++)
            if ((at(i) & 0xC0) != 0x80) return false;
        return true;
    };
    const int lead = at(0);
    bytes = 1;
    if ((lead & 0xF8) == 0xF0) {
        if (!tails(3)) return '?';
        bytes = 4;
        return ((lead & 0x07) << 18) | ((at(1) & 0x3F) << 12) | ((at(2) & 0x3F) << 6) | (at(3) & 0x3F);
    }
    if ((lead & 0xF0) == 0xE0) {
        if (!tails(2)) return '?';
        bytes = 3;
        return ((lead & 0x0F) << 12) | ((at(1) & 0x3F) << 6) | (at(2) & 0x3F);
    }
    if ((lead & 0xE0) == 0xC0) {
        if (!tails(1)) return '?';
        bytes = 2;
        return ((lead & 0x1F) << 6) | (at(1) & 0x3F);
    }
    return (lead & 0x80) == 0 ? lead : '?';
}

// Base-size advance of a codepoint; the font draws '?' for any it lacks.
inline int default_font_advance(int codepoint) {
    const int last = DEFAULT_FONT_FIRST_CODEPOINT + static_cast<int>(DEFAULT_FONT_WIDTHS.size()) - 1;
    if (codepoint < DEFAULT_FONT_FIRST_CODEPOINT || codepoint > last) codepoint = '?';
    return DEFAULT_FONT_WIDTHS[codepoint - DEFAULT_FONT_FIRST_CODEPOINT];
}

// Width in pixels raylib's MeasureText gives text at font_size. Sizes below
// the base size measure as the base size, each glyph after the first adds
// font_size/10 pixels, and the widest line and the line with most glyphs are
// taken apart, as raylib does; so a lone "\n" measures -font_size/10.
inline int default_font_measure(const char* text, int font_size) {
    if (text == nullptr || text[0] == '\0') return 0;
    if (font_size < DEFAULT_FONT_BASE_SIZE) font_size = DEFAULT_FONT_BASE_SIZE;
    const int spacing = font_size / DEFAULT_FONT_BASE_SIZE;
    // Floats in raylib's order, so the rounding down lands on the same pixel.
    float widest = 0.0f;     // widest line so far, base-size pixels
    float width = 0.0f;      // this line, base-size pixels
    int most_glyphs = 0;     // most glyphs on one line so far
    int glyphs = 0;          // glyphs on this line
    for (const char* p = text; *p != '\0';) {
        int bytes = 1;
        const int codepoint = default_font_codepoint(p, bytes);
        p += bytes;
        glyphs++;
        if (codepoint == '\n') {
            if (widest < width) widest = width;
            width = 0.0f;
            glyphs = 0;
        } else {
            width += static_cast<float>(default_font_advance(codepoint));
        }
        if (most_glyphs < glyphs) most_glyphs = glyphs;
    }
    if (widest < width) widest = width;
    const float scale = static_cast<float>(font_size) / static_cast<float>(DEFAULT_FONT_BASE_SIZE);
    return static_cast<int>(widest * scale + static_cast<float>((most_glyphs - 1) * spacing));
}
