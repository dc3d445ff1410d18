// Prints raylib's default-font widths for tests/support/default_font.hpp and
// checks MeasureText's rule against real raylib. Needs an X display; build and
// run from the checkout after tools/deps.sh:
//   cc -O2 -Wall -Wextra -o /tmp/fontwidths tools/fontwidths/fontwidths.c $(PKG_CONFIG_PATH=.deps/prefix/lib/pkgconfig pkg-config --cflags --libs raylib) -Wl,-rpath,$PWD/.deps/prefix/lib && xvfb-run -a /tmp/fontwidths
// It prints the width table, then one row of real MeasureText results per
// test string, then how many measurements the rule got right; exit status 1
// on any mismatch.
#include <raylib.h>

#include <stdio.h>

// The sizes the game's text uses; every one is checked and printed.
static const int SIZES[] = {7, 8, 9, 10, 11, 12, 14, 15, 16, 20, 22, 28, 44};
#define SIZE_COUNT ((int)(sizeof SIZES / sizeof SIZES[0]))

// Short labels, line breaks, a widest line that is not the longest, Latin-1
// glyphs, codepoints the font lacks and broken UTF-8.
static const char* STRINGS[] = {
    "",
    " ",
    "A",
    "i",
    "W",
    "Hello",
    "Cindervault",
    "0123456789",
    "HP 120/120",
    "x2 $100 +15%",
    "The quick brown fox jumps over the lazy dog",
    "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~",
    "WWWW\niiiiiiiiii",
    "ab\n",
    "\n",
    "\n\n",
    "\tTab\r",
    "\x01\x7f",
    "\xc3\xa9 \xc3\x97\xc2\xb7\xc3\xbf",
    "\xe4\xb8\xad\xe6\x96\x87",
    "\xf0\x9f\x98\x80!",
    "\xff\xfe bad",
    "cut \xe4\xb8",
    "\xc0\x80\xc1\xa0",
};
#define STRING_COUNT ((int)(sizeof STRINGS / sizeof STRINGS[0]))

static int advance(Font font, int index) {
    return font.glyphs[index].advanceX > 0 ? font.glyphs[index].advanceX
                                           : (int)font.recs[index].width + font.glyphs[index].offsetX;
}

// The rule default_font.hpp follows, from the width table alone: sizes below
// 10 measure as 10, one pixel of spacing per 10 of size between glyphs, and
// the widest line and the line with most glyphs counted apart.
static int rule_measure(Font font, const char* text, int size) {
    if (text[0] == '\0') return 0;
    if (size < 10) size = 10;
    int spacing = size / 10;
    float widest = 0.0f, width = 0.0f;
    int most_glyphs = 0, glyphs = 0;
    for (const char* p = text; *p != '\0';) {
        int bytes = 0;
        int codepoint = GetCodepointNext(p, &bytes);
        p += bytes;
        glyphs++;
        if (codepoint == '\n') {
            if (widest < width) widest = width;
            width = 0.0f;
            glyphs = 0;
        } else {
            int index = (codepoint >= 32 && codepoint < 32 + font.glyphCount) ? codepoint - 32 : '?' - 32;
            width += (float)advance(font, index);
        }
        if (most_glyphs < glyphs) most_glyphs = glyphs;
    }
    if (widest < width) widest = width;
    return (int)(widest * ((float)size / 10.0f) + (float)((most_glyphs - 1) * spacing));
}

// A C string literal that reads back as the same bytes.
static void print_literal(const char* text) {
    putchar('"');
    for (const unsigned char* p = (const unsigned char*)text; *p != '\0'; p++) {
        if (*p == '\n') printf("\\n");
        else if (*p == '"' || *p == '\\') printf("\\%c", *p);
        else if (*p >= 32 && *p < 127) putchar(*p);
        else printf("\\%03o", *p);
    }
    putchar('"');
}

int main(void) {
    SetTraceLogLevel(LOG_WARNING);
    SetConfigFlags(FLAG_WINDOW_HIDDEN);
    InitWindow(64, 64, "fontwidths");
    Font font = GetFontDefault();

    printf("// base size %d, %d glyphs from codepoint %d\n", font.baseSize, font.glyphCount, font.glyphs[0].value);
    for (int i = 0; i < font.glyphCount; i++) {
        if (font.glyphs[i].value != 32 + i) {
            printf("glyph %d holds codepoint %d, not %d\n", i, font.glyphs[i].value, 32 + i);
            return 1;
        }
        if (i % 16 == 0) printf("    ");
        printf("%d,%s", advance(font, i), i % 16 == 15 || i == font.glyphCount - 1 ? "" : " ");
        if (i % 16 == 15 || i == font.glyphCount - 1) printf("  // %d..%d\n", 32 + i - i % 16, 32 + i);
    }

    printf("\n// sizes:");
    for (int s = 0; s < SIZE_COUNT; s++) printf(" %d", SIZES[s]);
    printf("\n");
    int checked = 0, matched = 0;
    for (int t = 0; t < STRING_COUNT; t++) {
        printf("    {.text = ");
        print_literal(STRINGS[t]);
        printf(", .widths = {");
        for (int s = 0; s < SIZE_COUNT; s++) {
            int real = MeasureText(STRINGS[t], SIZES[s]);
            printf("%d%s", real, s + 1 < SIZE_COUNT ? ", " : "");
            checked++;
            if (real == rule_measure(font, STRINGS[t], SIZES[s])) matched++;
            else fprintf(stderr, "mismatch: string %d size %d: raylib %d\n", t, SIZES[s], real);
        }
        printf("}},\n");
    }

    // Every size up to 100, and every single codepoint up to 300 alone.
    for (int t = 0; t < STRING_COUNT; t++) {
        for (int size = -2; size <= 100; size++) {
            checked++;
            if (MeasureText(STRINGS[t], size) == rule_measure(font, STRINGS[t], size)) matched++;
            else fprintf(stderr, "mismatch: string %d size %d\n", t, size);
        }
    }
    for (int codepoint = 1; codepoint <= 300; codepoint++) {
        int bytes = 0;
        const char* text = CodepointToUTF8(codepoint, &bytes);
        char one[8] = {0};
        for (int b = 0; b < bytes; b++) one[b] = text[b];
        for (int s = 0; s < SIZE_COUNT; s++) {
            checked++;
            if (MeasureText(one, SIZES[s]) == rule_measure(font, one, SIZES[s])) matched++;
            else fprintf(stderr, "mismatch: codepoint %d size %d\n", codepoint, SIZES[s]);
        }
    }

    CloseWindow();
    printf("\n// cross-check: %d of %d measurements match MeasureText\n", matched, checked);
    return matched == checked ? 0 : 1;
}
