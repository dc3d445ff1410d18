#include "data/enemies.hpp"

#include <algorithm>

namespace data {

std::optional<EnemyDef> enemy(std::string_view id) {
    for (const EnemyDef& def : ENEMIES)
        if (def.id == id) return def;
    return std::nullopt;
}

const Biome& biome(uint64_t dungeon) {
    return BIOMES[std::min<uint64_t>(dungeon, BIOMES.size() - 1)];
}

} // namespace data
