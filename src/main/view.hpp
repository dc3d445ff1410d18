// Opening and closing the frame's view in raylib: the window cleared, the
// logical 640 x 480 screen scaled and centred by the camera, moved by the
// screen shake and cut to its own rectangle so the bars beside it keep still.
// Shared by the program's loop and the frame-time tool.
#pragma once

#include "game/game.hpp"
#include "render/draw.hpp"
#include "render/screen.hpp"

#include <raylib.h>

#include <cmath>

namespace view {

inline constexpr ::Color CLEAR = {8, 6, 14, 255};

// Inside BeginDrawing: clears the window and sets up the camera and the clip.
inline void begin(const Game& game) {
    const render::ScreenMap map =
        render::screen_map(static_cast<float>(GetScreenWidth()), static_cast<float>(GetScreenHeight()));
    const Vec2 shake = render::shake_offset(game);
    const Camera2D camera{.offset = {map.offset_x + shake.x * map.zoom, map.offset_y + shake.y * map.zoom},
                          .target = {0, 0}, .rotation = 0, .zoom = map.zoom};
    ClearBackground(CLEAR);
    BeginMode2D(camera);
    BeginScissorMode(int(std::lround(map.offset_x)), int(std::lround(map.offset_y)),
                     int(std::lround(render::SCREEN_W * map.zoom)), int(std::lround(render::SCREEN_H * map.zoom)));
}

inline void end() {
    EndScissorMode();
    EndMode2D();
}

} // namespace view
