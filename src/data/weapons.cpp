/*
 * Guns index directly; higher ids wrap over the signatures, so 25 reads SIGNATURES[0].
 */
#include "data/weapons.hpp"

namespace data {

const WeaponDef& weapon(uint64_t id) {
    if (id < GUNS.size()) return GUNS[id];
    return SIGNATURES[(id - GUNS.size()) % SIGNATURES.size()];
}

} // namespace data
