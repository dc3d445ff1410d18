// The foes' and weapons' sections: every enemy in its frames, facing left and
// flashing, every boss colour, every weapon in every held form with its
// projectile, and the melee weapons in every swing phase and direction.
#include "sheet.hpp"

#include "art/blit.hpp"
#include "art/enemies.hpp"
#include "art/weapons.hpp"
#include "data/enemies.hpp"
#include "data/weapons.hpp"
#include "render/text.hpp"

#include <string>

namespace sheet {
namespace {

constexpr gfx::Color LABEL{200, 196, 180, 255};
// Weapon numbers, passed to both data::weapon and art::melee_sprite. A weapon missing from this
// list still shows in weapons(), which goes through them all.
constexpr uint32_t MELEE[] = {15, 18, 20, 21, 24};

// Draws a sprite with its top-left corner at (left, top), whichever way it faces.
void put(const art::Sprite& s, float facing, bool flash, float left, float top, float scale) {
    // Facing left mirrors the sprite, so its anchor is counted from the other edge: 16 wide with
    // anchor_x 6 gives 10, or 20 pixels at scale 2.
    const float anchor_x = float(facing < 0 ? s.width - s.anchor_x : s.anchor_x);
    art::blit(s, facing, 0, flash, left + scale * anchor_x, top + scale * float(s.anchor_y), scale);
}

// A name cut to fit its column, with the id under it.
void label(std::string_view name, const std::string& id, float x, float y, float width) {
    // Only the name is held to the width; the id below is drawn whole.
    render::text(render::fit(name, 12, width), 12, LABEL, x, y);
    render::draw_ascii(id, 10, LABEL, x, y + 16);
}

float enemies(float y) {
    title("enemies: frames 0-3, facing left, hit flash (scale 2), and at scale 4", y);
    y += 30;
    constexpr float HALF = 470, ROW = 100, STEP = 46;
    for (size_t i = 0; i < data::ENEMIES.size(); ++i) {
        const data::EnemyDef& def = data::ENEMIES[i];
        // Fills left to right, two to a row: i = 5 lands in the right column of the third row, at
        // x 482 and y + 200.
        const float left = MARGIN + float(i % 2) * HALF, top = y + float(i / 2) * ROW;
        label(def.name, std::string(def.id), left, top + 4, 76);
        // Feet on one line, as they stand in a room.
        const float feet = top + 48;
        auto at_feet = [&](uint32_t frame, float facing, bool flash, float x, float scale) {
            const art::SpriteRef s = art::enemy_sprite(def.type, def.colour, frame);
            // put adds the scaled anchor_y back, so the two cancel and the anchor lands on the
            // feet line whatever the sprite's height.
            put(*s, facing, flash, x, feet - scale * float(s->anchor_y), scale);
        };
        for (uint32_t frame = 0; frame < 4; ++frame) at_feet(frame, 1, false, left + 80 + float(frame) * STEP, 2);
        // Slots 4 and 5 carry on after the four frames, at left + 264 and left + 310.
        at_feet(1, -1, false, left + 80 + 4 * STEP, 2);
        at_feet(0, 1, true, left + 80 + 5 * STEP, 2);
        const art::SpriteRef big = art::enemy_sprite(def.type, def.colour, 0);
        // Stands on its bottom edge, 8 pixels above the row's end, so height differences show at
        // the top.
        put(*big, 1, false, left + 80 + 6 * STEP + 8, top + ROW - 8 - 4 * float(big->height), 4);
    }
    // Rounds up, so an odd last enemy keeps its row: 7 enemies take 4 rows.
    return y + ROW * float((data::ENEMIES.size() + 1) / 2);
}

float bosses(float y) {
    title("bosses of the dungeons (scale 4), then frames 0-3 (scale 2)", y);
    y += 30;
    for (size_t b = 0; b < data::BIOMES.size(); ++b) {
        const data::Biome& biome = data::BIOMES[b];
        const float left = MARGIN + float(b) * 150;
        render::text(biome.boss_name, 12, LABEL, left, y);
        put(*art::boss_sprite(biome.boss_colour, biome.boss_accent, 0), 1, false, left, y + 18, 4);
    }
    // Room for the name, a sprite 34 pixels high at scale 4, and a gap: 164 pixels in all. A
    // taller boss would reach into the rows below.
    y += 18 + 34 * 4 + 10;
    for (size_t b = 0; b < data::BIOMES.size(); ++b) {
        const data::Biome& biome = data::BIOMES[b];
        const float left = MARGIN + float(b % 3) * 310, top = y + float(b / 3) * 76;
        render::draw_ascii(std::string(biome.id), 10, LABEL, left, top);
        for (uint32_t frame = 0; frame < 4; ++frame)
            put(*art::boss_sprite(biome.boss_colour, biome.boss_accent, frame), 1, false,
                left + 50 + float(frame) * 60, top, 2);
    }
    // Two rows of three whatever the count, so a seventh biome needs a larger height here.
    return y + 2 * 76;
}

float weapons(float y) {
    title("weapons: icon, held; shot, held left; held down, up; shot down, up (scale 2)", y);
    y += 30;
    constexpr float COLUMN = 312, ROW = 60;
    for (uint32_t w = 0; w < data::WEAPON_COUNT; ++w) {
        // Fills downwards, nine to a column: w = 20 lands in the third column and third row, at x
        // 636 and y + 120.
        const float left = MARGIN + float(w / 9) * COLUMN, top = y + float(w % 9) * ROW;
        label(data::weapon(w).name, std::to_string(w), left, top + 4, 88);
        const float x = left + 94;
        put(*art::gun_sprite(w), 1, false, x, top, 2);
        put(*art::gun_sprite_dir(w, 0), 1, false, x, top + 30, 2);
        put(*art::bullet_sprite(w, 0), 1, false, x + 54, top + 4, 2);
        // The same direction 0 sprite as the held form, mirrored by the facing.
        put(*art::gun_sprite_dir(w, 0), -1, false, x + 54, top + 30, 2);
        put(*art::gun_sprite_dir(w, 1), 1, false, x + 108, top, 2);
        put(*art::gun_sprite_dir(w, 2), 1, false, x + 138, top, 2);
        put(*art::bullet_sprite(w, 1), 1, false, x + 170, top + 4, 2);
        put(*art::bullet_sprite(w, 2), 1, false, x + 170, top + 32, 2);
    }
    return y + 9 * ROW;
}

float melee(float y) {
    title("melee weapons: raised, level, lowered, each side / down / up (scale 2)", y);
    y += 30;
    constexpr float ROW = 60, STEP = 58;
    for (size_t i = 0; i < std::size(MELEE); ++i) {
        const uint32_t w = MELEE[i];
        const float top = y + float(i) * ROW;
        label(data::weapon(w).name, std::to_string(w), MARGIN, top + 4, 104);
        for (uint32_t phase = 0; phase < 3; ++phase)
            for (uint32_t dir = 0; dir < 3; ++dir) {
                const art::SpriteRef s = art::melee_sprite(w, phase, dir);
                // Three directions side by side per phase, with 16 pixels more between phases:
                // phase 2, direction 1 is cell 7, at x 560.
                const float cell_left = MARGIN + 110 + float(phase * 3 + dir) * STEP + float(phase) * 16;
                // Centres the sprite in its row: 20 high is 40 pixels at scale 2, leaving 10 above
                // and below.
                put(*s, 1, false, cell_left, top + (ROW - 2 * float(s->height)) / 2, 2);
            }
    }
    return y + float(std::size(MELEE)) * ROW;
}

} // namespace

// Each section starts at the y the one before returned, so a wrong height in one makes the next
// overlap it.
float foes(float y) {
    y = enemies(y) + 12;
    y = bosses(y) + 12;
    y = weapons(y) + 12;
    return melee(y);
}

} // namespace sheet
