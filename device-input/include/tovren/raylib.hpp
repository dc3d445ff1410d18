// The raylib backend: raylib's gamepads and the keyboard, for when no evdev
// gamepad is open. raylib is reached only through Calls, so the library and
// its tests build without it; the program hands in LIVE.
#pragma once

#include "tovren/lib.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tovren::raylib {

// The raylib functions the backend asks, with raylib's names and arguments.
struct Calls {
    bool (*IsGamepadAvailable)(int gamepad) = nullptr;
    bool (*IsGamepadButtonDown)(int gamepad, int button) = nullptr;
    float (*GetGamepadAxisMovement)(int gamepad, int axis) = nullptr;
    const char* (*GetGamepadName)(int gamepad) = nullptr;
    bool (*IsKeyDown)(int key) = nullptr;
};

// raylib itself; defined by the target tovren_device_input_raylib.
extern const Calls LIVE;

// Bit 2i: the left trigger of raylib gamepad i has moved; bit 2i + 1: the
// right one. An untouched trigger cannot be told from a half-pulled one.
extern uint8_t TRIGGERS_SEEN;

// raylib button number of each gamepad element up to the d-pad, by Position;
// the triggers are read as axes 4 and 5.
constexpr std::array<int, 15> BUTTONS = {
    7,  // south: GAMEPAD_BUTTON_RIGHT_FACE_DOWN
    6,  // east: RIGHT_FACE_RIGHT
    8,  // west: RIGHT_FACE_LEFT
    5,  // north: RIGHT_FACE_UP
    13, // back: MIDDLE_LEFT
    14, // guide: MIDDLE
    15, // start: MIDDLE_RIGHT
    16, // left stick: LEFT_THUMB
    17, // right stick: RIGHT_THUMB
    9,  // left shoulder: LEFT_TRIGGER_1
    11, // right shoulder: RIGHT_TRIGGER_1
    1,  // d-pad up: LEFT_FACE_UP
    3,  // d-pad down: LEFT_FACE_DOWN
    4,  // d-pad left: LEFT_FACE_LEFT
    2,  // d-pad right: LEFT_FACE_RIGHT
};

// Name and state of every gamepad raylib reports, indexes 0 to 3.
std::vector<std::pair<std::string, Pad>> pads(const Calls& raylib);
// The keys of KEYS held now.
KeySet keys(const Calls& raylib);

} // namespace tovren::raylib
