/*
 * Pins the bit layout of the 64-bit sprite keys and checks that a picture is painted on the first
 * request for its key and shared after that. The key tests are tables that set a computed key
 * beside either a literal or a second call that must reduce to the same key. Together they fix
 * which arguments wrap, clamp or are ignored, so a change of layout shows up as a numbered case.
 */
#include "art/cache.hpp"

#include "data/heroes.hpp"
#include "data/weapons.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Cache, PaintsOncePerKey) {
    int painted = 0;
    auto paint = [&] {
        ++painted;
        return art::finish(art::Canvas(1, 1), 0, 0, 0);
    };
    const uint64_t key = 0xFF00'0000'0000'0001;  // a tag no family uses
    const art::SpriteRef first = art::get_or_paint(key, paint);
    const art::SpriteRef second = art::get_or_paint(key, paint);
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(art::cache().sprites.at(key).get(), first.get());
    art::get_or_paint(key + 1, paint);
    EXPECT_EQ(painted, 2);
}

// The low 32 bits hold hero, look, lean + 3 and frame, a byte each. Lean -2 is stored as 1, and
// clamping to -3..3 keeps that byte within 0..6.
TEST(Cache, HeroKeys) {
    struct Case {
        uint64_t got, expected;
    };
    const Case cases[] = {
        {art::hero_key(0, false, 0, 0), 0x0100'0000'0000'0000},
        {art::hero_key(9, false, 3, 3), 0x0100'0000'0900'0003},   // plain look ignores the skin
        {art::hero_key(data::HEROES.size() + 2, false, 0, 1), art::hero_key(2, false, 0, 1)},
        {art::hero_key(2, true, 0, 1), 0x0100'0000'0201'0001},    // skin 0 is look 1
        {art::hero_key(2, true, 7, 6), 0x0100'0000'0204'0002},    // skin 7 -> 3, frame 6 -> 2
        {art::hero_lean_key(0, false, 0, 0, 0), 0x0103'0000'0000'0300},
        {art::hero_lean_key(4, true, 1, 2, -2), 0x0103'0000'0402'0102},
        {art::hero_lean_key(4, true, 1, 2, 9), art::hero_lean_key(4, true, 1, 2, 3)},  // lean clamps
        {art::hero_lean_key(4, true, 1, 2, -9), 0x0103'0000'0402'0002},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i << std::hex << " got 0x" << cases[i].got;
}

TEST(Cache, OtherFamilyKeys) {
    struct Case {
        uint64_t got, expected;
    };
    // Signature ids follow the gun ids, so weapons + 2 folds to guns + 2. Bullet 24 with 2 packs
    // as 24 x 4 + 2 = 98, or 0x62.
    constexpr uint32_t guns = data::GUNS.size(), weapons = data::WEAPON_COUNT, signatures = data::SIGNATURES.size();
    const Case cases[] = {
        {art::enemy_key(0, 0x9BC47A, 0), 0x0200'009B'C47A'0000},
        {art::enemy_key(9, 0xFF123456, 5), 0x0209'0012'3456'0001},  // colour keeps 24 bits, frame mod 4
        {art::boss_key(0x112233, 0xAABBCC, 2), 0x0311'2233'BBCC'0002},
        // ids past the last fold onto the signature weapons as the weapon table folds them
        {art::icon_key(17), 0x0400'0000'0000'0011},
        {art::icon_key(weapons + 2), art::icon_key(guns + 2)},
        {art::held_key(17, 1), 0x0401'0000'0000'1101},
        {art::held_key(weapons + 2, 4), art::held_key(guns + 2, 1)},
        {art::bullet_key(24, 2), 0x0500'0000'0000'0062},
        {art::bullet_key(weapons + 1, 5), art::bullet_key(guns + 1, 2)},
        {art::melee_key(15, 2, 1), 0x0600'0000'0000'0F09},
        {art::melee_key(weapons + signatures, 5, 4), art::melee_key(guns, 2, 1)},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i << std::hex << " got 0x" << cases[i].got;
}

} // namespace
