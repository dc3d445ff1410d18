/*
 * Checks which sources feed a frame and what the frame reports about them. Each test sets up
 * devices in the fake kernel and slots or keys in the fake raylib, takes a frame through
 * Input::read, and looks at the merged state, the separate gamepad and keyboard states and the
 * device names. The expected precedence is an evdev gamepad first, then raylib's gamepads, then
 * the keyboard. RAYLIB is one global shared by the tests, so the fixture resets it before each
 * one.
 */
#include "tovren/input.hpp"

#include "fake_kernel.hpp"
#include "fake_raylib.hpp"

#include <gtest/gtest.h>

using namespace tovren;

namespace {

const std::string PAD = "/dev/input/event4";

fake::Device evdev_pad() {
    fake::Device device;
    device.name = "Built-in Pad";
    device.capabilities = {BTN_SOUTH, BTN_EAST, BTN_MODE, BTN_DPAD_UP};
    return device;
}

class InputTest : public ::testing::Test {
  protected:
    fake::Kernel kernel;
    // Members are built in the order they are declared, so kernel has to stay above input, whose
    // constructor takes it.
    Input input{InputConfig::defaults(), &fake::CALLS, kernel};
    double now = 0;

    void SetUp() override { fake::reset(); }

    Frame frame() {
        // The clock moves on before the read, so the first frame is at 1/60 second and no two
        // frames share a time.
        now += 1.0 / 60;
        return input.read(now);
    }
};

TEST_F(InputTest, NothingConnectedReadsTheKeyboard) {
    fake::RAYLIB.keys = {75, 68}; // K and D
    const Frame f = frame();
    EXPECT_TRUE(f.keyboard_used);
    EXPECT_TRUE(f.devices.empty());
    EXPECT_TRUE(f.state.buttons[at(Logical::A)]);
    EXPECT_TRUE(f.state.buttons[at(Logical::Right)]);
    EXPECT_EQ(f.keyboard.buttons, f.state.buttons);
    EXPECT_EQ(f.gamepad.buttons, PadState{}.buttons);
}

// An axes-only device (a mainline handheld's sticks) is merged like a pad,
// but it is no gamepad: without one the keyboard still counts.
TEST_F(InputTest, SticksAloneLeaveTheKeyboardIn) {
    fake::Device sticks;
    sticks.name = "adc-joystick";
    sticks.axes[ABS_X] = {.value = 4096, .minimum = 0, .maximum = 4096};
    sticks.axes[ABS_Y] = {.value = 2048, .minimum = 0, .maximum = 4096};
    kernel.plug(PAD, sticks);
    fake::RAYLIB.keys = {75}; // K is A
    const Frame f = frame();
    EXPECT_TRUE(f.keyboard_used);
    EXPECT_TRUE(f.devices.empty());
    EXPECT_TRUE(f.state.buttons[at(Logical::A)]);
    // 4096 is the top of the range 0 to 4096, so the stick reads as fully pushed, 1.0.
    EXPECT_FLOAT_EQ(f.gamepad.left_raw[0], 1.0f);
}

TEST_F(InputTest, NeutralWithoutAnySource) {
    // Without raylib calls there is neither a raylib pad nor a keyboard to ask, and the fake
    // kernel has no device.
    Input bare(InputConfig::defaults(), nullptr, kernel);
    const Frame f = bare.read(0);
    EXPECT_FALSE(f.keyboard_used);
    EXPECT_EQ(f.state.buttons, PadState{}.buttons);
    EXPECT_EQ(f.pressed, (std::array<bool, BUTTON_COUNT>{}));
}

TEST_F(InputTest, RaylibGamepadShutsOutTheKeyboard) {
    fake::RAYLIB.keys = {32}; // Space would be A
    fake::RAYLIB.pads[0] = {.available = true, .buttons = {7}, .name = "Pad One"}; // south is B
    const Frame f = frame();
    EXPECT_FALSE(f.keyboard_used);
    // The counter shows that the keys were not even asked for, which the state alone could not
    // tell.
    EXPECT_EQ(fake::RAYLIB.key_queries, 0);
    EXPECT_EQ(f.devices, std::vector<std::string>{"Pad One"});
    EXPECT_FALSE(f.state.buttons[at(Logical::A)]);
    EXPECT_TRUE(f.state.buttons[at(Logical::B)]);
    EXPECT_TRUE(f.gamepad.buttons[at(Logical::B)]);
    EXPECT_FALSE(f.keyboard.buttons[at(Logical::B)]);
}

TEST_F(InputTest, EvdevGamepadShutsOutRaylib) {
    kernel.plug(PAD, evdev_pad());
    fake::RAYLIB.pads[0] = {.available = true, .buttons = {6}, .name = "Same Pad via raylib"};
    fake::RAYLIB.keys = {32};
    const Frame f = frame();
    EXPECT_EQ(fake::RAYLIB.pad_queries, 0);
    EXPECT_EQ(fake::RAYLIB.key_queries, 0);
    EXPECT_EQ(f.devices, std::vector<std::string>{"Built-in Pad"});
    EXPECT_FALSE(f.state.buttons[at(Logical::A)]);
}

TEST_F(InputTest, PowerKeyDeviceAloneLeavesRaylibIn) {
    fake::Device power;
    power.capabilities = {KEY_POWER};
    kernel.plug(PAD, power);
    fake::RAYLIB.pads[1] = {.available = true, .buttons = {6}};
    const Frame f = frame();
    // The pad has no name, so the frame makes one from its slot counted from 1: slot 1 becomes
    // "Gamepad 2".
    EXPECT_EQ(f.devices, std::vector<std::string>{"Gamepad 2"});
    EXPECT_TRUE(f.state.buttons[at(Logical::A)]);
}

TEST_F(InputTest, TapWithinOneFrameIsPressed) {
    kernel.plug(PAD, evdev_pad());
    // This frame comes before the tap, so that press and release both fall between two reads. By
    // the next one the key is up again in the kernel's state, and only the queued events still
    // tell of it.
    frame();
    kernel.key(PAD, BTN_EAST, 1);
    kernel.key(PAD, BTN_EAST, 0);
    kernel.axis(PAD, ABS_HAT0Y, 0); // noise
    const Frame f = frame();
    EXPECT_TRUE(f.pressed[at(Logical::A)]);
    EXPECT_FALSE(f.state.buttons[at(Logical::A)]);
    EXPECT_FALSE(frame().pressed[at(Logical::A)]);
}

TEST_F(InputTest, PressesFollowTheMapping) {
    InputConfig swapped = InputConfig::defaults();
    swapped.swap_south_east();
    Input reader(swapped, nullptr, kernel);
    kernel.plug(PAD, evdev_pad());
    reader.read(0);
    kernel.key(PAD, BTN_SOUTH, 1);
    const Frame f = reader.read(0.1);
    EXPECT_TRUE(f.pressed[at(Logical::A)]);
    EXPECT_FALSE(f.pressed[at(Logical::B)]);
}

TEST_F(InputTest, Guide) {
    kernel.plug(PAD, evdev_pad());
    EXPECT_FALSE(frame().guide);
    kernel.key(PAD, BTN_MODE, 1);
    EXPECT_TRUE(frame().guide);
}

TEST_F(InputTest, TwoGamepadsMerge) {
    fake::RAYLIB.pads[0] = {.available = true, .axes = {0.9f, 0, 0, 0, 0, 0}};
    fake::RAYLIB.pads[1] = {.available = true, .axes = {-0.3f, 0.5f, 0, 0, 0, 0}};
    const Frame f = frame();
    EXPECT_EQ(f.devices, (std::vector<std::string>{"Gamepad 1", "Gamepad 2"}));
    // Each axis is merged on its own: 0.9 beats -0.3 on x, and 0.5 beats 0 on y.
    EXPECT_EQ(f.state.left_raw, (std::array<float, 2>{0.9f, 0.5f}));
}

} // namespace
