// Cost of one frame of projectiles: update_bullets over a busy fight of 300
// rounds of every kind, friendly and hostile, among 14 enemies in a walled
// room, and the same fight with four and sixteen times the crowd. Every
// iteration starts from the same untouched fight.
#include "support/hero_arena.hpp"

#include <benchmark/benchmark.h>

#include <array>
#include <numbers>

namespace {

constexpr float FRAME = 1.0f / 60;
constexpr uint32_t BULLETS = 300;
constexpr uint32_t ENEMIES = 14;


Game fight(uint32_t crowd) {
    Game game = arena::with_hero(arena::KNIGHT);

    Rng& rng = game.rng;
    const std::array<data::EnemyType, 4> foes = {data::EnemyType::Goblin, data::EnemyType::Skeleton, data::EnemyType::Golem, data::EnemyType::Wisp};
    for (uint32_t i = 0; i < ENEMIES * crowd; i++)
        game.spawn_enemy(foes[i % foes.size()], rng.rand_range(40, 560), rng.rand_range(40, 392));
    for (uint32_t i = 0; i < BULLETS * crowd; i++) {
        Bullet bullet;
        bullet.friendly = i % 4 != 0; // a quarter are the enemies' shots
        bullet.kind = bullet.friendly ? static_cast<data::WeaponKind>(i % data::WEAPON_KIND_COUNT) : (i % 8 == 0 ? data::WeaponKind::Homing : data::WeaponKind::Plain);
        bullet.weapon = bullet.friendly ? i % data::GUNS.size() : data::NO_WEAPON;
        bullet.pos = {rng.rand_range(30, 570), rng.rand_range(30, 402)};
        bullet.dir = from_angle(rng.rand() * 2 * std::numbers::pi_v<float>);
        bullet.radius = 4;
        bullet.damage = 3;
        bullet.speed = rng.rand_range(200, 700);
        bullet.life = rng.rand_range(0.5f, 2);
        bullet.bounces = 2;
        bullet.pierce = bullet.kind == data::WeaponKind::Pierce ? 3 : 0;
        game.bullets.push_back(bullet);
    }
    return game;
}

void BM_UpdateBullets(benchmark::State& state) {
    const uint32_t crowd = static_cast<uint32_t>(state.range(0));
    const Game start = fight(crowd);
    Game game = start;
    for (auto _ : state) {
        state.PauseTiming();
        game = start;
        state.ResumeTiming();
        game.update_bullets(FRAME);
        benchmark::DoNotOptimize(game.bullets.data());
    }
    state.counters["bullets"] = double(start.bullets.size());
    state.counters["enemies"] = double(start.enemies.size());
    state.counters["ns_per_bullet"] = benchmark::Counter(double(start.bullets.size()),
                                                         benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateBullets)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

} // namespace
