// The heads-up display: the top bar and the charge line of the bottom bar.
#include "art/blit.hpp"
#include "art/weapons.hpp"
#include "data/enemies.hpp"
#include "data/heroes.hpp"
#include "data/weapons.hpp"
#include "game/game.hpp"
#include "render/format.hpp"
#include "render/shapes.hpp"
#include "render/text.hpp"
#include "render/views.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

namespace render {
namespace {

constexpr gfx::Color HUD_TEXT = gfx::rgb(0xE2D7FF);
constexpr gfx::Color WHITE = gfx::rgb(0xFFFFFF);
// Outlines both the health bar and the charge bar, drawn after the fill so the faint edge stays on
// top.
constexpr gfx::Color BAR_EDGE = gfx::rgb(0xFFFFFF, 60);

// "{name}  冷却 {s}s" with the seconds rounded up, so 0.2 s still reads 1.
std::string cooling(std::string_view name, float seconds) {
    // whole() truncates, so ceil has to come first: 1.2 s gives 2. Callers pass only times above
    // zero, so the count never reads 0.
    return fill("{}  冷却 {}s", {name, whole(std::ceil(seconds))});
}

// The weapon in hand and its rounds, right-aligned, with its icon to the left.
void weapon_line(const Player& player) {
    const uint64_t weapon = player.weapon_id();
    const data::WeaponDef& row = data::weapon(weapon);
    std::string line(row.name);
    // Only ids below GUNS.size() index the ammo list here; a higher id has no magazine to show and
    // gets the infinity sign.
    if (weapon < data::GUNS.size()) {
        line += "  " + std::to_string(player.ammo[weapon]) + "/" + std::to_string(player.full_magazine(weapon));
    } else {
        line += "  ∞";
    }
    const float width = measure(line, 11);
    text(line, 11, HUD_TEXT, 620 - width, 6);
    gun_icon(weapon, 620 - width - 32, 4, 1); // 32 pixels left of the text
}

// Shows the coins kept in game.meta, whereas run_form shows run_coins, the count of the current
// run.
void lobby_form(const Game& game, const Player& player) {
    text("大厅 · 待发", 14, HEADING, 20, 6);
    text(std::to_string(game.meta.coins) + " 金（局外）", 9, LABEL, 20, 26);
    const data::SkinDef& skin = data::SKINS[shown_skin(game.skin_index)];
    text_centred(std::string(player.hero.name) + "  " + std::string(skin.name), 11, HUD_TEXT, 320, 6);
    text_centred(fill("生命 {}   护盾 {}", {whole(player.hp), player.shield}), 9, LABEL, 320, 24);
    weapon_line(player);
    text_right("X " + std::string(player.hero.skill_name) + "   Y " + std::string(player.hero.ult_name), 9, LABEL, 620, 26);
}

void run_form(const Game& game, const Player& player) {
    // A stage past the last room leaves info null, and the header then falls back to "1-1", the
    // first biome's accent and the Fight label.
    const RoomInfo* info = game.stage < game.rooms.size() ? &game.rooms[game.stage] : nullptr;
    // Clamped for the palette lookup only; the printed number is not, so dungeon 6, room 0 reads
    // "7-1" in the accent of biome 5.
    const uint64_t dungeon = info ? std::min<uint64_t>(info->dungeon, 5) : 0;
    const std::string place = info ? std::to_string(info->dungeon + 1) + "-" + std::to_string(info->index + 1) : "1-1";
    text(place, 20, gfx::rgb(data::BIOMES[dungeon].palette.accent), 20, 6);
    const RoomKind kind = info ? info->kind : RoomKind::Fight;
    text(label(kind), 10, HUD_TEXT, 64, 7);
    text(std::to_string(game.run_coins) + " 金", 10, HEADING, 64, 24);

    // The floor of 1 under max_hp prevents a division by zero, and the clamp keeps the fill inside
    // its frame. At 45 of 60 the bar is 158 * 0.75 = 118.5, cut to 118 pixels.
    const float health = std::clamp(player.hp / std::max(player.max_hp, 1.0f), 0.0f, 1.0f);
    rect(150, 8, 160, 12, gfx::rgb(0x3A2330));
    rect(151, 9, std::trunc(158 * health), 10, gfx::rgb(0xE36372));
    rect_lines(150, 8, 160, 12, BAR_EDGE);
    text(fill("HP {}/{}", {whole(player.hp), whole(player.max_hp)}), 9, WHITE, 156, 9);
    // Six pips at a step of 12 end at 219, short of the kill count at 240. Shield points beyond
    // the sixth are not drawn.
    const int32_t pips = std::min(player.max_shield, 6);
    for (int32_t k = 0; k < pips; k++)
        rect(float(150 + 12 * k), 24, 9, 8, k < player.shield ? ACCENT : gfx::rgb(0x2A3550));
    text("击杀 " + std::to_string(game.kills), 9, LABEL, 240, 24);

    weapon_line(player);
    const uint64_t weapon = player.weapon_id();
    const data::WeaponDef& row = data::weapon(weapon);
    if (weapon >= data::GUNS.size()) {
        text_right(row.melee ? "近战 · 无限弹药" : "本命 · 无限弹药", 9, HEADING, 620, 24);
    } else {
        text_right(label(row.kind), 9, LABEL, 620, 24);
    }
}

} // namespace

// Without a player only the backing strip is drawn. Every scene other than the lobby gets the run
// form.
void draw_hud(const Game& game) {
    rect(0, 0, 640, 28, gfx::rgb(0x0B0812, 225));
    if (!game.player) return;
    if (game.scene == Scene::Lobby) {
        lobby_form(game, *game.player);
    } else {
        run_form(game, *game.player);
    }
}

// `top` is the upper edge of the bottom bar. With the lobby's 434 the charge box spans 436 to 454,
// just above the rule at 457.
void draw_skill_hud(const Game& game, float top) {
    if (!game.player) return;
    const Player& player = *game.player;
    const data::HeroDef& hero = player.hero;
    const float y = top + 2;
    // the two glyphs end before the bar and hang inside the bottom bar's edge
    text("大招", 8, LABEL, 10, y + 3);

    const bool cooling_down = player.ult_cd > 0;
    // Charge is drawn even during the cooldown, only in a duller colour. Half charge fills 87 of
    // the 174 inner pixels.
    const float charge = std::clamp(player.ult_charge / MAX_ULT_CHARGE, 0.0f, 1.0f);
    rect(46, y, 176, 18, gfx::rgb(0x201A31));
    rect(47, y + 1, std::trunc(174 * charge), 16, gfx::rgb(cooling_down ? 0x6E5DA8 : 0xFFB35B));
    rect_lines(46, y, 176, 18, BAR_EDGE);

    // A full charge alone is not enough: the cooldown must have run out too, and its text takes
    // precedence over the percentage.
    const bool ready = !cooling_down && player.ult_charge >= MAX_ULT_CHARGE;
    std::string ultimate;
    if (cooling_down) {
        ultimate = cooling(hero.ult_name, player.ult_cd);
    } else if (ready) {
        ultimate = std::string(hero.ult_name) + "  就绪";
    } else {
        // Truncating keeps an almost full charge from looking complete: 99.9 reads 99%.
        ultimate = fill("{}  {}%", {hero.ult_name, whole(player.ult_charge)});
    }
    text(ultimate, 9, ready ? HEADING : LABEL, 232, y + 5);

    if (player.skill_cd > 0) {
        text_right(cooling(hero.skill_name, player.skill_cd), 9, LABEL, 620, y + 5);
    } else {
        text_right(std::string(hero.skill_name) + "  就绪", 9, ACCENT, 620, y + 5);
    }
}

} // namespace render
