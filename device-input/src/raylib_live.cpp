// The one file of the library that includes raylib.
#include "tovren/raylib.hpp"

#include <raylib.h>

namespace tovren::raylib {

const Calls LIVE = {
    .IsGamepadAvailable = ::IsGamepadAvailable,
    .IsGamepadButtonDown = ::IsGamepadButtonDown,
    .GetGamepadAxisMovement = ::GetGamepadAxisMovement,
    .GetGamepadName = ::GetGamepadName,
    .IsKeyDown = ::IsKeyDown,
};

} // namespace tovren::raylib
