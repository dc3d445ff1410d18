// The mapping vocabulary of the device-input library: the logical pad, the
// key and gamepad element tables, the per-pad state and the InputConfig that
// binds keys and elements to logical inputs.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovren {

// Logical inputs; the first 16 are the pad's buttons, the stick ones exist
// only so that keys can drive the sticks.
enum class Logical : uint8_t {
    Up, Down, Left, Right, A, B, X, Y, L1, R1, L2, R2, Select, Start, L3, R3,
    LeftStickUp, LeftStickDown, LeftStickLeft, LeftStickRight,
    RightStickUp, RightStickDown, RightStickLeft, RightStickRight,
};
constexpr size_t LOGICAL_COUNT = 24;
constexpr size_t BUTTON_COUNT = 16; // logical buttons: Up .. R3
constexpr size_t at(Logical input) { return static_cast<size_t>(input); }

// Names of the logical inputs in mapping files, by Logical.
constexpr std::array<std::string_view, LOGICAL_COUNT> LOGICAL_NAMES = {
    "up", "down", "left", "right", "a", "b", "x", "y",
    "l1", "r1", "l2", "r2", "select", "start", "l3", "r3",
    "left_stick_up", "left_stick_down", "left_stick_left", "left_stick_right",
    "right_stick_up", "right_stick_down", "right_stick_left", "right_stick_right",
};

// Gamepad elements: the button positions of a Pad. The two triggers are read
// from Pad::axes 4 and 5, not from the buttons.
enum class Position : uint8_t {
    South, East, West, North, Back, Guide, Start, LeftStick, RightStick,
    LeftShoulder, RightShoulder, DpadUp, DpadDown, DpadLeft, DpadRight,
    LeftTrigger, RightTrigger,
};
constexpr size_t POSITION_COUNT = 17;
constexpr size_t at(Position element) { return static_cast<size_t>(element); }

// Names of the gamepad elements in mapping files, by Position.
constexpr std::array<std::string_view, POSITION_COUNT> POSITIONS = {
    "south", "east", "west", "north", "back", "guide", "start",
    "left_stick", "right_stick", "left_shoulder", "right_shoulder",
    "dpad_up", "dpad_down", "dpad_left", "dpad_right",
    "left_trigger", "right_trigger",
};

struct Key {
    std::string_view name; // name in mapping files, case-sensitive
    int raylib = 0;        // raylib key code the keyboard is read with
};

// Every key a mapping can name; the index is the key's bit in a KeySet.
constexpr std::array<Key, 76> KEYS = {{
    {.name = "KeyA", .raylib = 65}, // 0
    {.name = "KeyB", .raylib = 66}, // 1
    {.name = "KeyC", .raylib = 67}, // 2
    {.name = "KeyD", .raylib = 68}, // 3
    {.name = "KeyE", .raylib = 69}, // 4
    {.name = "KeyF", .raylib = 70}, // 5
    {.name = "KeyG", .raylib = 71}, // 6
    {.name = "KeyH", .raylib = 72}, // 7
    {.name = "KeyI", .raylib = 73}, // 8
    {.name = "KeyJ", .raylib = 74}, // 9
    {.name = "KeyK", .raylib = 75}, // 10
    {.name = "KeyL", .raylib = 76}, // 11
    {.name = "KeyM", .raylib = 77}, // 12
    {.name = "KeyN", .raylib = 78}, // 13
    {.name = "KeyO", .raylib = 79}, // 14
    {.name = "KeyP", .raylib = 80}, // 15
    {.name = "KeyQ", .raylib = 81}, // 16
    {.name = "KeyR", .raylib = 82}, // 17
    {.name = "KeyS", .raylib = 83}, // 18
    {.name = "KeyT", .raylib = 84}, // 19
    {.name = "KeyU", .raylib = 85}, // 20
    {.name = "KeyV", .raylib = 86}, // 21
    {.name = "KeyW", .raylib = 87}, // 22
    {.name = "KeyX", .raylib = 88}, // 23
    {.name = "KeyY", .raylib = 89}, // 24
    {.name = "KeyZ", .raylib = 90}, // 25
    {.name = "Digit0", .raylib = 48}, // 26
    {.name = "Digit1", .raylib = 49}, // 27
    {.name = "Digit2", .raylib = 50}, // 28
    {.name = "Digit3", .raylib = 51}, // 29
    {.name = "Digit4", .raylib = 52}, // 30
    {.name = "Digit5", .raylib = 53}, // 31
    {.name = "Digit6", .raylib = 54}, // 32
    {.name = "Digit7", .raylib = 55}, // 33
    {.name = "Digit8", .raylib = 56}, // 34
    {.name = "Digit9", .raylib = 57}, // 35
    {.name = "ArrowUp", .raylib = 265}, // 36
    {.name = "ArrowDown", .raylib = 264}, // 37
    {.name = "ArrowLeft", .raylib = 263}, // 38
    {.name = "ArrowRight", .raylib = 262}, // 39
    {.name = "Enter", .raylib = 257}, // 40
    {.name = "Space", .raylib = 32}, // 41
    {.name = "Escape", .raylib = 256}, // 42
    {.name = "Backspace", .raylib = 259}, // 43
    {.name = "Tab", .raylib = 258}, // 44
    {.name = "Minus", .raylib = 45}, // 45
    {.name = "Equal", .raylib = 61}, // 46
    {.name = "BracketLeft", .raylib = 91}, // 47
    {.name = "BracketRight", .raylib = 93}, // 48
    {.name = "Backslash", .raylib = 92}, // 49
    {.name = "Semicolon", .raylib = 59}, // 50
    {.name = "Quote", .raylib = 39}, // 51
    {.name = "Backquote", .raylib = 96}, // 52
    {.name = "Comma", .raylib = 44}, // 53
    {.name = "Period", .raylib = 46}, // 54
    {.name = "Slash", .raylib = 47}, // 55
    {.name = "ShiftLeft", .raylib = 340}, // 56
    {.name = "ShiftRight", .raylib = 344}, // 57
    {.name = "ControlLeft", .raylib = 341}, // 58
    {.name = "ControlRight", .raylib = 345}, // 59
    {.name = "AltLeft", .raylib = 342}, // 60
    {.name = "AltRight", .raylib = 346}, // 61
    {.name = "MetaLeft", .raylib = 343}, // 62
    {.name = "MetaRight", .raylib = 347}, // 63
    {.name = "F1", .raylib = 290}, // 64
    {.name = "F2", .raylib = 291}, // 65
    {.name = "F3", .raylib = 292}, // 66
    {.name = "F4", .raylib = 293}, // 67
    {.name = "F5", .raylib = 294}, // 68
    {.name = "F6", .raylib = 295}, // 69
    {.name = "F7", .raylib = 296}, // 70
    {.name = "F8", .raylib = 297}, // 71
    {.name = "F9", .raylib = 298}, // 72
    {.name = "F10", .raylib = 299}, // 73
    {.name = "F11", .raylib = 300}, // 74
    {.name = "F12", .raylib = 301}, // 75
}};

// Keys held this frame, one bit per row of KEYS.
using KeySet = std::bitset<128>;

// Every evdev key and button code a device can report, 0..767.
constexpr size_t CODE_COUNT = 768;
using CodeSet = std::bitset<CODE_COUNT>;

// One physical gamepad's state.
struct Pad {
    std::array<float, 6> axes{};            // left x, left y, right x, right y (-1..1, y down); left, right trigger (0..1)
    std::array<bool, POSITION_COUNT> buttons{}; // held, by Position; the trigger positions stay false
    CodeSet codes;                          // evdev codes held as the kernel numbers them; none for raylib's pads

    // Both pads at once: buttons and codes ORed, each axis the one of larger magnitude.
    void merge(const Pad& other);
};

// The raw input of one frame.
struct Raw {
    KeySet keys;           // keys down
    std::vector<Pad> pads; // every connected gamepad, evdev ones first
};

// The logical state after mapping.
struct PadState {
    std::array<bool, BUTTON_COUNT> buttons{}; // logical buttons, by Logical
    std::array<float, 2> left_raw{};          // left stick before the dead zone
    std::array<float, 2> right_raw{};         // right stick before the dead zone
    std::array<float, 2> left{};              // left stick after the radial dead zone
    std::array<float, 2> right{};             // right stick after the radial dead zone
    float l2 = 0;                             // analog left trigger, 0..1
    float r2 = 0;                             // analog right trigger, 0..1
};
static_assert(sizeof(PadState) == 56);

// The evdev axis a stick axis is read from, and whether it runs the other way.
struct AxisSource {
    uint8_t code = 0;      // ABS_* code, 0..63
    bool inverted = false; // the kernel's minimum is this stick's right or down
    bool operator==(const AxisSource&) const = default;
};

// Left x, left y, right x, right y: the axes a mapping file names; none keeps the device's own.
using StickAxes = std::array<std::optional<AxisSource>, 4>;

// Which keys and gamepad elements drive each logical input.
struct InputConfig {
    std::array<std::vector<uint8_t>, LOGICAL_COUNT> keyboard; // indexes into KEYS, by Logical; distinct, first given first
    std::array<std::vector<uint8_t>, BUTTON_COUNT> gamepad;   // Position indexes, by logical button; distinct
    std::array<std::vector<uint16_t>, BUTTON_COUNT> codes;    // raw evdev codes, by logical button; distinct
    StickAxes stick_axes;     // evdev axes of the sticks named by the mapping file
    float left_deadzone = 0;  // radial dead zone of the left stick, 0..0.9
    float right_deadzone = 0; // radial dead zone of the right stick, 0..0.9
    bool from_file = false;   // TOVREN_INPUT_CONFIG named a file, usable or not; rules out the A/B swap

    // The mapping of this process: the user file of TOVREN_INPUT_CONFIG, else the built-in one.
    static InputConfig load_mapping();
    // A user mapping document over the built-in mapping; nothing when the document is rejected.
    static std::optional<InputConfig> parse(std::string_view text);
    // A copy of DEFAULT.
    static InputConfig defaults();

    // The logical state of a frame's keys and pads.
    PadState resolve(const Raw& raw) const;
    // The logical buttons one pad drives alone.
    std::array<bool, BUTTON_COUNT> resolve_presses(const Pad& pad) const;
    // Exchanges south and east in every gamepad list (TOVREN_SWAP_AB).
    void swap_south_east();
};

// Keys a user mapping may never bind; built once, on first use.
const KeySet& RESERVED();
// The built-in mapping; built once, on first use.
const InputConfig& DEFAULT();

// Row of KEYS with exactly this name.
std::optional<uint8_t> key_index(std::string_view name);
// Position with exactly this name.
std::optional<uint8_t> position_index(std::string_view name);
// The names through the lookup, unknown names skipped, each index once.
std::vector<uint8_t> indexes(const std::vector<std::string>& names,
                             std::optional<uint8_t> (*lookup)(std::string_view));

} // namespace tovren
