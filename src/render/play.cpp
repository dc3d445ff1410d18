// The dungeon view: the room and everything in it, the hero with its weapon,
// and the overlays of a fight.
#include "game/game.hpp"
#include "render/views.hpp"

namespace render {

// Empty until these views are built.
void draw_play(const Game&) {}

// Empty until these views are built.
void draw_bullets(const Game&) {}

// Empty until these views are built.
void hand_gun(uint64_t, float, float, float, float, float) {}

// Empty until these views are built.
HeroPose hero_pose(const Player&) { return {}; }

} // namespace render
