// What the game sees of the controls in one frame. Made by the input layer
// (Controls) or by the autopilot; Game::update reads nothing else.
#pragma once

#include <cstdint>

struct ControlFrame {
    float mv[2] = {0, 0}; // movement: left stick after its dead zone, or the unit d-pad direction
    bool a = false;       // A pressed this frame (fire, confirm)
    bool a_held = false;  // A held (continuous fire)
    bool b = false;       // B pressed (dash, back)
    bool x = false;       // X pressed (skill)
    bool y = false;       // Y pressed (ultimate)
    bool start = false;   // START pressed (menu)
    bool left = false;    // menu directions: newly pressed or an auto-repeat pulse
    bool right = false;
    bool up = false;
    bool down = false;
    bool l1 = false;      // L1 pressed (previous weapon, tabs)
    bool r1 = false;      // R1 pressed (next weapon, tabs)
};

// A cursor over count cells laid out per_row to a row, wrapping at both ends
// of the whole list; the four directions apply in this order.
inline uint64_t walk_grid(uint64_t cursor, uint64_t count, uint64_t per_row, const ControlFrame& controls) {
    if (controls.left) cursor = (cursor + count - 1) % count;
    if (controls.right) cursor = (cursor + 1) % count;
    if (controls.up) cursor = (cursor + count - per_row) % count;
    if (controls.down) cursor = (cursor + per_row) % count;
    return cursor;
}
