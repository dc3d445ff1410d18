// The lobby's stations, the weapon rack and the closet.
#include "game/game.hpp"

// Empty until these rules are built; the frame already calls it in its place.
void Game::search_station(const ControlFrame&) {}

// Empty until these rules are built; the frame already calls it in its place.
void Game::interact(const data::Station&) {}

// Empty until these rules are built; the frame already calls it in its place.
void Game::update_rack(const ControlFrame&) {}

// Empty until these rules are built; the frame already calls it in its place.
void Game::update_closet(const ControlFrame&) {}


// Empty until these rules are built.
bool Game::pick_hero(uint64_t) { return false; }

// Empty until these rules are built.
void Game::set_hero(uint64_t) {}

// Empty until these rules are built.
bool Game::supply_buy() { return false; }
