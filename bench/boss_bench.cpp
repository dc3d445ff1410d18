// Cost of one boss frame on the frame its heaviest attack lets go, enraged
// (the widest volleys), in a boss room with only the boss in it: once with
// an empty particle list and once with the list full at 360, where every
// new spark first drops the oldest.
#include "support/boss_room.hpp"

#include <benchmark/benchmark.h>

namespace {

constexpr float FRAME = 1.0f / 60;

// args: dungeon, attack, particle list full
void BM_BossHeaviestAttack(benchmark::State& state) {
    BossRoom room(static_cast<uint64_t>(state.range(0)), {150, 120});
    room.boss.phase = 2;
    room.boss.hp = room.boss.max_hp / 3;
    room.attacking(static_cast<uint8_t>(state.range(1)), 0.6f); // the frame takes the clock past the release
    const Enemy ready = room.boss;
    Game& game = room.game;
    const bool full = state.range(2) != 0;
    if (full) game.parts.assign(360, Part{.pos = {300, 216}, .vel = {10, 0}, .life = 1, .colour = 0xffffff, .size = 2});
    for (auto _ : state) {
        Enemy boss = ready;
        game.update_boss(boss, FRAME);
        benchmark::DoNotOptimize(boss);
        // back to the room as it was; the lists keep their storage, as they do in play
        game.bullets.clear();
        game.hazards.clear();
        game.beams.clear();
        if (!full) game.parts.clear();
        game.enemies.resize(1);
    }
}

} // namespace

// The heaviest of each boss's four, measured: 震地冲击, 冰柱突刺, 烈焰环, 虫群涌动, 过载装甲, 暗影瞬移.
BENCHMARK(BM_BossHeaviestAttack)
    ->ArgNames({"dungeon", "attack", "full"})
    ->ArgsProduct({{0}, {1}, {0, 1}})
    ->ArgsProduct({{1}, {3}, {0, 1}})
    ->ArgsProduct({{2}, {2}, {0, 1}})
    ->ArgsProduct({{3}, {3}, {0, 1}})
    ->ArgsProduct({{4}, {3}, {0, 1}})
    ->ArgsProduct({{5}, {1}, {0, 1}});
