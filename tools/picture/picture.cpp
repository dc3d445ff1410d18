#include "picture.hpp"

#include "gfx/gfx_raylib.hpp"

#include <raylib.h>
#include <rlgl.h>

#include <algorithm>
#include <cstdio>

namespace picture {

int make(const char* tool, int width, int height, const char* out, float (*draw)()) {
    SetTraceLogLevel(LOG_WARNING);
    SetConfigFlags(FLAG_WINDOW_HIDDEN);
    InitWindow(width, height, tool);
    if (!IsWindowReady()) {
        std::fprintf(stderr, "%s: the display could not be opened\n", tool);
        return 1;
    }
    gfx::load();
    BeginDrawing();
    // The dungeon floor's darkness, so outlines read as they do in play.
    ClearBackground({24, 22, 30, 255});
    gfx::begin_frame(1);
    const float used = draw();
    // Flush both batches and read the back buffer before EndDrawing swaps it away.
    gfx::end_frame();
    rlDrawRenderBatchActive();
    Image shot = LoadImageFromScreen();
    ImageCrop(&shot, {0, 0, float(shot.width), std::min(float(shot.height), used)});
    const bool written = ExportImage(shot, out);
    UnloadImage(shot);
    EndDrawing();
    CloseWindow();
    if (!written) {
        std::fprintf(stderr, "%s: could not write %s\n", tool, out);
        return 1;
    }
    return 0;
}

} // namespace picture
