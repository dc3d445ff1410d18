// Staged scenes for pictures of every screen.
#include "game/game.hpp"

// Empty until these rules are built; start-up already calls it in its place.
void Game::capture_scene(const std::string&) {}
