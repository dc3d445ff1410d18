// The four-tab menu and the upgrade offer after a boss.
#include "game/game.hpp"

// Empty until these rules are built; the frame already calls it in its place.
void Game::update_panel(const ControlFrame&) {}

