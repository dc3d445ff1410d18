// The game's random generator: mulberry32 on a 32-bit state. Every draw
// advances the state by exactly one step, so a room built from the same seed
// always comes out the same.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

struct Rng {
    uint32_t state = 1; // reseeded at construction, run start and room entry

    uint32_t next_u32() {
        state += 0x6D2B79F5u;
        uint32_t t = state;
        t = (t ^ (t >> 15)) * (t | 1u);
        t ^= t + (t ^ (t >> 7)) * (t | 61u);
        return t ^ (t >> 14);
    }

    // [0, 1]: exactly 1 only through the rounding to single precision.
    float rand() { return static_cast<float>(static_cast<double>(next_u32()) / 4294967296.0); }

    float rand_range(float lo, float hi) { return lo + rand() * (hi - lo); }

    // 0..n-1 for n >= 1; the modulo folds the rare draw of 1.0 back to 0.
    uint64_t rand_index(uint64_t n) { return static_cast<uint64_t>(rand() * static_cast<float>(n)) % n; }

    bool chance(float p) { return rand() < p; }

    // K different rows of a table, in the order drawn: each pick is a
    // rand_index over the rows not yet taken, which keep their table order.
    template <std::size_t K, typename Row, std::size_t N>
    std::array<Row, K> draw_distinct(const std::array<Row, N>& rows) {
        static_assert(K <= N, "cannot draw more different rows than the table has");
        std::array<Row, N> left = rows;
        std::array<Row, K> taken{};
        for (std::size_t i = 0; i < K; i++) {
            const std::size_t remaining = N - i;
            const std::size_t at = static_cast<std::size_t>(rand_index(remaining));
            taken[i] = left[at];
            std::move(left.begin() + at + 1, left.begin() + remaining, left.begin() + at);
        }
        return taken;
    }
};
