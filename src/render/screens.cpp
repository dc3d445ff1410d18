// The title screen and the results screen.
#include "game/game.hpp"
#include "render/views.hpp"

namespace render {

// Empty until these views are built.
void draw_title(const Game&) {}

// Empty until these views are built.
void draw_results(const Game&) {}

} // namespace render
