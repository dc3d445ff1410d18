// The floor plan, rooms, their doors and the end of a boss room.
#include "game/game.hpp"

// Empty until these rules are built; construction already calls it in its place.
void Game::build_order() {}

// Empty until these rules are built.
void Game::enter_room(uint64_t) {}

// Empty until these rules are built; the frame already calls it in its place.
void Game::check_clear() {}

// Empty until these rules are built; the frame already calls it in its place.
void Game::check_door() {}

// Empty until these rules are built; the frame already calls it in its place.
void Game::after_boss() {}

// Empty until these rules are built.
std::string Game::rules_room_name() const { return {}; }
