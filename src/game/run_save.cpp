// The run kept in the progression file: save, resume, fresh start.
#include "game/game.hpp"

// Empty until these rules are built; the frame already calls it in its place.
void Game::reset_run() {}

// Empty until these rules are built; the frame already calls it in its place.
bool Game::resume_run() { return false; }

// Empty until these rules are built; the frame already calls it in its place.
void Game::save_run() {}

