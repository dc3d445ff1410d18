// The supply room's pedestals, buying from them, and the upgrades after a boss.
#include "game/game.hpp"

// Empty until these rules are built; room entry already calls it in its place.
void Game::stock_shop() {}

// Empty until these rules are built; the frame already calls it in its place.
void Game::update_shop(bool, bool, float) {}

// Empty until these rules are built.
bool Game::buy_item(std::size_t) { return false; }

// Empty until these rules are built.
void Game::apply_upgrade(const Upgrade&) {}
