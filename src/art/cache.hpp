// The process-wide sprite cache: every sprite is painted once per key, on first
// use, and kept until exit. The keys of every family live here so that their
// tags (top byte) can never collide.
#pragma once

#include "art/sprite.hpp"

#include <cstdint>
#include <mutex>
#include <unordered_map>

namespace art {

struct Cache {
    std::mutex lock;                                  // held for a whole lookup and, on a miss, the painting
    std::unordered_map<uint64_t, SpriteRef> sprites;  // never removed or replaced; lives until exit
};

// The one cache, created empty on first call.
Cache& cache();

// Keys. Each reduces its arguments as the family does (hero modulo the heroes,
// skin and frame modulo 4, directions and phases modulo 3, weapons folded as
// the weapon table folds them).
uint64_t hero_key(uint32_t hero, bool skinned, uint32_t skin, uint32_t frame);
uint64_t hero_lean_key(uint32_t hero, bool skinned, uint32_t skin, uint32_t frame, int32_t lean);
uint64_t enemy_key(uint32_t kind_code, uint32_t colour, uint32_t frame);
uint64_t boss_key(uint32_t colour, uint32_t accent, uint32_t frame);
uint64_t icon_key(uint32_t weapon);
uint64_t held_key(uint32_t weapon, uint32_t direction);
uint64_t bullet_key(uint32_t weapon, uint32_t direction);
uint64_t melee_key(uint32_t weapon, uint32_t phase, uint32_t direction);

// Returns the sprite under key, painting it with paint() (which returns a
// Sprite) first if it is missing. The lock is held while painting, so no key is
// ever painted twice; paint must not ask the cache for anything.
template <class Paint>
SpriteRef get_or_paint(uint64_t key, Paint&& paint) {
    Cache& c = cache();
    std::lock_guard hold(c.lock);
    if (auto found = c.sprites.find(key); found != c.sprites.end()) return found->second;
    SpriteRef sprite = std::make_shared<const Sprite>(paint());
    c.sprites.emplace(key, sprite);
    return sprite;
}

} // namespace art
