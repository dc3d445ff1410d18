// Particles, sparks and explosions, floating texts, the screen shake and the banner timer.
#include "game/game.hpp"

// Empty until these rules are built.
void Game::add_part(const Part&) {}

// Empty until these rules are built.
void Game::burst(float, float, float, uint32_t, uint32_t) {}

// Empty until these rules are built.
void Game::impact(float, float, uint64_t) {}

// Empty until these rules are built.
void Game::explode_at(float, float, float, float, uint32_t) {}

// Empty until these rules are built; the frame already calls it in its place.
void Game::update_fx(float) {}
