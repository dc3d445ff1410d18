// Drawing a sprite: one rectangle per outline run, then one per colour run,
// through the drawing seam at a whole-pixel magnification.
#pragma once

#include "art/sprite.hpp"

namespace art {

// Puts the sprite's anchor on screen point (x, y). facing < 0 mirrors it; dy
// shifts it down in sprite pixels (the walk bob); flash draws a white silhouette
// only; scale is rounded to a whole pixel size of at least 1.
void blit(const Sprite& sprite, float facing, float dy, bool flash, float x, float y, float scale);

} // namespace art
