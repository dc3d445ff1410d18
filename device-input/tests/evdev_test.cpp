/*
 * Drives Evdev against a fake kernel, which holds the plugged devices, their event queues and the
 * time of the input directory, and checks the pads, presses and system keys each poll returns. The
 * usual path is to plug devices, call frame() so that the poll opens them, queue events, and call
 * frame() again to see their effect. Time is a number handed to poll, so scans fall due without
 * any waiting. Tests that need a backend with no memory of earlier cases build their own Evdev
 * inside the loop.
 */
#include "tovren/evdev.hpp"

#include "fake_kernel.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace tovren;

namespace {

const std::string PAD = "/dev/input/event3";
// Sorts after PAD, so with both plugged in PAD is pads[0] and this one is pads[1].
const std::string OTHER = "/dev/input/event7";

// The usual pad: a left stick over the full 16-bit range and a d-pad on the hat. It has no right
// stick and no trigger axes, and tests that need them set device.axes themselves.
fake::Device gamepad(const std::string& name = "Handheld Pad") {
    fake::Device device;
    device.name = name;
    device.capabilities = {BTN_SOUTH, BTN_EAST, BTN_NORTH, BTN_WEST, BTN_TL, BTN_TR, BTN_TL2, BTN_TR2,
                           BTN_SELECT, BTN_START, BTN_MODE, BTN_THUMBL, BTN_THUMBR, KEY_BACK, KEY_HOMEPAGE};
    device.axes[ABS_X] = {.value = 0, .minimum = -32768, .maximum = 32767, .flat = 128};
    device.axes[ABS_Y] = {.value = 0, .minimum = -32768, .maximum = 32767, .flat = 128};
    device.axes[ABS_HAT0X] = {.value = 0, .minimum = -1, .maximum = 1, .flat = 0};
    device.axes[ABS_HAT0Y] = {.value = 0, .minimum = -1, .maximum = 1, .flat = 0};
    return device;
}

// The order of the members matters. evdev is built from kernel, and being declared later it is
// destroyed first, while the kernel that must see its descriptors closed still exists.
class EvdevTest : public ::testing::Test {
  protected:
    fake::Kernel kernel;
    Evdev evdev{kernel};
    double now = 10;

    // The variable belongs to the whole process. Cleared here, it can't reach the next test even
    // when an ASSERT leaves a test early.
    void TearDown() override { unsetenv("TOVREN_VOLUME_KEYS_DEVICE"); }

    // One frame later.
    Poll frame(double dt = 1.0 / 60) {
        // The clock moves before the poll, so dt is the time since the previous poll. The tests of
        // the two-second scan add these steps up.
        now += dt;
        return evdev.poll(now);
    }

    // Null when the path isn't open. The pointer goes into evdev.devices, so don't keep it across
    // a poll, which may drop devices.
    const Device* open(const std::string& path) const {
        for (const Device& d : evdev.devices) {
            if (d.path == path) return &d;
        }
        return nullptr;
    }
};

TEST_F(EvdevTest, OpensGamepadsAndSystemKeyDevicesOnly) {
    struct Case {
        std::string name;
        std::set<uint16_t> capabilities;
        bool stays_open;
        bool gamepad;
        std::vector<uint16_t> axes = {};
        bool sticks = false;
    };
    // A letter key turns a device away even beside a power key or a face button, and one lone axis
    // is too few to count as sticks. A device with sticks but no buttons stays open without being
    // a gamepad.
    const std::vector<Case> cases = {
        {"pad", {BTN_SOUTH}, true, true},
        {"dpad only", {BTN_DPAD_RIGHT}, true, true},
        {"thumb only", {BTN_THUMBR}, true, true},
        {"select and start only", {BTN_TRIGGER_HAPPY1, BTN_TRIGGER_HAPPY2}, true, true},
        {"fortieth only", {BTN_TRIGGER_HAPPY40}, true, true},
        {"six-button row", {BTN_C, BTN_Z}, true, true},
        {"power button", {KEY_POWER}, true, false},
        {"volume rocker", {KEY_VOLUMEUP, KEY_VOLUMEDOWN}, true, false},
        {"keyboard", {KEY_A, KEY_POWER}, false, false},
        {"keyboard with pad buttons", {KEY_A, BTN_SOUTH}, false, false},
        {"mouse", {BTN_LEFT, BTN_RIGHT}, false, false},
        {"nothing", {}, false, false},
        {"sticks", {}, true, false, {ABS_X, ABS_Y, ABS_RX, ABS_RY}, true},
        {"right stick", {}, true, false, {ABS_RX, ABS_RY}, true},
        {"one axis", {}, false, false, {ABS_X}},
        {"touch screen", {BTN_TOUCH}, false, false, {ABS_X, ABS_Y}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        fake::Device device;
        device.name = cases[i].name;
        device.capabilities = cases[i].capabilities;
        for (uint16_t code : cases[i].axes) device.axes[code] = {.value = 2048, .minimum = 0, .maximum = 4096};
        // The sixteen cases become event10 to event25. With two digits throughout, byte order is
        // the order of the table, which the list of names expected below relies on.
        kernel.plug("/dev/input/event" + std::to_string(10 + i), device);
    }
    // A single poll sees all the devices at once, so a refused one must not disturb its
    // neighbours.
    const Poll poll = frame();
    for (size_t i = 0; i < cases.size(); ++i) {
        const Device* device = open("/dev/input/event" + std::to_string(10 + i));
        EXPECT_EQ(device != nullptr, cases[i].stays_open) << cases[i].name;
        if (device) {
            EXPECT_EQ(device->gamepad, cases[i].gamepad) << cases[i].name;
            EXPECT_EQ(device->sticks, cases[i].sticks) << cases[i].name;
        }
    }
    // Every refused device was closed again.
    EXPECT_EQ(kernel.open_fds.size(), evdev.devices.size());
    // The first six cases are the gamepads. With the two stick sources they make the eight pads
    // counted below.
    EXPECT_EQ(evdev.pads(), (std::vector<std::string>{"pad", "dpad only", "thumb only", "select and start only",
                                                      "fortieth only", "six-button row"}));
    // The stick sources are merged as pads, but they are no gamepads.
    EXPECT_EQ(poll.pads.size(), 8u);
}

TEST_F(EvdevTest, ListsOnlyEventDevicesInByteOrder) {
    kernel.plug("/dev/input/event10", gamepad("ten"));
    kernel.plug("/dev/input/event2", gamepad("two"));
    kernel.plug("/dev/input/event", gamepad("bare")); // the name "event" alone is an event node too
    kernel.plug("/dev/input/even", gamepad("short"));
    kernel.plug("/dev/input/js0", gamepad("joystick"));
    kernel.plug("/dev/input/mouse0", gamepad("mouse"));
    frame();
    // Names compare byte by byte: "event" is a prefix of the others and comes first, and "event10"
    // precedes "event2" because '1' is less than '2'.
    EXPECT_EQ(evdev.pads(), (std::vector<std::string>{"bare", "ten", "two"}));
}

TEST_F(EvdevTest, PowerOnlyDeviceGivesNoPadButSystemKeys) {
    fake::Device power;
    power.name = "power";
    power.capabilities = {KEY_POWER};
    kernel.plug(OTHER, power);
    frame();
    kernel.key(OTHER, KEY_POWER, 1);
    const Poll poll = frame();
    EXPECT_TRUE(poll.pads.empty());
    EXPECT_FALSE(evdev.has_gamepad());
    EXPECT_TRUE(evdev.pads().empty());
    // Index 2 is the power key; 0 and 1 are volume up and volume down.
    EXPECT_TRUE(poll.system.held[2]);
    EXPECT_TRUE(poll.system.pressed[2]);
}

TEST_F(EvdevTest, ScansAtMostEveryTwoSecondsAndOnlyWhenTheDirectoryChanged) {
    frame();
    EXPECT_EQ(kernel.listings, 1);
    kernel.plug(PAD, gamepad());
    frame(1.0);
    EXPECT_EQ(kernel.listings, 1); // not due yet
    // 1.0 and 1.1 make 2.1 seconds since the first listing, so the scan is due, and plugging in
    // the pad has changed the directory.
    frame(1.1);
    EXPECT_EQ(kernel.listings, 2);
    EXPECT_TRUE(evdev.has_gamepad());
    frame(2.5);
    EXPECT_EQ(kernel.listings, 2); // same directory time: no listing
}

// A failed open must not settle the matter for that path: the same path has to open at a later
// scan.
TEST_F(EvdevTest, DeviceThatCannotOpenIsTriedAgainLater) {
    fake::Device locked = gamepad();
    locked.fails_open = true;
    kernel.plug(PAD, locked);
    frame();
    EXPECT_FALSE(evdev.has_gamepad());
    kernel.files.at(PAD).fails_open = false;
    kernel.touch(); // permissions fixed by udev
    frame(2.1);
    EXPECT_TRUE(evdev.has_gamepad());
}

// Here the open succeeds and the query after it fails, so the descriptor already exists and has to
// be given back, or each such device would leak one.
TEST_F(EvdevTest, FailedCapabilityQueryClosesTheDevice) {
    fake::Device broken = gamepad();
    broken.fails_capabilities = true;
    kernel.plug(PAD, broken);
    frame();
    EXPECT_TRUE(evdev.devices.empty());
    EXPECT_TRUE(kernel.open_fds.empty());
}

TEST_F(EvdevTest, NamesAreCutAtNulAndMadeUnicode) {
    // The explicit length carries the NUL and the bytes behind it into the string, where a plain
    // literal would end at the NUL. The stray 0xff is no UTF-8 and becomes U+FFFD, three bytes
    // long.
    kernel.plug(PAD, gamepad(std::string("Pad\xff\0junk", 8)));
    kernel.plug(OTHER, gamepad(std::string(300, 'n')));
    frame();
    ASSERT_EQ(evdev.pads().size(), 2u);
    EXPECT_EQ(evdev.pads()[0], "Pad\xEF\xBF\xBD");
    // A name of 300 bytes comes back as its first 255.
    EXPECT_EQ(evdev.pads()[1], std::string(255, 'n'));
}

TEST_F(EvdevTest, KeysDownAtOpenAreHeld) {
    fake::Device device = gamepad();
    // Set as state, with no event queued, so the backend can learn of it just by asking for the
    // key state when it opens the device.
    device.down = {BTN_EAST};
    kernel.plug(PAD, device);
    const Poll poll = frame();
    ASSERT_EQ(poll.pads.size(), 1u);
    EXPECT_TRUE(poll.pads[0].buttons[at(Position::East)]);
    EXPECT_FALSE(poll.presses.buttons[at(Position::East)]); // held before we looked: no press
}

// Presses are gathered from the events and held buttons from the state after the last one. Down
// and up within one frame thus give a press with nothing held, and the next poll starts with no
// presses.
TEST_F(EvdevTest, TapShorterThanAFrameIsAPress) {
    kernel.plug(PAD, gamepad());
    frame();
    kernel.key(PAD, BTN_EAST, 1);
    kernel.key(PAD, BTN_EAST, 0);
    const Poll poll = frame();
    EXPECT_TRUE(poll.presses.buttons[at(Position::East)]);
    EXPECT_FALSE(poll.pads[0].buttons[at(Position::East)]);
    EXPECT_FALSE(frame().presses.buttons[at(Position::East)]);
}

TEST_F(EvdevTest, PressEventsMapToElements) {
    struct Case {
        uint16_t code;
        int32_t value;
        Position element;
    };
    const std::vector<Case> cases = {
        {BTN_SOUTH, 1, Position::South},   {BTN_NORTH, 1, Position::North},
        {BTN_WEST, 1, Position::West},     {BTN_TL, 1, Position::LeftShoulder},
        {BTN_SELECT, 1, Position::Back},   {BTN_MODE, 1, Position::Guide},
        {KEY_BACK, 1, Position::Back},     {KEY_HOMEPAGE, 1, Position::Guide},
        {BTN_THUMBR, 1, Position::RightStick},
    };
    kernel.plug(PAD, gamepad());
    frame();
    for (const Case& c : cases) {
        kernel.key(PAD, c.code, c.value);
        const Poll poll = frame();
        Pad expected;
        // Comparing the whole array with a pad that has this one button set also catches a code
        // that presses a second element.
        expected.buttons[at(c.element)] = true;
        EXPECT_EQ(poll.presses.buttons, expected.buttons) << c.code;
        EXPECT_TRUE(poll.pads[0].buttons[at(c.element)]) << c.code;
        // The release gets a frame of its own, so that the next case starts with nothing held.
        // Back and Guide each come up twice, from a pad button and from a key.
        kernel.key(PAD, c.code, 0);
        frame();
    }
    // Auto-repeat of a held button is no new press; a trigger button presses the trigger axis.
    kernel.key(PAD, BTN_SOUTH, 1);
    frame();
    // Value 2 is the kernel's auto-repeat; 1 is down and 0 is up.
    kernel.key(PAD, BTN_SOUTH, 2);
    kernel.key(PAD, BTN_TR2, 1);
    const Poll poll = frame();
    EXPECT_FALSE(poll.presses.buttons[at(Position::South)]);
    EXPECT_EQ(poll.presses.axes[5], 1.0f);
    EXPECT_FALSE(poll.presses.buttons[at(Position::RightTrigger)]);
}

TEST_F(EvdevTest, HatPressesOnlyNewDirections) {
    kernel.plug(PAD, gamepad());
    frame();
    struct Step {
        uint16_t axis;
        int32_t value;
        std::vector<Position> presses;
        std::vector<Position> held;
    };
    // The steps share one device and build on each other. The hat has to go back to 0 on X before
    // the Y steps, because held is compared as a whole and a direction left over would show.
    const std::vector<Step> steps = {
        {ABS_HAT0X, -1, {Position::DpadLeft}, {Position::DpadLeft}},
        {ABS_HAT0X, 1, {Position::DpadRight}, {Position::DpadRight}}, // straight across, no 0 between
        {ABS_HAT0X, 1, {}, {Position::DpadRight}},
        {ABS_HAT0X, 0, {}, {}},
        {ABS_HAT0Y, 1, {Position::DpadDown}, {Position::DpadDown}},
        {ABS_HAT0Y, -1, {Position::DpadUp}, {Position::DpadUp}},
    };
    for (const Step& step : steps) {
        kernel.axis(PAD, step.axis, step.value);
        const Poll poll = frame();
        std::array<bool, POSITION_COUNT> presses{}, held{};
        for (Position p : step.presses) presses[at(p)] = true;
        for (Position p : step.held) held[at(p)] = true;
        EXPECT_EQ(poll.presses.buttons, presses) << step.axis << "=" << step.value;
        EXPECT_EQ(poll.pads[0].buttons, held) << step.axis << "=" << step.value;
    }
}

// The expected value is the offset from the middle of the range divided by half its width. For 191
// in 0..255 the middle is 127.5, so 63.5 / 127.5 gives about 0.498. An offset within flat gives 0,
// and beyond it the value isn't rescaled: 143 in 0..254 is 16 / 127, a jump from 0 to about 0.126.
TEST_F(EvdevTest, StickAxisRanges) {
    struct Case {
        AbsAxis axis;
        float expected;
    };
    // In the last row the width, INT32_MAX - INT32_MIN, doesn't fit in 32 bits, so the arithmetic
    // has to be wider. The rows with an empty or reversed range must give 0 and not a division by
    // zero or a flipped sign.
    const std::vector<Case> cases = {
        {{.value = 255, .minimum = 0, .maximum = 255, .flat = 0}, 1.0f},
        {{.value = 0, .minimum = 0, .maximum = 255, .flat = 0}, -1.0f},
        {{.value = 130, .minimum = 0, .maximum = 255, .flat = 15}, 0.0f}, // resting in the flat band
        {{.value = 191, .minimum = 0, .maximum = 255, .flat = 15}, (191 - 127.5f) / 127.5f},
        {{.value = 142, .minimum = 0, .maximum = 254, .flat = 15}, 0.0f},        // an offset of exactly flat is still flat
        {{.value = 143, .minimum = 0, .maximum = 254, .flat = 15}, 16 / 127.0f}, // one past it is not
        {{.value = -32768, .minimum = -32768, .maximum = 32767, .flat = 0}, -1.0f},
        {{.value = 0, .minimum = -32768, .maximum = 32767, .flat = 16}, 0.0f},
        {{.value = 40000, .minimum = -32768, .maximum = 32767, .flat = 0}, 1.0f}, // out of range: clamped
        {{.value = 5, .minimum = 5, .maximum = 5, .flat = 0}, 0.0f},              // no range
        {{.value = 9, .minimum = 10, .maximum = 0, .flat = 0}, 0.0f},             // upside down
        {{.value = INT32_MAX, .minimum = INT32_MIN, .maximum = INT32_MAX, .flat = 0}, 1.0f},
    };
    for (const Case& c : cases) {
        fake::Device device = gamepad();
        device.axes[ABS_X] = c.axis;
        kernel.plug(PAD, device);
        // A new backend for each case reads the range afresh when it opens the device. Its first
        // poll scans at once, even at time 0.
        Evdev fresh(kernel);
        const Poll poll = fresh.poll(0);
        ASSERT_EQ(poll.pads.size(), 1u);
        EXPECT_NEAR(poll.pads[0].axes[0], c.expected, 1e-6f) << c.axis.value << " in " << c.axis.minimum << ".." << c.axis.maximum;
    }
}

// Triggers run from 0 at the minimum to 1 at the maximum, so 512 of 1023 gives about 0.5, and a
// trigger button held down gives a full 1 whatever the axis says.
TEST_F(EvdevTest, TriggersAndAxisChoice) {
    struct Case {
        std::string name;
        std::map<uint16_t, AbsAxis> axes;
        std::set<uint16_t> down;
        std::array<float, 6> expected;
    };
    const AbsAxis centre{.value = 0, .minimum = -100, .maximum = 100, .flat = 0};
    const AbsAxis full{.value = 100, .minimum = -100, .maximum = 100, .flat = 0};
    const AbsAxis half_pull{.value = 512, .minimum = 0, .maximum = 1023, .flat = 0};
    const AbsAxis rest{.value = 0, .minimum = 0, .maximum = 255, .flat = 0};
    const AbsAxis pulled{.value = 255, .minimum = 0, .maximum = 255, .flat = 0};
    // The last two rows show the choice of axes. With brake and gas and no RX, Z and RZ are the
    // right stick and the brake is the left trigger. Once RX is there, Z is the left trigger
    // again: it rests, so axis 4 is 0 although the brake is fully pulled.
    const std::vector<Case> cases = {
        {"analog triggers", {{ABS_Z, half_pull}, {ABS_RZ, rest}, {ABS_RX, full}, {ABS_RY, centre}}, {},
         {0, 0, 1, 0, 512.0f / 1023, 0}},
        {"digital trigger over analog", {{ABS_Z, half_pull}, {ABS_RZ, rest}}, {BTN_TL2},
         {0, 0, 0, 0, 1, 0}},
        {"digital triggers only", {}, {BTN_TR2}, {0, 0, 0, 0, 0, 1}},
        {"no trigger range", {{ABS_Z, {.value = 3, .minimum = 3, .maximum = 3, .flat = 0}}}, {}, {0, 0, 0, 0, 0, 0}},
        {"brake and gas", {{ABS_BRAKE, pulled}, {ABS_GAS, rest}, {ABS_Z, full}, {ABS_RZ, centre}}, {},
         {0, 0, 1, 0, 1, 0}},
        {"brake and gas beside RX", {{ABS_BRAKE, pulled}, {ABS_GAS, rest}, {ABS_RX, full}, {ABS_Z, rest}}, {},
         {0, 0, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        fake::Device device = gamepad();
        // Replaces the axes of gamepad() altogether, stick and hat included, so the left stick
        // reads 0 in each row.
        device.axes = c.axes;
        device.down = c.down;
        kernel.plug(PAD, device);
        Evdev fresh(kernel);
        const Poll poll = fresh.poll(0);
        ASSERT_EQ(poll.pads.size(), 1u);
        for (size_t axis = 0; axis < 6; ++axis) {
            EXPECT_NEAR(poll.pads[0].axes[axis], c.expected[axis], 1e-6f) << c.name << " axis " << axis;
        }
    }
}

TEST_F(EvdevTest, AxisEventsMoveTheStick) {
    kernel.plug(PAD, gamepad());
    frame();
    kernel.axis(PAD, ABS_X, 32767);
    kernel.axis(PAD, ABS_Y, -32768);
    const Poll poll = frame();
    // The middle of this range is -0.5 and half its width 32767.5, so both ends reach exactly 1
    // and -1.
    EXPECT_NEAR(poll.pads[0].axes[0], 1.0f, 1e-4f);
    EXPECT_NEAR(poll.pads[0].axes[1], -1.0f, 1e-4f);
}

TEST_F(EvdevTest, UnplugAndReplugWithinTwoSeconds) {
    // A device can go in two ways, with an error from the read or with an end of file, and both
    // must close it.
    for (fake::Ending ending : {fake::Ending::NoDevice, fake::Ending::EndOfFile}) {
        kernel.plug(PAD, gamepad());
        // Three seconds are past the scan interval, so the pad is listed in this frame in both
        // rounds.
        frame(3);
        ASSERT_TRUE(evdev.has_gamepad());
        const Stamp listed = kernel.mtime;
        kernel.unplug(PAD, ending);
        frame();
        EXPECT_FALSE(evdev.has_gamepad());
        EXPECT_TRUE(kernel.open_fds.empty()); // closed
        // Plugged back at once, and the directory shows the time of the last
        // listing: only the vanished device makes the scan list it again.
        kernel.plug(PAD, gamepad());
        kernel.mtime = listed;
        frame(1.0);
        EXPECT_FALSE(evdev.has_gamepad());
        // The listing was 1/60 + 1.0 seconds ago at the last check, about 1.02, and is now about
        // 2.07, just past the two seconds.
        frame(1.05);
        EXPECT_TRUE(evdev.has_gamepad());
    }
}

// A read that finds no events must not be taken for the end of the device, or an idle pad would be
// dropped.
TEST_F(EvdevTest, EmptyQueueKeepsTheDevice) {
    kernel.plug(PAD, gamepad());
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_TRUE(evdev.has_gamepad());
}

TEST_F(EvdevTest, MissingInputDirectoryMeansNoDevices) {
    kernel.dir_missing = true;
    const Poll poll = frame();
    EXPECT_TRUE(poll.pads.empty());
    kernel.dir_missing = false;
    kernel.plug(PAD, gamepad());
    frame(2.1);
    EXPECT_TRUE(evdev.has_gamepad());
}

TEST_F(EvdevTest, GarbageEventsAreIgnored) {
    kernel.plug(PAD, gamepad());
    frame();
    // 900 and 0xFFFF lie above the highest key code, and 64 is one past the highest axis code, so
    // using them as an index unchecked would run past the state.
    kernel.send(PAD, EV_KEY, 900, 1);
    kernel.send(PAD, EV_KEY, 0xFFFF, 1);
    kernel.send(PAD, EV_ABS, 64, 5);
    kernel.send(PAD, EV_ABS, 0xFFFF, 5);
    kernel.send(PAD, 0x1F, 3, 3);
    // A good event behind the bad ones shows that they are skipped one by one and don't cost the
    // rest of the queue.
    kernel.send(PAD, EV_KEY, BTN_SOUTH, 1);
    // Ten bytes are less than one input_event, so the read ends in a piece that can't be decoded.
    kernel.files.at(PAD).torn_bytes = 10;
    const Poll poll = frame();
    ASSERT_EQ(poll.pads.size(), 1u);
    Pad expected;
    expected.buttons[at(Position::South)] = true;
    EXPECT_EQ(poll.pads[0].buttons, expected.buttons);
    EXPECT_EQ(poll.pads[0].axes, expected.axes);
}

TEST_F(EvdevTest, OverrunLeavesNoButtonStuck) {
    fake::Device device = gamepad();
    // Small enough for the 400 stick events below to overflow the queue.
    device.capacity = 64;
    kernel.plug(PAD, device);
    frame();
    kernel.key(PAD, BTN_SOUTH, 1);
    ASSERT_TRUE(frame().pads[0].buttons[at(Position::South)]);
    // South comes up and east goes down while the stick floods the queue;
    // both events are lost with the dropped ones.
    for (int i = 0; i < 20; ++i) kernel.axis(PAD, ABS_X, i * 100);
    kernel.key(PAD, BTN_EAST, 1);
    for (int i = 0; i < 200; ++i) kernel.axis(PAD, ABS_X, 30000 - i);
    kernel.key(PAD, BTN_SOUTH, 0);
    for (int i = 0; i < 200; ++i) kernel.axis(PAD, ABS_X, 1000 + i);
    // Makes sure the fake kernel did overflow. Without the drop the test would pass on plain
    // events and prove nothing.
    ASSERT_EQ(kernel.files.at(PAD).queue.front().code, SYN_DROPPED);
    const Poll poll = frame();
    ASSERT_EQ(poll.pads.size(), 1u);
    EXPECT_FALSE(poll.pads[0].buttons[at(Position::South)]);
    EXPECT_TRUE(poll.pads[0].buttons[at(Position::East)]);
    // The last value sent is 1000 + 199. Its offset from the middle, 1199.5, is well outside the
    // flat band of 128 and gives about 0.037.
    EXPECT_NEAR(poll.pads[0].axes[0], (1199 + 0.5f) / 32767.5f, 1e-4f);
    // The mark has to be cleared after the resync, or later events would go on being ignored.
    EXPECT_FALSE(open(PAD)->dropped);
}

TEST_F(EvdevTest, OverrunEndingInATornPacketIsResynced) {
    kernel.plug(PAD, gamepad());
    frame();
    kernel.key(PAD, BTN_SOUTH, 1);
    frame();
    // A drop whose report has not arrived: the tail is ignored and the
    // state read back once the queue is empty.
    kernel.files.at(PAD).down.erase(BTN_SOUTH);
    input_event dropped{};
    dropped.type = EV_SYN;
    dropped.code = SYN_DROPPED;
    kernel.files.at(PAD).queue.push_back(dropped);
    // This press follows the drop, while the state below says north is up. Applied as an ordinary
    // event, it would show as a press or as a stuck button.
    kernel.send(PAD, EV_KEY, BTN_NORTH, 1);
    kernel.files.at(PAD).down.erase(BTN_NORTH);
    const Poll poll = frame();
    EXPECT_FALSE(poll.pads[0].buttons[at(Position::South)]);
    EXPECT_FALSE(poll.pads[0].buttons[at(Position::North)]);
    EXPECT_FALSE(poll.presses.buttons[at(Position::North)]);
}

TEST_F(EvdevTest, EndlessFloodDoesNotHoldUpTheFrame) {
    fake::Device device = gamepad();
    // Room for all 100,000 events, so that this tests the limit on reading and not the overrun.
    device.capacity = 1'000'000;
    kernel.plug(PAD, device);
    kernel.plug(OTHER, gamepad("second"));
    frame();
    for (int i = 0; i < 100'000; ++i) kernel.send(PAD, EV_ABS, ABS_X, i % 2 ? 32767 : -32768);
    kernel.send(PAD, EV_SYN, SYN_REPORT, 0);
    kernel.key(OTHER, BTN_SOUTH, 1);
    const int reads_before = kernel.reads;
    const Poll poll = frame();
    // The limit covers the whole frame, with both devices in it.
    EXPECT_LE(kernel.reads - reads_before, 64 + 1);
    EXPECT_EQ(poll.pads.size(), 2u);
    EXPECT_TRUE(poll.pads[1].buttons[at(Position::South)]); // the other pad still read
    int frames = 1;
    // Events left over stay queued for later frames. The bound of 100 makes a queue that never
    // drains fail the test and not hang it.
    while (!kernel.files.at(PAD).queue.empty() && frames < 100) {
        frame();
        ++frames;
    }
    EXPECT_TRUE(kernel.files.at(PAD).queue.empty());
    EXPECT_TRUE(evdev.has_gamepad());
}

TEST_F(EvdevTest, VolumeKeysDevice) {
    struct Case {
        std::optional<std::string> variable;
        std::map<std::string, std::string> links;
        std::string path;
        bool volume_device;
    };
    const std::string volume_keys = "/dev/input/tovren-volume-keys";
    // Without the variable the fixed link names the volume device, and an empty or ill-formed
    // value counts as unset. A usable value replaces the link altogether: in the last row it names
    // event9, so the device behind the link is an ordinary one. Links are followed before paths
    // are compared, as the by-path row shows.
    const std::vector<Case> cases = {
        {std::nullopt, {{volume_keys, OTHER}}, OTHER, true},
        {std::nullopt, {}, OTHER, false},
        {"", {{volume_keys, OTHER}}, OTHER, true},
        {"\xff", {{volume_keys, OTHER}}, OTHER, true},
        {OTHER, {}, OTHER, true},
        {"/dev/input/by-path/rocker", {{"/dev/input/by-path/rocker", OTHER}}, OTHER, true},
        {"/dev/input/event9", {{volume_keys, OTHER}}, OTHER, false},
    };
    for (const Case& c : cases) {
        if (c.variable) setenv("TOVREN_VOLUME_KEYS_DEVICE", c.variable->c_str(), 1);
        else unsetenv("TOVREN_VOLUME_KEYS_DEVICE");
        // A kernel for each case, so that neither links nor devices carry over.
        fake::Kernel fresh_kernel;
        fresh_kernel.links = c.links;
        fake::Device rocker;
        rocker.capabilities = {KEY_VOLUMEUP, KEY_VOLUMEDOWN, KEY_POWER};
        fresh_kernel.plug(c.path, rocker);
        Evdev fresh(fresh_kernel);
        fresh.poll(0);
        ASSERT_EQ(fresh.devices.size(), 1u);
        EXPECT_EQ(fresh.devices[0].volume_device, c.volume_device) << c.variable.value_or("(unset)");
    }
}

TEST_F(EvdevTest, VolumeKeysOfTheVolumeDeviceAreOnlyHeld) {
    // The fixture has built evdev by now, so this holds only if the variable is read no earlier
    // than the first poll.
    setenv("TOVREN_VOLUME_KEYS_DEVICE", OTHER.c_str(), 1);
    fake::Device rocker;
    rocker.capabilities = {KEY_VOLUMEUP, KEY_VOLUMEDOWN, KEY_POWER};
    kernel.plug(OTHER, rocker);
    // An ordinary pad with a volume key of its own shows that the special treatment goes by device
    // and not by key code.
    fake::Device pad = gamepad();
    pad.capabilities.insert(KEY_VOLUMEDOWN);
    kernel.plug(PAD, pad);
    frame();
    kernel.key(OTHER, KEY_VOLUMEUP, 1);
    kernel.key(OTHER, KEY_POWER, 1);
    kernel.key(PAD, KEY_VOLUMEDOWN, 1);
    const Poll poll = frame();
    // Volume up on the volume device shows in volume_held alone. Its power key and the pad's
    // volume down go the usual way, into held and pressed.
    EXPECT_EQ(poll.system.volume_held, (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(poll.system.held, (std::array<bool, 3>{false, true, true}));
    EXPECT_EQ(poll.system.pressed, (std::array<bool, 3>{false, true, true}));
}

TEST_F(EvdevTest, DroppingTheBackendClosesEveryDevice) {
    kernel.plug(PAD, gamepad());
    kernel.plug(OTHER, gamepad());
    {
        Evdev local(kernel);
        local.poll(0);
        // Two descriptors still open after the move show that it closed nothing. At the end of the
        // block moved closes both, and local, destroyed after it, has none left to close. The
        // fixture's own evdev is never polled here and so holds none either.
        Evdev moved = std::move(local);
        EXPECT_EQ(moved.devices.size(), 2u);
        EXPECT_EQ(kernel.open_fds.size(), 2u);
    }
    EXPECT_TRUE(kernel.open_fds.empty());
}

TEST(EvdevPosition, NamesTheElements) {
    EXPECT_EQ(evdev::position("south"), at(Position::South));
    EXPECT_EQ(evdev::position("dpad_right"), at(Position::DpadRight));
    // An unknown name ends the program, with this text in its error output. The death test runs
    // the call in a child process, so the test run itself goes on.
    EXPECT_DEATH(evdev::position("trigger"), "a known position");
}

} // namespace
