// Cost of one enemy frame with a room's worth of mixed enemies (14, and 4x
// and 16x that), and of one hazard and one beam frame with a few of each.
// Every frame starts from the same line-up, so bombers never run out and
// the archers' shots never pile up; the copy is part of the measured time.
#include "support/hero_arena.hpp"

#include <benchmark/benchmark.h>

namespace {

// Every kind, spread over the room in rows, none touching the hero or each other.
std::vector<Enemy> line_up(Game& game, int count) {
    for (int i = 0; i < count; i++) {
        const float x = 60 + 40 * static_cast<float>(i % 13);
        const float y = 60 + 22 * static_cast<float>((i / 13) % 14);
        game.spawn_enemy(data::ENEMIES[i % data::ENEMIES.size()].type, x, y);
    }
    return game.enemies;
}

void BM_EnemyFrame(benchmark::State& state) {
    Game game = arena::with_hero(arena::KNIGHT, 300, 400);
    game.player->invuln = 1e9f; // contact calls still happen, the hero just never falls
    const std::vector<Enemy> start = line_up(game, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        game.enemies = start;
        game.bullets.clear();
        game.update_enemies(1.0f / 60);
        benchmark::DoNotOptimize(game.enemies.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EnemyFrame)->Arg(14)->Arg(56)->Arg(224);

// What the line-up copy alone costs, to take off the frame above.
void BM_EnemyLineUpCopy(benchmark::State& state) {
    Game game = arena::with_hero(arena::KNIGHT, 300, 400);
    const std::vector<Enemy> start = line_up(game, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        game.enemies = start;
        game.bullets.clear();
        benchmark::DoNotOptimize(game.enemies.data());
    }
}
BENCHMARK(BM_EnemyLineUpCopy)->Arg(14)->Arg(56)->Arg(224);

void BM_HazardFrame(benchmark::State& state) {
    Game game = arena::with_hero(arena::KNIGHT, 300, 216);
    game.player->invuln = 1e9f;
    game.spawn_hazard(HazardKind::Lava, 280, 216, 40, 1e9f, 1);
    game.spawn_hazard(HazardKind::Poison, 340, 230, 50, 1e9f, 1);
    game.spawn_hazard(HazardKind::Poison, 120, 100, 50, 1e9f, 1);
    game.spawn_hazard(HazardKind::Slow, 300, 200, 60, 1e9f, 0);
    game.spawn_hazard(HazardKind::Shockwave, 200, 216, 200, 1e9f, 2);
    for (auto _ : state) {
        game.parts.clear(); // the bubbles would otherwise fill the particle list
        game.update_hazards(1.0f / 60);
        benchmark::DoNotOptimize(game.hazards.data());
    }
}
BENCHMARK(BM_HazardFrame);

void BM_BeamFrame(benchmark::State& state) {
    Game game = arena::with_hero(arena::KNIGHT, 300, 216);
    game.player->invuln = 1e9f;
    for (int k = 0; k < 4; k++)
        game.beams.push_back({.pos = {300, 120}, .angle = 1.57f * static_cast<float>(k), .spin = 1.2f, .length = 420,
                              .width = 10, .age = 0, .life = 1e9f, .damage = 1, .colour = 0x6fe0d0, .hit_cd = 0});
    for (auto _ : state) {
        game.update_beams(1.0f / 60);
        benchmark::DoNotOptimize(game.beams.data());
    }
}
BENCHMARK(BM_BeamFrame);

} // namespace
