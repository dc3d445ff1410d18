// raylib as the tests want it: four gamepad slots and a keyboard, set by hand,
// reached through the same Calls the program fills with raylib itself.
#pragma once

#include "tovren/raylib.hpp"

#include <array>
#include <set>
#include <string>

namespace fake {

struct RaylibPad {
    bool available = false;
    std::set<int> buttons{};      // raylib button numbers held
    std::array<float, 6> axes{};  // raylib axes 0..5
    const char* name = nullptr;   // as GetGamepadName answers
};

struct Raylib {
    std::array<RaylibPad, 4> pads;
    std::set<int> keys;  // raylib key codes held
    int key_queries = 0;
    int pad_queries = 0;
};

inline Raylib RAYLIB; // the one raylib of the test program; reset by each fixture

inline const tovren::raylib::Calls CALLS = {
    .IsGamepadAvailable = [](int i) { ++RAYLIB.pad_queries; return RAYLIB.pads[i].available; },
    .IsGamepadButtonDown = [](int i, int button) { return RAYLIB.pads[i].buttons.count(button) > 0; },
    .GetGamepadAxisMovement = [](int i, int axis) { return RAYLIB.pads[i].axes[axis]; },
    .GetGamepadName = [](int i) { return RAYLIB.pads[i].name; },
    .IsKeyDown = [](int key) { ++RAYLIB.key_queries; return RAYLIB.keys.count(key) > 0; },
};

// A fresh raylib with nothing plugged and the triggers unseen.
inline void reset() {
    RAYLIB = Raylib{};
    tovren::raylib::TRIGGERS_SEEN = 0;
}

} // namespace fake
