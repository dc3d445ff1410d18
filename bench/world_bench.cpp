// Cost of entering a room: the reseed, the obstacles, the population and the
// run save (saving to the file off), for a fight room and a boss room of the
// first and the last dungeon.
#include "game/game.hpp"

#include <benchmark/benchmark.h>

namespace {

void BM_EnterRoom(benchmark::State& state) {
    const uint64_t stage = static_cast<uint64_t>(state.range(0));
    Game game = Game::with_meta(BASE_SEED, Meta{}, false);
    game.reset_run();
    game.scene = Scene::Play;
    for (auto _ : state) {
        game.enter_room(stage);
        benchmark::DoNotOptimize(game.enemies.data());
    }
    state.SetLabel(game.room->kind == RoomKind::Boss ? "boss" : "fight");
    state.counters["enemies"] = static_cast<double>(game.enemies.size());
}
BENCHMARK(BM_EnterRoom)->Arg(0)->Arg(26)->Arg(4)->Arg(29);

} // namespace
