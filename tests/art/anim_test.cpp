/*
 * Checks the animation poses against worked tables: art::anim turns a moving flag and a time into
 * a frame, leg lifts and a bob, while art::pose is handed the frame directly. Each table row pairs
 * an input with the pose it must give.
 */
#include "art/anim.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Anim, WalkCycle) {
    struct Case {
        float t;
        uint32_t frame;
        int leg_a, leg_b, bob;
    };
    // n = floor(9 t): frame n mod 4, bob on odd steps.
    const Case cases[] = {
        {0.0f, 0, 0, 0, 0},   {0.12f, 1, -1, 0, -1}, {0.23f, 2, 0, 0, 0},
        {0.34f, 3, 0, -1, -1}, {0.45f, 0, 0, 0, 0},   {0.56f, 1, -1, 0, -1},
    };
    // 0.45 gives floor(4.05) = 4, which wraps to frame 0; 0.56 gives 5, the same pose as step 1.
    for (const Case& c : cases) {
        const art::Anim a = art::anim(true, c.t);
        EXPECT_EQ(a.frame, c.frame) << c.t;
        EXPECT_EQ(a.leg_a, c.leg_a) << c.t;
        EXPECT_EQ(a.leg_b, c.leg_b) << c.t;
        EXPECT_EQ(a.bob, c.bob) << c.t;
        EXPECT_FALSE(a.no_weapon);
    }
}

TEST(Anim, IdleBreath) {
    struct Case {
        float t;
        int bob;
    };
    // floor(2.1 t) mod 4 == 0 bobs: t below 0.476, then again from 1.905.
    const Case cases[] = {{0.0f, -1}, {0.4f, -1}, {0.5f, 0}, {1.0f, 0}, {1.8f, 0}, {1.95f, -1}, {2.5f, 0}};
    // 1.95 gives floor(4.095) = 4, so the bob returns once four steps have passed.
    for (const Case& c : cases) {
        const art::Anim a = art::anim(false, c.t);
        EXPECT_EQ(a.bob, c.bob) << c.t;
        EXPECT_EQ(a.frame, 0u);
        EXPECT_EQ(a.leg_a, 0);
        EXPECT_EQ(a.leg_b, 0);
        EXPECT_FALSE(a.no_weapon);
    }
}

TEST(Anim, PaintedPoseNeverBobs) {
    struct Case {
        uint32_t frame;
        uint32_t expected_frame;
        int leg_a, leg_b;
    };
    // Frame 5 wraps to 1 and lifts leg A with it; frames 1 and 3 keep bob 0 here, unlike the walk.
    const Case cases[] = {{0, 0, 0, 0}, {1, 1, -1, 0}, {2, 2, 0, 0}, {3, 3, 0, -1}, {5, 1, -1, 0}};
    for (const Case& c : cases) {
        const art::Anim a = art::pose(c.frame, true);
        EXPECT_EQ(a.frame, c.expected_frame);
        EXPECT_EQ(a.leg_a, c.leg_a);
        EXPECT_EQ(a.leg_b, c.leg_b);
        EXPECT_EQ(a.bob, 0);
        EXPECT_TRUE(a.no_weapon);
    }
}

} // namespace
