// The room's floor and walls, tile by tile, and the door frame.
#include "render/views.hpp"

namespace render {

// Empty until these views are built.
void tiles(const data::BiomePalette&, std::span<const uint8_t>, bool) {}

} // namespace render
