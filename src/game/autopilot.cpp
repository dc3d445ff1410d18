// The autopilot that plays unattended, and its path search on the room grid.
#include "game/game.hpp"

// Empty until these rules are built; the frame loop already calls it in its place.
ControlFrame Game::autopilot() const { return {}; }

// Empty until these rules are built.
Vec2 Game::bot_step(float, float, float, float) const { return {}; }
