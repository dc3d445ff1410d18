// Cost of the particle list at its cap: a burst of 16 into a full list (each
// new particle pushes out the oldest), and one effects frame over 360
// particles. The second starts every frame from the same 360 so the sparks
// never slow to nothing; the copy alone is measured beside it.
#include "game/game.hpp"

#include <benchmark/benchmark.h>

namespace {

constexpr std::size_t CAP = 360;

Game full_game() {
    Game game = Game::with_meta(0xB3C4, Meta{}, false);
    for (std::size_t i = 0; i < CAP; i++) game.burst(300, 216, 180, 0xffd966, 1);
    for (Part& part : game.parts) part.life = 100; // none expires during the measurement
    return game;
}

void BM_BurstIntoAFullList(benchmark::State& state) {
    Game game = full_game();
    for (auto _ : state) {
        game.burst(300, 216, 180, 0xc9a2ff, 16);
        benchmark::DoNotOptimize(game.parts.data());
    }
    state.SetItemsProcessed(state.iterations() * 16);
}
BENCHMARK(BM_BurstIntoAFullList);

void BM_RestoreParticles(benchmark::State& state) {
    Game game = full_game();
    const std::vector<Part> start = game.parts;
    for (auto _ : state) {
        game.parts = start;
        benchmark::DoNotOptimize(game.parts.data());
    }
}
BENCHMARK(BM_RestoreParticles);

void BM_UpdateFxOf360(benchmark::State& state) {
    Game game = full_game();
    const std::vector<Part> start = game.parts;
    for (auto _ : state) {
        game.parts = start;
        game.update_fx(1.0f / 60);
        benchmark::DoNotOptimize(game.parts.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(CAP));
}
BENCHMARK(BM_UpdateFxOf360);

} // namespace
