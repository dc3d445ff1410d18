// The raylib layer's one setting, for the code that opens a frame's view
// (src/main/view.hpp): the rules of drawing never see it.
#pragma once

namespace gfx {

// The zoom of the frame being drawn: logical pixels to window pixels. Above
// 1, lines and outlines are drawn one logical pixel wide, as wide as the rest
// of the picture scales them; at 1 they are raylib's own one-pixel lines.
void set_zoom(float zoom);

} // namespace gfx
