// Text specimen: `cv_specimen OUT.png` opens a hidden window, draws every
// glyph of the built-in font at the sizes the screens use, then mixed lines
// on guides that show the vertical centring, and writes the picture. Run it
// under Xvfb (tools/picture.sh).
#include "picture.hpp"

#include "cjk/font.hpp"
#include "gfx/gfx.hpp"
#include "render/text.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int WIDTH = 1280;                   // picture width, pixels
constexpr int HEIGHT = 2000;                  // drawing area; the picture is cropped to what was drawn
constexpr float MARGIN = 12;                  // left and top margin, pixels
constexpr gfx::Color INK{236, 228, 204, 255};
constexpr gfx::Color LABEL{150, 160, 190, 255};
constexpr gfx::Color GUIDE{90, 70, 70, 255};
constexpr uint32_t SIZES[] = {9, 12, 16, 22, 28};

std::string utf8(uint32_t cp) {
    std::string s;
    if (cp < 0x800) {
        s += char(0xc0 | cp >> 6);
    } else {
        s += char(0xe0 | cp >> 12);
        s += char(0x80 | (cp >> 6 & 0x3f));
    }
    s += char(0x80 | (cp & 0x3f));
    return s;
}

// Every character of the font, in index order.
std::vector<std::string> characters() {
    std::vector<std::string> all;
    const auto& index = cjk::GLYPHS_16.index;
    for (size_t at = 0; at < index.size(); at += 8)
        all.push_back(utf8(uint32_t(index[at]) | uint32_t(index[at + 1]) << 8 | uint32_t(index[at + 2]) << 16));
    return all;
}

void title(const std::string& text, float y) { render::draw_ascii(text, 20, LABEL, MARGIN, y); }

// All glyphs at one size, as many to a row as fit.
float glyphs(const std::vector<std::string>& all, uint32_t size, float y) {
    const uint32_t cell = size < 24 ? 16 : 32;
    title("size " + std::to_string(size) + " (" + std::to_string(cell) + "-pixel cells)", y);
    y += 26;
    const size_t per_row = size_t((WIDTH - 2 * MARGIN) / float(cell + 2)) / 10 * 10;
    for (size_t first = 0; first < all.size(); first += per_row) {
        std::string row;
        for (size_t i = first; i < std::min(all.size(), first + per_row); ++i) row += all[i];
        render::text(row, size, INK, MARGIN, y);
        y += float(std::max(size, cell) + 4);
    }
    return y + 10;
}

// Mixed lines: the guides mark y and y + size, the line the glyphs centre on.
float mixed(float y) {
    title("mixed text on its line (guides at y and y + size), fit to 40 px, an unknown character", y);
    y += 30;
    for (uint32_t size : SIZES) {
        const float height = float(std::max<uint32_t>(size, size < 24 ? 16 : 32));
        const float top = y + (height - float(size)) / 2;
        gfx::DrawLine(int(MARGIN), int(top), WIDTH - int(MARGIN), int(top), GUIDE);
        gfx::DrawLine(int(MARGIN), int(top) + int(size), WIDTH - int(MARGIN), int(top) + int(size), GUIDE);
        float x = MARGIN;
        render::draw_ascii(std::to_string(size), 10, LABEL, x, top);
        x += 30;
        for (const std::string text : {"HP 100/100", "伤害 x12", "第3层 BOSS", "金币: 250", "（暂停）"}) {
            render::text(text, size, INK, x, top);
            x += render::measure(text, size) + 24;
        }
        render::text(render::fit("霰弹风暴", size, 40), size, INK, x, top);
        x += 40 + 24;
        render::text("火☃", size, INK, x, top);
        y += height + 12;
    }
    return y;
}

} // namespace

int main(int argc, char** argv) {
    const char* out = argc > 1 ? argv[1] : "specimen.png";
    return picture::make("cv_specimen", WIDTH, HEIGHT, out, [] {
        const std::vector<std::string> all = characters();
        float y = MARGIN;
        title(std::to_string(all.size()) + " glyphs of the built-in font", y);
        y += 30;
        for (uint32_t size : SIZES) y = glyphs(all, size, y);
        y = mixed(y + 10);
        return y + MARGIN;
    });
}
