// The synthesizer: lengths, levels, pitch, jumps, noise and the filter, read
// back from the samples.
#include "audio/synth.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using audio::Patch;
using audio::Shape;

int peak(const std::vector<int16_t>& samples) {
    int loudest = 0;
    for (const int16_t s : samples) loudest = std::max(loudest, std::abs(int{s}));
    return loudest;
}

// Sign changes between two sample positions: twice the pitch for a plain tone.
int crossings(const std::vector<int16_t>& samples, std::size_t from, std::size_t to) {
    int count = 0;
    for (std::size_t i = from + 1; i < to; i++)
        if ((samples[i - 1] < 0) != (samples[i] < 0)) count++;
    return count;
}

// A steady tone that rings at full height for most of its length.
Patch steady(Shape shape, float hz) {
    return {.shape = shape, .start_hz = hz, .end_hz = hz, .attack = 0.01f, .hold = 0.4f, .decay = 0.09f, .level = 0.5f};
}

} // namespace

TEST(Synth, LastsAttackHoldAndDecayAndNeverPastTheLimit) {
    struct Case {
        float attack, hold, decay;
        std::size_t samples;
    };
    const Case cases[] = {
        {0.01f, 0.1f, 0.09f, 4410},   // 0.2 s
        {0.001f, 0, 0.05f, 1124},     // 0.051 s
        {0.5f, 1.0f, 1.0f, 33075},    // 2.5 s asked, 1.5 s given
        {0, 0, 0, 132},               // nothing asked: the shortest fade in and out
    };
    for (const Case& c : cases) {
        const Patch patch{.shape = Shape::Sine, .start_hz = 440, .end_hz = 440, .attack = c.attack, .hold = c.hold, .decay = c.decay};
        const std::vector<int16_t> samples = audio::synthesize(patch);
        EXPECT_EQ(samples.size(), c.samples) << c.attack << " + " << c.hold << " + " << c.decay;
        EXPECT_LE(samples.size(), static_cast<std::size_t>(audio::MAX_SECONDS * audio::SAMPLE_RATE));
    }
}

TEST(Synth, FadesInAndOutEvenWhenSqueezed) {
    // a square jumps straight to full height: only the envelope keeps its ends quiet
    for (const float hold : {0.1f, 3.0f}) {
        const Patch patch{.shape = Shape::Square, .start_hz = 300, .end_hz = 300, .attack = 0.005f, .hold = hold, .decay = 0.2f, .level = 0.8f};
        const std::vector<int16_t> samples = audio::synthesize(patch);
        const int loudest = peak(samples);
        EXPECT_LT(std::abs(int{samples.front()}), loudest / 50) << hold;
        EXPECT_LT(std::abs(int{samples.back()}), loudest / 50) << hold;
    }
}

TEST(Synth, ScalesItsLoudestSampleToTheLevelAndStaysUnderFullScale) {
    struct Case {
        float level;
        int expected;
    };
    const Case cases[] = {{0.25f, 8192}, {0.5f, 16384}, {0.9f, 29490}, {1.0f, 32439}, {4.0f, 32439}};
    for (const Case& c : cases) {
        Patch patch = steady(Shape::Saw, 220);
        patch.noise = 0.5f;
        patch.level = c.level;
        const int loudest = peak(audio::synthesize(patch));
        EXPECT_NEAR(loudest, c.expected, 1) << c.level;
        EXPECT_LT(loudest, audio::FULL_SCALE);
    }
}

TEST(Synth, PlaysThePitchItIsGiven) {
    for (const Shape shape : {Shape::Square, Shape::Triangle, Shape::Saw, Shape::Sine}) {
        for (const float hz : {220.0f, 880.0f}) {
            const std::vector<int16_t> samples = audio::synthesize(steady(shape, hz));
            // 0.3 s in the held part: 0.3 x hz periods, two crossings each
            const auto from = static_cast<std::size_t>(0.05f * audio::SAMPLE_RATE);
            const auto to = static_cast<std::size_t>(0.35f * audio::SAMPLE_RATE);
            EXPECT_NEAR(crossings(samples, from, to), 2 * 0.3f * hz, 4) << static_cast<int>(shape) << " at " << hz;
        }
    }
}

TEST(Synth, SweepsAndJumpsInTheRightDirection) {
    const std::size_t half = static_cast<std::size_t>(0.25f * audio::SAMPLE_RATE);
    Patch rising = steady(Shape::Sine, 200);
    rising.end_hz = 1600;
    const std::vector<int16_t> up = audio::synthesize(rising);
    EXPECT_GT(crossings(up, half, 2 * half), 2 * crossings(up, 0, half));

    Patch falling = steady(Shape::Sine, 1600);
    falling.end_hz = 200;
    const std::vector<int16_t> down = audio::synthesize(falling);
    EXPECT_LT(2 * crossings(down, half, 2 * half), crossings(down, 0, half));

    // a fifth up at a quarter second: the second note runs at one and a half times the first
    Patch chime = steady(Shape::Square, 400);
    chime.jump_at = 0.25f;
    chime.jump = 1.5f;
    const std::vector<int16_t> notes = audio::synthesize(chime);
    const auto tenth = static_cast<std::size_t>(0.1f * audio::SAMPLE_RATE);
    EXPECT_NEAR(crossings(notes, half - tenth, half), 80, 3);
    EXPECT_NEAR(crossings(notes, half, half + tenth), 120, 3);
}

TEST(Synth, PitchedNoiseRumblesLowAndTheLowPassDullsIt) {
    const auto busy = [](const Patch& patch) {
        const std::vector<int16_t> samples = audio::synthesize(patch);
        return crossings(samples, 0, samples.size());
    };
    const int hiss = busy(steady(Shape::Noise, 8000));
    const int rumble = busy(steady(Shape::Noise, 200));
    EXPECT_GT(hiss, 4 * rumble);

    Patch dulled = steady(Shape::Noise, 8000);
    dulled.lowpass_hz = 500;
    EXPECT_GT(hiss, 2 * busy(dulled));

    // white noise over a low tone fills it with crossings
    Patch hissing = steady(Shape::Sine, 200);
    hissing.noise = 0.6f;
    EXPECT_GT(busy(hissing), 4 * busy(steady(Shape::Sine, 200)));
}

TEST(Synth, TheSamePatchGivesTheSameSamples) {
    Patch patch = steady(Shape::Noise, 900);
    patch.noise = 0.4f;
    patch.vibrato_hz = 12;
    patch.vibrato = 0.1f;
    EXPECT_EQ(audio::synthesize(patch), audio::synthesize(patch));
}
