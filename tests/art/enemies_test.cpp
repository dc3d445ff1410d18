/*
 * Checks enemy and boss art from palette to cached sprite. The reference pictures are tables of
 * rectangles: paint_table draws one with the colours of enemy_pal and the frame's leg lifts, and
 * sprite_pixels turns the finished sprite back into a canvas without its border, so the two can be
 * compared. Goblin and boss are held to such tables, while the enemy types in general are checked
 * for size, pose, distinct pictures and run count. Pointer comparisons test the cache keys, pixel
 * comparisons the painting.
 */
#include "art/enemies.hpp"

#include "art/cache.hpp"
#include "art/sprite_pixels.hpp"
#include "data/enemies.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using art_test::paint_table;
using art_test::Rect;
using art_test::sprite_pixels;

constexpr uint32_t GOBLIN_GREEN = 0x8fbf6e;

// The goblin as the game's art direction lists it, in painting order.
constexpr Rect GOBLIN[] = {
    {3, 2, 7, 6, 0x9BC47A, true},
    {2, 4, 1, 2, 0x7FA05E, true},
    {10, 4, 1, 2, 0x7FA05E, true},
    {3, 2, 7, 1, 0xB6D896, true},
    {4, 5, 2, 1, 19},
    {8, 5, 1, 1, 19},
    {6, 7, 2, 1, 19},
    {5, 7, 1, 1, 0xF6F1DC, true},
    {3, 8, 7, 5, 3},
    {3, 9, 7, 3, 15},
    {3, 12, 7, 1, 0x6B4A2E, true},
    {1, 8, 2, 3, 0x9BC47A, true},
    {10, 8, 2, 3, 0x9BC47A, true},
    {3, 13, 2, 3, 0x9BC47A, true, 1.0f, 1},
    {8, 13, 2, 3, 0x9BC47A, true, 1.0f, 2},
    {2, 16, 3, 1, 16, false, 1.0f, 1},
    {8, 16, 3, 1, 16, false, 1.0f, 2},
    {11, 7, 2, 6, 0x6B4A2E, true},
    {10, 4, 3, 3, 0x8B7250, true},
};

// Later rectangles cover earlier ones, so the order is part of the picture. The translucent cape
// comes first and the slot 9 strips at opacity 0.5 blend over it; the legs come before the slot 2
// block at row 22, which hides their tops. Leg and foot share a leg number, so paint_table lifts
// them together.
constexpr Rect BOSS[] = {
    {0, 12, 4, 17, 13, false, 0.95f},
    {22, 12, 4, 17, 13, false, 0.95f},
    {0, 12, 4, 2, 9, false, 0.5f},
    {22, 12, 4, 2, 9, false, 0.5f},
    {1, 27, 2, 2, 13, false, 0.8f},
    {23, 27, 2, 2, 13, false, 0.8f},
    {8, 26, 4, 4, 3, false, 1.0f, 1},
    {14, 26, 4, 4, 3, false, 1.0f, 2},
    {7, 30, 6, 2, 4, false, 1.0f, 1},
    {13, 30, 6, 2, 4, false, 1.0f, 2},
    {6, 22, 14, 5, 2},
    {6, 26, 14, 1, 9},
    {7, 22, 12, 1, 9},
    {7, 12, 12, 11, 0},
    {8, 13, 10, 5, 4},
    {9, 18, 8, 1, 1},
    {2, 12, 5, 4, 4},
    {19, 12, 5, 4, 4},
    {3, 9, 2, 3, 9},
    {21, 9, 2, 3, 9},
    {3, 16, 4, 7, 3},
    {19, 16, 4, 7, 3},
    {3, 22, 4, 3, 4},
    {19, 22, 4, 3, 4},
    {8, 5, 10, 7, 6},
    {8, 5, 10, 1, 7},
    {10, 8, 2, 2, 14},
    {14, 8, 2, 2, 14},
    {8, 7, 10, 1, 4},
    {10, 11, 6, 1, 3},
    {7, 1, 12, 4, 9},
    {7, 0, 2, 2, 9},
    {12, 0, 2, 2, 9},
    {17, 0, 2, 2, 9},
    {12, 2, 2, 1, 14},
    {22, 4, 2, 26, 0x6B4A2E, true},
    {21, 1, 4, 4, 14},
    {22, 2, 2, 2, 0xFFFFFF, true, 0.65f},
};

// Leg lifts of each frame: A up in frame 1, B up in frame 3.
constexpr int32_t LIFT_A[] = {0, -1, 0, 0};
// A lift is added to y and rows count downwards, so -1 raises the leg by one pixel. Frames 0 and 2
// are the same stance.
constexpr int32_t LIFT_B[] = {0, 0, 0, -1};

// Slot 20 halves the already truncated slot 3: 0x8F is 143, x 0.55 gives 78, and half of that is
// 39, or 0x27. The cases with base 0 single out slots that are no multiple of the base: a product
// of black would stay black, yet slots 6 to 10 and 16 to 19 hold colours.
TEST(EnemyPalette, Slots) {
    struct Case {
        uint32_t base, second;
        size_t slot;
        uint32_t expected;
    };
    const Case cases[] = {
        {0xFF0000, 0xFF0000, 20, 0x460000},  // 255 × 0.55 = 140.25 -> 140, × 0.5 = 70
        {0xFF0000, 0xFF0000, 3, 0x8C0000},
        {0xC80000, 0, 1, 0xFF0000},          // 200 × 1.3 caps at 255
        {0xFFFFFF, 0, 2, 0xFFFFFF},
        {0xFFFFFF, 0, 4, 0x666666},
        {0xFFFFFF, 0, 5, 0x595959},          // 89.25 truncated
        {0xFFFFFF, 0, 13, 0x4C4C4C},         // 76.5 truncated
        {0xFFFFFF, 0, 15, 0xF2F2F2},         // 242.25 truncated
        {0x000000, 0, 11, 0x666666},         // 102 of the way to white
        {0x000000, 0, 12, 0x333333},
        {0x8fbf6e, 0x123456, 0, 0x8fbf6e},
        {0x8fbf6e, 0x123456, 14, 0x123456},  // the boss's accent
        {0x8fbf6e, 0, 3, 0x4E693C},
        {0x8fbf6e, 0, 15, 0x87B568},
        {0x8fbf6e, 0, 20, 0x27341E},
        {0, 0, 6, 0xE8C0B4},
        {0, 0, 7, 0xF2D0C4},
        {0, 0, 8, 0xBE9D93},
        {0, 0, 9, 0xE8D49B},
        {0, 0, 10, 0xB9A97C},
        {0, 0, 16, 0x5B3A2A},
        {0, 0, 17, 0xE4DFCF},
        {0, 0, 18, 0xB9B09A},
        {0, 0, 19, 0x20182A},
    };
    for (const Case& c : cases)
        EXPECT_EQ(art::enemy_pal(c.base, c.second)[c.slot], c.expected)
            << std::hex << "base " << c.base << " slot " << std::dec << c.slot;
}

// Sizes and anchors here describe the bare canvas; the finished sprite has a border of one pixel,
// so 13 x 17 with anchor (6, 17) becomes 15 x 19 with (7, 18). In this table anchor_x is half the
// width rounded down and anchor_y the full height, except for the wisp, anchored at 13 of 15.
TEST(EnemyModel, Table) {
    struct Case {
        data::EnemyType id;
        uint32_t code;
        int32_t w, h, ax, ay;
        float foot;
        bool animated;
    };
    const Case cases[] = {
        {data::EnemyType::Goblin, 0, 13, 17, 6, 17, 0.8f, true},   {data::EnemyType::Skeleton, 1, 13, 18, 6, 18, 0.8f, true},
        {data::EnemyType::Golem, 2, 20, 20, 10, 20, 0.85f, false}, {data::EnemyType::Beast, 4, 22, 16, 11, 16, 0.8f, true},
        {data::EnemyType::Bug, 5, 13, 12, 6, 12, 0.8f, false},     {data::EnemyType::Shaman, 6, 15, 21, 7, 21, 0.85f, true},
        {data::EnemyType::Warden, 7, 18, 21, 9, 21, 0.85f, true},  {data::EnemyType::Wisp, 8, 14, 15, 7, 13, 1.0f, false},
    };
    for (const Case& c : cases) {
        const art::EnemyModel m = art::enemy_model(c.id);
        EXPECT_EQ(m.kind_code, c.code) << data::enemy(c.id).id;
        EXPECT_EQ(m.width, c.w) << data::enemy(c.id).id;
        EXPECT_EQ(m.height, c.h) << data::enemy(c.id).id;
        EXPECT_EQ(m.anchor_x, c.ax) << data::enemy(c.id).id;
        EXPECT_EQ(m.anchor_y, c.ay) << data::enemy(c.id).id;
        EXPECT_FLOAT_EQ(m.foot, c.foot) << data::enemy(c.id).id;
        EXPECT_EQ(m.animated, c.animated) << data::enemy(c.id).id;
    }
    const art::Canvas boss = sprite_pixels(*art::boss_sprite(0x6b4a7e, 0xc77dff, 0));
    EXPECT_EQ(boss.width, 26);
    EXPECT_EQ(boss.height, 32);
}

TEST(EnemySprite, GoblinPixelForPixel) {
    // The goblin table does not use slot 14, so the second colour has no effect on the expected
    // picture.
    const art::Palette pal = art::enemy_pal(GOBLIN_GREEN, GOBLIN_GREEN);
    for (uint32_t frame = 0; frame < 4; ++frame) {
        const art::SpriteRef s = art::enemy_sprite(data::EnemyType::Goblin, GOBLIN_GREEN, frame);
        EXPECT_EQ(s->width, 15);
        EXPECT_EQ(s->height, 19);
        EXPECT_EQ(s->anchor_x, 7);
        EXPECT_EQ(s->anchor_y, 18);
        EXPECT_EQ(s->outline, 0x27341Eu);
        // In frame 1 leg A starts at row 12 instead of 13 and, being later in the table,
        // overwrites the strip there at columns 3 and 4.
        const art::Canvas want = paint_table(GOBLIN, pal, 13, 17, LIFT_A[frame], LIFT_B[frame]);
        EXPECT_EQ(sprite_pixels(*s).pixels, want.pixels) << "frame " << frame;
    }
    // Spot checks against hand-worked colours: tunic, tunic front, the raised shoe of frame 1.
    const art::Canvas still = sprite_pixels(*art::enemy_sprite(data::EnemyType::Goblin, GOBLIN_GREEN, 0));
    EXPECT_EQ(still.at(3, 8), 0xFF4E693Cu);
    EXPECT_EQ(still.at(5, 10), 0xFF87B568u);
    EXPECT_EQ(still.at(2, 16), 0xFF5B3A2Au);
    const art::Canvas step = sprite_pixels(*art::enemy_sprite(data::EnemyType::Goblin, GOBLIN_GREEN, 1));
    // The shoe moves whole from row 16 to row 15 and must leave its old row clear.
    EXPECT_EQ(step.at(2, 15), 0xFF5B3A2Au);
    EXPECT_EQ(step.at(2, 16), 0u);
    EXPECT_EQ(step.at(8, 16), 0xFF5B3A2Au);  // leg B stays down
}

TEST(EnemySprite, BossPixelForPixel) {
    // Every biome's colours go through the same table. The comparison includes partly transparent
    // pixels, since sprite_pixels restores the alpha of each run.
    for (const data::Biome& biome : data::BIOMES) {
        const art::Palette pal = art::enemy_pal(biome.boss_colour, biome.boss_accent);
        for (uint32_t frame = 0; frame < 4; ++frame) {
            const art::SpriteRef s = art::boss_sprite(biome.boss_colour, biome.boss_accent, frame);
            EXPECT_EQ(s->width, 28);
            EXPECT_EQ(s->height, 34);
            EXPECT_EQ(s->anchor_x, 14);
            EXPECT_EQ(s->anchor_y, 33);
            EXPECT_EQ(s->outline, pal[20]);
            const art::Canvas want = paint_table(BOSS, pal, 26, 32, LIFT_A[frame], LIFT_B[frame]);
            EXPECT_EQ(sprite_pixels(*s).pixels, want.pixels) << biome.id << " frame " << frame;
        }
    }
    // The stone boss's cape: slot 13 (41, 36, 35) at opacity 0.95 over nothing is alpha 242.
    const art::Canvas stone = sprite_pixels(*art::boss_sprite(0x8a7a75, 0xffe2a8, 0));
    // Base 8A7A75 is (138, 122, 117), and x 0.3 truncates to (41, 36, 35); 255 x 0.95 truncates to
    // 242, or F2. No later rectangle reaches column 0 at row 20, so the cape's alpha survives
    // there.
    EXPECT_EQ(stone.at(0, 20), 0xF2292423u);
    EXPECT_EQ(stone.at(10, 8), 0xFFFFE2A8u);  // the eyes glow in the accent
}

// One grey for all types keeps the tint from telling them apart, so a failed insert means two
// types share a picture. The painters are asserted first because the second loop draws with them.
TEST(EnemySprite, EveryTypeLooksItsOwn) {
    std::set<std::vector<uint32_t>> seen;
    for (const data::EnemyDef& def : data::ENEMIES)
        ASSERT_TRUE(art::enemy_model(def.type).paint) << def.id;
    for (const data::EnemyDef& def : data::ENEMIES)
        EXPECT_TRUE(seen.insert(sprite_pixels(*art::enemy_sprite(def.type, 0x808080, 0)).pixels).second) << def.id;
}

TEST(EnemySprite, BossesShareThePainterNotTheColours) {
    const data::Biome& stone = data::BIOMES[0];
    const data::Biome& abyss = data::BIOMES[5];
    const art::SpriteRef a = art::boss_sprite(stone.boss_colour, stone.boss_accent, 0);
    const art::SpriteRef b = art::boss_sprite(abyss.boss_colour, abyss.boss_accent, 0);
    EXPECT_NE(a.get(), b.get());
    EXPECT_NE(a->outline, b->outline);
    const art::Canvas pa = sprite_pixels(*a), pb = sprite_pixels(*b);
    ASSERT_EQ(pa.pixels.size(), pb.pixels.size());
    // Both bosses run through the same rectangles, so their clear pixels must coincide. More than
    // 100 of the 26 x 32 = 832 pixels must change colour; the accent's own rectangles cover only
    // 26, so a new accent alone would not pass.
    size_t differ = 0;
    for (size_t i = 0; i < pa.pixels.size(); ++i) {
        EXPECT_EQ(pa.pixels[i] == 0, pb.pixels[i] == 0) << "shape differs at " << i;
        differ += pa.pixels[i] != pb.pixels[i];
    }
    EXPECT_GT(differ, 100u);
    ASSERT_EQ(a->segs.size(), b->segs.size());
    for (size_t i = 0; i < a->segs.size(); ++i) EXPECT_EQ(a->segs[i].len, b->segs[i].len);
}

TEST(EnemySprite, FramesFollowThePose) {
    for (const data::EnemyDef& def : data::ENEMIES) {
        const art::EnemyModel m = art::enemy_model(def.type);
        const art::Canvas f0 = sprite_pixels(*art::enemy_sprite(def.type, def.colour, 0));
        EXPECT_EQ(f0.width, m.width) << def.id;
        EXPECT_EQ(f0.height, m.height) << def.id;
        EXPECT_EQ(sprite_pixels(*art::enemy_sprite(def.type, def.colour, 2)).pixels, f0.pixels) << def.id;
        for (uint32_t frame : {1u, 3u}) {
            const art::SpriteRef s = art::enemy_sprite(def.type, def.colour, frame);
            // The frame is part of the key even for a model without a pose, so equal pictures
            // still sit in separate sprites. That is why this line compares pointers and the next
            // one pixels.
            EXPECT_NE(s.get(), art::enemy_sprite(def.type, def.colour, 0).get()) << def.id;
            // Models that take no pose are the same picture in every frame.
            EXPECT_EQ(sprite_pixels(*s).pixels == f0.pixels, !m.animated) << def.id << " frame " << frame;
        }
    }
}

TEST(EnemySprite, Cache) {
    const art::SpriteRef goblin = art::enemy_sprite(data::EnemyType::Goblin, GOBLIN_GREEN, 1);
    EXPECT_EQ(art::enemy_sprite(data::EnemyType::Goblin, GOBLIN_GREEN, 5).get(), goblin.get());  // frame modulo 4
    EXPECT_EQ(art::cache().sprites.at(art::enemy_key(0, GOBLIN_GREEN, 1)).get(), goblin.get());
    EXPECT_NE(art::enemy_sprite(data::EnemyType::Goblin, 0x8fbf6f, 1).get(), goblin.get());  // colour is in the key

    const art::SpriteRef boss = art::boss_sprite(0x6b4a7e, 0xc77dff, 2);
    EXPECT_EQ(art::boss_sprite(0x6b4a7e, 0xc77dff, 6).get(), boss.get());
    EXPECT_EQ(art::cache().sprites.at(art::boss_key(0x6b4a7e, 0xc77dff, 2)).get(), boss.get());
}

// White shows the two steps: 255 x 0.55 is cut to 140, and half of that is 70, or 0x46. The boss
// gets an unrelated accent, which must leave the outline alone.
TEST(EnemySprite, OutlineIsTheHalvedShade) {
    struct Case {
        uint32_t colour, outline;
    };
    const Case cases[] = {{0xFF0000, 0x460000}, {0xFFFFFF, 0x464646}, {0x000000, 0x000000}, {0x8fbf6e, 0x27341E}};
    for (const Case& c : cases) {
        EXPECT_EQ(art::enemy_sprite(data::EnemyType::Warden, c.colour, 0)->outline, c.outline) << std::hex << c.colour;
        EXPECT_EQ(art::boss_sprite(c.colour, 0x123456, 0)->outline, c.outline) << std::hex << c.colour;
    }
}

// Drawn a run per rectangle, an ordinary enemy stays well under a hundred calls.
TEST(EnemySprite, FewRuns) {
    for (const data::EnemyDef& def : data::ENEMIES)
        for (uint32_t frame = 0; frame < 4; ++frame) {
            const art::SpriteRef s = art::enemy_sprite(def.type, def.colour, frame);
            EXPECT_LT(s->segs.size() + s->cells.size(), 100u) << def.id;
        }
}

} // namespace
