// The raylib layer's settings, for the code that opens and closes a frame's
// view (src/main/view.hpp): the rules of drawing never see them.
#pragma once

namespace gfx {

// Makes the layer's GL buffers, once the window is open and before the first frame.
void load();

// A frame's drawing starts, once its camera is set, at this zoom: logical
// pixels to window pixels. Above 1, lines and outlines are drawn one logical
// pixel wide, as wide as the rest of the picture scales them; at 1 they are
// raylib's own one-pixel lines.
void begin_frame(float zoom);
// Sends the rectangles still in the layer's own batch, before the camera or
// the target changes.
void end_frame();

// Below zoom 1 the frame is drawn at the logical size into a texture that is
// then shrunk, and raylib's font shrunk that far is mush. From here on small
// Latin text is held back, to be drawn at the window's own pixels once the
// shrunk frame is down: the logical screen's origin at (x, y) in the window,
// scaled by zoom.
void hold_small_text(float x, float y, float zoom);
// Draws the held text over the shrunk frame and stops holding.
void draw_held_text();

} // namespace gfx
