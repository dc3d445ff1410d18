/*
 * Turns device readings into a movement vector and one-frame presses for the game. Each step reads
 * the device and hands the result to fold, which compares it with the state kept from the call
 * before. Fold must therefore run once per frame: a second call would age the repeat timers again
 * and lose the press edges.
 */
#include "input/controls.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr float REPEAT_DELAY = 0.38f; // s held before a direction starts repeating
constexpr float REPEAT_EVERY = 0.11f; // s between repeats
// A stick counts as a menu direction only when pushed well past its dead zone.
constexpr float STICK_DIRECTION = 0.6f;

constexpr size_t UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3;

} // namespace

Controls::Controls(tovren::Input reader) : input(std::move(reader)) {}

ControlFrame Controls::step(double now, float dt) { return fold(input.read(now), dt); }

ControlFrame Controls::fold(const tovren::Frame& f, float dt) {
    using tovren::Logical;
    using tovren::at;
    const float threshold = std::max(input.config.left_deadzone, STICK_DIRECTION);

    // Saved before the new state overwrites it; otherwise no press edge would ever show.
    prev_dirs = dirs;
    prev_held = held;
    const auto& buttons = f.state.buttons;
    const auto& raw = f.state.left_raw;
    dirs[UP] = buttons[at(Logical::Up)] || raw[1] < -threshold;
    dirs[DOWN] = buttons[at(Logical::Down)] || raw[1] > threshold;
    dirs[LEFT] = buttons[at(Logical::Left)] || raw[0] < -threshold;
    dirs[RIGHT] = buttons[at(Logical::Right)] || raw[0] > threshold;
    std::copy(buttons.begin() + at(Logical::A), buttons.end(), held.begin());
    events = f.pressed;
    stick = f.state.left;

    // A held direction pulses each time its held time crosses 0.49, 0.60, 0.71 s ...
    for (size_t d = 0; d < dirs.size(); ++d) {
        if (!dirs[d]) {
            repeat[d] = 0;
            pulse[d] = false;
            continue;
        }
        const float old = repeat[d];
        const float now = old + dt;
        // Going from 0.48 to 0.50 s moves the floor from 0 to 1 and pulses. The first test stops a
        // pulse at 0.38 itself, where the floor goes from -1 to 0.
        pulse[d] = old >= REPEAT_DELAY &&
                   std::floor((old - REPEAT_DELAY) / REPEAT_EVERY) != std::floor((now - REPEAT_DELAY) / REPEAT_EVERY);
        repeat[d] = now;
    }

    frame = ControlFrame{};
    if (stick[0] != 0 || stick[1] != 0) {
        frame.mv[0] = stick[0];
        frame.mv[1] = stick[1];
    } else {
        // Opposite directions cancel to zero, and a diagonal is scaled to about 0.71 on each axis,
        // so it is no faster than a straight move.
        const float dx = float(dirs[RIGHT]) - float(dirs[LEFT]);
        const float dy = float(dirs[DOWN]) - float(dirs[UP]);
        const float length = std::hypot(dx, dy);
        if (length > 0) {
            frame.mv[0] = dx / length;
            frame.mv[1] = dy / length;
        }
    }

    // held and prev_held start at logical button a.
    const auto pressed = [&](Logical button) {
        const size_t n = at(button);
        const size_t h = n - at(Logical::A);
        return (held[h] && !prev_held[h]) || events[n];
    };
    frame.a = pressed(Logical::A);
    frame.a_held = held[0];
    frame.b = pressed(Logical::B);
    frame.x = pressed(Logical::X);
    frame.y = pressed(Logical::Y);
    frame.l1 = pressed(Logical::L1);
    frame.r1 = pressed(Logical::R1);
    frame.start = pressed(Logical::Start);

    // events[d] relies on the logical order starting with up, down, left, right.
    const auto direction = [&](size_t d) { return (dirs[d] && !prev_dirs[d]) || events[d] || pulse[d]; };
    frame.up = direction(UP);
    frame.down = direction(DOWN);
    frame.left = direction(LEFT);
    frame.right = direction(RIGHT);
    return frame;
}
