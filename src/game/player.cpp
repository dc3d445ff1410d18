// The hero on the field: movement, dash, aim, timers and firing.
#include "game/game.hpp"

// Empty until these rules are built; the frame already calls it in its place.
void Game::update_player(const ControlFrame&, float) {}

