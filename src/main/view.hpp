// Opening and closing the frame's view in raylib: the window cleared, the
// logical 640 x 480 screen scaled and centred by the camera, moved by the
// screen shake and cut to its own rectangle so the bars beside it keep still.
// A window smaller than the logical screen gets it through one 640 x 480
// texture, drawn smaller with bilinear filtering: drawn straight at a zoom
// below 1, whole rows and columns of pixels would never be sampled, and thin
// glyph strokes would vanish. Small Latin text, which the shrink turns to
// mush, is drawn after it at the window's own pixels. Shared by the program's
// loop and the tools.
#pragma once

#include "game/game.hpp"
#include "gfx/gfx_raylib.hpp"
#include "render/draw.hpp"
#include "render/screen.hpp"

#include <raylib.h>
#include <rlgl.h>

#include <cmath>

namespace view {

inline constexpr ::Color CLEAR = {8, 6, 14, 255};

// The logical screen, drawn at zoom 1 for windows smaller than it; made the
// first time one is seen.
inline RenderTexture2D& small_screen() {
    static RenderTexture2D target = [] {
        RenderTexture2D made = LoadRenderTexture(int(render::SCREEN_W), int(render::SCREEN_H));
        SetTextureFilter(made.texture, TEXTURE_FILTER_BILINEAR);
        return made;
    }();
    return target;
}

inline render::ScreenMap window_map() {
    return render::screen_map(static_cast<float>(GetScreenWidth()), static_cast<float>(GetScreenHeight()));
}

// Inside BeginDrawing: clears the window and sets up the camera and the clip,
// or the small screen's texture.
inline void begin(const Game& game) {
    const render::ScreenMap map = window_map();
    const Vec2 shake = render::shake_offset(game);
    if (map.zoom < 1) {
        BeginTextureMode(small_screen());
        ClearBackground(CLEAR);
        BeginMode2D(Camera2D{.offset = {shake.x, shake.y}, .target = {0, 0}, .rotation = 0, .zoom = 1});
        gfx::begin_frame(1);
        gfx::hold_small_text(map.offset_x + shake.x * map.zoom, map.offset_y + shake.y * map.zoom, map.zoom);
        return;
    }
    const Camera2D camera{.offset = {map.offset_x + shake.x * map.zoom, map.offset_y + shake.y * map.zoom},
                          .target = {0, 0}, .rotation = 0, .zoom = map.zoom};
    ClearBackground(CLEAR);
    BeginMode2D(camera);
    gfx::begin_frame(map.zoom);
    BeginScissorMode(int(std::lround(map.offset_x)), int(std::lround(map.offset_y)),
                     int(std::lround(render::SCREEN_W * map.zoom)), int(std::lround(render::SCREEN_H * map.zoom)));
}

inline void end() {
    gfx::end_frame();
    const render::ScreenMap map = window_map();
    if (map.zoom >= 1) {
        EndScissorMode();
        EndMode2D();
        return;
    }
    EndMode2D();
    EndTextureMode();
    ClearBackground(CLEAR);
    // Copied, not blended: translucent shapes left the texture's alpha below
    // opaque, which would let the window's clear colour through. A texture's
    // rows run bottom up.
    rlDisableColorBlend();
    DrawTexturePro(small_screen().texture, {0, 0, render::SCREEN_W, -render::SCREEN_H},
                   {map.offset_x, map.offset_y, render::SCREEN_W * map.zoom, render::SCREEN_H * map.zoom}, {0, 0}, 0,
                   WHITE);
    rlDrawRenderBatchActive();
    rlEnableColorBlend();
    // small Latin text at the window's own pixels, cut to the screen as the frame is
    BeginScissorMode(int(std::lround(map.offset_x)), int(std::lround(map.offset_y)),
                     int(std::lround(render::SCREEN_W * map.zoom)), int(std::lround(render::SCREEN_H * map.zoom)));
    gfx::draw_held_text();
    EndScissorMode();
}

} // namespace view
