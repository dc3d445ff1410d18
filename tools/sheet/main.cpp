// Sprite sheet: `cv_sheet OUT.png` opens a hidden window, draws every sprite
// section and writes the picture. Run it under Xvfb (tools/sheet/make_sheet.sh).
#include "sheet.hpp"

#include "gfx/gfx.hpp"

#include <raylib.h>
#include <rlgl.h>

#include <algorithm>
#include <cstdio>

namespace sheet {

void title(const char* text, float y) { gfx::DrawText(text, int(MARGIN), int(y), 20, {230, 220, 190, 255}); }

} // namespace sheet

int main(int argc, char** argv) {
    const char* out = argc > 1 ? argv[1] : "sheet.png";
    SetTraceLogLevel(LOG_WARNING);
    SetConfigFlags(FLAG_WINDOW_HIDDEN);
    InitWindow(int(sheet::WIDTH), int(sheet::HEIGHT), "cindervault sprite sheet");
    if (!IsWindowReady()) {
        std::fprintf(stderr, "cv_sheet: the display could not be opened\n");
        return 1;
    }
    BeginDrawing();
    // The dungeon floor's darkness, so outlines read as they do in play.
    ClearBackground({24, 22, 30, 255});
    float y = sheet::MARGIN;
    y = sheet::heroes(y) + 12;
    y = sheet::foes(y);
    if (y > sheet::HEIGHT) std::fprintf(stderr, "cv_sheet: the sections need %.0f pixels; the sheet is cut off\n", y);
    rlDrawRenderBatchActive();
    Image picture = LoadImageFromScreen();
    ImageCrop(&picture, {0, 0, float(picture.width), std::min(float(picture.height), y + sheet::MARGIN)});
    const bool written = ExportImage(picture, out);
    UnloadImage(picture);
    EndDrawing();
    CloseWindow();
    if (!written) {
        std::fprintf(stderr, "cv_sheet: could not write %s\n", out);
        return 1;
    }
    return 0;
}
