// The raylib layer's settings, for the code that opens and closes a frame's
// view (src/main/view.hpp): the rules of drawing never see them.
#pragma once

namespace gfx {

// The zoom of the frame being drawn: logical pixels to window pixels. Above
// 1, lines and outlines are drawn one logical pixel wide, as wide as the rest
// of the picture scales them; at 1 they are raylib's own one-pixel lines.
void set_zoom(float zoom);

// Below zoom 1 the frame is drawn at the logical size into a texture that is
// then shrunk, and raylib's font shrunk that far is mush. From here on small
// Latin text is held back, to be drawn at the window's own pixels once the
// shrunk frame is down: the logical screen's origin at (x, y) in the window,
// scaled by zoom.
void hold_small_text(float x, float y, float zoom);
// Draws the held text over the shrunk frame and stops holding.
void draw_held_text();

} // namespace gfx
