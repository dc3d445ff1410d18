// The window mapping: uniform zoom, centred, bars on the two spare sides.
#include "render/screen.hpp"

#include <gtest/gtest.h>

TEST(ScreenMap, ScalesUniformlyAndCentres) {
    struct Case { float w, h, zoom, offset_x, offset_y; };
    const Case cases[] = {
        {1280, 720, 1.5f, 160, 0},
        {800, 480, 1, 80, 0},
        {640, 480, 1, 0, 0},
        {640, 720, 1, 0, 120},   // a tall window gets bars above and below
        {1920, 1080, 2.25f, 240, 0},
    };
    for (const Case& c : cases) {
        const render::ScreenMap map = render::screen_map(c.w, c.h);
        EXPECT_FLOAT_EQ(map.zoom, c.zoom) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(map.offset_x, c.offset_x) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(map.offset_y, c.offset_y) << c.w << "x" << c.h;
    }
}
