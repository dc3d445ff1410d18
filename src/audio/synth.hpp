// The sound synthesizer: a handful of numbers make one short effect, computed
// once at start-up as 16-bit mono samples. Pure code, no audio device, so the
// buffers can be checked and written to files without one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace audio {

inline constexpr int SAMPLE_RATE = 22050;     // samples a second, mono
inline constexpr float MAX_SECONDS = 1.5f;    // no effect lasts longer
inline constexpr int16_t FULL_SCALE = 32767;  // the largest sample value

enum class Shape : uint8_t {
    Square = 0,   // hollow and buzzy; duty sets how thin
    Triangle = 1, // soft, flute-like
    Saw = 2,      // bright and brassy
    Sine = 3,     // pure
    Noise = 4,    // a new random level every half period: hiss up high, rumble down low
};

// One effect: an oscillator swept in pitch, white noise on top, a low-pass, and
// an envelope that rises, holds and falls to silence.
struct Patch {
    Shape shape = Shape::Square;
    float duty = 0.5f;       // share of a square's period spent high
    float start_hz = 440;    // pitch at the start
    float end_hz = 440;      // pitch at the end, reached along an exponential sweep
    float jump_at = 0;       // s at which the pitch jumps by `jump` (a two-note chime); 0: never
    float jump = 1;          // pitch ratio of the jump
    float vibrato_hz = 0;    // pitch wobbles a second
    float vibrato = 0;       // depth of the wobble, share of the pitch
    float noise = 0;         // white noise mixed in, 0 (none) .. 1 (noise only)
    float lowpass_hz = 0;    // cut-off of a one-pole low-pass over the mix; 0: open
    float attack = 0.002f;   // s rising from silence to the peak
    float hold = 0;          // s at the peak
    float decay = 0.1f;      // s falling back to silence
    float level = 0.5f;      // the loudest sample, as a share of full scale
    uint8_t voices = 2;      // copies that may sound at once
};

// Samples of the whole effect, attack + hold + decay long (at most MAX_SECONDS),
// scaled so the loudest sample is level x FULL_SCALE. Always the same for the same patch.
std::vector<int16_t> synthesize(const Patch& patch);

} // namespace audio
