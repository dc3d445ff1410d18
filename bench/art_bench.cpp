// Cost of the hero sprites: drawing a cached sprite through the recording
// seam (calls and nanoseconds per sprite), a cache hit, and painting every
// hero key once from an empty cache.
#include "art/blit.hpp"
#include "art/cache.hpp"
#include "art/heroes.hpp"

#include "support/gfx_record.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Every plain hero sprite: ten heroes, five looks, four frames.
std::vector<art::SpriteRef> every_hero() {
    std::vector<art::SpriteRef> sprites;
    for (uint32_t hero = 0; hero < 10; ++hero)
        for (uint32_t look = 0; look < 5; ++look)
            for (uint32_t frame = 0; frame < 4; ++frame)
                sprites.push_back(art::hero_sprite(hero, look > 0, look - 1, frame));
    return sprites;
}

void BM_BlitHero(benchmark::State& state) {
    const std::vector<art::SpriteRef> sprites = every_hero();
    size_t drawn = 0, calls = 0;
    for (auto _ : state) {
        const art::Sprite& s = *sprites[drawn % sprites.size()];
        art::blit(s, drawn % 2 ? -1.0f : 1.0f, 0, false, 320, 240, 2);
        ++drawn;
        if (gfx::calls().size() > 4096) {
            calls += gfx::calls().size();
            gfx::clear_calls();
        }
    }
    calls += gfx::calls().size();
    gfx::clear_calls();
    state.counters["calls_per_sprite"] = double(calls) / double(drawn);
    state.counters["time_per_sprite"] =
        benchmark::Counter(double(drawn), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BlitHero);

void BM_HeroCacheHit(benchmark::State& state) {
    every_hero();
    uint32_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(art::hero_sprite(i % 10, i % 3 == 0, i % 4, i % 4));
        ++i;
    }
}
BENCHMARK(BM_HeroCacheHit);

// Every key the hero families can produce: 200 plain and 1400 leaning sprites.
void BM_PaintEveryHeroKey(benchmark::State& state) {
    size_t painted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        art::cache().sprites.clear();  // only here: the game never empties the cache
        state.ResumeTiming();
        for (uint32_t hero = 0; hero < 10; ++hero)
            for (uint32_t look = 0; look < 5; ++look)
                for (uint32_t frame = 0; frame < 4; ++frame) {
                    benchmark::DoNotOptimize(art::hero_sprite(hero, look > 0, look - 1, frame));
                    for (int32_t lean = -3; lean <= 3; ++lean)
                        benchmark::DoNotOptimize(art::hero_sprite_lean(hero, look > 0, look - 1, frame, lean));
                    painted += 8;
                }
    }
    state.counters["sprites"] = double(painted) / double(state.iterations());
    state.counters["time_per_sprite"] =
        benchmark::Counter(double(painted), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PaintEveryHeroKey)->Unit(benchmark::kMillisecond);

} // namespace
