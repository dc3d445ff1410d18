#include "meta/fields.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace meta {

namespace {

// Unicode's white space as UTF-8: what an editor may leave around a value,
// the ideographic space of a Chinese keyboard among it.
constexpr std::array<std::string_view, 25> WHITE_SPACE = {
    "\t", "\n", "\v", "\f", "\r", " ", "\u0085", "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003",
    "\u2004", "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200A", "\u2028", "\u2029", "\u202F",
    "\u205F", "\u3000",
};

bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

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

// Numbers go through the C library in the "C" locale, whatever the program's
// is: a decimal comma must never reach a saved file or be needed to read one.
locale_t c_locale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return c;
}

// The "C" locale for this thread's formatting while it lives.
struct CLocaleScope {
    locale_t before = uselocale(c_locale());
    ~CLocaleScope() { uselocale(before); }
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The whole text is a decimal number: an optional "-", digits with an optional
// point (one digit at least), then an optional exponent.
bool is_decimal(std::string_view text) {
    size_t at = 0, digits = 0;
    const auto skip_digits = [&] {
        while (at < text.size() && is_digit(text[at])) ++at, ++digits;
    };
    if (at < text.size() && text[at] == '-') ++at;
    skip_digits();
    if (at < text.size() && text[at] == '.') ++at, skip_digits();
    if (digits == 0) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        digits = 0;
        skip_digits();
        if (digits == 0) return false;
    }
    return at == text.size();
}

// The decimal's nearest float; none when it lies beyond the largest float or
// so close to zero that it rounds to it.
std::optional<float> nearest_float(const std::string& decimal) {
    errno = 0;
    const float value = strtof_l(decimal.c_str(), nullptr, c_locale());
    if (!std::isfinite(value) || (value == 0 && errno == ERANGE)) return std::nullopt;
    return value;
}

// The magnitude text one unit of its last digit further from zero, or nearer.
std::string step_last_digit(std::string text, bool up) {
    size_t at = text.size();
    while (at-- > 0) {
        if (text[at] == '.') continue;
        if (up ? text[at] != '9' : text[at] != '0') {
            text[at] = static_cast<char>(text[at] + (up ? 1 : -1));
            return text;
        }
        text[at] = up ? '0' : '9';
    }
    return "1" + text; // upward only, since a nearer text is above zero: 9.9 becomes 10.0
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
    // On UTF-8 a match is a whole character: a lead byte never sits inside one.
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (std::string_view space : WHITE_SPACE) {
            if (text.starts_with(space)) text.remove_prefix(space.size()), trimmed = true;
            if (text.ends_with(space)) text.remove_suffix(space.size()), trimmed = true;
        }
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
    // Infinities and NaN are no decimals: such a stat would poison every sum it enters.
    text = drop_plus(text);
    if (!is_decimal(text)) return std::nullopt;
    return nearest_float(std::string(text));
}

std::string write_float(float value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    const std::string sign = std::signbit(value) ? "-" : "";
    const float magnitude = std::fabs(value);
    const auto reads_back = [&](const std::string& text) { return nearest_float(text) == magnitude; };
    // Fewer places than the first significant digit's can only give 0 or a
    // power of ten, so the search starts one place before it.
    int places = 0;
    if (magnitude > 0 && magnitude < 1) places = std::max(0, -static_cast<int>(std::floor(std::log10(magnitude))) - 1);
    const CLocaleScope c;
    for (;; ++places) {
        char digits[64]; // FLT_MAX's 39 digits, or the smallest subnormal's 45 places
        std::snprintf(digits, sizeof digits, "%.*f", places, static_cast<double>(magnitude));
        // The nearest text with these places first; when it misses the float,
        // the one on the float's other side may still hit it.
        std::string text = digits;
        if (!reads_back(text)) {
            const bool below = strtod_l(text.c_str(), nullptr, c_locale()) < magnitude;
            text = step_last_digit(text, below);
            if (!reads_back(text)) continue;
        }
        return sign + text;
    }
}

} // namespace meta
