#include "utf8.hpp"

namespace tovren::utf8 {
namespace {

constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";

// Length of the sequence at text[i]. When it is ill-formed, `well_formed` is
// false and the length covers only the bytes that began it, so that one
// replacement stands for each broken sequence.
size_t sequence(std::string_view text, size_t i, bool& well_formed) {
    const auto lead = static_cast<unsigned char>(text[i]);
    well_formed = true;
    if (lead < 0x80) return 1;
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;  // no overlong forms
        if (lead == 0xED) high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F; // nothing above U+10FFFF
    } else {
        well_formed = false;
        return 1;
    }
    for (size_t k = 1; k < length; ++k) {
        if (i + k >= text.size()) {
            well_formed = false;
            return k;
        }
        const auto next = static_cast<unsigned char>(text[i + k]);
        if (next < low || next > high) {
            well_formed = false;
            return k;
        }
        low = 0x80;
        high = 0xBF;
    }
    return length;
}

} // namespace

bool valid(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        bool well_formed = true;
        i += sequence(text, i, well_formed);
        if (!well_formed) return false;
    }
    return true;
}

std::string lossy(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        bool well_formed = true;
        const size_t length = sequence(text, i, well_formed);
        if (well_formed) {
            out.append(text.substr(i, length));
        } else {
            out.append(REPLACEMENT);
        }
        i += length;
    }
    return out;
}

} // namespace tovren::utf8
