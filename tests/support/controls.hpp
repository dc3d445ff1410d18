// Frames of controls for the tests that drive the game through Game::update.
#pragma once

#include "game/control_frame.hpp"

// No stick, no button.
inline constexpr ControlFrame NOTHING{};

// One button or menu direction pressed, nothing else.
inline ControlFrame press(bool ControlFrame::*flag) {
    ControlFrame c{};
    c.*flag = true;
    return c;
}
