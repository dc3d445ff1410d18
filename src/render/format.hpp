// Building the screens' texts: a pattern whose every "{}" takes the next
// piece. Whole numbers print plainly; a float must say how: truncated by
// whole, or with a count of decimals by fixed.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

namespace render {

struct Piece {
    std::string text;

    Piece(std::string_view piece) : text(piece) {}
    Piece(const std::string& piece) : text(piece) {}
    Piece(const char* piece) : text(piece) {}
    template <std::integral Number> Piece(Number number) : text(std::to_string(number)) {}
};

// The pattern with each "{}" replaced by the next piece; marks past the last piece stay empty.
inline std::string fill(std::string_view pattern, std::initializer_list<Piece> pieces) {
    std::string filled;
    const Piece* next = pieces.begin();
    for (std::size_t at = 0; at < pattern.size(); at++) {
        if (pattern.compare(at, 2, "{}") == 0) {
            if (next != pieces.end()) filled += (next++)->text;
            at++;
        } else {
            filled += pattern[at];
        }
    }
    return filled;
}

// A value truncated toward zero, as the screens show hit points, speeds and seconds.
inline int64_t whole(float value) { return static_cast<int64_t>(value); }

// A number with a fixed count of decimals ("1.15" for two), rounded as printf rounds.
inline std::string fixed(float value, int decimals) {
    char digits[64];
    const int length = std::snprintf(digits, sizeof digits, "%.*f", decimals, double(value));
    if (length < 0) return {};
    return std::string(digits, std::min<std::size_t>(std::size_t(length), sizeof digits - 1));
}

} // namespace render
