#include "art/weapons.hpp"

#include "art/cache.hpp"
#include "art/sprite_pixels.hpp"
#include "data/weapons.hpp"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using art_test::paint_table;
using art_test::Rect;
using art_test::sprite_pixels;

// Weapon numbers that must have an empty shot and whose swing is tested below. The list is kept by
// hand, so it has to follow any renumbering of the weapon table.
constexpr uint32_t MELEE[] = {15, 18, 20, 21, 24};

bool is_melee(uint32_t w) {
    for (uint32_t m : MELEE)
        if (m == w) return true;
    return false;
}

// The pistol as the art direction lists it.
constexpr Rect PISTOL[] = {
    {9, 3, 7, 4, 0},  {9, 3, 7, 1, 1},  {15, 4, 3, 2, 2}, {16, 4, 1, 1, 7}, {9, 4, 1, 2, 3},  {7, 7, 5, 1, 2},
    {7, 7, 3, 5, 4},  {8, 8, 1, 3, 5},  {10, 7, 3, 1, 1}, {11, 8, 1, 2, 3}, {9, 2, 1, 1, 3},
};

// Order matters because later rectangles paint over earlier ones: the slot 6 block replaces four
// pixels of the 3 by 3 square, and the slot 1 strip then takes column 4 of row 3.
constexpr Rect PISTOL_ROUND[] = {{4, 2, 3, 3, 0}, {5, 2, 2, 2, 6}, {3, 3, 2, 1, 1}};

// Pixels of the canvas that are not transparent.
size_t opaque(const art::Canvas& c) {
    size_t n = 0;
    for (uint32_t px : c.pixels) n += px != 0;
    return n;
}

TEST(WeaponPalette, Slots) {
    struct Case {
        uint32_t colour;
        size_t slot;
        uint32_t expected;
    };
    // Black shows a slot's share of white by itself: 56.1 of 255 in slot 1 is a tint of 0.22.
    // White does the same for the darkening in slot 3, a factor of 0.42. In the last row 10 is 16,
    // halfway to white is 135.5, and that rounds up to 136, or 88.
    const Case cases[] = {
        {0x000000, 0, 0x808080},  // 127.5 rounds up
        {0x000000, 1, 0x383838},  // 56.1
        {0x000000, 7, 0xBFBFBF},  // 191.25
        {0xFFFFFF, 3, 0x6B6B6B},  // 107.1 truncated
        {0xffd966, 3, 0x6B5B2A},
        {0xffd966, 2, 0xffd966},
        {0xffd966, 6, 0xffd966},
        {0xffd966, 4, 0x5A3A2A},
        {0xffd966, 5, 0x7A5238},
        {0x102030, 0, 0x889098},
    };
    for (const Case& c : cases)
        EXPECT_EQ(art::weapon_pal(c.colour)[c.slot], c.expected) << std::hex << c.colour << " slot " << c.slot;
}

TEST(WeaponSprite, PistolPixelForPixel) {
    const art::Palette pal = art::weapon_pal(0xffd966);
    const art::SpriteRef icon = art::gun_sprite(0);
    // The icon is painted on 24 by 12, and the outline border adds two to each side length.
    EXPECT_EQ(icon->width, 26);
    EXPECT_EQ(icon->height, 14);
    EXPECT_EQ(icon->anchor_x, 4);
    EXPECT_EQ(icon->anchor_y, 13);
    EXPECT_EQ(icon->outline, 0x6B5B2Au);
    EXPECT_EQ(sprite_pixels(*icon).pixels, paint_table(PISTOL, pal, 24, 12).pixels);
    const art::Canvas still = sprite_pixels(*icon);
    // This pixel lies inside the slot 2 rectangle at column 15, so it shows slot 7 only if the
    // glint is painted after it.
    EXPECT_EQ(still.at(16, 4), 0xFF000000 | pal[7]);  // muzzle glint
    EXPECT_EQ(still.at(8, 9), 0xFF7A5238u);           // grip highlight
}

TEST(WeaponSprite, PistolRoundPixelForPixel) {
    const art::SpriteRef s = art::bullet_sprite(0, 0);
    EXPECT_EQ(s->width, 12);
    EXPECT_EQ(s->height, 8);
    // The middle of the 10 by 6 canvas is (5, 3), and the border moves it to (6, 4).
    EXPECT_EQ(s->anchor_x, 6);
    EXPECT_EQ(s->anchor_y, 4);
    EXPECT_EQ(s->outline, 0x6B5B2Au);
    EXPECT_EQ(sprite_pixels(*s).pixels, paint_table(PISTOL_ROUND, art::weapon_pal(0xffd966), 10, 6).pixels);
}

// The held form: down is a clockwise quarter turn, up the same mirrored top to bottom.
TEST(WeaponSprite, HeldFormsTurn) {
    for (uint32_t w = 0; w < data::WEAPON_COUNT; ++w) {
        const art::SpriteRef side = art::gun_sprite_dir(w, 0);
        const art::SpriteRef down = art::gun_sprite_dir(w, 1);
        const art::SpriteRef up = art::gun_sprite_dir(w, 2);
        EXPECT_EQ(side->width, 26);
        EXPECT_EQ(side->height, 14);
        EXPECT_EQ(side->anchor_x, 12);
        EXPECT_EQ(side->anchor_y, 6);
        for (const art::SpriteRef& turned : {down, up}) {
            // A quarter turn swaps width and height, and the anchor's two coordinates swap with
            // them.
            EXPECT_EQ(turned->width, 14);
            EXPECT_EQ(turned->height, 26);
            EXPECT_EQ(turned->anchor_x, 6);
            EXPECT_EQ(turned->anchor_y, 12);
        }
        const art::Canvas s = sprite_pixels(*side), d = sprite_pixels(*down), u = sprite_pixels(*up);
        EXPECT_EQ(s.pixels, sprite_pixels(*art::gun_sprite(w)).pixels) << w;
        for (int32_t y = 0; y < 12; ++y)
            for (int32_t x = 0; x < 24; ++x) {
                // Pixel (x, y) lands on (11 - y, x) when aimed down and on (11 - y, 23 - x) when
                // aimed up. The glint at (16, 4) therefore goes to (7, 16) and (7, 7). ASSERT
                // stops at the first wrong pixel, which avoids hundreds of repeated messages.
                ASSERT_EQ(d.at(11 - y, x), s.at(x, y)) << "weapon " << w << " at " << x << "," << y;
                ASSERT_EQ(u.at(11 - y, 23 - x), s.at(x, y)) << "weapon " << w << " at " << x << "," << y;
            }
    }
    // The pistol's muzzle glint ends up low when aimed down and high when aimed up.
    const uint32_t glint = 0xFF000000 | art::weapon_pal(0xffd966)[7];
    EXPECT_EQ(sprite_pixels(*art::gun_sprite_dir(0, 1)).at(7, 16), glint);
    EXPECT_EQ(sprite_pixels(*art::gun_sprite_dir(0, 2)).at(7, 7), glint);
}

TEST(WeaponSprite, TiltIsANearestPixelTurn) {
    // Each source pixel names its own position, so every destination shows where it sampled.
    art::Canvas source(24, 12);
    // The column goes in the second byte and the row in the lowest. Full alpha keeps source pixel
    // (0, 0) distinct from a clear one.
    for (int32_t y = 0; y < 12; ++y)
        for (int32_t x = 0; x < 24; ++x) source.pixels[size_t(y * 24 + x)] = 0xFF000000u | uint32_t(x) << 8 | uint32_t(y);
    struct Case {
        uint32_t phase;
        int32_t k, j;  // destination column and row
        int32_t x, y;  // source pixel, or -1 for transparent
    };
    // The expected source is found by taking the offset from the destination middle (12, 12),
    // turning it by 45 degrees and adding the source middle (12, 6). For phase 0 at (20, 4) the
    // offsets are 8 and -8, so x is 12 + 16 x 0.7071 = 23.31 and y is 6, which truncates to pixel
    // (23, 6). Results outside the source stay clear, as at the corners.
    const Case cases[] = {
        {0, 12, 12, 12, 6}, {2, 12, 12, 12, 6},   // the middles meet
        {0, 13, 12, 12, 6}, {0, 14, 12, 13, 7},   // 12.71, 6.71 and 13.41, 7.41 truncated
        {2, 14, 12, 13, 4},                       // 13.41, 4.59
        {0, 20, 4, 23, 6},  {2, 20, 20, 23, 6},   // the muzzle: up and right, or down and right
        {0, 4, 20, 0, 6},   {2, 4, 4, 0, 6},      // the grip end
        {0, 0, 0, -1, -1},  {0, 24, 0, -1, -1},  {0, 0, 24, -1, -1}, {0, 24, 24, -1, -1},
        {2, 0, 0, -1, -1},  {2, 24, 0, -1, -1},  {2, 0, 24, -1, -1}, {2, 24, 24, -1, -1},
    };
    for (uint32_t phase : {0u, 2u}) {
        const art::Canvas t = art::tilt(source, phase);
        EXPECT_EQ(t.width, 25);
        EXPECT_EQ(t.height, 25);
    }
    for (const Case& c : cases) {
        const art::Canvas t = art::tilt(source, c.phase);
        const uint32_t want = c.x < 0 ? 0 : 0xFF000000u | uint32_t(c.x) << 8 | uint32_t(c.y);
        EXPECT_EQ(t.at(c.k, c.j), want) << "phase " << c.phase << " at " << c.k << "," << c.j;
    }
}

// Phase 1 is the level weapon and must match the held form; phases 0 and 2 are the raised and
// lowered ones, checked by size, by clear corners and by where their pixels lie.
TEST(WeaponSprite, MeleeForms) {
    for (uint32_t w : MELEE) {
        const art::Canvas level = sprite_pixels(*art::gun_sprite_dir(w, 0));
        const art::SpriteRef flat = art::melee_sprite(w, 1, 0);
        EXPECT_EQ(flat->anchor_x, 12);
        EXPECT_EQ(flat->anchor_y, 6);
        EXPECT_EQ(sprite_pixels(*flat).pixels, level.pixels) << w;
        const art::SpriteRef flat_down = art::melee_sprite(w, 1, 1);
        EXPECT_EQ(flat_down->width, 14);
        EXPECT_EQ(flat_down->height, 26);
        EXPECT_EQ(flat_down->anchor_x, 6);
        EXPECT_EQ(flat_down->anchor_y, 12);
        for (uint32_t phase : {0u, 2u}) {
            for (uint32_t dir = 0; dir < 3; ++dir) {
                const art::SpriteRef s = art::melee_sprite(w, phase, dir);
                // The tilted canvas is 25 by 25 plus the border. Being square, it keeps its size
                // and anchor in all three directions, unlike the level form, which swaps them.
                EXPECT_EQ(s->width, 27);
                EXPECT_EQ(s->height, 27);
                EXPECT_EQ(s->anchor_x, 12);
                EXPECT_EQ(s->anchor_y, 12);
                const art::Canvas c = sprite_pixels(*s);
                for (auto [x, y] : {std::pair{0, 0}, {24, 0}, {0, 24}, {24, 24}}) EXPECT_EQ(c.at(x, y), 0u) << w;
            }
            // Sideways the tilted art is the turn of the level art, and keeps most of its pixels.
            art::Canvas painted(24, 12);
            painted.pixels = level.pixels;
            const art::Canvas tilted = sprite_pixels(*art::melee_sprite(w, phase, 0));
            // The expected picture tilts the bare canvas, so this also shows that the outline is
            // added after the turn and isn't turned with the art.
            EXPECT_EQ(tilted.pixels, art::tilt(painted, phase).pixels) << w;
            // Sampling the nearest pixel can skip or repeat some, so the count may change, but
            // more than three quarters must remain.
            EXPECT_GT(opaque(tilted), opaque(level) * 3 / 4) << w;
        }
        // Raised points the tip up and to the right, lowered down and to the right.
        auto right_quarters = [](const art::Canvas& c) {
            // Counts opaque pixels right of the middle: rows 0 to 11 in the first number, and
            // their mirror rows 24 to 13 in the second. Row 12 and column 12 are left out, so both
            // quarters hold 144 pixels and can be compared fairly.
            std::pair<size_t, size_t> upper_lower{0, 0};
            for (int32_t y = 0; y < 12; ++y)
                for (int32_t x = 13; x < 25; ++x) {
                    upper_lower.first += c.at(x, y) != 0;
                    upper_lower.second += c.at(x, 24 - y) != 0;
                }
            return upper_lower;
        };
        const auto [raised_up, raised_down] = right_quarters(sprite_pixels(*art::melee_sprite(w, 0, 0)));
        const auto [lowered_up, lowered_down] = right_quarters(sprite_pixels(*art::melee_sprite(w, 2, 0)));
        EXPECT_GT(raised_up, raised_down) << w;
        EXPECT_GT(lowered_down, lowered_up) << w;
    }
}

TEST(WeaponSprite, BulletForms) {
    for (uint32_t w = 0; w < data::WEAPON_COUNT; ++w) {
        const art::SpriteRef side = art::bullet_sprite(w, 0);
        const art::Canvas s = sprite_pixels(*side);
        EXPECT_EQ(s.width, 10);
        // With the border removed, the sideways shot is 10 by 6, and the turned one below is 6 by
        // 10 inside its 8 by 12 sprite.
        EXPECT_EQ(s.height, 6);
        // The melee signature weapons fire nothing, every other weapon something.
        EXPECT_EQ(side->cells.empty(), is_melee(w)) << w;
        for (uint32_t dir : {1u, 2u}) {
            const art::SpriteRef turned = art::bullet_sprite(w, dir);
            EXPECT_EQ(turned->width, 8);
            EXPECT_EQ(turned->height, 12);
            EXPECT_EQ(turned->anchor_x, 3);
            EXPECT_EQ(turned->anchor_y, 5);
            const art::Canvas t = sprite_pixels(*turned);
            // The same turn as for held weapons on a smaller canvas: (3, 3) goes to (2, 3) when
            // shot down and to (2, 6) when shot up.
            for (int32_t y = 0; y < 6; ++y)
                for (int32_t x = 0; x < 10; ++x)
                    EXPECT_EQ(t.at(5 - y, dir == 1 ? x : 9 - x), s.at(x, y)) << w;
        }
    }
}

TEST(WeaponSprite, EveryWeaponHasItsOwnArt) {
    std::set<std::vector<uint32_t>> icons;
    for (uint32_t w = 0; w < data::WEAPON_COUNT; ++w) {
        const art::SpriteRef icon = art::gun_sprite(w);
        const art::Canvas c = sprite_pixels(*icon);
        EXPECT_GT(opaque(c), 25u) << w;
        EXPECT_EQ(icon->outline, art::scale(data::weapon(w).colour, 0.42f)) << w;
        icons.insert(c.pixels);
        // Pointing right with the grip low at the left: the art reaches far right, and its
        // lower half starts left of the middle.
        int32_t right = -1, low_left = 24;
        for (int32_t y = 0; y < 12; ++y)
            for (int32_t x = 0; x < 24; ++x)
                if (c.at(x, y)) {
                    right = std::max(right, x);
                    if (y >= 6) low_left = std::min(low_left, x);
                }
        EXPECT_GE(right, 17) << w;
        EXPECT_LT(low_left, 12) << w;
    }
    EXPECT_EQ(icons.size(), data::WEAPON_COUNT);

    // In one palette too, so that another weapon's painter taken over in new
    // colours shows here. Every weapon that shoots has a projectile of its
    // own, but for one pair: the magic bow and the ranger's longbow shoot the
    // same arrow.
    const art::Palette same = art::weapon_pal(0x808080);
    std::set<std::vector<uint32_t>> shapes, shots;
    std::size_t shooters = 0;
    for (uint32_t w = 0; w < data::WEAPON_COUNT; ++w) {
        shapes.insert(art::weapon_art(w, same).pixels);
        if (is_melee(w)) continue;
        shooters++;
        art::Canvas shot(art::BULLET_W, art::BULLET_H);
        art::projectile_art(w, shot, same);
        shots.insert(shot.pixels);
    }
    EXPECT_EQ(shapes.size(), data::WEAPON_COUNT);
    EXPECT_EQ(shots.size(), shooters - 1);
}

// An id past the last reads the row the weapon table gives it: the same
// signature weapon, never a gun.
TEST(WeaponSprite, CacheAndFolding) {
    constexpr uint32_t guns = data::GUNS.size(), weapons = data::WEAPON_COUNT, signatures = data::SIGNATURES.size();
    EXPECT_EQ(art::gun_sprite(weapons + 2).get(), art::gun_sprite(guns + 2).get());
    EXPECT_EQ(art::cache().sprites.at(art::icon_key(2)).get(), art::gun_sprite(2).get());
    EXPECT_EQ(art::gun_sprite_dir(weapons + 2, 4).get(), art::gun_sprite_dir(guns + 2, 1).get());
    EXPECT_EQ(art::cache().sprites.at(art::held_key(2, 1)).get(), art::gun_sprite_dir(2, 1).get());
    EXPECT_EQ(art::melee_sprite(weapons + signatures, 5, 4).get(), art::melee_sprite(guns, 2, 1).get());
    EXPECT_EQ(art::cache().sprites.at(art::melee_key(guns, 2, 1)).get(), art::melee_sprite(guns, 2, 1).get());
    EXPECT_EQ(art::bullet_sprite(weapons + 1, 5).get(), art::bullet_sprite(guns + 1, 2).get());
    EXPECT_EQ(art::cache().sprites.at(art::bullet_key(1, 2)).get(), art::bullet_sprite(1, 2).get());
    EXPECT_EQ(art::gun_sprite(data::NO_WEAPON).get(), art::gun_sprite(data::fold_weapon(data::NO_WEAPON)).get());
    // The same art in two families is still two entries.
    EXPECT_NE(art::melee_sprite(guns, 1, 0).get(), art::gun_sprite_dir(guns, 0).get());
    EXPECT_NE(art::gun_sprite(0).get(), art::gun_sprite_dir(0, 0).get());
}

TEST(WeaponSprite, OutlineColours) {
    struct Case {
        uint32_t weapon, outline;
    };
    // The outline is the weapon colour times 0.42, cut down: in d8e6f5 the first channel is 216,
    // and 90.72 becomes 90, or 5A.
    const Case cases[] = {
        {0, 0x6B5B2A},   // ffd966
        {15, 0x5A6066},  // d8e6f5
        {9, 0x34054A},   // 7c0eb2
        {24, 0x6B3919},  // ff8a3d
    };
    for (const Case& c : cases) {
        EXPECT_EQ(art::gun_sprite(c.weapon)->outline, c.outline) << c.weapon;
        EXPECT_EQ(art::gun_sprite_dir(c.weapon, 1)->outline, c.outline) << c.weapon;
        // Weapons 0 and 9 aren't in the melee list, so this also checks that the melee form can be
        // asked of a gun and has the right outline.
        EXPECT_EQ(art::melee_sprite(c.weapon, 0, 2)->outline, c.outline) << c.weapon;
        EXPECT_EQ(art::bullet_sprite(c.weapon, 2)->outline, c.outline) << c.weapon;
    }
}

} // namespace
