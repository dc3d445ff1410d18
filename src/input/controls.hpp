// The game's controls: the device-input reader plus what the game keeps
// across frames (previous buttons, auto-repeat of the menu directions), folded
// each frame into the ControlFrame that Game::update reads.
#pragma once

#include "game/control_frame.hpp"

#include "tovren/input.hpp"

#include <array>

struct Controls {
    tovren::Input input;              // the device reader; its devices close with the Controls
    std::array<bool, 4> dirs{};       // up, down, left, right this frame (d-pad or stick)
    std::array<bool, 12> held{};      // logical buttons a .. r3 this frame
    std::array<bool, 4> prev_dirs{};  // dirs of the previous frame
    std::array<bool, 12> prev_held{}; // held of the previous frame
    std::array<bool, 16> events{};    // presses the evdev poll saw this frame, even if already released
    std::array<float, 4> repeat{};    // s each direction has been held
    std::array<bool, 4> pulse{};      // auto-repeat pulse of each direction this frame
    std::array<float, 2> stick{};     // left stick after its dead zone
    ControlFrame frame;               // this frame's result

    explicit Controls(tovren::Input reader);

    // Reads this frame's input and folds it; `now` is GetTime, `dt` the frame
    // time already capped at 0.05 s.
    ControlFrame step(double now, float dt);
    // Folds one library frame into this frame's ControlFrame.
    ControlFrame fold(const tovren::Frame& f, float dt);
};
