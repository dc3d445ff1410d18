#include "tovren/input.hpp"

#include <algorithm>
#include <utility>

namespace tovren {

Input::Input(InputConfig mapping, const raylib::Calls* fallback, Kernel& kernel)
    : config(std::move(mapping)), evdev(kernel), raylib(fallback) {
    evdev.stick_axes = config.stick_axes;
}

Frame Input::read(double now) {
    Frame frame;
    Raw raw;

    Poll poll = evdev.poll(now);
    raw.pads = std::move(poll.pads);
    frame.pressed = config.resolve_presses(poll.presses);
    frame.system = poll.system;
    frame.devices = evdev.pads();

    // raylib and the keyboard only stand in when no evdev gamepad is open.
    if (!evdev.has_gamepad() && raylib) {
        auto found = raylib::pads(*raylib);
        // A stick source alone is no gamepad: the keyboard still counts.
        if (found.empty()) {
            raw.keys = raylib::keys(*raylib);
            frame.keyboard_used = true;
        }
        for (auto& [name, pad] : found) {
            frame.devices.push_back(std::move(name));
            raw.pads.push_back(pad);
        }
    }

    frame.guide = std::any_of(raw.pads.begin(), raw.pads.end(),
                              [](const Pad& pad) { return pad.buttons[at(Position::Guide)]; });
    frame.state = config.resolve(raw);
    frame.keyboard = config.resolve(Raw{.keys = raw.keys, .pads = {}});
    frame.gamepad = config.resolve(Raw{.keys = {}, .pads = std::move(raw.pads)});
    return frame;
}

} // namespace tovren
