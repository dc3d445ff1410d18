// Floats in the progression file and the run line: written as the shortest
// plain decimal that reads back to the same float, and read from the forms a
// hand-edited file may hold. The texts are those saved files already carry,
// so that no file changes by a byte.
#include "meta/fields.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

// GCC 10, the handheld's compiler, has no std::bit_cast.
float from_bits(uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

uint32_t bits_of(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

struct Written {
    uint32_t bits;
    const char* text;
};

constexpr Written WRITTEN[] = {
    {0x42c80000, "100"},
    {0x3fc00000, "1.5"},
    {0x3dcccccd, "0.1"},
    {0x3e99999a, "0.3"},
    {0x3f8a3d71, "1.08"},
    {0xc0490fdb, "-3.1415927"},
    {0x37d1b717, "0.000025"},
    {0x33d6bf95, "0.0000001"},
    {0x4a7ffffe, "4194303.5"},
    {0x4b800000, "16777216"},
    {0x4b800001, "16777218"},
    // past 2^24 every float is whole, and is written whole and exact
    {0x7149f2ca, "1000000015047466219876688855040"},
    {0x7f7fffff, "340282346638528859811704183484516925440"},
    {0x80000000, "-0"},
    {0x00000000, "0"},
    // the smallest subnormal and the smallest normal float
    {0x00000001, "0.000000000000000000000000000000000000000000001"},
    {0x00800000, "0.000000000000000000000000000000000000011754944"},
    // one step either side of a value that rounds short
    {0x3dcccccc, "0.099999994"},
    {0x3dccccce, "0.10000001"},
    {0x3f7fffff, "0.99999994"},
    {0x3f800001, "1.0000001"},
    // 2^-96: the nearest decimal with these places misses it, the one above hits
    {0x0f800000, "0.000000000000000000000000000012621775"},
};

} // namespace

TEST(MetaNumbers, FloatsAreWrittenShortestAndReadBackExactly) {
    for (const Written& row : WRITTEN) {
        const float value = from_bits(row.bits);
        EXPECT_EQ(meta::write_float(value), row.text) << std::hex << row.bits;
        const std::optional<float> read = meta::read_float(row.text);
        ASSERT_TRUE(read) << row.text;
        EXPECT_EQ(bits_of(*read), row.bits) << row.text;
    }
}

TEST(MetaNumbers, InfinitiesAndNaNAreWrittenByName) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(meta::write_float(inf), "inf");
    EXPECT_EQ(meta::write_float(-inf), "-inf");
    EXPECT_EQ(meta::write_float(nan), "nan");
    EXPECT_EQ(meta::write_float(-nan), "-nan");
}

TEST(MetaNumbers, ReadsDecimalFormsAndRefusesTheRest) {
    const struct {
        const char* text;
        std::optional<uint32_t> bits;
    } cases[] = {
        {"+2.5", 0x40200000},       {".5", 0x3f000000},          {"5.", 0x40a00000},
        {"-.5", 0xbf000000},        {"1E5", 0x47c35000},         {"1.5e-0", 0x3fc00000},
        {"00001.5", 0x3fc00000},    {"0e99999", 0x00000000},     {"-0", 0x80000000},
        {"3.4028235e38", 0x7f7fffff},
        // subnormals are read; what rounds to zero or past the largest float is not
        {"1e-40", 0x000116c2},      {"7.1e-46", 0x00000001},     {"7e-46", std::nullopt},
        {"1e-50", std::nullopt},    {"1e-99999", std::nullopt},  {"1e39", std::nullopt},
        {"3.40282357e38", std::nullopt},
        // no infinities or NaN, and nothing but the whole text
        {"inf", std::nullopt},      {"-infinity", std::nullopt}, {"nan", std::nullopt},
        {".", std::nullopt},        {"-", std::nullopt},         {"", std::nullopt},
        {"e5", std::nullopt},       {"1e", std::nullopt},        {"1e+", std::nullopt},
        {" 1", std::nullopt},       {"1 ", std::nullopt},        {"1_0", std::nullopt},
        {"0x1p3", std::nullopt},    {"+-5", std::nullopt},       {"1,5", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<float> read = meta::read_float(c.text);
        ASSERT_EQ(read.has_value(), c.bits.has_value()) << '"' << c.text << '"';
        if (read) {
            EXPECT_EQ(bits_of(*read), *c.bits) << c.text;
        }
    }
}
