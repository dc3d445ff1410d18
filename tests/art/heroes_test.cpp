/*
 * Checks hero art from colours to cached sprites. hero_pal builds the palette, a painter fills a
 * 16 x 22 canvas, shear tilts it for the leaning sprites, and finish turns it into runs; the tests
 * compare these stages with letter grids, worked colours or a picture built by hand. The paint
 * helper calls a painter directly, past the cache, and so supplies the reference for what
 * hero_sprite and hero_sprite_lean return. Pointer comparisons show which arguments reduce to one
 * key.
 */
#include "art/heroes.hpp"

#include "art/cache.hpp"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

namespace {

constexpr const data::HeroDef& KNIGHT = data::HEROES[0];

// Paints onto a fresh canvas with no cache or border, so frame and weapon can be chosen freely.
// The 16 x 22 size is fixed here and must match what hero_draw reports.
art::Canvas paint(art::Painter painter, const art::Palette& p, uint32_t frame, bool no_weapon) {
    art::Canvas c(16, 22);
    painter(c, p, art::pose(frame, no_weapon));
    return c;
}

// The knight as its rectangle list paints it: digits are palette slots, L slot 11,
// R slot 12, e the eyes, p the plume, b blade, w blade tip, g grip, . clear.
using Grid = std::array<const char*, 22>;

// Each row needs 16 characters, because the comparison reads up to column 15. The weapon lies over
// arm and hand, so slot 6 shows only in rows 14 and 15, below the grip.
const Grid KNIGHT_FRAME_0 = {
    ".........pp.....",
    "........ppp.....",
    "....RRRRpppR.ww.",
    "....LLLLLLLL.bb.",
    "...RLLLLLLLLRbb.",
    "...RLLLLLLLLRbb.",
    "...RLLLLLLLLRbb.",
    "...RLLLLLLLLRbb.",
    "...R5ee55ee5Rbb.",
    "....LLLLLLLL.bb.",
    ".RRRL555555LRbb.",
    ".LLLL111111L9999",
    "RRRLL111111LLgg.",
    "R9R500099LLL.gg.",
    "R9R500099LLL.6..",
    "R9R500099LLL.6..",
    "RRR500099LLL....",
    ".55544444444....",
    ".5555333333.....",
    ".5555333333.....",
    ".....333333.....",
    "....RRRRRRRR....",
};

// Frame 1 lifts leg A and its foot; everything above row 20 is as in frame 0.
const Grid KNIGHT_FRAME_1 = [] {
    // Copies the row pointers, so replacing rows leaves frame 0 as it was. The foot moves from row
    // 21 to row 20 and covers the leg there, and columns 4 to 7 of the last row become clear.
    Grid g = KNIGHT_FRAME_0;
    g[20] = "....RRRR333.....";
    g[21] = "........RRRR....";
    return g;
}();

// Frame 3 lifts leg B; without the weapon the sword is gone and the hand shows.
const Grid KNIGHT_FRAME_3_UNARMED = [] {
    // Leg B alters only rows 20 and 21; the other replaced rows are those the sword crossed.
    Grid g = KNIGHT_FRAME_0;
    g[2] = "....RRRRpppR....";
    g[3] = "....LLLLLLLL....";
    for (int row = 4; row < 8; ++row) g[row] = "...RLLLLLLLLR...";
    g[8] = "...R5ee55ee5R...";
    g[9] = "....LLLLLLLL....";
    g[10] = ".RRRL555555LRRR.";
    g[11] = ".LLLL111111LLLL.";
    g[12] = "RRRLL111111LLLL.";
    g[13] = "R9R500099LLL.6..";
    g[20] = ".....333RRRR....";
    g[21] = "....RRRR........";
    return g;
}();

// The opaque canvas pixel a grid letter stands for; '.' is clear.
uint32_t grid_colour(char ch, const art::Palette& p) {
    // Clear is 0 with no alpha, while the other letters get alpha FF, so even painted black would
    // differ from clear.
    if (ch == '.') return 0;
    if (ch >= '0' && ch <= '9') return 0xFF000000 | p[size_t(ch - '0')];
    const std::map<char, uint32_t> fixed = {{'L', p[11]},    {'R', p[12]},    {'e', 0x9BE8FF}, {'p', 0xE8736B},
                                            {'b', 0xD8E6F5}, {'w', 0xFFFFFF}, {'g', 0x6B4A2E}};
    // at throws for a letter missing from the map, so a mistyped grid fails the test instead of
    // passing as some colour.
    return 0xFF000000 | fixed.at(ch);
}

// Slot 20 is dark (43, 58, 85) x 0.45, cut to (19, 26, 38), or 131A26. Slot 1 is a brighter body
// whose blue stops at FF, and slot 14 repeats the accent of slot 9.
TEST(HeroPalette, KnightPlainSlots) {
    const art::Palette p = art::hero_pal(KNIGHT, false, 0);
    // Worked from body 9FB4D6, dark 2B3A55, skin E8BFA6, accent E6D08A.
    const std::array<uint32_t, 21> expected = {
        0x9FB4D6, 0xC1DBFF, 0xAEC6EB, 0x2B3A55, 0x40577F, 0x1E293D, 0xE8BFA6, 0xFFD2B6, 0xBE9C88, 0xE6D08A, 0xB3A26B,
        0xC7D4E7, 0x6B7588, 0x0C1119, 0xE6D08A, 0x97ABCB, 0x5B3A2A, 0xE4DFCF, 0xB9B09A, 0x20182A, 0x131A26,
    };
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(p[i], expected[i]) << "slot " << i << std::hex << " got " << p[i];
}

// Eight skin numbers run through the four skins twice, so skin 7 must give the palette of skin 3.
// The skin tone in slot 6 comes from the hero even when a skin is worn.
TEST(HeroPalette, SkinsReplaceThreeColoursAndKeepTheRest) {
    for (const data::HeroDef& hero : data::HEROES)
        for (uint32_t skin = 0; skin < 8; ++skin) {
            const data::SkinDef& look = data::SKINS[skin % 4];
            const art::Palette p = art::hero_pal(hero, true, skin);
            EXPECT_EQ(p[0], look.body);
            EXPECT_EQ(p[3], look.dark);
            EXPECT_EQ(p[9], look.accent);
            EXPECT_EQ(p[6], hero.palette.skin_tone);
            EXPECT_EQ(p[20], art::scale(look.dark, 0.45f));
            // A skin number past 3 wraps.
            EXPECT_EQ(p.slot, art::hero_pal(hero, true, skin % 4).slot);
        }
}

TEST(HeroPalette, PlainAndFirstSkinDifferOnlyWhereTheColoursDo) {
    // The ranger's own colours are not the first skin's; skin tone and the fixed colours are shared.
    const data::HeroDef& ranger = data::HEROES[1];
    const art::Palette plain = art::hero_pal(ranger, false, 0);
    const art::Palette skinned = art::hero_pal(ranger, true, 0);
    EXPECT_NE(plain[0], skinned[0]);
    EXPECT_NE(plain[3], skinned[3]);
    EXPECT_NE(plain[9], skinned[9]);
    for (size_t slot : {6, 7, 8, 16, 17, 18, 19}) EXPECT_EQ(plain[slot], skinned[slot]) << slot;
    // The knight's own colours are the first skin's.
    EXPECT_EQ(art::hero_pal(KNIGHT, false, 0).slot, art::hero_pal(KNIGHT, true, 0).slot);
}

// Products are cut, not rounded: the green of 4A1F22 is 31 x 0.45 = 13.95 and becomes 13, or 0D.
// Palette slot and sprite outline must agree.
TEST(HeroPalette, OutlineIsDarkTimesNearlyHalf) {
    struct Case {
        uint32_t hero;
        bool skinned;
        uint32_t skin;
        uint32_t outline;
    };
    const Case cases[] = {
        {0, false, 0, 0x131A26},  // 2B3A55 x 0.45
        {0, true, 1, 0x210D0F},   // 4A1F22 x 0.45 = 33.3, 13.95, 15.3
        {9, false, 0, 0x1A0A07},  // 3A1810 x 0.45 = 26.1, 10.8, 7.2
        {5, true, 2, 0x30210C},   // 6B4A1C x 0.45 = 48.15, 33.3, 12.6
    };
    for (const Case& c : cases) {
        EXPECT_EQ(art::hero_pal(data::HEROES[c.hero], c.skinned, c.skin)[20], c.outline) << c.hero;
        EXPECT_EQ(art::hero_sprite(c.hero, c.skinned, c.skin, 0)->outline, c.outline) << c.hero;
    }
}

TEST(HeroPainters, KnightPixelForPixel) {
    struct Case {
        uint32_t frame;
        bool no_weapon;
        const Grid* grid;
    };
    const Case cases[] = {{0, false, &KNIGHT_FRAME_0}, {1, false, &KNIGHT_FRAME_1}, {3, true, &KNIGHT_FRAME_3_UNARMED}};
    const art::Palette p = art::hero_pal(KNIGHT, false, 0);
    for (const Case& c : cases) {
        const art::Canvas canvas = paint(art::knight, p, c.frame, c.no_weapon);
        for (int y = 0; y < 22; ++y)
            for (int x = 0; x < 16; ++x)
                EXPECT_EQ(canvas.at(x, y), grid_colour((*c.grid)[y][x], p))
                    << "frame " << c.frame << " at " << x << "," << y << " '" << (*c.grid)[y][x] << "'";
    }
}

TEST(HeroPainters, EveryHeroWalksAndDropsItsWeapon) {
    for (const data::HeroDef& hero : data::HEROES) {
        const art::HeroModel model = art::hero_draw(hero.kind);
        const art::Palette p = art::hero_pal(hero, false, 0);
        const art::Canvas still = paint(model.paint, p, 0, false);
        // Lifting a leg carries its foot one row up: columns 4-7 in frame 1, 8-11 in frame 3.
        struct Lift {
            uint32_t frame;
            int first_column;
        };
        for (const Lift lift : {Lift{1, 4}, Lift{3, 8}}) {
            const art::Canvas lifted = paint(model.paint, p, lift.frame, false);
            for (int x = lift.first_column; x < lift.first_column + 4; ++x) {
                // The foot in row 21 of the still picture must turn up unchanged in row 20. The
                // alpha check that follows is needed because a painter with nothing in row 21
                // would match clear against clear.
                EXPECT_EQ(lifted.at(x, 20), still.at(x, 21)) << hero.id << " frame " << lift.frame << " column " << x;
                EXPECT_NE(lifted.at(x, 20) >> 24, 0u) << hero.id;
            }
        }
        // The weapon block paints something, and only on the weapon side: the right
        // (columns 11-15), or the left edge for the shade's bow and the assassin's second blade.
        const art::Canvas unarmed = paint(model.paint, p, 0, true);
        // Counts pixels that differ with and without the weapon, so a hand uncovered by its
        // absence counts too. At least four must change.
        int changed = 0;
        for (int y = 0; y < 22; ++y)
            for (int x = 0; x < 16; ++x) {
                if (still.at(x, y) == unarmed.at(x, y)) continue;
                ++changed;
                const bool left_edge = x <= 1 && (hero.id == "shade" || hero.id == "assassin");
                EXPECT_TRUE(x >= 11 || left_edge) << hero.id << " weapon pixel at " << x << "," << y;
            }
        EXPECT_GT(changed, 3) << hero.id;
    }
}

TEST(HeroPainters, HeroesLookDifferent) {
    // A painter for each hero, each picture its own even in the same colours:
    // another hero's painter taken over in new colours shows here.
    const art::Palette same = art::hero_pal(data::HEROES[0], false, 0);
    std::vector<std::vector<uint32_t>> seen;
    for (const data::HeroDef& hero : data::HEROES) {
        const art::Canvas c = paint(art::hero_draw(hero.kind).paint, same, 0, false);
        // Comparing with the pictures before it covers every pair once; a failure names the later
        // hero of the pair.
        for (const auto& other : seen) EXPECT_NE(c.pixels, other) << hero.id;
        seen.push_back(c.pixels);
    }
}

// The kind alone selects the painter. Size and anchor are the same for all ten kinds, which the
// paint helper and the anchors (9, 23) passed to finish in the sprite tests rely on.
TEST(HeroModels, EachKindHasItsPainter) {
    using data::HeroKind;
    struct Case {
        HeroKind kind;
        art::Painter painter;
    };
    const Case cases[] = {
        {HeroKind::Knight, art::knight},         {HeroKind::Ranger, art::ranger},     {HeroKind::Mage, art::mage},
        {HeroKind::Berserker, art::berserker},   {HeroKind::Engineer, art::engineer}, {HeroKind::Assassin, art::assassin},
        {HeroKind::Cleric, art::cleric},         {HeroKind::Necromancer, art::necromancer},
        {HeroKind::Shade, art::shade_hero},      {HeroKind::Guard, art::guardian},
    };
    for (const Case& c : cases) {
        const art::HeroModel model = art::hero_draw(c.kind);
        EXPECT_EQ(model.paint, c.painter) << int(c.kind);
        EXPECT_EQ(model.width, 16);
        EXPECT_EQ(model.height, 22);
        EXPECT_EQ(model.anchor_x, 8);
        EXPECT_EQ(model.anchor_y, 22);
    }
}

// The border adds one pixel on each side, so 16 x 22 with anchor (8, 22) becomes 18 x 24 with (9,
// 23). finish is therefore given the anchor already shifted.
TEST(HeroSprites, SizeAnchorAndPictureOfTheCache) {
    for (uint32_t hero = 0; hero < data::HEROES.size(); ++hero) {
        const art::SpriteRef s = art::hero_sprite(hero, true, 2, 1);
        EXPECT_EQ(s->width, 18);
        EXPECT_EQ(s->height, 24);
        EXPECT_EQ(s->anchor_x, 9);
        EXPECT_EQ(s->anchor_y, 23);
        const data::HeroDef& row = data::HEROES[hero];
        const art::Sprite direct =
            art::finish(paint(art::hero_draw(row.kind).paint, art::hero_pal(row, true, 2), 1, false), 9, 23, 0);
        EXPECT_EQ(s->cells, direct.cells) << row.id;
        EXPECT_EQ(s->segs, direct.segs) << row.id;
    }
}

TEST(HeroSprites, KeysReduceTheirArguments) {
    struct Case {
        art::SpriteRef a, b;
        const char* what;
    };
    // Equal pointers mean that both calls return one cached sprite. Hero, skin and frame wrap, as
    // in the last row, where skin 4 becomes 0 and frame 5 becomes 1; lean is clamped instead, so 9
    // gives 3.
    const Case same[] = {
        {art::hero_sprite(data::HEROES.size() + 2, false, 0, 0), art::hero_sprite(2, false, 0, 0), "hero count + 2 is hero 2"},
        {art::hero_sprite(3, true, 5, 1), art::hero_sprite(3, true, 1, 1), "skin 5 is skin 1"},
        {art::hero_sprite(3, true, 1, 6), art::hero_sprite(3, true, 1, 2), "frame 6 is frame 2"},
        {art::hero_sprite(4, false, 3, 0), art::hero_sprite(4, false, 0, 0), "the plain look ignores the skin"},
        {art::hero_sprite(4, false, 0, 0), art::hero_sprite(4, false, 0, 0), "asked twice"},
        {art::hero_sprite_lean(0, false, 0, 0, 9), art::hero_sprite_lean(0, false, 0, 0, 3), "lean 9 is lean 3"},
        {art::hero_sprite_lean(0, false, 0, 0, -4), art::hero_sprite_lean(0, false, 0, 0, -3), "lean -4 is -3"},
        {art::hero_sprite_lean(2 * data::HEROES.size() - 1, true, 4, 5, 1),
         art::hero_sprite_lean(data::HEROES.size() - 1, true, 0, 1, 1), "lean key wraps"},
    };
    for (const Case& c : same) EXPECT_EQ(c.a.get(), c.b.get()) << c.what;

    // The knight's plain look and skin 0 have identical palettes, yet their sprites stay apart
    // because the key records the look, not the colours.
    const Case apart[] = {
        {art::hero_sprite(0, false, 0, 0), art::hero_sprite(0, true, 0, 0), "plain and skin 0 have their own keys"},
        {art::hero_sprite(0, false, 0, 0), art::hero_sprite_lean(0, false, 0, 0, 0), "leaning is its own family"},
        {art::hero_sprite(0, false, 0, 0), art::hero_sprite(0, false, 0, 1), "frames"},
    };
    for (const Case& c : apart) EXPECT_NE(c.a.get(), c.b.get()) << c.what;
    EXPECT_EQ(art::cache().sprites.at(art::hero_key(2, false, 0, 0)).get(), art::hero_sprite(2, false, 0, 0).get());
}

TEST(HeroSprites, LeanZeroIsThePlainHeroUnarmed) {
    for (const data::HeroDef& hero : data::HEROES) {
        // hero.number is passed as the table index, so each number has to match its row. A leaning
        // sprite carries no weapon even at lean 0, so it cannot share a key with the armed one.
        const art::SpriteRef leaning = art::hero_sprite_lean(hero.number, false, 0, 2, 0);
        const art::Sprite unarmed =
            art::finish(paint(art::hero_draw(hero.kind).paint, art::hero_pal(hero, false, 0), 2, true), 9, 23, 0);
        EXPECT_EQ(leaning->cells, unarmed.cells) << hero.id;
        EXPECT_EQ(leaning->segs, unarmed.segs) << hero.id;
        EXPECT_NE(leaning->cells, art::hero_sprite(hero.number, false, 0, 2)->cells) << hero.id;
    }
}

TEST(HeroSprites, LeaningSpriteIsTheShearedUnarmedCanvas) {
    const art::Canvas unarmed = paint(art::berserker, art::hero_pal(data::HEROES[3], true, 1), 0, true);
    // The shear works on the bare canvas before finish makes the runs, so pixels pushed past the
    // edge are already gone by then.
    const art::Sprite expected = art::finish(art::shear(unarmed, -2), 9, 23, 0);
    const art::SpriteRef leaning = art::hero_sprite_lean(3, true, 1, 0, -2);
    EXPECT_EQ(leaning->cells, expected.cells);
    EXPECT_EQ(leaning->segs, expected.segs);
}

TEST(Shear, RowsMoveByTheirShareOfTheLean) {
    // Each pixel holds its own column and row, so moves can be read back.
    art::Canvas c(16, 22);
    // Alpha FF keeps pixel (0, 0) apart from a cleared one, which reads 0.
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < 16; ++x) c.pixels[size_t(y * 16 + x)] = 0xFF000000 | uint32_t(y << 8 | x);
    struct Case {
        int lean, row, shift;
    };
    // The shift is lean x (21 - row) / 21, rounded to the nearest whole number: the top row moves
    // by the full lean and the bottom row stays put. Row 3 at lean 3 gives 54 / 21 = 2.57, so 3;
    // lean -1 at row 10 gives -0.52, so -1.
    const Case cases[] = {
        {3, 0, 3},   {3, 11, 1},  {3, 21, 0},  {3, 4, 2},   // round(3 x 17 / 21) = 2.43 -> 2
        {3, 3, 3},   {-3, 0, -3}, {-3, 11, -1}, {-3, 21, 0},
        {1, 10, 1},  {1, 11, 0},  // row 10: 11 / 21 = 0.52 -> 1; row 11: 10 / 21 = 0.48 -> 0
        {-1, 10, -1}, {-1, 11, 0}, {2, 5, 2},  {2, 16, 0},
    };
    for (const Case& k : cases) {
        const art::Canvas s = art::shear(c, k.lean);
        for (int x = 0; x < 16; ++x) {
            // Works backwards: the pixel at x came from x - shift, and a source outside 0 to 15
            // leaves it clear. At shift 3, columns 0 to 2 have no source.
            const int from = x - k.shift;
            const uint32_t expected = from >= 0 && from < 16 ? c.at(from, k.row) : 0;
            EXPECT_EQ(s.at(x, k.row), expected) << "lean " << k.lean << " row " << k.row << " x " << x;
        }
    }
}

TEST(Shear, PushedPixelsAreLostAndLeanZeroCopies) {
    art::Canvas c(16, 22);
    c.rect(13, 0, 3, 1, 0xFFFFFF);  // the top row's last three columns
    // Lean 3 moves the top row by 3, which takes columns 13 to 15 to 16 to 18, off the canvas.
    // Checking the whole row also rules out wrapping round to the left edge.
    const art::Canvas pushed = art::shear(c, 3);
    for (int x = 0; x < 16; ++x) EXPECT_EQ(pushed.at(x, 0), 0u) << x;
    EXPECT_EQ(art::shear(c, 0).pixels, c.pixels);
}

} // namespace
