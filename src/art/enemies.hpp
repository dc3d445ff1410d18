// Enemies and the dungeon bosses: one painter per model, a palette grown from
// one base colour, and the two cached sprite families the dungeon view draws.
#pragma once

#include "art/anim.hpp"
#include "art/canvas.hpp"
#include "art/palette.hpp"
#include "art/sprite.hpp"
#include "data/enemies.hpp"

#include <cstdint>

namespace art {

// What the painter of an enemy type needs and where the view puts its feet.
struct EnemyModel {
    data::EnemyType type = {}; // the catalogue row it draws
    uint32_t kind_code = 0;    // cache kind code, one of its own (the boss has its own key)
    int32_t width = 0;         // canvas pixels
    int32_t height = 0;        // canvas pixels
    int32_t anchor_x = 0;      // canvas pixels; the sprite's anchor is one more
    int32_t anchor_y = 0;      // canvas pixels
    float foot = 0;            // the anchor sits foot × radius + 2 below the enemy's centre
    Painter paint = nullptr;   // paints the model
    bool animated = false;     // the painter lifts the legs by the pose
};

// enemies.cpp
// The model of an enemy type.
const EnemyModel& enemy_model(data::EnemyType type);
// The 21 enemy colours from the base colour and a second value (the boss's accent).
Palette enemy_pal(uint32_t base, uint32_t second);
// Sprite of an ordinary enemy in one of its four frames (modulo 4).
SpriteRef enemy_sprite(data::EnemyType type, uint32_t colour, uint32_t frame);
// Sprite of a dungeon boss by its body and accent colours.
SpriteRef boss_sprite(uint32_t colour, uint32_t accent, uint32_t frame);

// enemy_painters.cpp
void goblin(Canvas& c, const Palette& p, const Anim& pose);
void skeleton(Canvas& c, const Palette& p, const Anim& pose);
void golem(Canvas& c, const Palette& p, const Anim& pose);
void beast(Canvas& c, const Palette& p, const Anim& pose);
void bug(Canvas& c, const Palette& p, const Anim& pose);
void shaman(Canvas& c, const Palette& p, const Anim& pose);
void warden(Canvas& c, const Palette& p, const Anim& pose);
void wisp(Canvas& c, const Palette& p, const Anim& pose);
void boss(Canvas& c, const Palette& p, const Anim& pose);

} // namespace art
