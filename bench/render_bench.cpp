// Frames through the recording seam, the primitive calls each issues and the
// time it takes: the lobby with the floor detail on and off, a crowded fight
// in the last dungeon, and the staged boss and combo scenes.
#include "game/game.hpp"
#include "render/draw.hpp"

#include "support/gfx_record.hpp"

#include <benchmark/benchmark.h>

#include <cmath>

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

// The first fight room of the abyss at its busiest: fourteen enemies, most of
// them hurt and some slowed, burning or marked; 300 rounds in flight, the
// particle list full, hazards of every kind, a beam and the damage numbers.
Game crowded_fight() {
    Game game = Game::with_meta(0xBE7C4, Meta{}, false);
    game.start_run();
    game.scene = Scene::Play;
    game.enter_room(25);
    game.settings[data::setting::PARTICLES] = 2; // 高
    game.enemies.clear();
    const data::EnemyType kinds[] = {data::EnemyType::Shaman, data::EnemyType::Warden, data::EnemyType::Beast, data::EnemyType::Wisp, data::EnemyType::Golem, data::EnemyType::Goblin, data::EnemyType::Skeleton};
    for (int i = 0; i < 14; i++) {
        game.spawn_enemy(kinds[i % 7], 80 + 70 * float(i % 7), i < 7 ? 90 : 340);
        Enemy& enemy = game.enemies.back();
        enemy.hp = enemy.max_hp * 0.6f;
        enemy.anim_time = 0.07f * float(i);
        enemy.slow_time = i % 3 == 0 ? 1.0f : 0.0f;
        enemy.burn_time = i % 4 == 0 ? 1.0f : 0.0f;
        enemy.mark_time = i % 5 == 0 ? 1.0f : 0.0f;
    }
    for (int i = 0; i < 300; i++) {
        const float angle = 0.37f * float(i);
        Bullet bullet;
        bullet.pos = {20 + float((i * 37) % 560), 20 + float((i * 53) % 390)};
        bullet.dir = {std::cos(angle), std::sin(angle)};
        // one round in three is an enemy's shot, the rest the hero's guns
        bullet.weapon = i % 3 == 0 ? data::NO_WEAPON : uint64_t(i % data::GUNS.size());
        bullet.radius = i % 3 == 0 ? 5 : data::weapon(bullet.weapon).size;
        bullet.colour = 0xFFD966;
        bullet.friendly = i % 3 != 0;
        game.bullets.push_back(bullet);
    }
    for (int i = 0; i < 360; i++)
        game.add_part({.pos = {float((i * 29) % 600), float((i * 41) % 432)}, .vel = {}, .life = 0.4f,
                       .colour = 0xFF8A3D, .size = 2 + float(i % 3)});
    const HazardKind grounds[] = {HazardKind::Shockwave, HazardKind::Lava, HazardKind::Poison, HazardKind::Slow};
    for (int i = 0; i < 4; i++)
        game.hazards.push_back({.pos = {100 + 130 * float(i), 220}, .radius = 40, .max_radius = 40, .age = 0.5f,
                                .life = 1, .max_life = 2, .damage = 1, .colour = 0xC77DFF, .kind = grounds[i]});
    game.beams.push_back({.pos = {300, 200}, .angle = 0.6f, .spin = 1, .length = 320, .width = 12, .age = 0.5f,
                          .life = 1, .damage = 1, .colour = 0xC77DFF});
    for (int i = 0; i < 12; i++)
        game.texts.push_back({.text = "12", .pos = {40 + 45 * float(i), 150}, .life = 0.5f, .colour = 0xFFE9A8});
    game.player->invuln = 0;
    game.player->muzzle = 0.1f;
    game.player->walk_time = 0.3f;
    return game;
}

void draw_frames(benchmark::State& state, const Game& game) {
    size_t calls = 0;
    for (auto _ : state) {
        render::draw(game);
        calls += gfx::calls().size();
        gfx::clear_calls();
    }
    state.counters["calls_per_frame"] = double(calls) / double(state.iterations());
}

void BM_DrawCrowdedFight(benchmark::State& state) { draw_frames(state, crowded_fight()); }
BENCHMARK(BM_DrawCrowdedFight)->Unit(benchmark::kMicrosecond);

// A scene as the pictures stage it, played on for a few frames as the
// program does before it takes the picture.
void BM_DrawScene(benchmark::State& state, const char* name) {
    Game game = Game::with_meta(0xBE7C4, Meta{}, false);
    game.capture_scene(name);
    for (int frame = 0; frame < 3; frame++) game.update(ControlFrame{}, 1.0f / 60);
    draw_frames(state, game);
}
BENCHMARK_CAPTURE(BM_DrawScene, boss, "boss")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DrawScene, bossskill, "bossskill")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DrawScene, combo, "combo")->Unit(benchmark::kMicrosecond);

} // namespace
