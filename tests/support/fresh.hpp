// A game for a test: the program's own base seed, a fresh progression record
// unless one is given, and saving off, so no test touches a player's file.
#pragma once

#include "game/game.hpp"

#include <cstdint>
#include <utility>

inline constexpr uint64_t SEED = BASE_SEED;

inline Game fresh(uint64_t seed = SEED, Meta meta = {}) { return Game::with_meta(seed, std::move(meta), false); }
