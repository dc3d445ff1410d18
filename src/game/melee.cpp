// Melee swings, the bosses' beams and ground hazards.
#include "game/game.hpp"

// Empty until these rules are built; the frame already calls it in its place.
void Game::update_swings(float) {}

// Empty until these rules are built; the frame already calls it in its place.
void Game::update_beams(float) {}

// Empty until these rules are built; the frame already calls it in its place.
void Game::update_hazards(float) {}

// Empty until these rules are built.
void Game::spawn_hazard(HazardKind, float, float, float, float, float) {}
