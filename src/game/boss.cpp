// The six bosses: phase change, the idle walk and the cycle of four attacks.
#include "game/game.hpp"

// Empty until these rules are built; the enemy update already calls it in its place.
void Game::update_boss(Enemy&, float) {}
