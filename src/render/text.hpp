// Every string the game shows goes through here: ASCII runs in raylib's
// default font, every other character from the built-in Chinese font.
#pragma once

#include "gfx/gfx.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace render {

// Draws UTF-8 text with its top-left corner at (x, y). Below size 24 Chinese
// characters come from the 16-pixel glyph set, from 24 up the 32-pixel one;
// each advances a whole cell and sits centred on a line of height `size`.
void text(std::string_view text, uint32_t size, gfx::Color colour, float x, float y);

// The width `text` advances over the string.
float measure(std::string_view text, uint32_t size);

// Text centred on centre_x, and text that ends at right_x.
void text_centred(std::string_view text, uint32_t size, gfx::Color colour, float centre_x, float y);
void text_right(std::string_view text, uint32_t size, gfx::Color colour, float right_x, float y);

// The string if it fits in `max_width`, else its longest whole-character
// prefix that fits with ".." after it, followed by "..".
std::string fit(std::string_view text, uint32_t size, float max_width);

// Draws an ASCII run with raylib at (x, y) truncated to whole pixels; returns
// its width. A run holding a NUL byte cannot be handed to raylib: nothing is
// drawn and the width is 0.
int draw_ascii(std::string_view text, uint32_t size, gfx::Color colour, float x, float y);

} // namespace render
