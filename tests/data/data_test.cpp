// The static tables: the rows later rules lean on, and the places where one
// table must agree with another.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "data/enemies.hpp"
#include "data/heroes.hpp"
#include "data/impacts.hpp"
#include "data/settings.hpp"
#include "data/shop.hpp"
#include "data/stations.hpp"
#include "data/upgrades.hpp"
#include "data/weapons.hpp"

namespace {

TEST(Heroes, RowIndexIsHeroNumber) {
    // Other tests use a hero's number directly as an index into SIGNATURES and as an offset into
    // the weapon ids, so a row moved without its number would pair heroes with the wrong weapons.
    for (std::size_t i = 0; i < data::HEROES.size(); i++) EXPECT_EQ(data::HEROES[i].number, i);
}

TEST(Heroes, KnightRowAndPalette) {
    const data::HeroDef& knight = data::HEROES[0];
    EXPECT_EQ(knight.id, "knight");
    EXPECT_EQ(knight.name, "骑士");
    EXPECT_EQ(knight.hp, 10u);
    EXPECT_EQ(knight.shield, 3u);
    EXPECT_FLOAT_EQ(knight.speed, 190);
    EXPECT_FLOAT_EQ(knight.crit, 0.06f);
    EXPECT_EQ(knight.price, 0u);
    EXPECT_FLOAT_EQ(knight.skill_cd, 6.5f);
    EXPECT_EQ(knight.palette.body, 0x9fb4d6u);
    EXPECT_EQ(knight.palette.dark, 0x2b3a55u);
    EXPECT_EQ(knight.palette.skin_tone, 0xe8bfa6u);
    EXPECT_EQ(knight.palette.accent, 0xe6d08au);
    EXPECT_EQ(knight.palette.extra, 0u);
}

TEST(Heroes, OnlyTheKnightIsFree) {
    // Comparing the two conditions checks both directions at once: hero 0 must cost nothing, and
    // any other hero must have a price.
    for (const data::HeroDef& hero : data::HEROES) EXPECT_EQ(hero.price == 0, hero.number == 0) << hero.id;
}

TEST(Skins, GoldenPaladin) {
    const data::SkinDef& skin = data::SKINS[2];
    EXPECT_EQ(skin.name, "黄金圣骑");
    EXPECT_EQ(skin.body, 0xf2d06bu);
    EXPECT_EQ(skin.dark, 0x6b4a1cu);
    EXPECT_EQ(skin.accent, 0xfff3c4u);
}

TEST(Weapons, PistolRow) {
    const data::WeaponDef& pistol = data::GUNS[0];
    EXPECT_EQ(pistol.name, "手枪");
    EXPECT_FLOAT_EQ(pistol.damage, 3);
    EXPECT_FLOAT_EQ(pistol.interval, 0.22f);
    EXPECT_EQ(pistol.magazine, 12);
    EXPECT_EQ(pistol.pellets, 1);
    EXPECT_FLOAT_EQ(pistol.speed, 560);
    EXPECT_FLOAT_EQ(pistol.size, 4.5f);
    EXPECT_FLOAT_EQ(pistol.kick, 0.04f);
    EXPECT_EQ(pistol.colour, 0xffd966u);
    EXPECT_EQ(pistol.kind, data::WeaponKind::Plain);
    EXPECT_EQ(pistol.painter, data::WeaponArt::pistol);
}

TEST(Weapons, GunsAreRangedWithMagazinesAndTheirOwnPainter) {
    for (std::size_t i = 0; i < data::GUNS.size(); i++) {
        const data::WeaponDef& gun = data::GUNS[i];
        EXPECT_FALSE(gun.melee) << gun.name;
        EXPECT_EQ(gun.reach, 0) << gun.name;
        EXPECT_EQ(gun.arc, 0) << gun.name;
        EXPECT_GT(gun.magazine, 0) << gun.name;
        EXPECT_GT(gun.speed, 0) << gun.name;
        // Ties the order of the WeaponArt enumerators to the order of the rows, so a gun inserted
        // in the middle needs its enumerator at the same position.
        EXPECT_EQ(gun.painter, static_cast<data::WeaponArt>(i)) << gun.name;
        // A charge limit and the Charge kind must come together; either one without the other
        // fails.
        EXPECT_EQ(gun.charge_max > 0, gun.kind == data::WeaponKind::Charge) << gun.name;
    }
}

TEST(Weapons, SignatureOfEveryHeroMatchesItsRow) {
    ASSERT_EQ(data::SIGNATURES.size(), data::HEROES.size());
    for (const data::HeroDef& hero : data::HEROES) {
        // Weapon ids run through the guns first and then the signatures in hero order. With 15
        // guns, hero 3 has id 18. The next line compares addresses, so an equal copy of the row
        // would not do.
        const data::WeaponDef& sig = data::weapon(data::GUNS.size() + hero.number);
        EXPECT_EQ(&sig, &data::SIGNATURES[hero.number]);
        EXPECT_EQ(sig.name, hero.signature_weapon) << hero.id;
        EXPECT_EQ(sig.hero, hero.id);
        EXPECT_EQ(sig.magazine, 0) << hero.id;
        EXPECT_EQ(sig.pellets, 1) << hero.id;
        EXPECT_EQ(sig.painter, data::WeaponArt::sig_art) << hero.id;
    }
}

TEST(Weapons, MeleeSignaturesSwingAndNeverFire) {
    // The five that need no projectile art and lean when drawn.
    for (std::size_t n = 0; n < data::SIGNATURES.size(); n++) {
        const data::WeaponDef& sig = data::SIGNATURES[n];
        // These are row numbers in SIGNATURES, and so hero numbers. Reordering the heroes or
        // turning a signature from melee to ranged means changing this list too.
        const bool melee = n == 0 || n == 3 || n == 5 || n == 6 || n == 9;
        EXPECT_EQ(sig.melee, melee) << sig.name;
        // A melee row needs both a reach and an arc. A row that is not melee needs a projectile
        // speed instead, which the next check requires of it and forbids to melee rows.
        EXPECT_EQ(sig.reach > 0 && sig.arc > 0, melee) << sig.name;
        EXPECT_EQ(sig.speed > 0, !melee) << sig.name;
    }
    // The arc is in radians, and this value is a full turn of two pi.
    EXPECT_FLOAT_EQ(data::SIGNATURES[6].arc, 6.2831855f); // the bell rings all round
}

TEST(Weapons, LookupFoldsEveryIdOntoARow) {
    struct Case {
        uint64_t id;
        const data::WeaponDef* row;
    };
    // Ids up to 14 are guns; from 15 on, the row is (id - 15) % 10 among the signatures. Id 25
    // gives 10 % 10 = 0 and wraps to the first, and 27 gives 2. For NO_WEAPON the sum also comes
    // to 0, so looking up "no weapon" still returns a real row, and callers that care must test
    // for it beforehand.
    const Case cases[] = {
        {0, &data::GUNS[0]},
        {14, &data::GUNS[14]},
        {15, &data::SIGNATURES[0]},
        {24, &data::SIGNATURES[9]},
        {25, &data::SIGNATURES[0]},
        {27, &data::SIGNATURES[2]},
        {data::NO_WEAPON, &data::SIGNATURES[(UINT64_MAX - 15) % 10]},
    };
    for (const Case& c : cases) EXPECT_EQ(&data::weapon(c.id), c.row) << c.id;
}

TEST(Impacts, RowsFollowTheWeaponIds) {
    for (uint64_t id = 0; id < data::IMPACTS.size(); id++) {
        // Impact rows are matched to weapons by position, and the stored name is there to catch a
        // shift between the two tables.
        EXPECT_EQ(data::IMPACTS[id].weapon, data::weapon(id).name) << id;
        EXPECT_GT(data::IMPACTS[id].count, 0u) << id;
    }
    // Row 15 is the first signature's, the same row that the weapon lookup gives for this id.
    // Likewise 27 becomes 15 + (27 - 15) % 10 = 17.
    EXPECT_EQ(&data::impact(data::NO_WEAPON), &data::IMPACTS[15]);
    EXPECT_EQ(&data::impact(27), &data::IMPACTS[17]); // folded as the weapon table folds it
}

TEST(Enemies, TypesReadTheirRows) {
    // The enumerators act as row numbers, so checking the ids of a few types shows whether the
    // enum and the table have drifted apart.
    EXPECT_EQ(data::enemy(data::EnemyType::Goblin).id, "goblin");
    EXPECT_EQ(data::enemy(data::EnemyType::Shaman).id, "shaman");
    EXPECT_FLOAT_EQ(data::enemy(data::EnemyType::Warden).armor, 0.45f);
    EXPECT_EQ(data::enemy(data::EnemyType::Wisp).kind, data::EnemyKind::Weaver);
}

TEST(Enemies, NoCatalogueRowIsABoss) {
    for (const data::EnemyDef& def : data::ENEMIES) {
        // Bosses are described by the biomes and BOSS_ATTACKS, not by this catalogue.
        EXPECT_NE(def.kind, data::EnemyKind::Boss) << def.id;
        EXPECT_LT(def.armor, 1) << def.id;
        EXPECT_GT(def.radius, 0) << def.id;
    }
}

TEST(Biomes, EveryPoolNamesCatalogueEnemies) {
    for (std::size_t b = 0; b < data::BIOMES.size(); b++) {
        const data::Biome& biome = data::BIOMES[b];
        // The boss kind doubles as the biome's row number, and BOSS_ATTACKS below is held to the
        // same order.
        EXPECT_EQ(std::size_t(biome.boss_kind), b);
        EXPECT_GE(biome.enemies.size(), 4u) << biome.id;
        // The enum value is the row number, so this bound keeps a lookup of any pool member inside
        // the catalogue.
        for (data::EnemyType type : biome.enemies) EXPECT_LT(std::size_t(type), data::ENEMIES.size()) << biome.id;
    }
    EXPECT_EQ(data::BIOMES[0].enemies.size(), 4u);
    EXPECT_EQ(data::BIOMES[5].enemies.size(), 5u);
}

TEST(Biomes, AbyssPalette) {
    const data::BiomePalette& p = data::BIOMES[5].palette;
    EXPECT_EQ(p.floor_a, 0x24202eu);
    EXPECT_EQ(p.floor_b, 0x1d1826u);
    EXPECT_EQ(p.backdrop, 0x332f44u);
    EXPECT_EQ(p.wall, 0x403a5au);
    EXPECT_EQ(p.wall_top, 0x7a5f56u);
    EXPECT_EQ(p.accent, 0xc77dffu);
}

TEST(Biomes, DungeonsPastTheLastReadTheLast) {
    EXPECT_EQ(&data::biome(0), &data::BIOMES[0]);
    EXPECT_EQ(&data::biome(5), &data::BIOMES[5]);
    // Unlike weapon ids, which wrap, dungeon numbers past the table hold at the last row: 6 reads
    // row 5, as does the largest possible number.
    EXPECT_EQ(&data::biome(6), &data::BIOMES[5]);
    EXPECT_EQ(&data::biome(UINT64_MAX), &data::BIOMES[5]);
}

TEST(BossAttacks, OneRowPerBiomeBoss) {
    for (std::size_t b = 0; b < data::BOSS_ATTACKS.size(); b++) {
        EXPECT_EQ(std::size_t(data::BOSS_ATTACKS[b].boss_kind), b);
        // The boss name is stored in both tables, so renaming a boss means changing both.
        EXPECT_EQ(data::BOSS_ATTACKS[b].boss, data::BIOMES[b].boss_name);
        for (std::string_view name : data::BOSS_ATTACKS[b].names) EXPECT_FALSE(name.empty());
    }
    EXPECT_EQ(data::BOSS_ATTACKS[3].names[2], "虫群涌动");
}

TEST(Settings, DefaultsLieWithinTheirOptions) {
    // The initial value is an index into the setting's options, not the value itself: setting 0
    // starts at 2, which is its "60 帧" option. That is why it must stay below the number of
    // options.
    const uint64_t defaults[] = {2, 2, 1, 1, 1, 1, 1, 1};
    // Stops the test before the loop can index past the shorter list when a setting is added.
    ASSERT_EQ(data::SETTINGS.size(), std::size(defaults));
    for (std::size_t i = 0; i < data::SETTINGS.size(); i++) {
        const data::Setting& s = data::SETTINGS[i];
        EXPECT_EQ(s.initial, defaults[i]) << s.key;
        EXPECT_LT(s.initial, s.options.size()) << s.key;
    }
    EXPECT_EQ(data::SETTINGS[0].options[2], "60 帧");
    EXPECT_EQ(data::SETTINGS[1].options.size(), 4u);
}

TEST(ShopItems, KindIsTheRowAndEveryRowAsSold) {
    struct Row { std::string_view name, desc; uint32_t price; };
    const Row rows[] = {
        {"医疗包", "恢复 3 点生命", 14}, {"护盾核心", "补满护盾", 12}, {"武器箱", "随机一把武器", 26},
        {"研磨模块", "伤害 +10%", 30}, {"弹药箱", "补满弹匣", 8},
    };
    ASSERT_EQ(data::SHOP_ITEMS.size(), std::size(rows));
    for (std::size_t i = 0; i < data::SHOP_ITEMS.size(); i++) {
        const data::ShopItem& item = data::SHOP_ITEMS[i];
        // The kind's numeric value must equal its row, so new items need their enumerator and
        // their row in the same place.
        EXPECT_EQ(std::size_t(item.kind), i);
        EXPECT_EQ(item.name, rows[i].name) << i;
        EXPECT_EQ(item.desc, rows[i].desc) << i;
        EXPECT_EQ(item.price, rows[i].price) << i;
    }
}

TEST(Upgrades, IdIsTheRowAndTheTextsAsShown) {
    ASSERT_EQ(data::UPGRADES.size(), 12u);
    for (std::size_t i = 0; i < data::UPGRADES.size(); i++) {
        // As with the shop items, the id is the row number. The checks by number further down rely
        // on that order as well.
        EXPECT_EQ(std::size_t(data::UPGRADES[i].id), i);
        EXPECT_FALSE(data::UPGRADES[i].name.empty() || data::UPGRADES[i].desc.empty()) << i;
    }
    EXPECT_EQ(data::UPGRADES[0].name, "钢铁之心");
    EXPECT_EQ(data::UPGRADES[1].desc, "护盾 +1 并补满");
    EXPECT_EQ(data::UPGRADES[4].name, "精准");
    EXPECT_EQ(data::UPGRADES[4].desc, "暴击 +7%");
    EXPECT_EQ(data::UPGRADES[7].desc, "命中回复生命");
    EXPECT_EQ(data::UPGRADES[11].name, "扩容弹匣");
    EXPECT_EQ(data::UPGRADES[11].desc, "弹匣容量 +50%");
}

TEST(Stations, LookupByKind) {
    const data::Station& portal = data::station(data::StationKind::Portal);
    EXPECT_EQ(portal.id, "portal");
    EXPECT_EQ(portal.name, "传送门");
    EXPECT_FLOAT_EQ(portal.x, 521.6f);
    EXPECT_FLOAT_EQ(portal.y, 208);
    // The portal's position exists twice, in its station row and in these constants, and moving it
    // means changing both.
    EXPECT_FLOAT_EQ(data::PORTAL_X, 521.6f);
    EXPECT_FLOAT_EQ(data::PORTAL_Y, 208);
    EXPECT_EQ(data::station(data::StationKind::Dummy).id, "dummy");
    EXPECT_EQ(data::STATIONS[0].id, "rack"); // ties go to the rack first
}

} // namespace
