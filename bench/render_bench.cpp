// One lobby frame through the recording seam: the primitive calls it issues
// and the time it takes, with the floor detail on and off.
#include "game/game.hpp"
#include "render/draw.hpp"

#include "support/gfx_record.hpp"

#include <benchmark/benchmark.h>

namespace {

void BM_LobbyFrame(benchmark::State& state) {
    Game game = Game::with_meta(3, Meta{}, false);
    game.start_run();
    game.settings[data::setting::TEXTURE] = uint64_t(state.range(0));
    // a few sparks and a damage number in the air, as after a shot at the target
    for (int i = 0; i < 24; i++)
        game.parts.push_back(Part{.pos = {float(300 + i), float(200 + i)}, .life = 0.4f, .colour = 0xFFD966, .size = 3});
    game.texts.push_back(FloatText{.text = "12", .pos = {470, 80}, .life = 0.5f, .colour = 0xFFFFFF});
    game.near_station = data::STATIONS[3];
    gfx::clear_calls();
    size_t calls = 0;
    for (auto _ : state) {
        game.clock += 1.0f / 60; // the portal turns
        render::draw(game);
        calls += gfx::calls().size();
        gfx::clear_calls();
    }
    state.counters["calls_per_frame"] = double(calls) / double(state.iterations());
}
BENCHMARK(BM_LobbyFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace
