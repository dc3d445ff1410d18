// The sprite sheet: every painted sprite laid out on one picture, drawn
// through the game's own drawing path so what it shows is what play shows.
// Each section draws from the top edge y and returns the y below it.
#pragma once

namespace sheet {

constexpr float WIDTH = 1024;    // picture width, pixels
constexpr float HEIGHT = 4000;   // drawing area; the picture is cropped to what was drawn
constexpr float MARGIN = 12;     // left and top margin, pixels

// A section title in the sheet's label colour.
void title(const char* text, float y);

float heroes(float y);  // every hero in every look and frame, and the leaning forms
float foes(float y);    // every enemy, boss colour and weapon form (foes.cpp)

} // namespace sheet
