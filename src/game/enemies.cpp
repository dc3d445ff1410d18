// Enemy behaviour, bosses included.
#include "game/game.hpp"

// Empty until these rules are built; the frame already calls it in its place.
void Game::update_enemies(float) {}

