// The library's reader: every source once per frame (evdev gamepads, else
// raylib's gamepads, else the keyboard) through the mapping to one Frame.
#pragma once

#include "tovren/evdev.hpp"
#include "tovren/lib.hpp"
#include "tovren/raylib.hpp"

#include <array>
#include <string>
#include <vector>

namespace tovren {

// The library's result for one frame.
struct Frame {
    std::vector<std::string> devices;          // gamepads seen: open evdev ones first, then raylib ones
    PadState state;                            // all sources together
    PadState keyboard;                         // the keyboard alone
    PadState gamepad;                          // the gamepads alone
    std::array<bool, BUTTON_COUNT> pressed{};  // press events of this frame's evdev poll, even if already released
    SystemKeys system;                         // volume and power keys
    bool guide = false;                        // some gamepad holds its guide button
    bool keyboard_used = false;                // the keyboard was read (no gamepad from any source)
};

struct Input {
    InputConfig config;                     // the mapping, fixed for the run
    Evdev evdev;                            // the evdev devices; closed with the reader
    const raylib::Calls* raylib = nullptr;  // the fallback source; none: evdev only

    explicit Input(InputConfig mapping, const raylib::Calls* fallback = nullptr,
                   Kernel& kernel = live_kernel());

    // One frame of input; `now` (s, any steady clock) paces the device rescans.
    Frame read(double now);
};

} // namespace tovren
