/*
 * Runs one table of byte strings through utf8::valid and utf8::lossy, so a row pins both the
 * verdict and the repaired text.
 */
#include "utf8.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, ValidAndLossy) {
    struct Case {
        std::string text;
        bool valid;
        std::string lossy;
    };
    const std::string R = "\xEF\xBF\xBD";
    // A sequence cut short after good bytes gives one R for the whole piece (E6 89), while a
    // rejected sequence gives one per byte (ED A0 80 gives three).
    const std::vector<Case> cases = {
        {"", true, ""},
        {"Pad", true, "Pad"},
        {"\xE6\x89\x8B\xE6\x9F\x84", true, "\xE6\x89\x8B\xE6\x9F\x84"}, // 手柄
        {"\xF0\x9F\x8E\xAE", true, "\xF0\x9F\x8E\xAE"},
        {"a\xFF" "b", false, "a" + R + "b"},
        {"\xC0\x80", false, R + R},             // overlong
        {"\xED\xA0\x80", false, R + R + R},     // surrogate
        {"\xE6\x89", false, R},                 // cut short
        {"\xE6\x89" "A", false, R + "A"},
        {"\xF4\x90\x80\x80", false, R + R + R + R}, // past U+10FFFF
        {"\x80", false, R},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tovren::utf8::valid(c.text), c.valid) << c.text;
        EXPECT_EQ(tovren::utf8::lossy(c.text), c.lossy) << c.text;
    }
}

} // namespace
