// The static tables: the rows later rules lean on, and the texts they show.
// That every enumeration has its row, in its order, and that every row has
// its required fields, the build checks beside each table.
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
#include "render/format.hpp"

namespace {

// Reads rows from the static tables and compares them with values written out here, so a changed
// figure has to be changed in both places. Some tests pin single rows, others loop over a table
// for a rule that ties two fields together, and the lookup tests compare addresses to show which
// row an id lands on. The text tests also put a row's figure into its description with
// render::fill. The tests only read, so they can run in any order.
TEST(Heroes, KnightRowAndPalette) {
    const data::HeroDef& knight = data::HEROES[std::size_t(data::HeroKind::Knight)];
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

// Comparing two conditions makes this an if and only if: a second free hero fails, and so does a
// price on the hero numbered 0.
TEST(Heroes, OnlyTheKnightIsFree) {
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

TEST(Weapons, OnlyTheChargeGunHoldsACharge) {
    for (const data::WeaponDef& gun : data::GUNS)
        EXPECT_EQ(gun.charge_max > 0, gun.kind == data::WeaponKind::Charge) << gun.name;
}

TEST(Weapons, TheMeleeHeroesSwingTheirSignatures) {
    using data::HeroKind;
    // SIGNATURES is indexed by hero kind, so its order must follow the enumeration. The two lists
    // are written by hand; a new hero has to join one of them to be covered.
    for (const HeroKind kind : {HeroKind::Knight, HeroKind::Berserker, HeroKind::Assassin, HeroKind::Cleric, HeroKind::Guard})
        EXPECT_TRUE(data::SIGNATURES[std::size_t(kind)].melee) << data::SIGNATURES[std::size_t(kind)].name;
    for (const HeroKind kind : {HeroKind::Ranger, HeroKind::Mage, HeroKind::Engineer, HeroKind::Necromancer, HeroKind::Shade})
        EXPECT_FALSE(data::SIGNATURES[std::size_t(kind)].melee) << data::SIGNATURES[std::size_t(kind)].name;
    EXPECT_FLOAT_EQ(data::SIGNATURES[std::size_t(HeroKind::Cleric)].arc, 6.2831855f); // the bell rings all round
}

// Ids below the gun count pick a gun; the rest run on into the signatures and wrap round among
// those alone. With 15 guns and 10 signatures, say, id 27 would give (27 - 15) % 10 = 2, the third
// signature. Rows are compared by address, so equal figures in two rows cannot hide a wrong pick.
TEST(Weapons, LookupFoldsEveryIdOntoARow) {
    constexpr uint64_t guns = data::GUNS.size(), signatures = data::SIGNATURES.size();
    struct Case {
        uint64_t id;
        const data::WeaponDef* row;
    };
    // The cases sit at both ends of each range and just past the last one. The final row counts on
    // NO_WEAPON being UINT64_MAX, so even that id yields a real row.
    const Case cases[] = {
        {0, &data::GUNS.front()},
        {guns - 1, &data::GUNS.back()},
        {guns, &data::SIGNATURES.front()},
        {guns + signatures - 1, &data::SIGNATURES.back()},
        {guns + signatures, &data::SIGNATURES.front()},
        {guns + signatures + 2, &data::SIGNATURES[2]},
        {data::NO_WEAPON, &data::SIGNATURES[(UINT64_MAX - guns) % signatures]},
    };
    for (const Case& c : cases) EXPECT_EQ(&data::weapon(c.id), c.row) << c.id;
}

// IMPACTS is one flat table, guns first and signatures after, so the third signature sits at guns
// + 2. An id two past the end of both must come back to that row.
TEST(Impacts, FoldedAsTheWeaponsAre) {
    constexpr uint64_t guns = data::GUNS.size(), signatures = data::SIGNATURES.size();
    for (uint64_t id = 0; id < data::IMPACTS.size(); id++) EXPECT_GT(data::IMPACTS[id].count, 0u) << id;
    EXPECT_EQ(&data::impact(data::NO_WEAPON), &data::IMPACTS[data::fold_weapon(data::NO_WEAPON)]);
    EXPECT_EQ(&data::impact(guns + signatures + 2), &data::IMPACTS[guns + 2]);
}

TEST(Enemies, TypesReadTheirRows) {
    EXPECT_EQ(data::enemy(data::EnemyType::Goblin).id, "goblin");
    EXPECT_EQ(data::enemy(data::EnemyType::Shaman).id, "shaman");
    EXPECT_FLOAT_EQ(data::enemy(data::EnemyType::Warden).armor, 0.45f);
    EXPECT_EQ(data::enemy(data::EnemyType::Wisp).kind, data::EnemyKind::Weaver);
}

TEST(Enemies, ArmourNeverStopsAWholeHit) {
    for (const data::EnemyDef& def : data::ENEMIES) EXPECT_LT(def.armor, 1) << def.id;
}

TEST(Biomes, PoolsAsWritten) {
    EXPECT_EQ(data::BIOMES[std::size_t(data::BossKind::Stone)].enemies.size(), 4u);
    EXPECT_EQ(data::BIOMES[std::size_t(data::BossKind::Abyss)].enemies.size(), 5u);
}

TEST(Biomes, AbyssPalette) {
    const data::BiomePalette& p = data::BIOMES[std::size_t(data::BossKind::Abyss)].palette;
    EXPECT_EQ(p.floor_a, 0x24202eu);
    EXPECT_EQ(p.floor_b, 0x1d1826u);
    EXPECT_EQ(p.backdrop, 0x332f44u);
    EXPECT_EQ(p.wall, 0x403a5au);
    EXPECT_EQ(p.wall_top, 0x7a5f56u);
    EXPECT_EQ(p.accent, 0xc77dffu);
}

// Past the end the dungeon number is held at the last row, where weapon ids wrap round instead.
// UINT64_MAX would show up arithmetic on the index that overflows before the bound is applied.
TEST(Biomes, DungeonsPastTheLastReadTheLast) {
    const std::size_t last = data::BIOMES.size() - 1;
    EXPECT_EQ(&data::biome(0), &data::BIOMES[0]);
    EXPECT_EQ(&data::biome(last), &data::BIOMES[last]);
    EXPECT_EQ(&data::biome(last + 1), &data::BIOMES[last]);
    EXPECT_EQ(&data::biome(UINT64_MAX), &data::BIOMES[last]);
}

TEST(BossAttacks, NamedByBoss) {
    EXPECT_EQ(data::boss_attacks(data::BossKind::Swamp).names[2], "虫群涌动");
}

TEST(Settings, DefaultsLieWithinTheirOptions) {
    const uint64_t defaults[] = {2, 2, 1, 1, 1, 1, 1, 1};
    // Stops the test on a mismatch, since the loop below runs to the table's size and would read
    // past the end of defaults if a setting were added.
    ASSERT_EQ(data::SETTINGS.size(), std::size(defaults));
    for (std::size_t i = 0; i < data::SETTINGS.size(); i++) {
        const data::Setting& s = data::SETTINGS[i];
        EXPECT_EQ(s.initial, defaults[i]) << s.key;
        // An initial value is an index into options, so it must be strictly less than their count:
        // 2 in the first row is the third choice, 60 帧.
        EXPECT_LT(s.initial, s.options.size()) << s.key;
    }
    EXPECT_EQ(data::SETTINGS[0].options[2], "60 帧");
    EXPECT_EQ(data::SETTINGS[1].options.size(), 4u);
}

// The texts take their figures from the rules' constants: these are the texts as sold and shown.
TEST(ShopItems, EveryRowAsSold) {
    using data::ItemKind;
    struct Row { ItemKind kind; std::string_view name, text; uint32_t price; };
    const Row rows[] = {
        {ItemKind::Medkit, "医疗包", "恢复 3 点生命", 14}, {ItemKind::ShieldCore, "护盾核心", "补满护盾", 12},
        {ItemKind::WeaponCrate, "武器箱", "随机一把武器", 26}, {ItemKind::Grinder, "研磨模块", "伤害 +10%", 30},
        {ItemKind::AmmoBox, "弹药箱", "补满弹匣", 8},
    };
    for (const Row& row : rows) {
        const data::ShopItem& item = data::SHOP_ITEMS[std::size_t(row.kind)];
        EXPECT_EQ(item.name, row.name);
        // desc is a template and figure the number put into it: 3 gives 恢复 3 点生命. Rows whose text
        // shows no number, such as the shield core, go through the same call.
        EXPECT_EQ(render::fill(item.desc, {item.figure}), row.text) << row.name;
        EXPECT_EQ(item.price, row.price) << row.name;
    }
}

TEST(Upgrades, TheTextsAsShown) {
    using data::UpgradeKind;
    struct Row { UpgradeKind kind; std::string_view name, text; };
    const Row rows[] = {
        {UpgradeKind::IronHeart, "钢铁之心", "最大生命 +1"}, {UpgradeKind::MithrilShield, "秘银护盾", "护盾 +1 并补满"},
        {UpgradeKind::KeenBlade, "锋锐之刃", "伤害 +15%"},   {UpgradeKind::QuickHands, "快手", "射速 +10%"},
        {UpgradeKind::Precision, "精准", "暴击 +7%"},        {UpgradeKind::SwiftBoots, "疾行靴", "移速 +8%"},
        {UpgradeKind::LuckyCoin, "幸运币", "掉落 +25%"},     {UpgradeKind::Bloodthirst, "嗜血", "命中回复生命"},
        {UpgradeKind::Ricochet, "跳弹弹头", "弹跳 +1"},      {UpgradeKind::Incendiary, "燃烧弹", "子弹点燃敌人"},
        {UpgradeKind::Frost, "冰霜弹", "子弹减速敌人"},      {UpgradeKind::ExtendedMagazine, "扩容弹匣", "弹匣容量 +50%"},
    };
    for (const Row& row : rows) {
        const data::Upgrade& upgrade = data::UPGRADES[std::size_t(row.kind)];
        EXPECT_EQ(upgrade.name, row.name);
        EXPECT_EQ(render::fill(upgrade.desc, {upgrade.figure}), row.text) << row.name;
    }
}

// 0.125 is exact in binary, so 12.5 is a true tie: rounding to even would give 12, and rounding up
// would give -12 for the negative one. 0.124 comes to 12.4 and goes down.
TEST(Percent, RoundsHalfAwayFromZero) {
    EXPECT_EQ(data::percent(0.125f), 13);
    EXPECT_EQ(data::percent(0.124f), 12);
    EXPECT_EQ(data::percent(-0.125f), -13);
    EXPECT_EQ(data::percent(0), 0);
}

TEST(Stations, LookupByKind) {
    const data::Station& portal = data::station(data::StationKind::Portal);
    EXPECT_EQ(portal.id, "portal");
    EXPECT_EQ(portal.name, "传送门");
    EXPECT_FLOAT_EQ(portal.x, 521.6f);
    EXPECT_FLOAT_EQ(portal.y, 208);
    // The portal's place is held both by its row and by these two constants; pinning both to the
    // same numbers keeps code that uses either in agreement.
    EXPECT_FLOAT_EQ(data::PORTAL_X, 521.6f);
    EXPECT_FLOAT_EQ(data::PORTAL_Y, 208);
    EXPECT_EQ(data::station(data::StationKind::Dummy).id, "dummy");
    const data::Station& supply = data::station(data::StationKind::Supply);
    EXPECT_EQ(render::fill(supply.hint, {supply.figure}), "3 金币：恢复一点护盾或生命");
    EXPECT_EQ(data::STATIONS[0].id, "rack"); // ties go to the rack first
}

} // namespace
