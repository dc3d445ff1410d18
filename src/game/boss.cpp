// The dungeons' bosses: armour running out, the rage at half health, the idle walk
// that keeps its distance, and the fixed cycle of four attacks per boss.
#include "game/game.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>
#include <string_view>

namespace {

using data::BossKind;

constexpr float ENRAGED_RECOVERY = 0.62f; // phase 2 recovers this much faster
constexpr float CHARGE_STOP = 1.05f;      // s: both charges stop here
constexpr float WARNING_TIME = 0.4f;      // s of sparks that give an attack away
constexpr std::size_t SUMMON_LIMIT = 13;  // living enemies at most for a summon to add one

enum class Pattern : uint8_t {
    None = 0,
    Spread = 1, // count + 1 shots, `spacing` apart, centred on the player
    Ring = 2,   // count shots all round, turned by `spacing`
};

// What an attack does as it releases, besides its volley; each names its boss.
enum class Effect : uint8_t {
    None = 0, // the volley or the charge is all there is
    StoneQuake,
    StoneGolems,
    IceField,
    IceSpikes,
    IceWisps,
    LavaPools,
    LavaBugs,
    SwampFog,
    SwampSwarm,
    SwampVines,
    MachineLaser,
    MachineOverload,
    MachineWardens,
    AbyssBlink,
    AbyssNova,
    AbyssWisps,
    AbyssRift,
};

// One attack's timings, its effect and, if it shoots, its volley.
struct AttackDef {
    float release = 0;            // s: the one-shot effect comes on the first frame past it; a charge starts here
    float end = 0;                // s the attack lasts
    float recovery = 0;           // s idle afterwards, before the rage shortens it
    float charge_speed = 0;       // px/s of a charge; 0 for every other attack
    Pattern pattern = Pattern::None;
    uint32_t count = 0;           // volley size in phase 1
    uint32_t enraged_count = 0;   // volley size in phase 2
    float spacing = 0;            // rad: a spread's step or a ring's offset
    ShotDef shot{};               // each shot of the volley
    bool own_colour = false;      // the shots take the boss's body colour
    Effect effect = Effect::None; // what it does on release
};

// A boss's four attacks, begun in turn.
struct BossDef {
    BossKind boss_kind = BossKind::Stone; // the row index
    std::array<AttackDef, 4> attacks{};   // attacks 1..4 at index 0..3; their names are data::BOSS_ATTACKS
};

using data::WeaponKind;

constexpr auto BOSSES = std::to_array<BossDef>({
    {.boss_kind = BossKind::Stone, .attacks = {{ // stone
        {.release = 0.45f, .end = 1.0f, .recovery = 1.7f, .effect = Effect::StoneQuake},
        {.release = 0.38f, .end = 0.8f, .recovery = 1.5f, .pattern = Pattern::Spread, .count = 2, .enraged_count = 2, .spacing = 0.22f,
         .shot = {.radius = 6, .damage = 2, .speed = 240, .life = 3.6f, .colour = 0, .kind = WeaponKind::Plain}, .own_colour = true},
        {.release = 0.55f, .end = 1.2f, .recovery = 1.5f, .charge_speed = 430},
        {.release = 0.45f, .end = 1.0f, .recovery = 2.1f, .effect = Effect::StoneGolems},
    }}},
    {.boss_kind = BossKind::Ice, .attacks = {{ // ice
        {.release = 0.4f, .end = 0.9f, .recovery = 1.6f, .pattern = Pattern::Spread, .count = 4, .enraged_count = 6, .spacing = 0.21f,
         .shot = {.radius = 5, .damage = 1, .speed = 230, .life = 3.6f, .colour = 0x8ef4ff, .kind = WeaponKind::Frost}},
        {.release = 0.5f, .end = 0.9f, .recovery = 2.0f, .effect = Effect::IceField},
        {.release = 0.45f, .end = 0.95f, .recovery = 1.7f, .effect = Effect::IceSpikes},
        {.release = 0.45f, .end = 1.0f, .recovery = 2.0f, .effect = Effect::IceWisps},
    }}},
    {.boss_kind = BossKind::Lava, .attacks = {{ // lava
        {.release = 0.5f, .end = 1.0f, .recovery = 1.9f, .effect = Effect::LavaPools},
        {.release = 0.4f, .end = 0.9f, .recovery = 1.7f, .pattern = Pattern::Ring, .count = 18, .enraged_count = 24, .spacing = 0.15f,
         .shot = {.radius = 5, .damage = 1, .speed = 175, .life = 3.6f, .colour = 0xff7a3d, .kind = WeaponKind::Flame}},
        {.release = 0.5f, .end = 1.2f, .recovery = 1.6f, .charge_speed = 420},
        {.release = 0.45f, .end = 1.0f, .recovery = 2.0f, .effect = Effect::LavaBugs},
    }}},
    {.boss_kind = BossKind::Swamp, .attacks = {{ // swamp
        {.release = 0.5f, .end = 1.0f, .recovery = 1.8f, .effect = Effect::SwampFog},
        {.release = 0.4f, .end = 0.85f, .recovery = 1.7f, .pattern = Pattern::Spread, .count = 2, .enraged_count = 4, .spacing = 0.5f,
         .shot = {.radius = 6, .damage = 2, .speed = 210, .life = 3.6f, .colour = 0xa8e06b, .kind = WeaponKind::Homing}},
        {.release = 0.45f, .end = 1.0f, .recovery = 2.2f, .effect = Effect::SwampSwarm},
        {.release = 0.45f, .end = 0.95f, .recovery = 1.9f, .effect = Effect::SwampVines},
    }}},
    {.boss_kind = BossKind::Machine, .attacks = {{ // machine
        {.release = 0.5f, .end = 0.95f, .recovery = 2.0f, .effect = Effect::MachineLaser},
        {.release = 0.4f, .end = 0.85f, .recovery = 1.9f, .pattern = Pattern::Spread, .count = 3, .enraged_count = 5, .spacing = 0.42f,
         .shot = {.radius = 5, .damage = 2, .speed = 250, .life = 3.6f, .colour = 0xff8a3d, .kind = WeaponKind::Homing}},
        {.release = 0.3f, .end = 0.8f, .recovery = 2.1f, .effect = Effect::MachineOverload},
        {.release = 0.45f, .end = 1.0f, .recovery = 2.2f, .effect = Effect::MachineWardens},
    }}},
    {.boss_kind = BossKind::Abyss, .attacks = {{ // abyss: the blink's ring leaves from where the boss lands
        {.release = 0.35f, .end = 1.0f, .recovery = 1.6f, .pattern = Pattern::Ring, .count = 8, .enraged_count = 12, .spacing = 0,
         .shot = {.radius = 5, .damage = 1, .speed = 190, .life = 3.6f, .colour = 0xc77dff, .kind = WeaponKind::Plain}, .effect = Effect::AbyssBlink},
        {.release = 0.4f, .end = 1.0f, .recovery = 1.8f, .pattern = Pattern::Ring, .count = 10, .enraged_count = 16, .spacing = 0.1f,
         .shot = {.radius = 5, .damage = 1, .speed = 165, .life = 3.4f, .colour = 0xc77dff, .kind = WeaponKind::Plain}, .effect = Effect::AbyssNova},
        {.release = 0.4f, .end = 0.95f, .recovery = 2.0f, .effect = Effect::AbyssWisps},
        {.release = 0.45f, .end = 1.0f, .recovery = 2.0f, .effect = Effect::AbyssRift},
    }}},
});

static_assert(data::one_row_each<data::BOSS_COUNT>(BOSSES, &BossDef::boss_kind), "BOSSES: one row for each BossKind, in its order");

// Every attack lasts, rests afterwards and releases before it ends; a volley has shots.
constexpr bool attacks_are_whole() {
    for (const BossDef& boss : BOSSES)
        for (const AttackDef& a : boss.attacks) {
            if (!(a.end > 0 && a.recovery > 0 && a.release < a.end)) return false;
            if (a.pattern != Pattern::None && !(a.count > 0 && a.enraged_count > 0 && a.shot.speed > 0 && a.shot.life > 0))
                return false;
            if (a.charge_speed > 0 && !(a.release < CHARGE_STOP)) return false;
        }
    return true;
}
static_assert(attacks_are_whole(), "BOSSES: every attack needs its release, end and recovery, and a volley its shots");

// Where the player stands as the boss sees it this frame.
struct Aim {
    Vec2 to_player{}; // px from the boss to the player
    Vec2 unit{};      // towards the player; zero when standing on it
    float dist = 0;   // px, at least 1
    float angle = 0;  // rad towards the player
};

// A hazard with the common field rules of spawn_hazard in another colour.
void place_hazard(Game& game, HazardKind kind, Vec2 at, float radius, float life, float damage, uint32_t colour) {
    game.spawn_hazard(kind, at.x, at.y, radius, life, damage);
    game.hazards.back().colour = colour;
}

// Summoned enemies ring the boss; each one checks the crowd anew and draws its own angle.
void summon(Game& game, const Enemy& boss, data::EnemyType type, float radius, std::initializer_list<float> offsets) {
    for (const float offset : offsets) {
        const auto living = std::count_if(game.enemies.begin(), game.enemies.end(), [](const Enemy& e) { return !e.dead; });
        if (static_cast<std::size_t>(living) > SUMMON_LIMIT) continue;
        const Vec2 at = boss.pos() + from_angle(TAU * game.rng.rand() + offset) * radius;
        game.spawn_enemy(type, at.x, at.y);
    }
}

// The one-shot effect of an attack, apart from its volley.
void release(Game& game, Enemy& boss, Effect effect, const Aim& aim) {
    const Vec2 here = boss.pos();
    const Vec2 player = game.player->pos;
    switch (effect) {
    case Effect::None: break;
    case Effect::StoneQuake:
        place_hazard(game, HazardKind::Shockwave, here, boss.phase == 2 ? 270.0f : 200.0f, 0.62f, 2, boss.accent);
        if (game.setting_on(data::setting::SHAKE)) game.shake = 9;
        game.burst(here.x, here.y, 180, boss.accent, 18);
        break;
    case Effect::StoneGolems:
        summon(game, boss, data::EnemyType::Golem, 78, {0, 1.6f});
        game.burst(here.x, here.y, 120, boss.accent, 10);
        break;
    case Effect::IceField:
        place_hazard(game, HazardKind::Slow, player, 94, 4.5f, 0, 0x8ef4ff);
        break;
    case Effect::IceSpikes:
        place_hazard(game, HazardKind::Shockwave, here, 140, 0.55f, 2, 0x9bdfff);
        place_hazard(game, HazardKind::Shockwave, player, 120, 0.55f, 2, 0x9bdfff);
        game.burst(player.x, player.y, 130, 0x9bdfff, 8);
        break;
    case Effect::IceWisps:
        summon(game, boss, data::EnemyType::Wisp, 70, {0, 2.2f});
        break;
    case Effect::LavaPools: {
        game.spawn_hazard(HazardKind::Lava, player.x, player.y, 56, 6, 1);
        for (int pool = 0; pool < 2; pool++) {
            const Vec2 at = player + from_angle(TAU * game.rng.rand()) * 90;
            game.spawn_hazard(HazardKind::Lava, at.x, at.y, 56, 6, 1);
        }
        break;
    }
    case Effect::LavaBugs:
        summon(game, boss, data::EnemyType::Bug, 78, {0, 2.1f, 4.2f});
        break;
    case Effect::SwampFog:
        place_hazard(game, HazardKind::Poison, player, 76, 5, 1, 0x8cd8a0);
        place_hazard(game, HazardKind::Poison, here, 66, 4, 1, 0x8cd8a0);
        break;
    case Effect::SwampSwarm:
        summon(game, boss, data::EnemyType::Bug, 66, {0, 2.1f, 4.2f});
        summon(game, boss, data::EnemyType::Beast, 92, {0});
        break;
    case Effect::SwampVines:
        place_hazard(game, HazardKind::Slow, player, 66, 3.5f, 0, 0x8cd8a0);
        game.burst(player.x, player.y, 90, 0x8cd8a0, 8);
        break;
    case Effect::MachineLaser: {
        // the laser starts off to one side and sweeps across the player
        const float sweep = game.rng.rand() < 0.5f ? 1.0f : -1.0f;
        game.beams.push_back(Beam{.pos = here, .angle = aim.angle - 0.55f * sweep, .spin = 1.15f * sweep, .length = 430,
                                  .width = 14, .age = 0, .life = 1.25f, .damage = 1.5f, .colour = boss.accent, .hit_cd = 0});
        break;
    }
    case Effect::MachineOverload:
        boss.hp = std::min(boss.hp + 20, boss.max_hp);
        boss.armor = 0.45f;
        boss.armor_time = 1.8f;
        game.burst(here.x, here.y, 150, boss.accent, 16);
        if (game.setting_on(data::setting::SHAKE)) game.shake = 6;
        break;
    case Effect::MachineWardens:
        summon(game, boss, data::EnemyType::Warden, 84, {0, 2.4f});
        break;
    case Effect::AbyssBlink: {
        // lands just short of the player, on the boss's side; a wall there keeps it home
        const Vec2 target = player - aim.unit * 96;
        const Vec2 landing = inside_field(target, 40);
        if (game.free_at(landing.x, landing.y, boss.r)) {
            boss.x = landing.x;
            boss.y = landing.y;
        }
        game.burst(here.x, here.y, 150, 0xc77dff, 14);
        game.burst(boss.x, boss.y, 150, 0xc77dff, 14);
        break;
    }
    case Effect::AbyssNova:
        place_hazard(game, HazardKind::Shockwave, here, 250, 0.7f, 2, 0xc77dff);
        break;
    case Effect::AbyssWisps:
        summon(game, boss, data::EnemyType::Wisp, 72, {0, 2.6f});
        game.burst(here.x, here.y, 120, 0xc77dff, 10);
        break;
    case Effect::AbyssRift:
        for (const float share : {0.3f, 0.6f, 0.9f})
            place_hazard(game, HazardKind::Poison, here + aim.to_player * share, 54, 4, 1, 0xc77dff);
        break;
    }
}

// The attack's volley, from wherever the boss now stands.
void fire_volley(Game& game, const Enemy& boss, const AttackDef& def, float angle) {
    if (def.pattern == Pattern::None) return;
    ShotDef shot = def.shot;
    if (def.own_colour) shot.colour = boss.colour;
    const uint32_t n = boss.phase == 2 ? def.enraged_count : def.count;
    const Vec2 from = boss.pos();
    if (def.pattern == Pattern::Spread) {
        for (uint32_t k = 0; k <= n; k++)
            game.fire_hostile(from, angle + (static_cast<float>(k) - static_cast<float>(n) / 2) * def.spacing, shot);
    } else {
        for (uint32_t k = 0; k < n; k++)
            game.fire_hostile(from, TAU * static_cast<float>(k) / static_cast<float>(n) + def.spacing, shot);
    }
}

} // namespace

void Game::update_boss(Enemy& boss, float dt) {
    assert(player && "the enemy update runs only with a hero on the field");
    const BossKind boss_kind = data::biome(dungeon).boss_kind;

    // the overload's armour wears off
    if (boss.armor_time > 0) {
        boss.armor_time -= dt;
        if (boss.armor_time <= 0) boss.armor = 0;
    }

    // rage at half health, once
    if (boss.hp < 0.5f * boss.max_hp && boss.phase == 1) {
        boss.phase = 2;
        if (setting_on(data::setting::SHAKE)) shake = 10;
        show_banner(std::string(boss.def.name) + "  狂暴", 1.6f);
        burst(boss.x, boss.y, 200, 0xff5d5d, 24);
    }

    Aim aim;
    aim.to_player = player->pos - boss.pos();
    aim.dist = std::max(length(aim.to_player), 1.0f);
    aim.unit = {aim.to_player.x / aim.dist, aim.to_player.y / aim.dist};
    aim.angle = std::atan2(aim.to_player.y, aim.to_player.x);
    const float recovery_factor = boss.phase == 2 ? ENRAGED_RECOVERY : 1.0f;

    if (boss.attack == 0) {
        boss.cooldown -= dt;
        // close in from afar, back off when crowded; enraged, walls no longer hold it
        if (aim.dist > 150) walk_enemy(boss, aim.unit * (boss.speed * dt), boss.phase == 2);
        else if (aim.dist < 84) walk_enemy(boss, aim.unit * (-0.6f * boss.speed * dt), false);
        if (boss.cooldown <= 0) {
            boss.attack = static_cast<uint8_t>(static_cast<uint32_t>(boss.attack_count) % 4 + 1);
            boss.attack_count += 1;
            boss.attack_time = 0;
            boss.fired = false;
            const std::string_view name = data::boss_attacks(boss_kind).names[boss.attack - 1];
            show_banner(std::string(boss.def.name) + "  " + std::string(name), 1.1f);
        }
        return;
    }

    const AttackDef& def = BOSSES[static_cast<std::size_t>(boss_kind)].attacks[boss.attack - 1];
    boss.attack_time += dt;

    // sparks gather round the boss while it winds up
    if (boss.attack_time < WARNING_TIME) {
        const float u1 = rng.rand();
        if (26 * dt > u1) {
            const float u2 = rng.rand();
            const float u3 = rng.rand();
            add_part(Part{.pos = boss.pos() + from_angle(TAU * u2) * (34 + 12 * u3), .vel = {0, -20}, .life = 0.35f,
                          .colour = boss.accent, .size = 2});
        }
    }

    if (def.charge_speed > 0) {
        // a charge keeps turning towards the player and ploughs through walls
        if (boss.attack_time >= def.release && boss.attack_time < CHARGE_STOP) {
            walk_enemy(boss, aim.unit * (def.charge_speed * dt), true);
            if (boss_kind == BossKind::Lava) {
                boss.charge_time += dt;
                if (boss.charge_time > 0.14f) {
                    boss.charge_time = 0;
                    spawn_hazard(HazardKind::Lava, boss.x, boss.y, 38, 2.6f, 1);
                }
            }
        }
    } else if (boss.attack_time > def.release && !boss.fired) {
        boss.fired = true;
        release(*this, boss, def.effect, aim);
        fire_volley(*this, boss, def, aim.angle);
    }

    if (boss.attack_time > def.end) {
        boss.cooldown = recovery_factor * def.recovery;
        boss.attack = 0;
        boss.fired = false;
    }
}
