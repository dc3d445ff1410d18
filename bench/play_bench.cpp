// Cost of one play frame of Game::update in a crowded room: enemies, a hail
// of bullets, a full particle list, hazards and beams, at 1x, 4x and 16x the
// crowd, so that the growth with the crowd can be read off.
#include "game/game.hpp"

#include <benchmark/benchmark.h>

namespace {

// A sixth-dungeon fight with the hero firing the shotgun into a crowd of
// `scale` x (14 enemies, 300 bullets, 360 particles, 3 hazards, 2 beams).
Game crowded_room(int scale) {
    Game game = Game::with_meta(0x5A17C0DE, Meta{}, false);
    game.start_run();
    game.enter_dungeon();
    game.enter_room(26);
    game.transition.reset();
    game.enemies.clear();
    Player& hero = *game.player;
    hero.pos = {120, 216};
    hero.max_hp = hero.hp = 1e9f;
    hero.weapons = {1};
    hero.slot = 0;
    hero.ammo[1] = 1000000;
    const char* kinds[] = {"goblin", "skeleton", "golem", "wisp", "bug", "beast", "warden", "shaman"};
    for (int i = 0; i < 14 * scale; i++)
        game.spawn_enemy(kinds[i % 8], 260 + float(i % 12) * 26, 60 + float((i / 12) % 13) * 26);
    for (int i = 0; i < 300 * scale; i++) {
        Bullet b;
        b.pos = {40 + float(i % 50) * 11, 30 + float(i / 50 % 36) * 10};
        b.dir = from_angle(float(i) * 0.37f);
        b.radius = 3, b.damage = 0.01f, b.speed = 300, b.life = 5;
        b.friendly = i % 3 != 0;
        b.colour = 0xffd966;
        game.bullets.push_back(b);
    }
    for (int i = 0; i < 360; i++)
        game.add_part({.pos = {300, 216}, .vel = from_angle(float(i)) * 80, .life = 0.5f, .colour = 0xffffff, .size = 2});
    for (int i = 0; i < 3 * scale; i++) game.spawn_hazard(HazardKind(i % 4), 300 + float(i % 5) * 40, 216, 60, 5, 1);
    for (int i = 0; i < 2 * scale; i++)
        game.beams.push_back({.pos = {430, 216}, .angle = float(i), .spin = 1.15f, .length = 430, .width = 14,
                              .life = 5, .damage = 1.5f, .colour = 0x6fe0d0});
    game.settings[data::setting::PARTICLES] = 2; // 高
    return game;
}

void play_frame(benchmark::State& state) {
    const Game start = crowded_room(int(state.range(0)));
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
