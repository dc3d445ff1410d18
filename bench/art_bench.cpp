// Cost of the sprites: drawing cached heroes, enemies, bosses, held guns and
// projectiles through the recording seam (calls and nanoseconds per sprite),
// cache hits, and painting every key of each family once from an empty cache.
#include "art/blit.hpp"
#include "art/cache.hpp"
#include "art/enemies.hpp"
#include "art/heroes.hpp"
#include "art/weapons.hpp"
#include "data/enemies.hpp"
#include "data/weapons.hpp"

#include "support/gfx_record.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Every plain hero sprite: every hero, five looks, four frames.
std::vector<art::SpriteRef> every_hero() {
    std::vector<art::SpriteRef> sprites;
    for (uint32_t hero = 0; hero < data::HEROES.size(); ++hero)
        for (uint32_t look = 0; look < 5; ++look)
            for (uint32_t frame = 0; frame < 4; ++frame)
                sprites.push_back(art::hero_sprite(hero, look > 0, look - 1, frame));
    return sprites;
}

// Draws the sprites round-robin at the view's scale, alternating the facing.
void blit_all(benchmark::State& state, const std::vector<art::SpriteRef>& sprites, float scale) {
    size_t drawn = 0, calls = 0;
    for (auto _ : state) {
        const art::Sprite& s = *sprites[drawn % sprites.size()];
        art::blit(s, drawn % 2 ? -1.0f : 1.0f, 0, false, 320, 240, scale);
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

void BM_BlitHero(benchmark::State& state) { blit_all(state, every_hero(), 2); }
BENCHMARK(BM_BlitHero);

void BM_HeroCacheHit(benchmark::State& state) {
    every_hero();
    uint32_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(art::hero_sprite(i % data::HEROES.size(), i % 3 == 0, i % 4, i % 4));
        ++i;
    }
}
BENCHMARK(BM_HeroCacheHit);

// Every key the hero families can produce: 20 plain and 140 leaning sprites a hero.
size_t paint_heroes() {
    size_t painted = 0;
    for (uint32_t hero = 0; hero < data::HEROES.size(); ++hero)
        for (uint32_t look = 0; look < 5; ++look)
            for (uint32_t frame = 0; frame < 4; ++frame) {
                benchmark::DoNotOptimize(art::hero_sprite(hero, look > 0, look - 1, frame));
                for (int32_t lean = -3; lean <= 3; ++lean)
                    benchmark::DoNotOptimize(art::hero_sprite_lean(hero, look > 0, look - 1, frame, lean));
                painted += 8;
            }
    return painted;
}

constexpr uint32_t WEAPONS = data::WEAPON_COUNT;

// Every enemy of the catalogue in its own colour, and every boss, in all four frames.
size_t paint_foes() {
    size_t painted = 0;
    for (uint32_t frame = 0; frame < 4; ++frame) {
        for (const data::EnemyDef& def : data::ENEMIES) {
            benchmark::DoNotOptimize(art::enemy_sprite(def.type, def.colour, frame));
            ++painted;
        }
        for (const data::Biome& biome : data::BIOMES) {
            benchmark::DoNotOptimize(art::boss_sprite(biome.boss_colour, biome.boss_accent, frame));
            ++painted;
        }
    }
    return painted;
}

// Every weapon id in every form: icon, three held, nine melee and three projectile keys.
size_t paint_weapons() {
    size_t painted = 0;
    for (uint32_t w = 0; w < WEAPONS; ++w) {
        benchmark::DoNotOptimize(art::gun_sprite(w));
        for (uint32_t dir = 0; dir < 3; ++dir) {
            benchmark::DoNotOptimize(art::gun_sprite_dir(w, dir));
            benchmark::DoNotOptimize(art::bullet_sprite(w, dir));
            for (uint32_t phase = 0; phase < 3; ++phase) benchmark::DoNotOptimize(art::melee_sprite(w, phase, dir));
        }
        painted += 16;
    }
    return painted;
}

template <size_t (*Paint)()>
void BM_PaintEveryKey(benchmark::State& state) {
    size_t painted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        art::cache().sprites.clear();  // only here: the game never empties the cache
        state.ResumeTiming();
        painted += Paint();
    }
    state.counters["sprites"] = double(painted) / double(state.iterations());
    state.counters["time_per_sprite"] =
        benchmark::Counter(double(painted), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PaintEveryKey<paint_heroes>)->Name("BM_PaintEveryHeroKey")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintEveryKey<paint_foes>)->Name("BM_PaintEveryFoeKey")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintEveryKey<paint_weapons>)->Name("BM_PaintEveryWeaponKey")->Unit(benchmark::kMicrosecond);

void BM_BlitEnemy(benchmark::State& state) {
    std::vector<art::SpriteRef> sprites;
    for (const data::EnemyDef& def : data::ENEMIES)
        for (uint32_t frame = 0; frame < 4; ++frame) sprites.push_back(art::enemy_sprite(def.type, def.colour, frame));
    blit_all(state, sprites, 2);
}
BENCHMARK(BM_BlitEnemy);

void BM_BlitBoss(benchmark::State& state) {
    std::vector<art::SpriteRef> sprites;
    for (const data::Biome& biome : data::BIOMES)
        for (uint32_t frame = 0; frame < 4; ++frame)
            sprites.push_back(art::boss_sprite(biome.boss_colour, biome.boss_accent, frame));
    blit_all(state, sprites, 4);
}
BENCHMARK(BM_BlitBoss);

void BM_BlitHeldGun(benchmark::State& state) {
    std::vector<art::SpriteRef> sprites;
    for (uint32_t w = 0; w < data::GUNS.size(); ++w)
        for (uint32_t dir = 0; dir < 3; ++dir) sprites.push_back(art::gun_sprite_dir(w, dir));
    blit_all(state, sprites, 2);
}
BENCHMARK(BM_BlitHeldGun);

void BM_BlitBullet(benchmark::State& state) {
    std::vector<art::SpriteRef> sprites;
    for (uint32_t w = 0; w < WEAPONS; ++w) sprites.push_back(art::bullet_sprite(w, w % 3));
    blit_all(state, sprites, 2);
}
BENCHMARK(BM_BlitBullet);

// A cache hit, as every frame after the first pays for each sprite.
void BM_FoeCacheHit(benchmark::State& state) {
    paint_foes();
    uint32_t i = 0;
    for (auto _ : state) {
        const data::EnemyDef& def = data::ENEMIES[i % data::ENEMIES.size()];
        benchmark::DoNotOptimize(art::enemy_sprite(def.type, def.colour, i % 4));
        ++i;
    }
}
BENCHMARK(BM_FoeCacheHit);

} // namespace
