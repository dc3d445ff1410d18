// Staged scenes for pictures, and the autopilot that plays unattended.
#include "game/game.hpp"

// Empty until these rules are built; the frame already calls it in its place.
void Game::capture_scene(const std::string&) {}

// Empty until these rules are built; the frame already calls it in its place.
ControlFrame Game::autopilot() { return {}; }

