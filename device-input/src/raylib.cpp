// raylib's gamepads and keyboard as Pads and key sets.
#include "tovren/raylib.hpp"

#include "utf8.hpp"

#include <algorithm>

namespace tovren::raylib {

// Two bits for each of the four slots, the left trigger at bit 2 * i and the right at 2 * i + 1,
// kept between calls. The second pad's right trigger is bit 3.
uint8_t TRIGGERS_SEEN = 0;

std::vector<std::pair<std::string, Pad>> pads(const Calls& raylib) {
    std::vector<std::pair<std::string, Pad>> found;
    for (int i = 0; i < 4; ++i) {
        const auto both_triggers = uint8_t(0b11 << (2 * i));
        if (!raylib.IsGamepadAvailable(i)) {
            // An empty slot forgets its triggers. Otherwise the next pad plugged in there would
            // have its untouched raw 0 read as a half pull.
            TRIGGERS_SEEN &= uint8_t(~both_triggers);
            continue;
        }
        Pad pad;
        for (size_t position = 0; position < BUTTONS.size(); ++position) {
            pad.buttons[position] = raylib.IsGamepadButtonDown(i, BUTTONS[position]);
        }
        for (int axis = 0; axis < 4; ++axis) {
            pad.axes[axis] = std::clamp(raylib.GetGamepadAxisMovement(i, axis), -1.0f, 1.0f);
        }
        // Triggers rest at -1 in raylib's scale, but only once they have moved.
        for (int side = 0; side < 2; ++side) {
            const float raw = raylib.GetGamepadAxisMovement(i, 4 + side);
            const auto seen = uint8_t(1 << (2 * i + side));
            if (raw != 0 || (TRIGGERS_SEEN & seen)) {
                // Maps -1..1 to 0..1. Once the bit is set, a raw 0 is a real half pull and gives
                // 0.5; until then it leaves the axis as Pad starts it.
                pad.axes[4 + side] = std::clamp((raw + 1) / 2, 0.0f, 1.0f);
                TRIGGERS_SEEN |= seen;
            }
        }
        const char* name = raylib.GetGamepadName(i);
        found.emplace_back(name && *name ? utf8::lossy(name) : "Gamepad " + std::to_string(i + 1), pad);
    }
    return found;
}

KeySet keys(const Calls& raylib) {
    KeySet down;
    for (size_t k = 0; k < KEYS.size(); ++k) {
        if (raylib.IsKeyDown(KEYS[k].raylib)) down.set(k);
    }
    return down;
}

} // namespace tovren::raylib
