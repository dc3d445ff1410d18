// The pose a painter receives, and the walk and idle cycle that picks it.
#pragma once

#include "art/canvas.hpp"

#include <cstdint>

namespace art {

struct Palette;

struct Anim {
    uint32_t frame = 0;      // 0..3
    int32_t leg_a = 0;       // pixels, 0 or -1: a lifted leg is drawn one pixel higher
    int32_t leg_b = 0;       // pixels, 0 or -1
    int32_t bob = 0;         // pixels, 0 or -1; applied by blit, never painted
    bool no_weapon = false;  // leave the held weapon out (it is drawn on its own)
};

// Paints one model into a canvas of the model's size.
using Painter = void (*)(Canvas&, const Palette&, const Anim&);

// The walk cycle at 9 steps a second, or the slow idle breath when standing.
Anim anim(bool moving, float t);

// The painted pose of a cached frame: leg A up in frame 1, leg B up in frame 3, no bob.
Anim pose(uint32_t frame, bool no_weapon);

} // namespace art
