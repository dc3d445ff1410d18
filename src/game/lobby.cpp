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

