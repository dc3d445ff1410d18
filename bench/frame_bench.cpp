// One whole frame as a handheld pays for it, in every staged scene and the
// crowded sixth-dungeon fight: Game::update, render::draw through the
// recording seam (the primitive calls it issues), and both together. The
// frame's budget here is 1 ms: a Cortex-A53 handheld is several times slower.
// Also the program's own work from start-up to its first frame.
#include "audio/effects.hpp"
#include "audio/synth.hpp"
#include "game/game.hpp"
#include "render/draw.hpp"

#include "scenes.hpp"
#include "support/gfx_record.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr float FRAME = 1.0f / 60;
constexpr int SECOND = 60; // frames before the scene is staged afresh

// How raylib batches a frame: filled shapes, lines and text each need their own
// GL draw, so every change between them in the call order starts a new one
// (and every 256 of them flush the batch mid-frame).
enum class Batch : uint8_t { Filled, Lines, Text };

Batch batch_of(gfx::Op op) {
    switch (op) {
    case gfx::Op::RectangleLines:
    case gfx::Op::CircleLines:
    case gfx::Op::Line: return Batch::Lines;
    case gfx::Op::Text: return Batch::Text;
    default: return Batch::Filled;
    }
}

size_t draws(const std::vector<gfx::Call>& calls) {
    size_t n = 0;
    for (size_t i = 0; i < calls.size(); i++)
        if (i == 0 || batch_of(calls[i].op) != batch_of(calls[i - 1].op)) n++;
    return n;
}

enum class Measured : uint8_t { Update, Draw, Frame };

void run(benchmark::State& state, std::string_view name, Measured part) {
    const Game start = bench::staged(name);
    Game game = start;
    gfx::clear_calls();
    int frames = 0;
    double calls = 0, gl_draws = 0;
    for (auto _ : state) {
        // a fresh copy every second of play, so a fight neither thins out nor ends
        if (++frames == SECOND) {
            state.PauseTiming();
            game = start;
            frames = 0;
            state.ResumeTiming();
        }
        game.hitstop = 0; // a frozen frame skips the rules: measure the full ones
        if (part == Measured::Draw) state.PauseTiming();
        game.update(bench::control(game), FRAME);
        if (part == Measured::Draw) state.ResumeTiming();
        if (part == Measured::Update) {
            benchmark::DoNotOptimize(game.bullets.data());
            continue;
        }
        render::draw(game);
        calls += double(gfx::calls().size());
        gl_draws += double(draws(gfx::calls()));
        gfx::clear_calls();
    }
    if (part == Measured::Update) return;
    state.counters["calls_per_frame"] = calls / double(state.iterations());
    state.counters["gl_draws_per_frame"] = gl_draws / double(state.iterations());
}

// What the program does between opening its window and showing the title,
// the window and the sound device aside: the progression record, the Game,
// every sound effect synthesized (done only when a sound device opens), and
// the first frame.
void BM_StartUp(benchmark::State& state) {
    const std::string file = Meta{}.text();
    for (auto _ : state) {
        Game game = Game::with_meta(BASE_SEED, Meta::parse(file), false);
        for (const audio::Effect& effect : audio::EFFECTS) benchmark::DoNotOptimize(audio::synthesize(effect.patch));
        game.update(ControlFrame{}, FRAME);
        render::draw(game);
        gfx::clear_calls();
    }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

const bool registered = [] {
    const std::pair<Measured, const char*> parts[] = {
        {Measured::Frame, "BM_Frame/"}, {Measured::Update, "BM_Update/"}, {Measured::Draw, "BM_Draw/"}};
    for (const auto& [part, prefix] : parts)
        for (const std::string_view name : bench::SCENES)
            benchmark::RegisterBenchmark((prefix + std::string(name)).c_str(),
                                         [name, part](benchmark::State& state) { run(state, name, part); })
                ->Unit(benchmark::kMicrosecond);
    return true;
}();

} // namespace
