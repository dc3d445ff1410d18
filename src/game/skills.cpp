// The ten heroes' skills.
#include "game/game.hpp"

// Empty until these rules are built.
void Game::use_skill() {}
