// The ten heroes' ultimates and the shade's arrow rain.
#include "game/game.hpp"

// Empty until these rules are built.
bool Game::use_ultimate() { return false; }

// Empty until these rules are built.
void Game::rain_arrow(float, float, float) {}
