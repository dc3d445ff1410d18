// The enemy catalogue, the dungeons (which enemies live where, their tiles
// and their boss) and the names of the bosses' attacks. A new enemy type or
// dungeon comes last in its enumeration and its table.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "data/fixed_list.hpp"
#include "data/rows.hpp"

namespace data {

// Behaviour family; Boss only ever appears on the record enter_room builds.
enum class EnemyKind : uint8_t {
    Chaser = 0,
    Archer = 1,
    Caster = 2,
    Bomber = 3,
    Charger = 4,
    Weaver = 5,
    Boss = 6,
};

// The catalogue's rows, in their order: what every rule names an enemy type by.
enum class EnemyType : uint8_t {
    Goblin = 0,
    Skeleton = 1,
    Golem = 2,
    Wisp = 3,
    Bug = 4,
    Beast = 5,
    Warden = 6,
    Shaman = 7,
};
inline constexpr std::size_t ENEMY_TYPE_COUNT = static_cast<std::size_t>(EnemyType::Shaman) + 1; // a type after the shaman moves this

struct EnemyDef {
    std::string_view id = {};           // the type's name as data ("goblin" ...)
    std::string_view name = {};         // display name
    float hp = 0;                       // base hit points, before the room scaling
    float radius = 0;                   // px collision radius
    float speed = 0;                    // px/s
    float damage = 0;                   // dealt to the player on contact
    uint32_t colour = 0;                // 0xRRGGBB body colour
    float armor = 0;                    // fraction of each hit removed; 0 = none
    EnemyKind kind = EnemyKind::Chaser; // behaviour family
    EnemyType type = EnemyType::Goblin; // the catalogue row; a boss's record keeps the default
};

inline constexpr auto ENEMIES = std::to_array<EnemyDef>({
    {.id = "goblin", .name = "苔藓地精", .hp = 16, .radius = 12, .speed = 64, .damage = 1, .colour = 0x8fbf6e, .armor = 0, .kind = EnemyKind::Chaser, .type = EnemyType::Goblin},
    {.id = "skeleton", .name = "白骨弓手", .hp = 22, .radius = 12, .speed = 46, .damage = 2, .colour = 0xd8d2c0, .armor = 0, .kind = EnemyKind::Archer, .type = EnemyType::Skeleton},
    {.id = "golem", .name = "石魔", .hp = 58, .radius = 18, .speed = 38, .damage = 3, .colour = 0x9a8fa8, .armor = 0, .kind = EnemyKind::Chaser, .type = EnemyType::Golem},
    {.id = "wisp", .name = "游魂", .hp = 11, .radius = 10, .speed = 124, .damage = 2, .colour = 0x9bb6ff, .armor = 0, .kind = EnemyKind::Weaver, .type = EnemyType::Wisp},
    {.id = "bug", .name = "自爆虫", .hp = 14, .radius = 12, .speed = 96, .damage = 2, .colour = 0xc8d86e, .armor = 0, .kind = EnemyKind::Bomber, .type = EnemyType::Bug},
    {.id = "beast", .name = "冲锋兽", .hp = 36, .radius = 16, .speed = 78, .damage = 3, .colour = 0xc98a6a, .armor = 0, .kind = EnemyKind::Charger, .type = EnemyType::Beast},
    {.id = "warden", .name = "铁卫", .hp = 44, .radius = 15, .speed = 52, .damage = 2, .colour = 0x8fa0c0, .armor = 0.45f, .kind = EnemyKind::Chaser, .type = EnemyType::Warden},
    {.id = "shaman", .name = "咒术师", .hp = 28, .radius = 13, .speed = 42, .damage = 2, .colour = 0xa88fe0, .armor = 0, .kind = EnemyKind::Caster, .type = EnemyType::Shaman},
});

static_assert(one_row_each<ENEMY_TYPE_COUNT>(ENEMIES, &EnemyDef::type), "ENEMIES: one row for each EnemyType, in its order");
static_assert(std::ranges::all_of(ENEMIES, [](const EnemyDef& e) {
                  return !e.id.empty() && !e.name.empty() && e.hp > 0 && e.radius > 0 && e.speed > 0 && e.damage > 0 &&
                         e.kind != EnemyKind::Boss;
              }),
              "ENEMIES: every type needs its names, hit points, radius, speed and contact damage, and no boss is a row");

inline constexpr const EnemyDef& enemy(EnemyType type) { return ENEMIES[static_cast<std::size_t>(type)]; }

// Tile colours of a dungeon, in the order the tile renderer reads them.
struct BiomePalette {
    uint32_t floor_a = 0;  // 0xRRGGBB floor tile A of the checkerboard
    uint32_t floor_b = 0;  // 0xRRGGBB floor tile B
    uint32_t backdrop = 0; // 0xRRGGBB screen backdrop
    uint32_t wall = 0;     // 0xRRGGBB wall block
    uint32_t wall_top = 0; // 0xRRGGBB top edge of a wall
    uint32_t accent = 0;   // 0xRRGGBB floor detail; also the dungeon's colour on the HUD
};

// The bosses' attack sets, one for each dungeon in its order: a dungeon's row
// index is its boss kind, so there are as many dungeons as boss kinds.
enum class BossKind : uint8_t { Stone = 0, Ice = 1, Lava = 2, Swamp = 3, Machine = 4, Abyss = 5 };
inline constexpr std::size_t BOSS_COUNT = static_cast<std::size_t>(BossKind::Abyss) + 1; // a boss after the abyss's moves this

struct Biome {
    std::string_view id = {};                    // ascii identifier ("stone" ...)
    std::string_view name = {};                  // dungeon name
    FixedList<EnemyType, 5> enemies = {};        // spawn pool; a repeated type is drawn twice as often
    BiomePalette palette{};                      // tile colours
    std::string_view boss_name = {};             // boss display name
    float boss_hp = 0;                           // boss hit points, never scaled
    uint32_t boss_colour = 0;                    // 0xRRGGBB boss body
    uint32_t boss_accent = 0;                    // 0xRRGGBB boss glow and attack effects
    BossKind boss_kind = BossKind::Stone;        // attack set of the boss, equal to the row index
};

inline constexpr auto BIOMES = std::to_array<Biome>({
    {.id = "stone", .name = "石造地牢", .enemies = {EnemyType::Goblin, EnemyType::Goblin, EnemyType::Skeleton, EnemyType::Wisp},
     .palette = {0x2b2a33, 0x232029, 0x3c3a4a, 0x47443b, 0x6a5f56, 0x9b7c68},
     .boss_name = "石像守卫", .boss_hp = 460, .boss_colour = 0x8a7a75, .boss_accent = 0xffe2a8, .boss_kind = BossKind::Stone},
    {.id = "ice", .name = "冰封洞窟", .enemies = {EnemyType::Wisp, EnemyType::Wisp, EnemyType::Skeleton, EnemyType::Golem},
     .palette = {0x1e2a3a, 0x18232f, 0x2b4640, 0x335454, 0x4d7e6e, 0x6fd0a0},
     .boss_name = "霜巨像", .boss_hp = 560, .boss_colour = 0x5f8ca0, .boss_accent = 0x9bdfff, .boss_kind = BossKind::Ice},
    {.id = "lava", .name = "熔岩深坑", .enemies = {EnemyType::Bug, EnemyType::Goblin, EnemyType::Beast, EnemyType::Shaman},
     .palette = {0x33221a, 0x2a1c14, 0x4a2a2e, 0x5c3434, 0xa84a3a, 0xff8a3d},
     .boss_name = "熔岩领主", .boss_hp = 660, .boss_colour = 0xb05c3f, .boss_accent = 0xffd466, .boss_kind = BossKind::Lava},
    {.id = "swamp", .name = "毒沼泽", .enemies = {EnemyType::Bug, EnemyType::Skeleton, EnemyType::Shaman, EnemyType::Warden},
     .palette = {0x1f2a24, 0x19231e, 0x2c3a31, 0x354a3d, 0x4f7a55, 0x8cd8a0},
     .boss_name = "沼泽女王", .boss_hp = 760, .boss_colour = 0x5c8a6a, .boss_accent = 0xc8ffaa, .boss_kind = BossKind::Swamp},
    {.id = "machine", .name = "机械废墟", .enemies = {EnemyType::Warden, EnemyType::Wisp, EnemyType::Beast, EnemyType::Golem},
     .palette = {0x20262e, 0x1a1f26, 0x2c3036, 0x353a3e, 0x4f7a7e, 0x6fe0d0},
     .boss_name = "机械核心", .boss_hp = 880, .boss_colour = 0x4f7a7e, .boss_accent = 0x6fe0d0, .boss_kind = BossKind::Machine},
    {.id = "abyss", .name = "深渊祭坛", .enemies = {EnemyType::Shaman, EnemyType::Warden, EnemyType::Beast, EnemyType::Wisp, EnemyType::Golem},
     .palette = {0x24202e, 0x1d1826, 0x332f44, 0x403a5a, 0x7a5f56, 0xc77dff},
     .boss_name = "暗影之主", .boss_hp = 1000, .boss_colour = 0x6b4a7e, .boss_accent = 0xc77dff, .boss_kind = BossKind::Abyss},
});

static_assert(one_row_each<BOSS_COUNT>(BIOMES, &Biome::boss_kind), "BIOMES: one row for each BossKind, in its order");
static_assert(std::ranges::all_of(BIOMES, [](const Biome& b) {
                  return !b.id.empty() && !b.name.empty() && b.enemies.size() > 0 && !b.boss_name.empty() && b.boss_hp > 0 &&
                         std::ranges::all_of(b.enemies, [](EnemyType type) { return std::size_t(type) < ENEMIES.size(); });
              }),
              "BIOMES: every dungeon needs its names, a spawn pool of catalogue types and a boss with hit points");

// Every enemy type lives in some dungeon's pool.
constexpr bool every_type_spawns() {
    for (const EnemyDef& def : ENEMIES)
        if (std::ranges::none_of(BIOMES, [&](const Biome& b) { return std::ranges::count(b.enemies, def.type) > 0; }))
            return false;
    return true;
}
static_assert(every_type_spawns(), "ENEMIES: every type is in the spawn pool of at least one of BIOMES");

// The biome of a dungeon number; any number past the last dungeon reads the last.
const Biome& biome(uint64_t dungeon);

// What the banner calls each boss attack when it begins.
struct BossAttacks {
    BossKind boss_kind = BossKind::Stone;       // attack set, the row index
    std::array<std::string_view, 4> names = {}; // attacks 1..4 at index 0..3
};

inline constexpr auto BOSS_ATTACKS = std::to_array<BossAttacks>({
    {.boss_kind = BossKind::Stone, .names = {"震地冲击", "碎石飞掷", "蛮力冲撞", "召唤石像"}},
    {.boss_kind = BossKind::Ice, .names = {"冰锥扇射", "冰霜领域", "冰柱突刺", "召唤霜灵"}},
    {.boss_kind = BossKind::Lava, .names = {"熔岩池", "烈焰环", "岩浆冲锋", "召唤火虫"}},
    {.boss_kind = BossKind::Swamp, .names = {"毒雾蔓延", "追踪毒球", "虫群涌动", "缠足藤蔓"}},
    {.boss_kind = BossKind::Machine, .names = {"激光扫射", "导弹齐射", "过载装甲", "召唤守卫"}},
    {.boss_kind = BossKind::Abyss, .names = {"暗影瞬移", "暗影新星", "影分身", "虚空裂隙"}},
});

static_assert(one_row_each<BOSS_COUNT>(BOSS_ATTACKS, &BossAttacks::boss_kind) &&
                  std::ranges::all_of(BOSS_ATTACKS, [](const BossAttacks& row) {
                      return std::ranges::none_of(row.names, &std::string_view::empty);
                  }),
              "BOSS_ATTACKS: one row for each BossKind, in its order, naming all four attacks");

inline constexpr const BossAttacks& boss_attacks(BossKind kind) { return BOSS_ATTACKS[static_cast<std::size_t>(kind)]; }

} // namespace data
