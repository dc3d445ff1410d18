// Particles, floating numbers, the banner and the screen shake.
#include "game/game.hpp"

// Empty until these rules are built; the frame already calls it in its place.
void Game::update_fx(float) {}

