// The panels over a scene: the four-page menu, the weapon rack, the closet,
// the weapon gallery and the upgrade choice.
#include "game/game.hpp"
#include "render/views.hpp"

namespace render {

// Empty until these views are built.
void draw_menu(const Game&) {}

// Empty until these views are built.
void draw_rack(const Game&) {}

// Empty until these views are built.
void draw_closet(const Game&) {}

// Empty until these views are built.
void draw_gallery(const Game&) {}

// Empty until these views are built.
void draw_upgrade(const Game&) {}

} // namespace render
