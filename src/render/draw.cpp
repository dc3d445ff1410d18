// The scene dispatcher of drawing.
#include "render/draw.hpp"

#include "game/game.hpp"

namespace render {

// Empty until the screens are built: the window shows the clear colour.
void draw(const Game&) {}

} // namespace render
