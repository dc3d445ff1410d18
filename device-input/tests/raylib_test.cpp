/*
 * Drives raylib::pads() and raylib::keys() against a fake raylib and checks what they report. A
 * test fills fake::RAYLIB with device state, passes fake::CALLS to a poll and compares the result.
 * Which triggers have moved is remembered between polls in raylib::TRIGGERS_SEEN, so the trigger
 * test depends on the order of its polls.
 */
#include "tovren/raylib.hpp"

#include "fake_raylib.hpp"

#include <gtest/gtest.h>

using namespace tovren;

namespace {

class RaylibTest : public ::testing::Test {
  protected:
    void SetUp() override { fake::reset(); }
};

TEST_F(RaylibTest, ButtonsByRaylibNumber) {
    struct Case {
        int raylib;
        Position element;
    };
    const std::vector<Case> cases = {
        {7, Position::South}, {6, Position::East}, {8, Position::West}, {5, Position::North},
        {13, Position::Back}, {14, Position::Guide}, {15, Position::Start},
        {16, Position::LeftStick}, {17, Position::RightStick},
        {9, Position::LeftShoulder}, {11, Position::RightShoulder},
        {1, Position::DpadUp}, {3, Position::DpadDown}, {4, Position::DpadLeft}, {2, Position::DpadRight},
    };
    fake::RAYLIB.pads[0].available = true;
    for (const Case& c : cases) {
        // The list is replaced, so one button is held per round, and comparing the whole array
        // also catches an extra element being set.
        fake::RAYLIB.pads[0].buttons = {c.raylib};
        const auto pads = raylib::pads(fake::CALLS);
        ASSERT_EQ(pads.size(), 1u);
        std::array<bool, POSITION_COUNT> expected{};
        expected[at(c.element)] = true;
        EXPECT_EQ(pads[0].second.buttons, expected) << c.raylib;
    }
    // The trigger buttons 10 and 12 are read as axes, not buttons.
    fake::RAYLIB.pads[0].buttons = {10, 12};
    EXPECT_EQ(raylib::pads(fake::CALLS)[0].second.buttons, (std::array<bool, POSITION_COUNT>{}));
}

TEST_F(RaylibTest, SticksAreClamped) {
    fake::RAYLIB.pads[1].available = true;
    // Only 1.5 and -2 lie outside -1..1; they come back as 1 and -1.
    fake::RAYLIB.pads[1].axes = {1.5f, -2, 0.25f, -0.5f, 0, 0};
    const auto pads = raylib::pads(fake::CALLS);
    ASSERT_EQ(pads.size(), 1u);
    EXPECT_EQ(pads[0].second.axes, (std::array<float, 6>{1, -1, 0.25f, -0.5f, 0, 0}));
}

TEST_F(RaylibTest, TriggerCountsOnlyOnceSeen) {
    fake::RaylibPad& pad = fake::RAYLIB.pads[2];
    pad.available = true;
    struct Step {
        float raw_left;
        float left;
    };
    // raylib's 0 is half way, but an untouched trigger may report it too.
    const std::vector<Step> steps = {{0, 0}, {-1, 0}, {0, 0.5f}, {1, 1}, {-1, 0}, {0, 0.5f}};
    // One pad carries through the steps, since the meaning of raw 0 depends on what came before:
    // it reads 0 at first, but once -1 has been seen it becomes (0 + 1) / 2 = 0.5.
    for (const Step& step : steps) {
        pad.axes[4] = step.raw_left;
        EXPECT_FLOAT_EQ(raylib::pads(fake::CALLS)[0].second.axes[4], step.left) << step.raw_left;
    }
    EXPECT_EQ(raylib::TRIGGERS_SEEN, 1 << 4); // left trigger of gamepad 2 only
    EXPECT_FLOAT_EQ(raylib::pads(fake::CALLS)[0].second.axes[5], 0);
    // Unplugging forgets it.
    pad.available = false;
    // This poll does the forgetting, so it has to run while the pad is absent.
    EXPECT_TRUE(raylib::pads(fake::CALLS).empty());
    EXPECT_EQ(raylib::TRIGGERS_SEEN, 0);
    pad.available = true;
    pad.axes[4] = 0;
    EXPECT_FLOAT_EQ(raylib::pads(fake::CALLS)[0].second.axes[4], 0);
}

TEST_F(RaylibTest, Names) {
    fake::RAYLIB.pads[0] = {.available = true, .name = "Xbox Controller"};
    fake::RAYLIB.pads[1] = {.available = true, .name = nullptr};
    fake::RAYLIB.pads[3] = {.available = true, .name = "Pad \xC3"};
    // Absent slot 2 is skipped, so pads[2] comes from slot 3. A null name falls back to the slot
    // number plus one, and the lone lead byte C3 becomes U+FFFD.
    const auto pads = raylib::pads(fake::CALLS);
    ASSERT_EQ(pads.size(), 3u);
    EXPECT_EQ(pads[0].first, "Xbox Controller");
    EXPECT_EQ(pads[1].first, "Gamepad 2");
    EXPECT_EQ(pads[2].first, "Pad \xEF\xBF\xBD");
}

TEST_F(RaylibTest, KeysByTableCode) {
    // 999 must leave no mark in the resulting set.
    fake::RAYLIB.keys = {65, 32, 301, 262, 999};
    const KeySet keys = raylib::keys(fake::CALLS);
    KeySet expected;
    for (const char* name : {"KeyA", "Space", "F12", "ArrowRight"}) expected.set(*key_index(name));
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(fake::RAYLIB.key_queries, 76);
}

} // namespace
