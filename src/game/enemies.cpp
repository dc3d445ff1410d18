// Enemy behaviour: timers, burn, the six kinds' movement and attacks, the jam
// guard and contact damage. Bosses branch off to boss.cpp.
#include "game/game.hpp"

// Empty until these rules are built; the frame already calls it in its place.
void Game::update_enemies(float) {}

// Empty until these rules are built.
void Game::walk_enemy(Enemy&, Vec2, bool) {}

// Empty until these rules are built.
void Game::fire_hostile(Vec2, float, const ShotDef&) {}
