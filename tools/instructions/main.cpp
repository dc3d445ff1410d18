// Frames of every staged scene for callgrind to count: `cv_instructions
// FRAMES` opens a window as large as the display, stages each scene, plays a
// few frames so every sprite is painted, then FRAMES frames whose update alone
// is counted and FRAMES more whose drawing alone is (the drawing calls, and
// raylib batching them and handing the batch over at the end of the frame).
// Each part goes to a dump of its own, named "SCENE update" or "SCENE draw";
// valgrind is started with --collect-atstart=no (tools/instructions.py).
#include "game/game.hpp"
#include "render/draw.hpp"

#include "scenes.hpp"
#include "view.hpp"

#include <raylib.h>
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr float FRAME = 1.0f / 60;
constexpr int WARM_UP = 4; // sprites are painted and shaders compiled on first use

enum class Counted { Nothing, Update, Draw };

void frame(Game& game, Counted counted) {
    game.hitstop = 0; // a frozen frame skips the rules: count the full ones
    if (counted == Counted::Update) CALLGRIND_TOGGLE_COLLECT;
    game.update(bench::control(game), FRAME);
    if (counted == Counted::Update) CALLGRIND_TOGGLE_COLLECT;

    if (counted == Counted::Draw) CALLGRIND_TOGGLE_COLLECT;
    BeginDrawing();
    view::begin(game);
    render::draw(game);
    view::end();
    EndDrawing();
    if (counted == Counted::Draw) CALLGRIND_TOGGLE_COLLECT;
}

} // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 0;
    if (frames <= 0) {
        std::fputs("usage: cv_instructions FRAMES\n", stderr);
        return 2;
    }
    SetTraceLogLevel(LOG_WARNING);
    InitWindow(0, 0, "cv_instructions");
    if (!IsWindowReady()) {
        std::fputs("cv_instructions: the display could not be opened\n", stderr);
        return 1;
    }
    gfx::load();
    SetTargetFPS(0);
    for (const std::string_view scene : bench::SCENES) {
        const std::string name(scene);
        Game game = bench::staged(name);
        for (int i = 0; i < WARM_UP; i++) frame(game, Counted::Nothing);
        CALLGRIND_ZERO_STATS;
        for (int i = 0; i < frames; i++) frame(game, Counted::Update);
        // the request takes the name's address: it must outlive the statement
        const std::string update = name + " update", draw = name + " draw";
        CALLGRIND_DUMP_STATS_AT(update.c_str());
        for (int i = 0; i < frames; i++) frame(game, Counted::Draw);
        CALLGRIND_DUMP_STATS_AT(draw.c_str());
    }
    CloseWindow();
    return 0;
}
