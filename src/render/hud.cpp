// The heads-up display: the top bar and the charge line of the bottom bar.
#include "game/game.hpp"
#include "render/views.hpp"

namespace render {

// Empty until these views are built.
void draw_hud(const Game&) {}

// Empty until these views are built.
void draw_skill_hud(const Game&, float) {}

} // namespace render
