// The sound output: every effect synthesized and loaded once at start-up,
// beside the first frames, then played from each frame's list. Without an
// audio device nothing is loaded and every call does nothing, so the game
// runs on in silence.
#pragma once

#include "data/sfx.hpp"

#include <cstdint>
#include <vector>

namespace audio {

void open_speaker();                       // after the window is open
void set_volume(uint64_t setting);         // the "volume" setting's value, 0 (静音) .. 3 (高)
void play(const std::vector<Sfx>& sounds); // each effect at most once a frame, on a free voice
void close_speaker();                      // before the window closes

} // namespace audio
