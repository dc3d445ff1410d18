// Cost of one play frame of Game::update in a crowded room: enemies, a hail
// of bullets, a full particle list, hazards and beams, at 1x, 4x and 16x the
// crowd, so that the growth with the crowd can be read off.
#include "game/game.hpp"

#include "scenes.hpp"

#include <benchmark/benchmark.h>

namespace {

void play_frame(benchmark::State& state) {
    const Game start = bench::crowded_room(int(state.range(0)));
    ControlFrame fire{};
    fire.a_held = true;
    Game game = start;
    int frames = 0;
    for (auto _ : state) {
        // a fresh copy every second of play, so the crowd never thins out
        if (++frames == 60) {
            state.PauseTiming();
            game = start;
            frames = 0;
            state.ResumeTiming();
        }
        game.hitstop = 0;
        game.update(fire, 1.0f / 60);
        benchmark::DoNotOptimize(game.bullets.data());
    }
    state.counters["enemies"] = double(start.enemies.size());
    state.counters["bullets"] = double(start.bullets.size());
}
BENCHMARK(play_frame)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

} // namespace
