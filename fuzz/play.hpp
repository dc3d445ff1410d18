// A record read from a fuzzed text, played: its run resumed, a moment of play
// with every control pressed in turn, and the frame drawn into the recorder.
// Whatever the text held, nothing in the rules or the drawing may overflow.
#pragma once

#include "game/game.hpp"
#include "render/draw.hpp"
#include "support/gfx_record.hpp"

#include <cstdlib>

inline void resume_and_play(Meta record) {
    if (!record.run) return;
    Game game = Game::with_meta(BASE_SEED, std::move(record), false);
    if (!game.resume_run() || !game.player) std::abort();
    const ControlFrame everything{.mv = {1, -0.5f}, .a = true, .a_held = true, .b = true, .x = true, .y = true};
    for (int frame = 0; frame < 12; ++frame) {
        game.update(frame % 2 ? everything : ControlFrame{}, 1.0f / 60);
        gfx::clear_calls();
        render::draw(game);
    }
}
