// UTF-8 decoding for the text drawer and the font's coverage check.
#include "cjk/utf8.hpp"

namespace cjk {

// The caller must keep `at` below text.size(), since the lead byte is read unchecked.
uint32_t decode(std::string_view text, size_t& at) {
    const auto lead = static_cast<uint8_t>(text[at]);
    size_t length = lead < 0x80 ? 1 : (lead & 0xe0) == 0xc0 ? 2 : (lead & 0xf0) == 0xe0 ? 3 : (lead & 0xf8) == 0xf0 ? 4 : 0;
    if (length == 0 || at + length > text.size()) {
        ++at;
        return REPLACEMENT;
    }
    // For length 3 the mask is 0x0f, which keeps the lead's four payload bits.
    uint32_t cp = length == 1 ? lead : lead & (0x7f >> length);
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<uint8_t>(text[at + k]);
        if ((next & 0xc0) != 0x80) {
            // Only the lead is skipped, so e4 41 yields REPLACEMENT and then 'A'.
            ++at;
            return REPLACEMENT;
        }
        cp = cp << 6 | (next & 0x3f);
    }
    at += length;
    return cp;
}

} // namespace cjk
