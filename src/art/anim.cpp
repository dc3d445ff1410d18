/*
 * Turns a time into a pose by flooring it to whole steps; anim() takes the legs from pose() and
 * sets the bob itself.
 */
#include "art/anim.hpp"

#include <cmath>

namespace art {

Anim pose(uint32_t frame, bool no_weapon) {
    frame %= 4;
    return {.frame = frame,
            .leg_a = frame == 1 ? -1 : 0,
            .leg_b = frame == 3 ? -1 : 0,
            .bob = 0,
            .no_weapon = no_weapon};
}

Anim anim(bool moving, float t) {
    if (!moving) {
        const int64_t breath = int64_t(std::floor(2.1f * t));
        return {.bob = breath % 4 == 0 ? -1 : 0};
    }
    const int64_t n = int64_t(std::floor(9.0f * t));
    // The remainder keeps its sign, so a negative t needs the second wrap: n = -1 gives frame 3.
    Anim a = pose(uint32_t(((n % 4) + 4) % 4), false);
    a.bob = n % 2 != 0 ? -1 : 0;
    return a;
}

} // namespace art
