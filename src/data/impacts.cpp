/*
 * Wraps any weapon id into the table by remainder: UINT64_MAX % 25 gives row 15.
 */
#include "data/impacts.hpp"

namespace data {

const ImpactDef& impact(uint64_t weapon_id) {
    return IMPACTS[weapon_id % IMPACTS.size()];
}

} // namespace data
