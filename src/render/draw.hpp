// The one entry point of drawing: a whole frame from the Game, read only.
#pragma once

struct Game;

namespace render {

// Draws the frame in logical 640 x 480 units; the caller has the camera set.
void draw(const Game& game);

} // namespace render
