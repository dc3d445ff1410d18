// Sprite sheet: `cv_sheet OUT.png` opens a hidden window, draws every sprite
// section and writes the picture. Run it under Xvfb (tools/picture.sh).
#include "sheet.hpp"

#include "picture.hpp"
#include "gfx/gfx.hpp"

#include <cstdio>

namespace sheet {

void title(const char* text, float y) { gfx::DrawText(text, int(MARGIN), int(y), 20, {230, 220, 190, 255}); }

} // namespace sheet

int main(int argc, char** argv) {
    const char* out = argc > 1 ? argv[1] : "sheet.png";
    return picture::make("cv_sheet", int(sheet::WIDTH), int(sheet::HEIGHT), out, [] {
        float y = sheet::MARGIN;
        y = sheet::heroes(y) + 12;
        y = sheet::foes(y);
        if (y > sheet::HEIGHT) std::fprintf(stderr, "cv_sheet: the sections need %.0f pixels; the sheet is cut off\n", y);
        return y + sheet::MARGIN;
    });
}
