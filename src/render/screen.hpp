// How the logical 640 x 480 screen sits in the real window: scaled
// uniformly, centred, with bars of the clear colour on the spare sides.
#pragma once

namespace render {

inline constexpr float SCREEN_W = 640; // logical units
inline constexpr float SCREEN_H = 480;

struct ScreenMap {
    float zoom = 1;     // window pixels per logical unit
    float offset_x = 0; // window pixels left of the logical screen
    float offset_y = 0; // window pixels above it
};

inline ScreenMap screen_map(float window_w, float window_h) {
    const float zoom = window_w / SCREEN_W < window_h / SCREEN_H ? window_w / SCREEN_W : window_h / SCREEN_H;
    return {zoom, (window_w - SCREEN_W * zoom) / 2, (window_h - SCREEN_H * zoom) / 2};
}

} // namespace render
