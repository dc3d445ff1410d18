// Looking glyphs up in the built-in font.
#include "cjk/font.hpp"

#include <algorithm>

namespace cjk {
namespace {

constexpr size_t ENTRY_BYTES = 8; // code point + record position
constexpr size_t RECT_BYTES = 4;  // x, y, width, height

const GlyphSet& set_for(uint32_t size) { return size >= 32 ? GLYPHS_32 : GLYPHS_16; }

uint32_t read_u32(std::span<const uint8_t> bytes, size_t at) {
    return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
           uint32_t(bytes[at + 3]) << 24;
}

} // namespace

std::optional<Glyph> find(const GlyphSet& set, uint32_t code_point) {
    // Binary search over the entries, which are sorted by code point.
    size_t low = 0, high = set.index.size() / ENTRY_BYTES;
    while (low < high) {
        size_t middle = (low + high) / 2;
        if (read_u32(set.index, middle * ENTRY_BYTES) < code_point) low = middle + 1;
        else high = middle;
    }
    if (low == set.index.size() / ENTRY_BYTES || read_u32(set.index, low * ENTRY_BYTES) != code_point)
        return std::nullopt;
    uint32_t at = read_u32(set.index, low * ENTRY_BYTES + 4);
    if (at >= set.data.size()) return std::nullopt;
    return Glyph{.start = at + 1, .count = set.data[at]};
}

std::optional<Glyph> glyph(uint32_t code_point, uint32_t size) { return find(set_for(size), code_point); }

std::span<const uint8_t> rects(uint32_t size, uint32_t start, uint32_t count) {
    std::span<const uint8_t> data = set_for(size).data;
    if (start >= data.size()) return {};
    // A count that runs past the table yields only the whole rectangles that are there.
    size_t whole = std::min<size_t>(count, (data.size() - start) / RECT_BYTES);
    return data.subspan(start, whole * RECT_BYTES);
}

} // namespace cjk
