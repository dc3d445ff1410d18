/*
 * Clamps a dungeon number into the biome table, so 9 reads row 5.
 */
#include "data/enemies.hpp"

#include <algorithm>

namespace data {

const Biome& biome(uint64_t dungeon) {
    return BIOMES[std::min<uint64_t>(dungeon, BIOMES.size() - 1)];
}

} // namespace data
