// The frame: what each scene draws and in which order, the lobby scene and
// the teleport overlay.
#include "render/draw.hpp"

#include "art/blit.hpp"
#include "art/heroes.hpp"
#include "data/enemies.hpp"
#include "data/stations.hpp"
#include "game/game.hpp"
#include "render/format.hpp"
#include "render/shapes.hpp"
#include "render/text.hpp"
#include "render/views.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace render {
namespace {

// The banner over the rack or the closet: its box ends where their cards do
// and sits in the footer row, beside the hint.
constexpr float LOBBY_PANEL_RIGHT = 610;
constexpr float LOBBY_PANEL_BANNER_TOP = 440;


constexpr gfx::Color STATION_NAME = gfx::rgb(0xDBCFFF);
constexpr gfx::Color SHADOW = gfx::rgb(0x000000, 90);

// The lobby hall is drawn in the colours of the last dungeon, the abyss.
constexpr std::size_t HALL_BIOME = 5;

void supply_figure(float x, float y) {
    rect(x - 26, y - 6, 52, 18, gfx::rgb(0x3E5A52));
    rect(x - 26, y - 10, 52, 5, gfx::rgb(0x6FD0A0));
    for (float dx : {-14.0f, 0.0f, 14.0f}) circle(x + dx, y - 14, 4, HIGHLIGHT);
}

void closet_figure(float x, float y) {
    rect(x - 22, y - 34, 44, 52, gfx::rgb(0x3A2A4A));
    rect_lines(x - 22, y - 34, 44, 52, gfx::rgb(0x8C7CE0));
    line(x, y - 34, x, y + 18, gfx::rgb(0x8C7CE0, 180));
    circle(x - 4, y - 8, 2, HEADING);
    circle(x + 4, y - 8, 2, HEADING);
}

void dummy_figure(float x, float y) {
    rect(x - 4, y - 30, 8, 44, gfx::rgb(0x6B4A2E));
    rect(x - 10, y - 6, 20, 6, gfx::rgb(0x8C6A4E));
    circle(x, y - 24, 9, gfx::rgb(0xC9A86B));
    ring(x, y - 24, 12, gfx::rgb(0xFFE9A8, 160));
}

void rack_figure(float x, float y) {
    rect(x - 30, y - 16, 60, 30, gfx::rgb(0x4A3340));
    rect_lines(x - 30, y - 16, 60, 30, gfx::rgb(0x8C6A4E));
    for (int k = 0; k < 3; k++) {
        const float shelf = y - 10 + float(9 * k);
        rect(x - 24, shelf, 48, 3, gfx::rgb(0xD6B98A));
        rect(x - 16 + float(4 * k), shelf - 2, 14, 3, HIGHLIGHT); // a gun lying on the shelf
    }
}

void portal_figure(float x, float y, float clock) {
    const float pulse = 3 * std::sin(2 * clock);
    for (float radius : {34.0f, 28.0f, 22.0f, 16.0f}) circle(x, y, pulse + radius, gfx::rgb(ACCENT_RGB, 26));
    ring(x, y, pulse + 30, gfx::rgb(ACCENT_RGB, 200));
    ring(x, y, 0.6f * pulse + 22, gfx::rgb(0x9FE8FF, 160));
    poly(x, y, 6, 12, clock, ACCENT); // turns a degree a second
}

void draw_station(const data::Station& station, float clock) {
    const Vec2 at = on_screen({station.x, station.y});
    switch (station.kind) {
    case data::StationKind::Supply: supply_figure(at.x, at.y); break;
    case data::StationKind::Closet: closet_figure(at.x, at.y); break;
    case data::StationKind::Dummy: dummy_figure(at.x, at.y); break;
    case data::StationKind::Rack: rack_figure(at.x, at.y); break;
    case data::StationKind::Portal: portal_figure(at.x, at.y, clock); break;
    }
    text_centred(station.name, 9, STATION_NAME, at.x, at.y - 46);
}

// The hero as the lobby shows it: no recoil, blinking, melee weapon, flash or rings.
void draw_lobby_hero(const Player& player) {
    const Vec2 at = on_screen(player.pos);
    poly(at.x, at.y + 7, 8, 15, 0, SHADOW);
    const HeroPose pose = hero_pose(player);
    const art::SpriteRef sprite = art::hero_sprite(player.hero.number, true, uint32_t(player.skin), pose.frame);
    art::blit(*sprite, pose.facing, pose.bob, false, at.x, at.y + 10, 2);
    const uint64_t weapon = player.weapon_id();
    if (weapon < data::GUNS.size()) hand_gun(weapon, pose.facing, at.x, at.y, player.aim.x, player.aim.y);
}

// The left end of the bottom bar: how to use the station in reach.
void draw_prompt(const Game& game) {
    if (!game.near_station) {
        text("走到台前按 A", 9, LABEL, 10, 461);
        return;
    }
    key_cap("A", 10, 8, 460, 16, ACCENT);
    text(fill(game.near_station->hint, {game.near_station->figure}), 9, HIGHLIGHT, 34, 461);
}

void draw_panel(const Game& game) {
    switch (game.panel) {
    case Panel::Menu: draw_menu(game); break;
    case Panel::Offer: draw_upgrade(game); break;
    case Panel::Rack: draw_rack(game); break;
    case Panel::Closet: draw_closet(game); break;
    case Panel::Gallery: draw_gallery(game); break;
    case Panel::None: break;
    }
}

} // namespace

void draw(const Game& game) {
    switch (screen_of(game.scene)) {
    case Scene::Title:
        draw_title(game);
        if (game.panel == Panel::Menu) draw_menu(game);
        if (game.panel == Panel::Gallery) draw_gallery(game);
        break;
    case Scene::Lobby: draw_lobby(game); break;
    case Scene::Play:
        draw_play(game);
        // the rack, closet and gallery belong to the lobby and the title
        if (game.panel == Panel::Menu) draw_menu(game);
        if (game.panel == Panel::Offer) draw_upgrade(game);
        if (game.transition) draw_transition(game);
        break;
    case Scene::Results: // over the room where the run ended
        if (game.room) draw_play(game);
        draw_results(game);
        break;
    }
}

Vec2 shake_offset(const Game& game) {
    if (!game.setting_on(data::setting::SHAKE) || game.shake <= 0) return {};
    // a few pixels at the strongest, jittering with the clock so a frame is a function of the Game
    const float reach = std::min(game.shake, 12.0f) * 0.35f;
    return {reach * std::sin(61 * game.clock), reach * std::cos(47 * game.clock)};
}

void draw_parts(const Game& game) {
    for (const Part& part : game.parts) {
        const Vec2 at = on_screen(part.pos);
        const float side = std::trunc(part.size);
        rect(at.x, at.y, side, side, gfx::rgb(part.colour, alpha(part.life / 0.6f * 255)));
    }
}

void draw_texts(const Game& game, uint32_t size) {
    for (const FloatText& floating : game.texts) {
        const Vec2 at = on_screen(floating.pos);
        text_centred(floating.text, size, gfx::rgb(floating.colour, alpha(floating.life / 0.7f * 255)), at.x, at.y);
    }
}

void draw_lobby(const Game& game) {
    const std::span<const uint8_t> grid = game.room ? std::span<const uint8_t>(game.room->grid) : std::span<const uint8_t>();
    tiles(data::BIOMES[HALL_BIOME].palette, grid, game.setting_on(data::setting::TEXTURE));
    // the carpet across the hall
    rect(44, 218, 552, 56, gfx::rgb(0x6B2F4A, 140));
    rect(44, 222, 552, 48, gfx::rgb(0x8C3A5A, 120));
    for (const data::Station& station : data::STATIONS) draw_station(station, game.clock);
    if (game.dummy) {
        const Vec2 at = on_screen(game.dummy->pos);
        circle(at.x, at.y, game.dummy->radius, gfx::rgb(0x8C6A4E, 200));
        circle(at.x, at.y, 0.55f * game.dummy->radius, gfx::rgb(0xC9A86B, 220));
    }
    draw_parts(game);
    draw_texts(game, 11);
    draw_bullets(game);
    if (game.player) draw_lobby_hero(*game.player);

    // the bottom bar: charge and skill, the prompt, the buttons
    rect(0, 434, 640, 46, BAR);
    rect_lines(0, 434, 640, 46, gfx::rgb(ACCENT_RGB, 70));
    draw_skill_hud(game, 434);
    line(0, 457, 640, 457, gfx::rgb(ACCENT_RGB, 40));
    draw_prompt(game);
    text_right("L/R 换枪   START 菜单", 9, LABEL, 632, 461);

    draw_hud(game);
    draw_panel(game);
    // Where the play view puts it; over the rack or the closet, at the right
    // of the footer row, the one place free of their own text.
    if (game.panel == Panel::Rack || game.panel == Panel::Closet)
        draw_banner(game, LOBBY_PANEL_RIGHT - banner_width(game) / 2, LOBBY_PANEL_BANNER_TOP);
    else if (game.panel == Panel::None)
        draw_banner(game, 320, 54);
}

void draw_transition(const Game& game) {
    const float p = game.transition ? game.transition->k() : 1;
    const float t = game.clock;
    // fades in over the first eighth and out over the last sixth, never quite gone
    const float e = std::clamp(std::min(8 * p, 1.0f) * std::min(6 * (1 - p), 1.0f), 0.2f, 1.0f);
    const float spin = 2.2f * p + 1.6f; // the swirl speeds up as the jump nears

    rect(0, 0, 640, 480, gfx::rgb(0x0B0812, alpha(252 * e)));

    for (int k = 0; k < 5; k++) {
        const float layer = float(k);
        const float a = 96 - 17 * layer + (1 - 0.14f * layer) * 8 * std::sin(2.7f * t + 1.9f * layer);
        const float b = (0.05f * std::sin(3.3f * t + 1.3f * layer) + 0.42f) * a;
        const float start = t * spin * (0.25f - 0.04f * layer);
        const gfx::Color colour = gfx::rgb(k % 2 == 0 ? 0xC77DFF : 0x8A5AE8, alpha(e * (168 - 26 * layer)));
        auto vertex = [&](int i) {
            const float angle = start + TAU * float(i) / 30;
            return Vec2{320 + a * std::cos(angle), 224 + b * std::sin(angle)};
        };
        for (int i = 0; i < 30; i++) {
            const Vec2 from = vertex(i);
            const Vec2 to = vertex((i + 1) % 30);
            line(from.x, from.y, to.x, to.y, colour);
        }
    }

    const float core = 6 * p + 3 * std::sin(5 * t) + 12;
    circle(320, 224, 34, gfx::rgb(0x120A22, alpha(235 * e)));
    circle(320, 224, core, gfx::rgb(0xE8D0FF, alpha(200 * e)));
    circle(320, 224, core / 2, gfx::rgb(0xFFFFFF, alpha(225 * e)));

    for (int k = 0; k < 14; k++) {
        const float spark = float(k);
        const float d = std::fmod(13 * spark, 22.0f) + (1 - 0.35f * p) * (0.6f * 8 * std::sin(2.7f * t + 1.9f * spark) + 58);
        const float angle = 1.4f * t * spin + TAU * spark / 14;
        const float radius = 2.2f - 0.5f * std::fmod(spark, 3.0f);
        const gfx::Color colour = gfx::rgb(k % 3 == 0 ? 0xFFFFFF : 0xC77DFF, alpha(215 * e));
        circle(320 + d * std::cos(angle), 224 + 0.55f * d * std::sin(angle), radius, colour);
    }

    text_centred("正在传送", 15, gfx::rgb(0xD9C8FF), 320, 332);
    const int dots = int(std::floor(2.2f * t)) % 3 + 1;
    std::string dotted;
    for (int i = 0; i < dots; i++) dotted += "·";
    text_centred(dotted, 12, gfx::rgb(0x9FE8FF, 220), 320, 352);

    rect(228, 368, 184, 8, gfx::rgb(0x1A1028));
    rect_lines(228, 368, 184, 8, gfx::rgb(0xC77DFF, 160));
    rect(230, 370, std::trunc(p * 180), 4, gfx::rgb(0xC77DFF, 235));
}

} // namespace render
