// The heroes: their palettes, their painters on a 16 x 22 canvas and the
// cached sprites the play view and the menus draw.
#pragma once

#include "art/anim.hpp"
#include "art/canvas.hpp"
#include "art/palette.hpp"
#include "art/sprite.hpp"
#include "data/heroes.hpp"

#include <cstdint>

namespace art {

// Canvas size and anchor of every hero, and the hero's painter.
struct HeroModel {
    int32_t width = 16;      // canvas pixels
    int32_t height = 22;     // canvas pixels
    int32_t anchor_x = 8;    // canvas pixels: the middle of the feet line
    int32_t anchor_y = 22;   // canvas pixels
    Painter paint = nullptr; // draws the hero
};

// The 21 hero colours from the plain look or a skin (skin taken modulo 4);
// slot 20 is the outline.
Palette hero_pal(const data::HeroDef& hero, bool skinned, uint32_t skin);

// The model of a hero.
HeroModel hero_draw(data::HeroKind kind);

// A hero in a look and walk frame: index modulo the heroes, skin and frame modulo 4.
SpriteRef hero_sprite(uint32_t hero, bool skinned, uint32_t skin, uint32_t frame);
// The same without its weapon and leaning by lean pixels at the top (clamped
// to -3..3); drawn while a melee weapon is held or swung.
SpriteRef hero_sprite_lean(uint32_t hero, bool skinned, uint32_t skin, uint32_t frame, int32_t lean);

// Moves each row sideways so the top row shifts by lean and the bottom row stays;
// what is pushed past an edge is lost.
Canvas shear(const Canvas& canvas, int32_t lean);

// The painters.
void knight(Canvas& c, const Palette& p, const Anim& pose);
void ranger(Canvas& c, const Palette& p, const Anim& pose);
void mage(Canvas& c, const Palette& p, const Anim& pose);
void berserker(Canvas& c, const Palette& p, const Anim& pose);
void engineer(Canvas& c, const Palette& p, const Anim& pose);
void assassin(Canvas& c, const Palette& p, const Anim& pose);
void cleric(Canvas& c, const Palette& p, const Anim& pose);
void necromancer(Canvas& c, const Palette& p, const Anim& pose);
void shade_hero(Canvas& c, const Palette& p, const Anim& pose);
void guardian(Canvas& c, const Palette& p, const Anim& pose);

} // namespace art
