// Carrying and arranging guns, the firing interval, and the shots themselves.
#include "game/game.hpp"

// Empty until these rules are built.
bool Game::add_weapon(uint64_t, bool) { return false; }

// Empty until these rules are built.
bool Game::equip_weapon(uint64_t) { return false; }

// Empty until these rules are built.
float Game::fire_rate() const { return 0.3f; }

// Empty until these rules are built.
void Game::player_shoot(bool, float) {}

// Empty until these rules are built.
bool Game::shot_blocked(float, float, float, float) const { return false; }
