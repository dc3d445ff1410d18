// The vector helpers the rules are written in.
#include "game/vec2.hpp"

#include <gtest/gtest.h>

TEST(Vec2, ArithmeticDistanceAndDirection) {
    const Vec2 a{3, 4};
    const Vec2 b{-1, 2};
    EXPECT_EQ(a + b, (Vec2{2, 6}));
    EXPECT_EQ(a - b, (Vec2{4, 2}));
    EXPECT_EQ(a * 0.5f, (Vec2{1.5f, 2}));
    EXPECT_EQ(2.0f * b, (Vec2{-2, 4}));
    EXPECT_FLOAT_EQ(dot(a, b), 5);
    EXPECT_FLOAT_EQ(length(a), 5);
    EXPECT_FLOAT_EQ(distance(a, b), std::sqrt(20.0f));
    EXPECT_EQ(normalised(a), (Vec2{0.6f, 0.8f}));
    // Half of pi points along +y. The x part needs an absolute tolerance because the cosine of a
    // rounded pi/2 is tiny but not exactly zero.
    const Vec2 up = from_angle(std::acos(-1.0f) / 2);
    EXPECT_NEAR(up.x, 0, 1e-6);
    EXPECT_FLOAT_EQ(up.y, 1);
}

TEST(Vec2, TheZeroVectorHasNoDirection) {
    EXPECT_EQ(normalised(Vec2{}), (Vec2{}));
    // Dividing by the zero length would give NaN, which never compares equal, even to itself.
    EXPECT_EQ(normalised(Vec2{0, -0.0f}), (Vec2{}));
}
