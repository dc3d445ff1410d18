// The heroes' section: per hero a row of its five looks (plain, then the four
// skins) in the four walk frames at scale 2, then the leaning forms of the
// melee heroes and every hero large at scale 4.
#include "sheet.hpp"

#include "art/blit.hpp"
#include "art/heroes.hpp"
#include "data/heroes.hpp"
#include "render/text.hpp"

#include <string>

namespace sheet {
namespace {

constexpr gfx::Color LABEL{200, 196, 180, 255};
constexpr float NAME_WIDTH = 110;  // label column, pixels
constexpr float CELL = 40;         // one sprite at scale 2, pixels
constexpr float LOOK_GAP = 12;     // between looks, pixels
constexpr float ROW = 56;          // one hero row at scale 2, pixels
// The heroes whose signature weapon is swung, the only ones drawn leaning.
constexpr uint32_t MELEE_HEROES[] = {0, 3, 5, 6, 9};

void label(const data::HeroDef& hero, float y) {
    render::text(hero.name, 12, LABEL, MARGIN, y);
    render::draw_ascii(std::string(hero.id), 10, LABEL, MARGIN, y + 16);
}

} // namespace

float heroes(float y) {
    title("heroes: plain, skins 0-3, frames 0-3 (scale 2)", y);
    y += 28;
    const char* looks[] = {"plain", "skin 0", "skin 1", "skin 2", "skin 3"};
    for (int look = 0; look < 5; ++look)
        render::draw_ascii(looks[look], 10, LABEL, MARGIN + NAME_WIDTH + look * (4 * CELL + LOOK_GAP), y);
    y += 14;
    for (const data::HeroDef& hero : data::HEROES) {
        label(hero, y + 8);
        for (int look = 0; look < 5; ++look)
            for (uint32_t frame = 0; frame < 4; ++frame) {
                const float x = MARGIN + NAME_WIDTH + look * (4 * CELL + LOOK_GAP) + frame * CELL + CELL / 2;
                const art::SpriteRef s = art::hero_sprite(hero.number, look > 0, uint32_t(look - 1), frame);
                art::blit(*s, 1, 0, false, x, y + ROW - 6, 2);
            }
        y += ROW;
    }

    y += 12;
    title("leaning (no weapon), lean -3..3, and facing left (scale 2)", y);
    y += 30;
    for (uint32_t number : MELEE_HEROES) {
        const data::HeroDef& hero = data::HEROES[number];
        label(hero, y + 8);
        for (int32_t lean = -3; lean <= 3; ++lean) {
            const float x = MARGIN + NAME_WIDTH + float(lean + 3) * CELL + CELL / 2;
            art::blit(*art::hero_sprite_lean(hero.number, false, 0, 0, lean), 1, 0, false, x, y + ROW - 6, 2);
        }
        for (uint32_t frame = 0; frame < 4; ++frame) {
            const float x = MARGIN + NAME_WIDTH + (8 + float(frame)) * CELL + CELL / 2;
            art::blit(*art::hero_sprite(hero.number, false, 0, frame), -1, 0, false, x, y + ROW - 6, 2);
        }
        y += ROW;
    }

    y += 12;
    title("heroes at scale 4", y);
    y += 30;
    for (const data::HeroDef& hero : data::HEROES) {
        const float x = MARGIN + 40 + float(hero.number) * 88;
        render::text(hero.name, 12, LABEL, x - 30, y);
        art::blit(*art::hero_sprite(hero.number, false, 0, 0), 1, 0, false, x, y + 112, 4);
    }
    return y + 120;
}

} // namespace sheet
