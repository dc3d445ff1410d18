// The oscillator, the noise, the low-pass and the envelope, sample by sample.
#include "audio/synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace audio {

namespace {

constexpr float TAU = 2 * std::numbers::pi_v<float>;
constexpr float MIN_ATTACK = 0.001f; // a sound that starts at full height clicks
constexpr float MIN_DECAY = 0.005f;  // and so does one that stops dead
constexpr float MAX_LEVEL = 0.99f;   // the loudest sample always stays under full scale

// xorshift32 with a fixed start: every effect sounds the same on every start,
// and the game's own random draws are never touched.
struct NoiseSource {
    uint32_t state = 0x2545f491u;

    float next() { // -1 .. 1
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

float oscillator(Shape shape, float phase, float duty) {
    switch (shape) {
    case Shape::Square: return phase < duty ? 1.0f : -1.0f;
    case Shape::Triangle: return 1 - 4 * std::abs(phase - 0.5f);
    case Shape::Saw: return 2 * phase - 1;
    case Shape::Sine:
    case Shape::Noise: break; // the synthesizer draws its levels itself
    }
    return std::sin(TAU * phase);
}

} // namespace

std::vector<int16_t> synthesize(const Patch& patch) {
    float attack = std::max(patch.attack, MIN_ATTACK);
    float hold = std::max(patch.hold, 0.0f);
    float decay = std::max(patch.decay, MIN_DECAY);
    if (const float whole = attack + hold + decay; whole > MAX_SECONDS) {
        // an over-long patch is squeezed whole, so it still fades out to silence
        attack *= MAX_SECONDS / whole;
        hold *= MAX_SECONDS / whole;
        decay *= MAX_SECONDS / whole;
    }
    const float total = attack + hold + decay;
    const auto count = static_cast<std::size_t>(total * SAMPLE_RATE);

    const float start_hz = std::max(patch.start_hz, 1.0f);
    const float sweep = std::max(patch.end_hz, 1.0f) / start_hz;
    const float noise = std::clamp(patch.noise, 0.0f, 1.0f);
    const float smooth = patch.lowpass_hz > 0 ? 1 - std::exp(-TAU * patch.lowpass_hz / SAMPLE_RATE) : 1.0f;

    NoiseSource random;
    std::vector<float> mix(count);
    float phase = 0;
    bool upper_half = false;          // which half of its period the pitched noise is in
    float held = random.next();       // the pitched noise's current level
    float low = 0;                    // the low-pass's output
    float peak = 0;
    for (std::size_t i = 0; i < count; i++) {
        const float t = static_cast<float>(i) / SAMPLE_RATE;
        float hz = start_hz * std::pow(sweep, t / total);
        if (patch.jump_at > 0 && t >= patch.jump_at) hz *= patch.jump;
        if (patch.vibrato > 0) hz *= 1 + patch.vibrato * std::sin(TAU * patch.vibrato_hz * t);
        phase += hz / SAMPLE_RATE;
        phase -= std::floor(phase);

        float tone = 0;
        if (patch.shape == Shape::Noise) {
            if ((phase >= 0.5f) != upper_half) {
                upper_half = !upper_half;
                held = random.next();
            }
            tone = held;
        } else {
            tone = oscillator(patch.shape, phase, patch.duty);
        }
        const float x = noise > 0 ? tone * (1 - noise) + random.next() * noise : tone;
        low += smooth * (x - low);

        float envelope = 0;
        if (t < attack) {
            envelope = t / attack;
        } else if (t < attack + hold) {
            envelope = 1;
        } else {
            const float left = std::max(1 - (t - attack - hold) / decay, 0.0f);
            envelope = left * left; // falls fast, then tails off like a struck thing
        }
        mix[i] = low * envelope;
        peak = std::max(peak, std::abs(mix[i]));
    }

    std::vector<int16_t> samples(count);
    if (peak <= 0) return samples;
    const float scale = std::clamp(patch.level, 0.0f, MAX_LEVEL) * FULL_SCALE / peak;
    for (std::size_t i = 0; i < count; i++) samples[i] = static_cast<int16_t>(std::round(mix[i] * scale));
    return samples;
}

} // namespace audio
