// Damage to enemies, knock-back, death, and what the dead leave behind.
#include "game/game.hpp"

// Empty until these rules are built.
void Game::damage_uid(uint32_t, bool, bool, float, float) {}

// Empty until these rules are built.
void Game::try_move_uid(uint32_t, float) {}

// Empty until these rules are built.
void Game::kill_uid(uint32_t) {}
