#include "meta/fields.hpp"

#include <charconv>
#include <cmath>

namespace meta {

namespace {

bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The code point starting at text[at] and its length in bytes; the text is
// known to be UTF-8.
char32_t decode_at(std::string_view text, size_t at, size_t& length) {
    const auto lead = static_cast<unsigned char>(text[at]);
    length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i)
        point = (point << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    return point;
}

bool is_white_space(char32_t point) {
    return (point >= 0x09 && point <= 0x0D) || point == 0x20 || point == 0x85 || point == 0xA0 ||
           point == 0x1680 || (point >= 0x2000 && point <= 0x200A) || point == 0x2028 ||
           point == 0x2029 || point == 0x202F || point == 0x205F || point == 0x3000;
}

// The text without a leading "+", unless another sign follows it, so that
// "+5" reads like "5" and "+-5" stays malformed.
std::string_view drop_plus(std::string_view text) {
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

// The whole text as a T; from_chars leaves the sign to T, so "-1" fails for
// unsigned types.
template <typename T>
std::optional<T> read_integer(std::string_view text) {
    text = drop_plus(text);
    T value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

bool is_utf8(std::string_view bytes) {
    size_t at = 0;
    while (at < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        size_t length = 0;
        unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
        if (lead < 0x80) length = 1;
        else if (lead >= 0xC2 && lead <= 0xDF) length = 2;
        else if (lead == 0xE0) length = 3, low = 0xA0;              // no overlong forms
        else if (lead == 0xED) length = 3, high = 0x9F;             // no surrogates
        else if (lead >= 0xE1 && lead <= 0xEF) length = 3;
        else if (lead == 0xF0) length = 4, low = 0x90;              // no overlong forms
        else if (lead >= 0xF1 && lead <= 0xF3) length = 4;
        else if (lead == 0xF4) length = 4, high = 0x8F;             // nothing above U+10FFFF
        else return false;
        if (bytes.size() - at < length) return false;
        for (size_t i = 1; i < length; ++i) {
            const auto byte = static_cast<unsigned char>(bytes[at + i]);
            if (i == 1 ? byte < low || byte > high : !is_continuation(byte)) return false;
        }
        at += length;
    }
    return true;
}

std::string_view trim(std::string_view text) {
    size_t length = 0;
    while (!text.empty() && is_white_space(decode_at(text, 0, length))) text.remove_prefix(length);
    while (!text.empty()) {
        size_t start = text.size() - 1;
        while (start > 0 && is_continuation(static_cast<unsigned char>(text[start]))) --start;
        if (!is_white_space(decode_at(text, start, length))) break;
        text.remove_suffix(text.size() - start);
    }
    return text;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (;;) {
        const size_t at = text.find(separator);
        pieces.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return pieces;
        text.remove_prefix(at + 1);
    }
}

std::optional<uint64_t> read_unsigned(std::string_view text) { return read_integer<uint64_t>(text); }

std::optional<int32_t> read_signed32(std::string_view text) { return read_integer<int32_t>(text); }

std::optional<float> read_float(std::string_view text) {
    text = drop_plus(text);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An infinite or NaN stat would poison every sum it enters.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace meta
