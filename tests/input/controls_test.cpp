/*
 * Feeds hand-built input frames and time steps to Controls::fold and checks the ControlFrame that
 * comes back. Presses are found by comparing with the frame before, and held directions build up
 * time, so the order of fold calls matters within a test. The table-driven tests therefore build a
 * new Controls for each case. Movement in mv is analogue, while the direction flags are pulses for
 * a press or a repeat.
 */
#include "input/controls.hpp"

#include <gtest/gtest.h>

#include <cmath>

using tovren::Logical;
using tovren::at;

namespace {

// No devices, no raylib: every frame comes from the test.
struct Fixture : ::testing::Test {
    Controls controls{tovren::Input(tovren::InputConfig::defaults())};

    // Fills only the held state and leaves the pressed events empty, so a press has to be derived
    // from the change since the last fold.
    static tovren::Frame holding(const std::vector<Logical>& buttons) {
        tovren::Frame f;
        for (Logical b : buttons) f.state.buttons[at(b)] = true;
        return f;
    }

    // Sets both the raw stick and the one with the dead zone removed. The remaining travel is
    // stretched back to 0..1: 0.7 with a dead zone of 0.2 gives 0.5 / 0.8 = 0.625. Lengths above 1
    // are cut to 1, and inside the dead zone only the raw value is set.
    static tovren::Frame stick(float x, float y, float deadzone = 0.2f) {
        tovren::Frame f;
        f.state.left_raw = {x, y};
        const float length = std::hypot(x, y);
        if (length > deadzone) {
            const float scale = std::min((length - deadzone) / (1 - deadzone), 1.0f) / length;
            f.state.left = {x * scale, y * scale};
        }
        return f;
    }
};

using ControlsTest = Fixture;

TEST_F(ControlsTest, HeldDirectionRepeatsAfterTheDelay) {
    // Frames of 1/64 s sum exactly and never land on a crossing.
    const float dt = 1.0f / 64;
    // The first repeat comes at 0.49 s and the rest 0.11 s apart. The next would be at 1.04 s,
    // after the 64 frames, or one second, that this loop runs.
    const std::vector<float> crossings = {0.49f, 0.60f, 0.71f, 0.82f, 0.93f};
    std::vector<float> pulses;
    for (int n = 1; n <= 64; ++n) {
        const ControlFrame frame = controls.fold(holding({Logical::Right}), dt);
        if (n == 1) {
            EXPECT_TRUE(frame.right); // the press itself
            continue;
        }
        if (frame.right) pulses.push_back(n * dt);
        EXPECT_FALSE(frame.left || frame.up || frame.down);
    }
    ASSERT_EQ(pulses.size(), crossings.size());
    for (size_t i = 0; i < crossings.size(); ++i) {
        // The first frame whose held time reaches the crossing.
        EXPECT_GE(pulses[i], crossings[i]);
        // One frame earlier the held time was still short of the crossing, so no pulse is late.
        // The first comes on frame 32, at 0.5 s.
        EXPECT_LT(pulses[i] - dt, crossings[i]);
    }
    // Letting go resets the timer: the next hold waits the full delay again.
    controls.fold(tovren::Frame{}, dt);
    EXPECT_EQ(controls.repeat[at(Logical::Right)], 0.0f);
    EXPECT_TRUE(controls.fold(holding({Logical::Right}), dt).right);
    // Runs up to frame 31, about 0.484 s, the last one before the delay is over.
    for (int n = 2; n * dt < 0.49f; ++n) EXPECT_FALSE(controls.fold(holding({Logical::Right}), dt).right);
}

// Directions look at the raw stick and must exceed 0.6, while mv uses the stick after the dead
// zone. The diagonal case tells them apart: its raw y of 0.61 counts as down, although mv holds
// only about 0.56. Positive y points down.
TEST_F(ControlsTest, StickMovesAndPointsPastTheThreshold) {
    struct Case {
        float x, y;
        std::array<float, 2> mv;
        bool right, left, down;
    };
    const std::vector<Case> cases = {
        {0.7f, 0, {0.625f, 0}, true, false, false},
        {0.5f, 0, {0.375f, 0}, false, false, false},
        {0.6f, 0, {0.5f, 0}, false, false, false}, // on the threshold: not past it
        {-0.9f, 0.61f, {-0.9f / std::hypot(0.9f, 0.61f), 0.61f / std::hypot(0.9f, 0.61f)}, false, true, true},
        {0.1f, 0.1f, {0, 0}, false, false, false},
    };
    for (const Case& c : cases) {
        Controls fresh{tovren::Input(tovren::InputConfig::defaults())};
        const ControlFrame frame = fresh.fold(stick(c.x, c.y), 1.0f / 60);
        EXPECT_NEAR(frame.mv[0], c.mv[0], 1e-5f) << c.x << "," << c.y;
        EXPECT_NEAR(frame.mv[1], c.mv[1], 1e-5f) << c.x << "," << c.y;
        EXPECT_EQ(frame.right, c.right) << c.x;
        EXPECT_EQ(frame.left, c.left) << c.x;
        EXPECT_EQ(frame.down, c.down) << c.y;
        EXPECT_FALSE(frame.up);
    }
}

// 0.75 would pass the usual 0.6 but lies inside this dead zone, where the stick must not steer
// menus. The helper needs the same 0.8, because it removes the dead zone itself.
TEST_F(ControlsTest, WideDeadZoneRaisesTheThreshold) {
    tovren::InputConfig config = tovren::InputConfig::defaults();
    config.left_deadzone = 0.8f;
    Controls wide{tovren::Input(config)};
    EXPECT_FALSE(wide.fold(stick(0.75f, 0, 0.8f), 1.0f / 60).right);
    EXPECT_TRUE(wide.fold(stick(0.85f, 0, 0.8f), 1.0f / 60).right);
}

// Two directions give sqrt(0.5) on each axis, so diagonals are no faster than straight lines.
// Opposite buttons cancel to zero, which must not be divided by its own length.
TEST_F(ControlsTest, DpadMovesAtUnitLength) {
    struct Case {
        std::vector<Logical> held;
        std::array<float, 2> mv;
    };
    const float d = std::sqrt(0.5f);
    const std::vector<Case> cases = {
        {{Logical::Right}, {1, 0}},
        {{Logical::Up, Logical::Left}, {-d, -d}},
        {{Logical::Down, Logical::Right}, {d, d}},
        {{Logical::Left, Logical::Right}, {0, 0}},
        {{}, {0, 0}},
    };
    for (const Case& c : cases) {
        Controls fresh{tovren::Input(tovren::InputConfig::defaults())};
        const ControlFrame frame = fresh.fold(holding(c.held), 1.0f / 60);
        EXPECT_NEAR(frame.mv[0], c.mv[0], 1e-6f);
        EXPECT_NEAR(frame.mv[1], c.mv[1], 1e-6f);
    }
}

// Unlike the d-pad, a stick value of (1, -1) is passed on without being shortened, so its length
// stays about 1.41.
TEST_F(ControlsTest, KeyDrivenStickKeepsItsDiagonal) {
    tovren::Frame f;
    f.state.left_raw = f.state.left = {1, -1};
    const ControlFrame frame = controls.fold(f, 1.0f / 60);
    EXPECT_FLOAT_EQ(std::hypot(frame.mv[0], frame.mv[1]), std::sqrt(2.0f));
    EXPECT_TRUE(frame.right && frame.up);
}

TEST_F(ControlsTest, ButtonsPressOnTheirFirstFrame) {
    struct Case {
        Logical button;
        // A pointer to the member lets one loop check a different flag in each row.
        bool ControlFrame::*flag;
    };
    const std::vector<Case> cases = {
        {Logical::A, &ControlFrame::a}, {Logical::B, &ControlFrame::b},
        {Logical::X, &ControlFrame::x}, {Logical::Y, &ControlFrame::y},
        {Logical::L1, &ControlFrame::l1}, {Logical::R1, &ControlFrame::r1},
        {Logical::Start, &ControlFrame::start},
    };
    for (const Case& c : cases) {
        Controls fresh{tovren::Input(tovren::InputConfig::defaults())};
        // The four folds are press, hold, release and press again. Only the first and last may set
        // the flag, and the release is what arms it for the second press.
        EXPECT_TRUE(fresh.fold(holding({c.button}), 1.0f / 60).*c.flag);
        EXPECT_FALSE(fresh.fold(holding({c.button}), 1.0f / 60).*c.flag);
        EXPECT_FALSE(fresh.fold(tovren::Frame{}, 1.0f / 60).*c.flag);
        EXPECT_TRUE(fresh.fold(holding({c.button}), 1.0f / 60).*c.flag);
    }
}

// a_held follows the button's state on every frame, while the a flag marks only the first.
TEST_F(ControlsTest, AHeldFiresEveryFrame) {
    EXPECT_TRUE(controls.fold(holding({Logical::A}), 1.0f / 60).a_held);
    const ControlFrame second = controls.fold(holding({Logical::A}), 1.0f / 60);
    EXPECT_TRUE(second.a_held);
    EXPECT_FALSE(second.a);
}

// A button that goes down and up between two frames leaves an event but no held state. The press
// must still count, while anything that reads the held state stays off.
TEST_F(ControlsTest, TapSeenOnlyAsAnEventStillPresses) {
    tovren::Frame tap;
    tap.pressed[at(Logical::A)] = true;
    tap.pressed[at(Logical::Down)] = true;
    const ControlFrame frame = controls.fold(tap, 1.0f / 60);
    EXPECT_TRUE(frame.a);
    EXPECT_FALSE(frame.a_held);
    EXPECT_TRUE(frame.down);
    EXPECT_EQ(frame.mv[1], 0.0f); // a tap moves nothing
    // The event is used up by one fold and does not carry over to the next.
    EXPECT_FALSE(controls.fold(tovren::Frame{}, 1.0f / 60).a);
}

// These buttons have no flag in ControlFrame, so holding them must not leak into another button or
// a direction.
TEST_F(ControlsTest, UnusedButtonsPressNothing) {
    const ControlFrame frame = controls.fold(holding({Logical::L2, Logical::R2, Logical::Select, Logical::L3}), 1.0f / 60);
    EXPECT_FALSE(frame.a || frame.b || frame.x || frame.y || frame.l1 || frame.r1 || frame.start);
    EXPECT_FALSE(frame.up || frame.down || frame.left || frame.right);
}

} // namespace
