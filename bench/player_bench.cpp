// Cost of one hero frame in a full room: fourteen enemies to aim among while
// the twin-barrel shotgun fires its six pellets every frame.
#include "support/hero_arena.hpp"

#include <benchmark/benchmark.h>

namespace {

void BM_PlayerFrameFiringTwinBarrel(benchmark::State& state) {
    Game game = arena::with_guns(arena::KNIGHT, {arena::TWIN_BARREL});
    const data::EnemyType kinds[] = {data::EnemyType::Goblin, data::EnemyType::Skeleton, data::EnemyType::Golem, data::EnemyType::Wisp, data::EnemyType::Bug, data::EnemyType::Beast, data::EnemyType::Warden};
    for (int i = 0; i < 14; i++)
        game.spawn_enemy(kinds[i % 7], 80 + 70 * static_cast<float>(i % 7), i < 7 ? 90 : 340);
    ControlFrame controls{};
    controls.a_held = true;
    uint64_t frame = 0;
    for (auto _ : state) {
        // the hero paces left and right so the walls never hold it still
        controls.mv[0] = (frame++ / 30) % 2 ? -1.0f : 1.0f;
        game.bullets.clear();
        game.player->fire_cd = 0;
        game.player->ammo[arena::TWIN_BARREL] = 4;
        game.update_player(controls, 1.0f / 60);
        benchmark::DoNotOptimize(game.bullets.data());
    }
}
BENCHMARK(BM_PlayerFrameFiringTwinBarrel);

} // namespace
