// The game's effects as they are loaded at start-up, and the volume steps.
#include "audio/effects.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

namespace {

// Each sample is widened to int before std::abs because -32768 has a magnitude of 32768, which
// int16_t cannot hold. An empty vector gives 0.
int peak(const std::vector<int16_t>& samples) {
    int loudest = 0;
    for (const int16_t s : samples) loudest = std::max(loudest, std::abs(int{s}));
    return loudest;
}

} // namespace

TEST(Effects, EveryEffectIsShortAudibleAndUnclipped) {
    for (const audio::Effect& row : audio::EFFECTS) {
        const std::vector<int16_t> samples = audio::synthesize(row.patch);
        const int loudest = peak(samples);
        SCOPED_TRACE(std::string(row.name));
        EXPECT_GE(samples.size(), static_cast<std::size_t>(0.02f * audio::SAMPLE_RATE));
        EXPECT_LE(samples.size(), static_cast<std::size_t>(audio::MAX_SECONDS * audio::SAMPLE_RATE));
        // The level bounds are fractions of FULL_SCALE, and the quiet-end checks below are
        // relative to this effect's own peak: a peak of 16000 lets the first and last samples
        // reach 1599.
        EXPECT_GT(loudest, audio::FULL_SCALE / 8);
        EXPECT_LT(loudest, audio::FULL_SCALE);
        // no click where it starts or stops
        EXPECT_LT(std::abs(int{samples.front()}), loudest / 10);
        EXPECT_LT(std::abs(int{samples.back()}), loudest / 10);
    }
}

TEST(Effects, ACrowdOfOneEffectStaysUnderFullScale) {
    for (const audio::Effect& row : audio::EFFECTS) {
        SCOPED_TRACE(std::string(row.name));
        EXPECT_GE(row.patch.voices, 1);
        // Takes the worst case, where the peaks of all allowed voices line up and add. Four voices
        // at level 0.2 give 0.8 and pass, while five give 1.0 and fail.
        EXPECT_LT(row.patch.level * static_cast<float>(row.patch.voices), 0.95f);
    }
}

TEST(Effects, NoTwoEffectsSoundAlike) {
    for (std::size_t i = 0; i < audio::EFFECTS.size(); i++) {
        const std::vector<int16_t> a = audio::synthesize(audio::EFFECTS[i].patch);
        // Starting at i + 1 compares each pair once and never an effect with itself.
        for (std::size_t j = i + 1; j < audio::EFFECTS.size(); j++) {
            const std::vector<int16_t> b = audio::synthesize(audio::EFFECTS[j].patch);
            EXPECT_NE(a, b) << audio::EFFECTS[i].name << " and " << audio::EFFECTS[j].name;
        }
    }
}

TEST(Effects, NamesAreDistinctFileNames) {
    std::set<std::string_view> seen;
    for (const audio::Effect& row : audio::EFFECTS) {
        EXPECT_TRUE(seen.insert(row.name).second) << row.name;
        EXPECT_FALSE(row.name.empty());
        // all_of is true for an empty range, so the empty name needs its own check above.
        EXPECT_TRUE(std::ranges::all_of(row.name, [](char c) { return (c >= 'a' && c <= 'z') || c == '_'; })) << row.name;
    }
    EXPECT_EQ(audio::effect(Sfx::PickupCoin).name, "pickup_coin");
}

TEST(Effects, VolumeStepsFromSilenceToFull) {
    struct Case {
        uint64_t setting;
        float master;
    };
    // The steps are uneven, and settings past 3 hold at full volume instead of wrapping round.
    const Case cases[] = {{0, 0.0f}, {1, 0.3f}, {2, 0.6f}, {3, 1.0f}, {4, 1.0f}, {UINT64_MAX, 1.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(audio::master_volume(c.setting), c.master) << c.setting;
}
