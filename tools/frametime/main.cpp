// Real frames through raylib: `cv_frametime FRAMES [SCENE...]` opens a window
// as large as the display, stages each scene (every one when none is named)
// and plays FRAMES frames of it with the frame loop of the program, but with
// no frame-rate cap and no vsync, timing each frame's update, its drawing calls
// (with the batches raylib flushes on the way) and its presentation (the last
// batch flushed, rasterised and swapped). `cv_frametime --autopilot SECONDS`
// lets the autopilot play a run instead, saving as the program does. Run it
// under Xvfb, where the GL is Mesa's software rasteriser (tools/xvfb_bench.py).
#include "game/game.hpp"
#include "render/draw.hpp"
#include "render/screen.hpp"

#include "scenes.hpp"
#include "view.hpp"

#include <raylib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr float FRAME = 1.0f / 60;
constexpr int SECOND = 60; // frames before the scene is staged afresh, as in the benchmarks
constexpr int WARM_UP = 30; // frames left out: sprites are painted and shaders compiled on first use

using Clock = std::chrono::steady_clock;

double micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

struct Times {
    std::vector<double> update, draw, present, total; // microseconds, one entry a frame
};

double mean(const std::vector<double>& v) {
    double sum = 0;
    for (const double x : v) sum += x;
    return v.empty() ? 0 : sum / double(v.size());
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

// One frame of the program's loop with the given game, timed in three parts;
// a staged scene's controls, or the autopilot's.
void frame(Game& game, Times& times, bool autopilot = false) {
    const Clock::time_point start = Clock::now();
    if (autopilot) {
        game.update(game.autopilot(), FRAME);
    } else {
        game.hitstop = 0; // a frozen frame skips the rules: measure the full ones
        game.update(bench::control(game), FRAME);
    }
    const Clock::time_point updated = Clock::now();

    BeginDrawing();
    view::begin(game);
    render::draw(game);
    const Clock::time_point drawn = Clock::now();
    view::end();
    EndDrawing();
    const Clock::time_point presented = Clock::now();

    times.update.push_back(micros(updated - start));
    times.draw.push_back(micros(drawn - updated));
    times.present.push_back(micros(presented - drawn));
    times.total.push_back(micros(presented - start));
}

// The autopilot playing a new run for that many seconds of game time, saving
// into TOVREN_SAVE_DIR as the program does; the frames' times and how many
// saves were handed to the writer.
void autopilot(int seconds) {
    Game game = Game::with_meta(BASE_SEED, Meta::load(), true);
    game.start_run();
    Times times;
    for (int i = 0; i < seconds * SECOND; i++) frame(game, times, true);
    game.finish_saves();
    std::printf("autopilot, %d s of play: %llu saves; frames %.0f us on average, p95 %.0f, worst %.0f\n", seconds,
                static_cast<unsigned long long>(game.saves_handed), mean(times.total),
                percentile(times.total, 0.95), percentile(times.total, 1.0));
}

} // namespace

int main(int argc, char** argv) {
    const bool playing = argc > 1 && std::string(argv[1]) == "--autopilot";
    const int frames = argc > 1 + int(playing) ? std::atoi(argv[1 + int(playing)]) : 0;
    if (frames <= 0) {
        std::fputs("usage: cv_frametime FRAMES [SCENE...] | cv_frametime --autopilot SECONDS\n", stderr);
        return 2;
    }
    std::vector<std::string> names(argv + 2, argv + argc);
    if (names.empty()) names.assign(bench::SCENES.begin(), bench::SCENES.end());

    SetTraceLogLevel(LOG_WARNING);
    InitWindow(0, 0, "cv_frametime"); // the display's size, as the program opens it
    if (!IsWindowReady()) {
        std::fputs("cv_frametime: the display could not be opened\n", stderr);
        return 1;
    }
    gfx::load();
    SetTargetFPS(0); // no cap: the time of the work alone
    if (playing) {
        autopilot(frames);
        CloseWindow();
        return 0;
    }

    std::printf("%dx%d, %d frames a scene; microseconds per frame\n", GetScreenWidth(), GetScreenHeight(), frames);
    std::printf("%-10s %8s %8s %8s %8s %8s %8s\n", "scene", "update", "draw", "present", "total", "p95", "max");
    for (const std::string& name : names) {
        const Game start = bench::staged(name);
        Game game = start;
        Times warm, times;
        for (int i = 0; i < WARM_UP; i++) frame(game, warm);
        for (int i = 0; i < frames; i++) {
            if (i % SECOND == 0) game = start;
            frame(game, times);
        }
        std::printf("%-10s %8.0f %8.0f %8.0f %8.0f %8.0f %8.0f\n", name.c_str(), mean(times.update),
                    mean(times.draw), mean(times.present), mean(times.total), percentile(times.total, 0.95),
                    percentile(times.total, 1.0));
    }
    CloseWindow();
    return 0;
}
