// The one entry point of drawing: a whole frame from the Game, read only.
#pragma once

#include "game/vec2.hpp"

struct Game;

namespace render {

// Draws the frame in logical 640 x 480 units; the caller has the camera set.
void draw(const Game& game);

// How far the screen shake moves the view this frame, in logical units: a
// jitter of a few pixels that fades with game.shake; none with the "shake"
// setting off.
Vec2 shake_offset(const Game& game);

} // namespace render
