// The handhelds people own, each as its kernel reports its built-in controls
// (names, ids, button codes, axes and their ranges), read through the evdev
// backend and the game's controls: every printed button does what it says,
// and at rest nothing is held.
#include "input/controls.hpp"

#include "fake_kernel.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using tovren::AbsAxis;
using tovren::InputId;
using tovren::Logical;
using tovren::at;

namespace {

// The axis starts with its value at rest, so a device plugged in with it reports an untouched
// control from the first read. The rest position is a separate argument because it need not be the
// middle: range(0, 255, 0) is a trigger that rests at its minimum.
AbsAxis range(int32_t minimum, int32_t maximum, int32_t rest, int32_t flat = 0) {
    return {.value = rest, .minimum = minimum, .maximum = maximum, .flat = flat};
}

// An id of std::nullopt gives a device that has no ids at all, which is not the same as an InputId
// full of zeros. Properties are not taken here, so a test that needs them sets them on the
// returned device.
fake::Device device(std::string name, std::optional<InputId> id, std::set<uint16_t> capabilities,
                    std::map<uint16_t, AbsAxis> axes = {}) {
    fake::Device d;
    d.name = std::move(name);
    d.id = id;
    d.capabilities = std::move(capabilities);
    d.axes = std::move(axes);
    return d;
}

const AbsAxis HAT = range(-1, 1, 0);

// One event that a printed control sends, and the value it goes back to.
struct Push {
    // EV_KEY or EV_ABS. Plugged::send() picks the kernel call by this, and expect_every_control()
    // uses it to find the device that has the axis.
    uint16_t type;
    uint16_t code;
    int32_t value;
    // Zero suits keys, hats and centred sticks. A stick that idles elsewhere, such as at 2048,
    // must name its own value, or letting go would send 0 and leave it pushed fully one way.
    int32_t rest = 0;
};

// In evdev a key event of value 1 is a press and 0 is a release.
Push key(uint16_t code) { return {.type = EV_KEY, .code = code, .value = 1}; }
Push hat(uint16_t code, int32_t value) { return {.type = EV_ABS, .code = code, .value = value}; }
// Used for analogue triggers as well as sticks. The rest given here must equal the rest in the
// device's AbsAxis, since the checks after letting go expect the same state as before the push.
Push stick(uint16_t code, int32_t value, int32_t rest) {
    return {.type = EV_ABS, .code = code, .value = value, .rest = rest};
}

// One control as the player sees it, the raw event it sends, and the one logical input that event
// must reach.
struct Printed {
    std::string label; // as printed on the device
    Push push;
    Logical reaches;   // a button, or a direction (d-pad and left stick)
};

struct Handheld {
    std::string name;
    // Order matters: the pad comes first, whatever its path number, and a separate device that
    // carries the sticks must come last. expect_every_control() picks front() or back() by this
    // rule.
    std::vector<std::pair<std::string, fake::Device>> files;
    // May be empty for a test that sends its own events instead of walking through the printed
    // controls.
    std::vector<Printed> controls;
};

// The d-pad on the hat, as most of these kernels send it.
std::vector<Printed> hat_dpad() {
    return {{"up", hat(ABS_HAT0Y, -1), Logical::Up},
            {"down", hat(ABS_HAT0Y, 1), Logical::Down},
            {"left", hat(ABS_HAT0X, -1), Logical::Left},
            {"right", hat(ABS_HAT0X, 1), Logical::Right}};
}

// For pads whose d-pad sends four separate keys. The device must then list DPAD_BUTTONS among its
// capabilities instead of having hat axes.
std::vector<Printed> button_dpad() {
    return {{"up", key(BTN_DPAD_UP), Logical::Up},
            {"down", key(BTN_DPAD_DOWN), Logical::Down},
            {"left", key(BTN_DPAD_LEFT), Logical::Left},
            {"right", key(BTN_DPAD_RIGHT), Logical::Right}};
}

// The first list is taken by value and extended, so a shared list such as rk3326_controls stays as
// it was for the next handheld that builds on it.
std::vector<Printed> with(std::vector<Printed> controls, const std::vector<Printed>& more) {
    controls.insert(controls.end(), more.begin(), more.end());
    return controls;
}

const std::set<uint16_t> VOLUME = {KEY_VOLUMEUP, KEY_VOLUMEDOWN};
// The capability side of button_dpad(): a handheld that uses one needs the other.
const std::set<uint16_t> DPAD_BUTTONS = {BTN_DPAD_UP, BTN_DPAD_DOWN, BTN_DPAD_LEFT, BTN_DPAD_RIGHT};

// A union of two sets of key codes. A code found in both appears once, and the second set is left
// unchanged.
std::set<uint16_t> joined(std::set<uint16_t> a, const std::set<uint16_t>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// The whole table is built anew on each call, so a caller may change its copy. Tests depend on the
// order: front() is the pad with three device files, back() the one with its sticks on a second
// device, and index 5 the one whose left stick runs backwards. Add new handhelds between these
// with care.
std::vector<Handheld> handhelds() {
    // Select, Start and the stick clicks are left out because they differ between the handhelds
    // that share this set; each entry adds its own codes.
    const std::set<uint16_t> rk3326 = joined(
        {BTN_EAST, BTN_SOUTH, BTN_NORTH, BTN_WEST, BTN_TL, BTN_TR, BTN_TL2, BTN_TR2}, DPAD_BUTTONS);
    // The printed letters follow position here: A is east, B south, X north and Y west. The last
    // entry uses this list too, although its device is a different one.
    const std::vector<Printed> rk3326_controls = with(
        {{"A", key(BTN_EAST), Logical::A}, {"B", key(BTN_SOUTH), Logical::B},
         {"X", key(BTN_NORTH), Logical::X}, {"Y", key(BTN_WEST), Logical::Y},
         {"L1", key(BTN_TL), Logical::L1}, {"R1", key(BTN_TR), Logical::R1},
         {"L2", key(BTN_TL2), Logical::L2}, {"R2", key(BTN_TR2), Logical::R2}},
        button_dpad());
    const AbsAxis arkos_stick = range(-1800, 1800, 0, 32);
    // The range is lopsided by one, so a full push to the right is 899 while a full push to the
    // left is -900. Both must still count as full deflection.
    const AbsAxis oga_stick = range(-900, 899, 0, 32);
    // Rests at 2048, the exact middle of 0 to 4096, so the raw value 0 means a full push and not
    // an idle stick.
    const AbsAxis adc = range(0, 4096, 2048);

    // The same code can mean different buttons on two pads, so codes alone cannot settle the
    // mapping. 304 is 0x130, and the fifth and sixth entries list the same thirteen codes, yet 306
    // (0x132) is Y on the fifth and X on the sixth, and 310 (0x136) is Select on one and Start on
    // the other. Axes differ as well: on the fifth, ABS_Y moves the left stick sideways and ABS_Z
    // moves it up and down.
    return {
        {"R36S / R35S / RG351MP / ODROID-GO Super on ArkOS",
         {{"/dev/input/event2",
           device("GO-Super Gamepad", InputId{.bus = 0x19, .vendor = 0x484b, .product = 0x1100, .version = 0x0100},
                  joined(rk3326, {BTN_TRIGGER_HAPPY1, BTN_TRIGGER_HAPPY2, BTN_TRIGGER_HAPPY3, BTN_TRIGGER_HAPPY4,
                                  BTN_TRIGGER_HAPPY5}),
                  {{ABS_X, arkos_stick}, {ABS_Y, arkos_stick}, {ABS_RX, arkos_stick}, {ABS_RY, arkos_stick}})},
          {"/dev/input/event0", device("adc-keys", InputId{.bus = 0x19}, VOLUME)},
          {"/dev/input/event1", device("rk8xx_pwrkey", InputId{.bus = 0x19}, {KEY_POWER})}},
         with(rk3326_controls,
              {{"SELECT", key(BTN_TRIGGER_HAPPY1), Logical::Select},
               {"START", key(BTN_TRIGGER_HAPPY2), Logical::Start},
               {"L3", key(BTN_TRIGGER_HAPPY3), Logical::L3},
               {"R3", key(BTN_TRIGGER_HAPPY4), Logical::R3},
               {"stick right", stick(ABS_X, 1800, 0), Logical::Right},
               {"stick down", stick(ABS_Y, 1800, 0), Logical::Down}})},
        {"ODROID-GO Advance 1.1 / RGB10 on ArkOS",
         {{"/dev/input/event2",
           device("GO-Advance Gamepad (rev 1.1)",
                  InputId{.bus = 0x19, .vendor = 0x484b, .product = 0x1000, .version = 0x0110},
                  joined(rk3326, {BTN_TRIGGER_HAPPY1, BTN_TRIGGER_HAPPY2, BTN_TRIGGER_HAPPY3, BTN_TRIGGER_HAPPY4,
                                  BTN_TRIGGER_HAPPY5, BTN_TRIGGER_HAPPY6}),
                  {{ABS_X, oga_stick}, {ABS_Y, oga_stick}})}},
         with(rk3326_controls,
              {{"SELECT (F1)", key(BTN_TRIGGER_HAPPY1), Logical::Select},
               {"START (F6)", key(BTN_TRIGGER_HAPPY6), Logical::Start},
               {"stick left", stick(ABS_X, -900, 0), Logical::Left},
               {"stick up", stick(ABS_Y, -900, 0), Logical::Up}})},
        {"ODROID-GO Advance 1.0 on ROCKNIX",
         {{"/dev/input/event2",
           device("odroidgo2_joypad", InputId{.bus = 0x19, .vendor = 0x0001, .product = 0x0001, .version = 0x0100},
                  joined(rk3326, {BTN_TRIGGER_HAPPY1, BTN_TRIGGER_HAPPY2, BTN_TRIGGER_HAPPY3, BTN_TRIGGER_HAPPY4,
                                  BTN_TRIGGER_HAPPY5, BTN_TRIGGER_HAPPY6}),
                  {{ABS_X, oga_stick}, {ABS_Y, oga_stick}})}},
         with(rk3326_controls,
              {{"SELECT", key(BTN_TRIGGER_HAPPY1), Logical::Select},
               {"START", key(BTN_TRIGGER_HAPPY6), Logical::Start},
               {"stick right", stick(ABS_X, 899, 0), Logical::Right}})},
        {"RGB20S on ROCKNIX",
         {{"/dev/input/event2",
           device("RGB20S Gamepad", std::nullopt, joined(rk3326, {BTN_TRIGGER_HAPPY1, BTN_TRIGGER_HAPPY2}),
                  {{ABS_X, arkos_stick}, {ABS_Y, arkos_stick}, {ABS_RX, arkos_stick}, {ABS_RY, arkos_stick}})}},
         with(rk3326_controls,
              {{"SELECT", key(BTN_TRIGGER_HAPPY1), Logical::Select},
               {"START", key(BTN_TRIGGER_HAPPY2), Logical::Start},
               {"stick down", stick(ABS_Y, 1800, 0), Logical::Down}})},
        {"RG35XX Plus / H / SP, RG40XX on Anbernic's kernel",
         {{"/dev/input/event1",
           device("Deeplay-keys", InputId{.bus = 0x19, .vendor = 0x0001, .product = 0x0001, .version = 0x0100},
                  joined({304, 305, 306, 307, 308, 309, 310, 311, 312, 313, 314, 315, 316}, VOLUME),
                  {{ABS_HAT0X, HAT}, {ABS_HAT0Y, HAT}, {ABS_Y, adc}, {ABS_Z, adc}, {ABS_RY, adc}, {ABS_RZ, adc}})}},
         with(hat_dpad(),
              {{"A", key(304), Logical::A}, {"B", key(305), Logical::B},
               {"X", key(307), Logical::X}, {"Y", key(306), Logical::Y},
               {"L1", key(308), Logical::L1}, {"R1", key(309), Logical::R1},
               {"SELECT", key(310), Logical::Select}, {"START", key(311), Logical::Start},
               {"L3", key(313), Logical::L3}, {"L2", key(314), Logical::L2},
               {"R2", key(315), Logical::R2}, {"R3", key(316), Logical::R3},
               {"stick right", stick(ABS_Y, 4096, 2048), Logical::Right},
               {"stick left", stick(ABS_Y, 0, 2048), Logical::Left},
               {"stick down", stick(ABS_Z, 4096, 2048), Logical::Down}})},
        {"RG351P / RG351M / RG351V",
         {{"/dev/input/event3",
           device("OpenSimHardware OSH PB Controller",
                  InputId{.bus = 0x03, .vendor = 0x1209, .product = 0x3100, .version = 0x0111},
                  {0x130, 0x131, 0x132, 0x133, 0x134, 0x135, 0x136, 0x137, 0x138, 0x139, 0x13a, 0x13b, 0x13c},
                  {{ABS_HAT0X, HAT}, {ABS_HAT0Y, HAT}, {ABS_Z, range(0, 4095, 2040)},
                   {ABS_RX, range(0, 4095, 2060)}, {ABS_RY, range(0, 4095, 2050)}, {ABS_RZ, range(0, 4095, 2045)}})},
          {"/dev/input/event0", device("rk8xx_pwrkey", std::nullopt, {KEY_POWER})},
          {"/dev/input/event1", device("odroidgo2-keys", std::nullopt, VOLUME)}},
         with(hat_dpad(),
              {{"A", key(0x130), Logical::A}, {"B", key(0x131), Logical::B},
               {"X", key(0x132), Logical::X}, {"Y", key(0x133), Logical::Y},
               {"L1", key(0x134), Logical::L1}, {"R1", key(0x135), Logical::R1},
               {"START", key(0x136), Logical::Start}, {"SELECT", key(0x137), Logical::Select},
               {"L3", key(0x138), Logical::L3}, {"R3", key(0x139), Logical::R3},
               {"L2", key(0x13a), Logical::L2}, {"R2", key(0x13b), Logical::R2},
               // the left stick's axes run backwards
               {"stick right", stick(ABS_Z, 0, 2040), Logical::Right},
               {"stick up", stick(ABS_RX, 4095, 2060), Logical::Up}})},
        {"TrimUI Smart Pro / Brick",
         {{"/dev/input/event3",
           device("TRIMUI Player1", InputId{.bus = 0x03, .vendor = 0x045e, .product = 0x028e, .version = 0x0114},
                  {BTN_SOUTH, BTN_EAST, BTN_NORTH, BTN_WEST, BTN_TL, BTN_TR, BTN_SELECT, BTN_START, BTN_MODE,
                   BTN_THUMBL, BTN_THUMBR},
                  {{ABS_HAT0X, HAT}, {ABS_HAT0Y, HAT}, {ABS_X, range(-32768, 32767, 0, 128)},
                   {ABS_Y, range(-32768, 32767, 0, 128)}, {ABS_RX, range(-32768, 32767, 0, 128)},
                   {ABS_RY, range(-32768, 32767, 0, 128)}, {ABS_Z, range(0, 255, 0)}, {ABS_RZ, range(0, 255, 0)}})}},
         with(hat_dpad(),
              {{"A", key(BTN_EAST), Logical::A}, {"B", key(BTN_SOUTH), Logical::B},
               {"X", key(BTN_WEST), Logical::X}, {"Y", key(BTN_NORTH), Logical::Y},
               {"L1", key(BTN_TL), Logical::L1}, {"R1", key(BTN_TR), Logical::R1},
               {"L2", stick(ABS_Z, 255, 0), Logical::L2}, {"R2", stick(ABS_RZ, 255, 0), Logical::R2},
               {"SELECT", key(BTN_SELECT), Logical::Select}, {"START", key(BTN_START), Logical::Start},
               {"stick left", stick(ABS_X, -32768, 0), Logical::Left}})},
        {"RG ARC-D / ARC-S on ROCKNIX",
         {{"/dev/input/event2",
           device("rg_arc_joypad", std::nullopt,
                  joined({BTN_A, BTN_B, BTN_C, BTN_X, BTN_Y, BTN_Z, BTN_TL, BTN_TR, BTN_TL2, BTN_TR2, BTN_SELECT,
                          BTN_START},
                         DPAD_BUTTONS))}},
         with(button_dpad(),
              {{"A", key(BTN_A), Logical::A}, {"B", key(BTN_B), Logical::B},
               {"X", key(BTN_X), Logical::X}, {"Y", key(BTN_Y), Logical::Y},
               {"L1", key(BTN_TL), Logical::L1}, {"R1", key(BTN_TR), Logical::R1},
               {"SELECT", key(BTN_SELECT), Logical::Select}, {"START", key(BTN_START), Logical::Start}})},
        {"RG35XX-H on a mainline device tree",
         {{"/dev/input/event1",
           device("gpio-keys-gamepad", InputId{.bus = 0x19},
                  joined({BTN_EAST, BTN_SOUTH, BTN_NORTH, BTN_WEST, BTN_TL, BTN_TR, BTN_TL2, BTN_TR2, BTN_SELECT,
                          BTN_START, BTN_MODE, BTN_THUMBL, BTN_THUMBR},
                         DPAD_BUTTONS))},
          {"/dev/input/event2",
           device("adc-joystick", InputId{.bus = 0x19},
                  {}, {{ABS_X, adc}, {ABS_Y, adc}, {ABS_RX, adc}, {ABS_RY, adc}})}},
         with(rk3326_controls,
              {{"SELECT", key(BTN_SELECT), Logical::Select}, {"START", key(BTN_START), Logical::Start},
               {"stick right", stick(ABS_X, 4096, 2048), Logical::Right},
               {"stick up", stick(ABS_Y, 0, 2048), Logical::Up}})},
    };
}

// Logical buttons the game keeps in Controls::held, a .. r3.
size_t held_index(Logical button) { return at(button) - at(Logical::A); }

// Relies on the order of Logical: the directions come before A and the buttons from A onwards.
bool is_direction(Logical input) { return at(input) < at(Logical::A); }

// The ControlFrame flag a button drives, for the buttons the game acts on.
const bool* game_flag(const ControlFrame& frame, Logical button) {
    switch (button) {
    case Logical::A: return &frame.a;
    case Logical::B: return &frame.b;
    case Logical::X: return &frame.x;
    case Logical::Y: return &frame.y;
    case Logical::L1: return &frame.l1;
    case Logical::R1: return &frame.r1;
    case Logical::Start: return &frame.start;
    // Select, L2, R2, L3 and R3 have no flag here. A caller must not dereference the result for
    // these; expect_every_control() asks for the seven buttons above and no others.
    default: return nullptr;
    }
}

// A handheld connected to the game's controls, with a clock that moves on one frame per step().
// The order of use is to construct it, step() once so the devices are found, send() an event, then
// step() again and look at the result.
struct Plugged {
    // Declared before controls because members are built in this order, and the constructor hands
    // the kernel to the Input inside controls.
    fake::Kernel kernel;
    Controls controls;
    double now = 10;

    // The Input is created while the kernel still has no devices. They are plugged in afterwards,
    // so these tests also cover devices that turn up after the start.
    explicit Plugged(const Handheld& handheld, tovren::InputConfig mapping = tovren::InputConfig::defaults())
        : controls(tovren::Input(std::move(mapping), nullptr, kernel)) {
        for (const auto& [path, file] : handheld.files) kernel.plug(path, file);
    }

    // The clock and the frame length advance by the same sixtieth of a second, so the first step
    // runs at about 10.017.
    ControlFrame step() {
        now += 1.0 / 60;
        return controls.step(now, 1.0f / 60);
    }

    // Letting go sends 0 for a key but the push's own rest value for an axis. For a stick that
    // idles at 2048, down sends 4096 and up sends 2048.
    void send(const std::string& path, const Push& push, bool down) {
        if (push.type == EV_KEY) kernel.key(path, push.code, down ? push.value : 0);
        else kernel.axis(path, push.code, down ? push.value : push.rest);
    }
};

// What the device is doing with nothing touched.
void expect_at_rest(Plugged& plugged, const ControlFrame& frame, const std::string& what) {
    // The index in the message counts from Logical::A, as in held_index().
    for (size_t i = 0; i < plugged.controls.held.size(); ++i) EXPECT_FALSE(plugged.controls.held[i]) << what << ": " << i;
    for (size_t d = 0; d < plugged.controls.dirs.size(); ++d) EXPECT_FALSE(plugged.controls.dirs[d]) << what << ": " << d;
    // Compared with exactly 0, although some sticks idle off centre. A rest of 2060 in the range 0
    // to 4095 lies 12.5 above the middle of 2047.5, about 0.6 percent of the half range, and that
    // must not leak into the movement.
    EXPECT_EQ(frame.mv[0], 0) << what;
    EXPECT_EQ(frame.mv[1], 0) << what;
    EXPECT_FALSE(frame.a || frame.a_held || frame.b || frame.x || frame.y || frame.start || frame.l1 || frame.r1)
        << what;
}

// The direction's sign on each axis: up, down, left, right.
std::array<int, 2> heading(Logical direction) {
    // Y grows downwards, so up is -1. Right is the default case, so a button passed here would
    // also come out as right; callers check is_direction() first.
    switch (direction) {
    case Logical::Up: return {0, -1};
    case Logical::Down: return {0, 1};
    case Logical::Left: return {-1, 0};
    default: return {1, 0};
    }
}

// Each printed control of a handheld pressed alone, then let go.
void expect_every_control(const Handheld& handheld, const tovren::InputConfig& mapping) {
    for (const Printed& control : handheld.controls) {
        const std::string what = handheld.name + ", " + control.label;
        // A fresh kernel and fresh controls for each printed control, so nothing held or
        // remembered from the last one can hide a fault in this one.
        Plugged plugged(handheld, mapping);
        expect_at_rest(plugged, plugged.step(), what + " (before)");

        // every device of the handheld sends it to the first one, the pad
        const std::string& pad = handheld.files.front().first;
        // True when an axis is missing from the pad itself. For the last handheld the pad has no
        // axes, so ABS_X goes to files.back(), the stick device. Keys are sent to the pad in every
        // case.
        const bool on_sticks_device = control.push.type == EV_ABS && !handheld.files.front().second.axes.count(control.push.code);
        const std::string& path = on_sticks_device ? handheld.files.back().first : pad;
        plugged.send(path, control.push, true);
        // One step separates the event from the checks, so a press has to show in the very next
        // frame.
        const ControlFrame frame = plugged.step();

        if (is_direction(control.reaches)) {
            const auto [sx, sy] = heading(control.reaches);
            // Set for the d-pad and the left stick alike, so a stick push has to register as a
            // direction as well as movement.
            EXPECT_TRUE(plugged.controls.dirs[at(control.reaches)]) << what;
            if (sx) {
                // Multiplying by the sign lets one check serve both ways: for left, a movement of
                // -1 times -1 gives 1. The limit of 0.9 asks for nearly full deflection from a
                // full push.
                EXPECT_GT(frame.mv[0] * float(sx), 0.9f) << what;
            }
            if (sy) {
                EXPECT_GT(frame.mv[1] * float(sy), 0.9f) << what;
            }
            // The other axis gets a small tolerance instead of exactly 0, since a stick's
            // untouched axis may idle slightly off centre while this one is pushed.
            EXPECT_LT(std::fabs(sx ? frame.mv[1] : frame.mv[0]), 0.05f) << what;
            for (bool held : plugged.controls.held) EXPECT_FALSE(held) << what;
        } else {
            for (size_t i = 0; i < plugged.controls.held.size(); ++i) {
                // Compares the whole array, so it fails both when the right button is missing and
                // when a second button is held along with it.
                EXPECT_EQ(plugged.controls.held[i], i == held_index(control.reaches)) << what << ": " << i;
            }
            // For a control such as Select or L2, which is not in this list, the loop checks that
            // all seven flags stay false.
            for (Logical button : {Logical::A, Logical::B, Logical::X, Logical::Y, Logical::L1, Logical::R1,
                                   Logical::Start}) {
                EXPECT_EQ(*game_flag(frame, button), button == control.reaches) << what << ": " << at(button);
            }
            // This matters for triggers that are axes: ABS_Z is L2 on one pad and part of the left
            // stick on others, so a pull must not turn into movement.
            EXPECT_EQ(frame.mv[0], 0) << what;
            EXPECT_EQ(frame.mv[1], 0) << what;
        }

        // Goes to the same device as the press; the state must then be as clean as it was before
        // the press.
        plugged.send(path, control.push, false);
        expect_at_rest(plugged, plugged.step(), what + " (let go)");
    }
}

TEST(HandheldsTest, EveryPrintedControlDoesWhatItSaysAndNothingIsHeldAtRest) {
    for (const Handheld& handheld : handhelds()) expect_every_control(handheld, tovren::InputConfig::defaults());
}

TEST(HandheldsTest, EachDeviceIsLoggedWithTheTableThatReadsIt) {
    // Kept in a variable because arkos and mainline below are references into it.
    const auto all = handhelds();
    const Handheld& arkos = all.front();
    Plugged plugged(arkos);
    plugged.step();
    // An ASSERT, not an EXPECT, because the lines below index into the log and would run past its
    // end if a device were missing.
    ASSERT_EQ(plugged.kernel.logged.size(), 3u);
    // opened in path order: volume keys, power, then the pad
    EXPECT_EQ(plugged.kernel.logged[0],
              "input: /dev/input/event0 \"adc-keys\" bus 0x0019 vendor 0x0000 product 0x0000 version 0x0000: "
              "system keys only");
    EXPECT_EQ(plugged.kernel.logged[2],
              "input: /dev/input/event2 \"GO-Super Gamepad\" bus 0x0019 vendor 0x484b product 0x1100 version 0x0100: "
              "read by its own table (R36S, R35S, RG351MP, ODROID-GO Super (ArkOS, dArkOS))");

    // This pad and its stick device sit in separate files, and each gets its own line: the keys on
    // event1 first, then the axes on event2.
    const Handheld& mainline = all.back();
    Plugged split(mainline);
    split.step();
    ASSERT_EQ(split.kernel.logged.size(), 2u);
    EXPECT_TRUE(split.kernel.logged[0].ends_with(": read by the standard codes")) << split.kernel.logged[0];
    EXPECT_TRUE(split.kernel.logged[1].ends_with(": sticks only, read by the standard axes")) << split.kernel.logged[1];
}

// A pad whose name or id is not a row's keeps the standard codes: the Xbox
// 360 pad shares the TrimUI pad's ids, and a pad may share a name.
TEST(HandheldsTest, OnlyTheNameAndIdsOfARowSelectIt) {
    struct Case {
        std::string name;
        std::optional<InputId> id;
        uint16_t code;
        Logical reaches;
    };
    // The cases change one thing at a time. For this pad another version still selects the row,
    // while another name, bus 0x05 instead of 0x03, or no ids at all fall back to the standard X.
    // The last case shows that the name is compared with its letter case.
    const InputId trimui = {.bus = 0x03, .vendor = 0x045e, .product = 0x028e, .version = 0x0114};
    const InputId deeplay = {.bus = 0x19, .vendor = 0x0001, .product = 0x0001, .version = 0x0100};
    // BTN_NORTH is the standard X and the TrimUI pad's Y; 0x130 is the
    // standard south (B) and Anbernic's A
    const std::vector<Case> cases = {
        {"TRIMUI Player1", trimui, BTN_NORTH, Logical::Y},
        {"TRIMUI Player1", InputId{.bus = 0x03, .vendor = 0x045e, .product = 0x028e, .version = 0x0001}, BTN_NORTH,
         Logical::Y},
        {"Microsoft X-Box 360 pad", trimui, BTN_NORTH, Logical::X},
        {"TRIMUI Player1", InputId{.bus = 0x05, .vendor = 0x045e, .product = 0x028e}, BTN_NORTH, Logical::X},
        {"TRIMUI Player1", std::nullopt, BTN_NORTH, Logical::X},
        {"Deeplay-keys", deeplay, 0x130, Logical::A},
        // Anbernic's ids are matched to the version
        {"Deeplay-keys", InputId{.bus = 0x19, .vendor = 0x0001, .product = 0x0001, .version = 0x0200}, 0x130,
         Logical::B},
        {"deeplay-keys", deeplay, 0x130, Logical::B},
    };
    for (const Case& c : cases) {
        // The device offers just the four face buttons, so the name and ids are what tells the
        // cases apart. No printed controls are listed because the code to press comes from the
        // case.
        const Handheld handheld{c.name, {{"/dev/input/event3", device(c.name, c.id, {BTN_SOUTH, BTN_EAST, BTN_NORTH,
                                                                                     BTN_WEST})}}, {}};
        Plugged plugged(handheld);
        plugged.step();
        plugged.send("/dev/input/event3", key(c.code), true);
        plugged.step();
        for (size_t i = 0; i < plugged.controls.held.size(); ++i) {
            // A row chosen wrongly shows up twice, as the expected button not held and another one
            // held in its place.
            EXPECT_EQ(plugged.controls.held[i], i == held_index(c.reaches)) << c.name << ": " << i;
        }
    }
}

// TOVREN_SWAP_AB works on what the table makes of a pad: printed A dashes
// and printed B fires, on a known pad as on a standard one.
TEST(HandheldsTest, TheSwapExchangesThePrintedButtons) {
    // The braces copy both handhelds out of their temporary vectors, so the references stay valid
    // throughout the loop.
    for (const Handheld& handheld : {handhelds().front(), handhelds().back()}) { // a table row, the standard codes
        // Built anew for each handheld, so the swap is applied once to a default mapping and not
        // on top of an earlier swap.
        tovren::InputConfig swapped = tovren::InputConfig::defaults();
        swapped.swap_south_east();
        for (const auto& [label, reaches] : {std::pair{"A", Logical::B}, std::pair{"B", Logical::A}}) {
            // Looks the button up by its printed label and takes its raw code from there, so the
            // same test works for pads that send different codes for A.
            const auto printed = std::ranges::find(handheld.controls, std::string(label), &Printed::label);
            // Guards the dereference of printed below.
            ASSERT_NE(printed, handheld.controls.end());
            Plugged plugged(handheld, swapped);
            plugged.step();
            plugged.send(handheld.files.front().first, printed->push, true);
            plugged.step();
            for (size_t i = 0; i < plugged.controls.held.size(); ++i)
                EXPECT_EQ(plugged.controls.held[i], i == held_index(reaches)) << handheld.name << ", " << label;
        }
    }
}

// A tilt sensor has axes and no buttons too, but it is not a stick.
TEST(HandheldsTest, ATiltSensorIsNoStick) {
    // X idles at 400 out of 512, nearly four fifths of the way over. Read as a stick, the device
    // would push the player sideways with nothing touched, which is what the check on mv[0] would
    // catch.
    fake::Device tilt = device("accelerometer", std::nullopt, {},
                               {{ABS_X, range(-512, 512, 400)}, {ABS_Y, range(-512, 512, 0)}});
    // Without this property, the device would look like the separate stick device of the last
    // handheld, which also has axes and no buttons.
    tilt.properties = {INPUT_PROP_ACCELEROMETER};
    const Handheld handheld{"tilt", {{"/dev/input/event4", tilt}}, {}};
    Plugged plugged(handheld);
    const ControlFrame frame = plugged.step();
    // The sensor must not be kept as an input device at all, not merely be ignored when movement
    // is worked out.
    EXPECT_TRUE(plugged.controls.input.evdev.devices.empty());
    EXPECT_EQ(frame.mv[0], 0);
}

// The RG351's pad under a name the table does not know, read with the
// standard codes, and a mapping file that names its codes and axes as the
// README shows: every printed control works again.
TEST(HandheldsTest, AMappingFileMakesAnUnknownPadWhole) {
    Handheld unknown = handhelds()[5];
    // Catches a change in the order of handhelds(), which would otherwise make this test run on
    // the wrong pad without notice.
    ASSERT_EQ(unknown.name, "RG351P / RG351M / RG351V");
    // Both the name and the product id are changed, so neither can match the pad's row. The codes,
    // axes and printed controls stay as they were.
    unknown.files.front().second.name = "OSH PB Controller (a clone)";
    unknown.files.front().second.id = InputId{.bus = 0x03, .vendor = 0x1209, .product = 0x3101};

    // without the file, printed A is B and the stick is dead
    {
        Plugged plugged(unknown);
        plugged.step();
        plugged.send("/dev/input/event3", key(0x130), true);
        plugged.step();
        EXPECT_TRUE(plugged.controls.held[held_index(Logical::B)]);
    }

    // In evdev, axes 2 to 5 are ABS_Z, ABS_RX, ABS_RY and ABS_RZ. The minus signs turn the left
    // stick round: a push to the right sends 0 on ABS_Z, the low end, and has to come out as
    // positive x. The d-pad is not named here, yet its hat controls are still checked below, so
    // what the file leaves out must keep working.
    const auto mapping = tovren::InputConfig::parse(R"({
      "version": 1,
      "gamepad": {
        "a": ["code:0x130"], "b": ["code:0x131"], "x": ["code:0x132"], "y": ["code:0x133"],
        "l1": ["code:0x134"], "r1": ["code:0x135"], "start": ["code:0x136"], "select": ["code:0x137"],
        "l3": ["code:0x138"], "r3": ["code:0x139"], "l2": ["code:0x13a"], "r2": ["code:0x13b"]
      },
      "sticks": {
        "left": { "x": "-axis:2", "y": "-axis:3" },
        "right": { "x": "axis:4", "y": "axis:5" }
      }
    })");
    // Parsing can fail and give nothing, so stop here before mapping is dereferenced.
    ASSERT_TRUE(mapping);
    expect_every_control(unknown, *mapping);
}

} // namespace
