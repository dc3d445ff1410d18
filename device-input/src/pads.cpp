// The handhelds whose kernels number their built-in controls their own way.
// Each row says, code by code, which element a control is, by what is printed
// on it (Nintendo's layout: A right, B bottom, X top, Y left), so that the
// built-in mapping reads printed A as A. A pad not listed keeps the standard
// codes.
#include "tovren/evdev.hpp"

#include <linux/input.h>

namespace tovren::evdev {
namespace {

constexpr AxisSource axis(uint8_t code) { return {.code = code, .inverted = false}; }
constexpr AxisSource inverted(uint8_t code) { return {.code = code, .inverted = true}; }
constexpr std::optional<AxisSource> NONE;

// ArkOS's joypad for the RK3326 handhelds: the standard codes, but for the
// buttons below the screen, which come as BTN_TRIGGER_HAPPY1..5.
const std::vector<ButtonCode> GO_SUPER_BUTTONS = {
    {.code = BTN_DPAD_UP, .element = "dpad_up"},
    {.code = BTN_DPAD_DOWN, .element = "dpad_down"},
    {.code = BTN_DPAD_LEFT, .element = "dpad_left"},
    {.code = BTN_DPAD_RIGHT, .element = "dpad_right"},
    {.code = BTN_EAST, .element = "east"},   // A
    {.code = BTN_SOUTH, .element = "south"}, // B
    {.code = BTN_NORTH, .element = "north"}, // X
    {.code = BTN_WEST, .element = "west"},   // Y
    {.code = BTN_TL, .element = "left_shoulder"},
    {.code = BTN_TR, .element = "right_shoulder"},
    {.code = BTN_TL2, .element = "left_trigger"},
    {.code = BTN_TR2, .element = "right_trigger"},
    {.code = BTN_TRIGGER_HAPPY1, .element = "back"},  // SELECT
    {.code = BTN_TRIGGER_HAPPY2, .element = "start"}, // START
    {.code = BTN_TRIGGER_HAPPY3, .element = "left_stick"},
    {.code = BTN_TRIGGER_HAPPY4, .element = "right_stick"},
    {.code = BTN_TRIGGER_HAPPY5, .element = "guide"}, // FN
};

// The ODROID-GO Advance's F1..F6 row: F1 is SELECT, F6 is START.
const std::vector<ButtonCode> GO_ADVANCE_BUTTONS = {
    {.code = BTN_DPAD_UP, .element = "dpad_up"},
    {.code = BTN_DPAD_DOWN, .element = "dpad_down"},
    {.code = BTN_DPAD_LEFT, .element = "dpad_left"},
    {.code = BTN_DPAD_RIGHT, .element = "dpad_right"},
    {.code = BTN_EAST, .element = "east"},   // A
    {.code = BTN_SOUTH, .element = "south"}, // B
    {.code = BTN_NORTH, .element = "north"}, // X
    {.code = BTN_WEST, .element = "west"},   // Y
    {.code = BTN_TL, .element = "left_shoulder"},
    {.code = BTN_TR, .element = "right_shoulder"},
    {.code = BTN_TL2, .element = "left_trigger"},
    {.code = BTN_TR2, .element = "right_trigger"},
    {.code = BTN_TRIGGER_HAPPY1, .element = "back"},  // F1, SELECT
    {.code = BTN_TRIGGER_HAPPY6, .element = "start"}, // F6, START
};

// Anbernic's own 4.9 kernel for the H700 handhelds numbers every button from
// 0x130 in an order of its own, with the d-pad on the hat.
const std::vector<ButtonCode> DEEPLAY_BUTTONS = {
    {.code = 0x130, .element = "east"},  // A
    {.code = 0x131, .element = "south"}, // B
    {.code = 0x132, .element = "west"},  // Y
    {.code = 0x133, .element = "north"}, // X
    {.code = 0x134, .element = "left_shoulder"},
    {.code = 0x135, .element = "right_shoulder"},
    {.code = 0x136, .element = "back"},  // SELECT
    {.code = 0x137, .element = "start"}, // START
    {.code = 0x138, .element = "guide"}, // MENU
    {.code = 0x139, .element = "left_stick"},
    {.code = 0x13a, .element = "left_trigger"},
    {.code = 0x13b, .element = "right_trigger"},
    {.code = 0x13c, .element = "right_stick"},
};

// The RG351's internal USB pad numbers its buttons in printed order from 0x130.
const std::vector<ButtonCode> OSH_BUTTONS = {
    {.code = 0x130, .element = "east"},  // A
    {.code = 0x131, .element = "south"}, // B
    {.code = 0x132, .element = "north"}, // X
    {.code = 0x133, .element = "west"},  // Y
    {.code = 0x134, .element = "left_shoulder"},
    {.code = 0x135, .element = "right_shoulder"},
    {.code = 0x136, .element = "start"},
    {.code = 0x137, .element = "back"},  // SELECT
    {.code = 0x138, .element = "left_stick"},
    {.code = 0x139, .element = "right_stick"},
    {.code = 0x13a, .element = "left_trigger"},
    {.code = 0x13b, .element = "right_trigger"},
    {.code = 0x13c, .element = "guide"},
};

// TrimUI's pad has the standard codes but for X and Y, which are exchanged.
const std::vector<ButtonCode> TRIMUI_BUTTONS = {
    {.code = BTN_EAST, .element = "east"},   // A
    {.code = BTN_SOUTH, .element = "south"}, // B
    {.code = BTN_WEST, .element = "north"},  // X, on top
    {.code = BTN_NORTH, .element = "west"},  // Y, on the left
    {.code = BTN_TL, .element = "left_shoulder"},
    {.code = BTN_TR, .element = "right_shoulder"},
    {.code = BTN_TL2, .element = "left_trigger"},
    {.code = BTN_TR2, .element = "right_trigger"},
    {.code = BTN_SELECT, .element = "back"},
    {.code = BTN_START, .element = "start"},
    {.code = BTN_MODE, .element = "guide"},
    {.code = BTN_THUMBL, .element = "left_stick"},
    {.code = BTN_THUMBR, .element = "right_stick"},
};

// Six face buttons in two rows, Sega's way: A B C below, X Y Z above, each
// sent as the button of that letter. C and Z have no part in the game.
const std::vector<ButtonCode> ARC_BUTTONS = {
    {.code = BTN_DPAD_UP, .element = "dpad_up"},
    {.code = BTN_DPAD_DOWN, .element = "dpad_down"},
    {.code = BTN_DPAD_LEFT, .element = "dpad_left"},
    {.code = BTN_DPAD_RIGHT, .element = "dpad_right"},
    {.code = BTN_A, .element = "east"},
    {.code = BTN_B, .element = "south"},
    {.code = BTN_X, .element = "north"},
    {.code = BTN_Y, .element = "west"},
    {.code = BTN_TL, .element = "left_shoulder"},
    {.code = BTN_TR, .element = "right_shoulder"},
    {.code = BTN_TL2, .element = "left_trigger"},
    {.code = BTN_TR2, .element = "right_trigger"},
    {.code = BTN_SELECT, .element = "back"},
    {.code = BTN_START, .element = "start"},
    {.code = BTN_MODE, .element = "guide"},
    {.code = BTN_THUMBL, .element = "left_stick"},
    {.code = BTN_THUMBR, .element = "right_stick"},
};

} // namespace

const std::vector<KnownPad> KNOWN_PADS = {
    {.devices = "R36S, R35S, RG351MP, ODROID-GO Super (ArkOS, dArkOS)",
     .name = "GO-Super Gamepad",
     .id = InputId{.bus = BUS_HOST, .vendor = 0x484b, .product = 0x1100},
     .any_version = true,
     .buttons = GO_SUPER_BUTTONS,
     .axes = {axis(ABS_X), axis(ABS_Y), axis(ABS_RX), axis(ABS_RY), NONE, NONE}},
    {.devices = "ODROID-GO Advance 1.1, RGB10 (ArkOS, dArkOS)",
     .name = "GO-Advance Gamepad (rev 1.1)",
     .id = InputId{.bus = BUS_HOST, .vendor = 0x484b, .product = 0x1000},
     .any_version = true,
     .buttons = GO_ADVANCE_BUTTONS,
     .axes = {axis(ABS_X), axis(ABS_Y), NONE, NONE, NONE, NONE}},
    {.devices = "ODROID-GO Advance 1.0 (ROCKNIX)",
     .name = "odroidgo2_joypad",
     .id = std::nullopt,
     .buttons = GO_ADVANCE_BUTTONS,
     .axes = {axis(ABS_X), axis(ABS_Y), NONE, NONE, NONE, NONE}},
    {.devices = "RGB20S (ROCKNIX)",
     .name = "RGB20S Gamepad",
     .id = std::nullopt,
     .buttons = GO_SUPER_BUTTONS,
     .axes = {axis(ABS_X), axis(ABS_Y), axis(ABS_RX), axis(ABS_RY), NONE, NONE}},
    {.devices = "RG35XX Plus, H, SP, RG40XX (Anbernic's kernel: muOS, stock, Knulli)",
     .name = "Deeplay-keys",
     .id = InputId{.bus = BUS_HOST, .vendor = 0x0001, .product = 0x0001, .version = 0x0100},
     .buttons = DEEPLAY_BUTTONS,
     .axes = {axis(ABS_Y), axis(ABS_Z), axis(ABS_RY), axis(ABS_RZ), NONE, NONE}},
    {.devices = "RG351P, RG351M, RG351V",
     .name = "OpenSimHardware OSH PB Controller",
     .id = InputId{.bus = BUS_USB, .vendor = 0x1209, .product = 0x3100},
     .any_version = true,
     .buttons = OSH_BUTTONS,
     .axes = {inverted(ABS_Z), inverted(ABS_RX), axis(ABS_RY), axis(ABS_RZ), NONE, NONE}},
    {.devices = "TrimUI Smart Pro, TrimUI Brick (stock, Knulli, NextUI)",
     .name = "TRIMUI Player1",
     .id = InputId{.bus = BUS_USB, .vendor = 0x045e, .product = 0x028e},
     .any_version = true,
     .buttons = TRIMUI_BUTTONS,
     .axes = {axis(ABS_X), axis(ABS_Y), axis(ABS_RX), axis(ABS_RY), axis(ABS_Z), axis(ABS_RZ)}},
    {.devices = "RG ARC-D, RG ARC-S (ROCKNIX)",
     .name = "rg_arc_joypad",
     .id = std::nullopt,
     .buttons = ARC_BUTTONS,
     .axes = {axis(ABS_X), axis(ABS_Y), axis(ABS_RX), axis(ABS_RY), NONE, NONE}},
};

const KnownPad* known_pad(std::string_view name, std::optional<InputId> id) {
    for (const KnownPad& pad : KNOWN_PADS) {
        if (pad.name != name) continue;
        if (!pad.id) return &pad;
        // A pad of the same name on another bus is some other maker's.
        if (!id || id->bus != pad.id->bus || id->vendor != pad.id->vendor || id->product != pad.id->product) continue;
        if (!pad.any_version && id->version != pad.id->version) continue;
        return &pad;
    }
    return nullptr;
}

} // namespace tovren::evdev
