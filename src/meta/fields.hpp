// Reading the values of the progression file: trimming, splitting and the
// number formats a hand-edited file may hold.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace meta {

// True when the bytes are well-formed UTF-8: no overlong forms, no surrogates,
// nothing above U+10FFFF.
bool is_utf8(std::string_view bytes);

// The text without the Unicode white space around it. The text must be UTF-8.
std::string_view trim(std::string_view text);

// The pieces between separators; n separators give n + 1 pieces.
std::vector<std::string_view> split(std::string_view text, char separator);

// Decimal digits with an optional leading "+", within 64 bits.
std::optional<uint64_t> read_unsigned(std::string_view text);

// Decimal digits with an optional leading "+" or "-", within 32 bits.
std::optional<int32_t> read_signed32(std::string_view text);

// A finite decimal number with an optional sign, point and exponent.
std::optional<float> read_float(std::string_view text);

// The shortest plain decimal that reads back as the same float: no exponent,
// so a saved line stays readable by hand. Large floats come out whole and
// exact (1e30 is 1000000015047466219876688855040); infinities are "inf" and
// "-inf", NaN "nan" or "-nan".
std::string write_float(float value);

} // namespace meta
