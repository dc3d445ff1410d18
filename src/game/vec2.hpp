// A point or direction of the play field.
#pragma once

struct Vec2 {
    float x = 0; // world px, or the x part of a direction
    float y = 0; // world px (y grows downwards), or the y part of a direction
};
