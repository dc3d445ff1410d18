/*
 * Packs sprite parameters into 64-bit keys and holds the one store they index. The key functions
 * start from tag(), which sets the family in the top byte, then fold, mask or clamp their
 * arguments into separate bit fields below it. Arguments that reduce to the same values therefore
 * share one cached sprite.
 */
#include "art/cache.hpp"

#include "data/heroes.hpp"
#include "data/weapons.hpp"

#include <algorithm>

namespace art {

Cache& cache() {
    // Initialisation is thread-safe even when first calls race, but using the map still needs its
    // lock.
    static Cache CACHE;
    return CACHE;
}

namespace {

constexpr uint64_t tag(uint64_t family, uint64_t sub = 0) { return family << 56 | sub << 48; }

uint64_t hero_bits(uint32_t hero, bool skinned, uint32_t skin, uint32_t frame) {
    // 0 is kept for the unskinned look, so skin 0 is stored as 1.
    const uint64_t look = skinned ? data::fold_skin(skin) + 1 : 0;
    return data::fold_hero(hero) << 24 | look << 16 | (frame % 4);
}

} // namespace

uint64_t hero_key(uint32_t hero, bool skinned, uint32_t skin, uint32_t frame) {
    return tag(0x01, 0x00) | hero_bits(hero, skinned, skin, frame);
}

uint64_t hero_lean_key(uint32_t hero, bool skinned, uint32_t skin, uint32_t frame, int32_t lean) {
    // Shifts the lean to 0..6 so it packs without a sign: -5 clamps to -3 and gives 0, 2 gives 5.
    const uint64_t shift = uint64_t(std::clamp(lean, -3, 3) + 3);
    return tag(0x01, 0x03) | hero_bits(hero, skinned, skin, frame) | shift << 8;
}

uint64_t enemy_key(uint32_t kind_code, uint32_t colour, uint32_t frame) {
    return tag(0x02) | uint64_t(kind_code & 0xFF) << 48 | uint64_t(colour & 0xFFFFFF) << 16 | (frame % 4);
}

uint64_t boss_key(uint32_t colour, uint32_t accent, uint32_t frame) {
    return tag(0x03) | uint64_t(colour & 0xFFFFFF) << 32 | uint64_t(accent & 0xFFFF) << 16 | (frame % 4);
}

uint64_t icon_key(uint32_t weapon) { return tag(0x04, 0x00) | (data::fold_weapon(weapon)); }

uint64_t held_key(uint32_t weapon, uint32_t direction) {
    return tag(0x04, 0x01) | uint64_t(data::fold_weapon(weapon)) << 8 | (direction % 3);
}

uint64_t bullet_key(uint32_t weapon, uint32_t direction) {
    // A direction of 0..2 fits in the low two bits: folded weapon 3 with direction 1 gives 3 << 2
    // | 1 = 13 below the tag.
    return tag(0x05) | uint64_t(data::fold_weapon(weapon)) << 2 | (direction % 3);
}

uint64_t melee_key(uint32_t weapon, uint32_t phase, uint32_t direction) {
    return tag(0x06) | uint64_t(data::fold_weapon(weapon)) << 8 | uint64_t(phase % 3) << 2 | (direction % 3);
}

} // namespace art
