// The panels over a scene: the four-page menu, the weapon rack, the closet,
// the weapon gallery and the upgrade choice.
#include "art/blit.hpp"
#include "art/heroes.hpp"
#include "art/weapons.hpp"
#include "data/heroes.hpp"
#include "data/settings.hpp"
#include "data/weapons.hpp"
#include "game/game.hpp"
#include "render/format.hpp"
#include "render/shapes.hpp"
#include "render/text.hpp"
#include "render/views.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace render {

namespace {

constexpr gfx::Color PANEL_FILL = gfx::rgb(0x0A1420);
constexpr gfx::Color PANEL_EDGE = gfx::rgb(ACCENT_RGB, 90);
constexpr gfx::Color SHROUD = gfx::rgb(0x05040A, 250); // hides the scene under a panel
constexpr gfx::Color RULE = gfx::rgb(ACCENT_RGB, 55);
constexpr gfx::Color FAINT_RULE = gfx::rgb(ACCENT_RGB, 40);
constexpr gfx::Color TAB_TEXT = gfx::rgb(0xCFC4E8);        // unselected tabs and slots
constexpr gfx::Color PLAIN_EDGE = gfx::rgb(0x5A4B7A, 180); // unselected slot boxes and upgrade cards
constexpr gfx::Color SLOT_FILL = gfx::rgb(0x141020);       // unselected tabs and slot boxes

bool owns(const Meta& meta, uint64_t hero) { return std::ranges::find(meta.owned, hero) != meta.owned.end(); }

void card(float x, float y, float w, float h, bool selected) {
    rect(x, y, w, h, selected ? CARD_SELECTED : CARD_FILL);
    rect_lines(x, y, w, h, selected ? ACCENT : CARD_EDGE);
}

// A size-9 line's glyph cells run from 3 above it to 13 below, so a footer at
// 446 ends two pixels above the panel's bottom edge at 461.
constexpr float FOOTER_Y = 446;

// The frame the rack, the closet and the gallery share. The closet's cards
// start right under the title, where the rule would run behind them.
void panel_frame(std::string_view title, std::string_view hint, bool rule = true) {
    rect(0, 0, 640, 480, SHROUD);
    rect(16, 18, 608, 444, PANEL_FILL);
    rect_lines(16, 18, 608, 444, PANEL_EDGE);
    text(title, 16, HEADING, 30, 24);
    if (rule) line(30, 46, 610, 46, RULE);
    text(hint, 9, LABEL, 30, FOOTER_Y);
}

// Where the parts of a 110-pixel weapon card sit; the rack's cards are shorter.
struct CardLayout {
    float name_y;  // a: the name
    float icon_y;  // b: the icon's top
    float stats_y; // k: the first line of numbers
    float bar_y;   // e: the value bar
    float bar_h;   // h: its height
};
// The gallery's name sits below the card number and its bar below the kind label.
constexpr CardLayout RACK_CARD{4, 22, 54, 102, 4};
constexpr CardLayout GALLERY_CARD{14, 30, 62, 110, 5};

// The kind label's glyphs hang 4 pixels above its line and the numbers'
// lines are 10 tall, so it starts 14 below the last of them.
constexpr float KIND_BELOW_STATS = 34;

// Name, icon, numbers, kind and a value bar filled to `value` (0..1).
void weapon_card(uint64_t gun, float x, float y, const CardLayout& at, float value) {
    const data::WeaponDef& row = data::weapon(gun);
    text(fit(row.name, 12, 98), 12, NAME, x + 6, y + at.name_y);
    gun_icon(gun, x + 29, y + at.icon_y, 2);
    text(fill("DMG {}", {whole(row.damage)}), 8, LABEL, x + 6, y + at.stats_y);
    text(fill("RATE {}", {fixed(row.interval, 2)}), 8, LABEL, x + 6, y + at.stats_y + 10);
    text(fill("MAG {}", {row.magazine}), 8, LABEL, x + 6, y + at.stats_y + 20);
    text(label(row.kind), 8, HIGHLIGHT, x + 6, y + at.stats_y + KIND_BELOW_STATS);
    rect(x + 6, y + at.bar_y, 98, at.bar_h, gfx::rgb(0x201A31));
    rect(x + 7, y + at.bar_y + 1, 96 * value, at.bar_h - 2, gfx::rgb(row.colour));
    rect_lines(x + 6, y + at.bar_y, 98, at.bar_h, gfx::rgb(0xFFFFFF, 60));
}

// ---- the menu's pages

// in MenuTab's order
constexpr auto TABS = std::to_array<std::string_view>({"角色", "装备", "设置", "进度"});
static_assert(TABS.size() == MENU_TABS, "TABS: one label for each MenuTab");

void menu_tabs(uint64_t selected) {
    for (std::size_t i = 0; i < TABS.size(); i++) {
        const float x = float(30 + 120 * i);
        const bool on = selected == i;
        rect(x, 28, 112, 24, on ? ROW_FILL : SLOT_FILL);
        rect_lines(x, 28, 112, 24, on ? ACCENT : CARD_EDGE);
        text(TABS[i], 10, on ? HIGHLIGHT : TAB_TEXT, x + 32, 32);
    }
    text_right("L/R 页签", 9, LABEL, 610, 34);
    line(30, 58, 610, 58, RULE);
}

void hero_page(const Game& game) {
    if (!game.player) {
        const data::HeroDef& hero = data::HEROES[shown_hero(game.hero_index)];
        text("先在大厅开始一局", 14, HEADING, 40, 68);
        text(fill("X  {}", {hero.skill_name}), 11, ACCENT, 40, 98);
        text(fill("Y  {}", {hero.ult_name}), 11, HEADING, 40, 118);
        text(fill("金币 {}", {game.meta.coins}), 10, LABEL, 40, 146);
        return;
    }
    const Player& p = *game.player;
    text(p.hero.name, 16, HEADING, 40, 68);
    text(fill("生命 {}/{}   护盾 {}/{}", {whole(p.hp), whole(p.max_hp), p.shield, p.max_shield}), 10, NAME, 40, 94);
    text(fill("移速 {}   伤害 x{}   暴击 {}%   幸运 x{}",
              {whole(p.speed), fixed(p.power, 2), fixed(p.crit_chance * 100, 0), fixed(p.luck, 2)}),
         10, LABEL, 40, 112);
    text(fill("X  {}", {p.hero.skill_name}), 11, ACCENT, 40, 138);
    text(fill("Y  {}", {p.hero.ult_name}), 11, HEADING, 40, 158);
    text(fill("击杀 {}   总伤害 {}", {game.kills, whole(game.damage_dealt)}), 10, LABEL, 40, 184);
}

void gear_page(const Game& game) {
    text("携带", 12, HEADING, 40, 68);
    if (!game.player) {
        text("还没有武器", 11, LABEL, 40, 94);
        return;
    }
    const Player& p = *game.player;
    for (std::size_t i = 0; i < p.weapons.size(); i++) {
        const uint64_t gun = p.weapons[i];
        const data::WeaponDef& row = data::weapon(gun);
        const float y = float(92 + 24 * i);
        text(fill("{}. {}", {i + 1, row.name}), 11, i == p.slot ? HIGHLIGHT : NAME, 40, y);
        gun_icon(gun, 196, y - 1, 1);
        text_right(fill("{}/{}", {p.ammo[gun], p.full_magazine(gun)}), 11, LABEL, 286, y);
        text(label(row.kind), 11, LABEL, 300, y);
    }
    text(fill("金币 {}   弹匣 x{}   射速 x{}", {game.run_coins, fixed(p.mag_mult, 2), fixed(p.fire_mult, 2)}), 10,
         HEADING, 40, 180);
}

void settings_page(const Game& game) {
    for (std::size_t r = 0; r < data::SETTINGS.size(); r++) {
        const data::Setting& setting = data::SETTINGS[r];
        const float y = float(74 + 26 * r);
        const std::string_view value = setting.options[game.settings[r]];
        if (game.menu_row == r) {
            rect(34, y - 4, 574, 22, ROW_FILL);
            rect_lines(34, y - 4, 574, 22, PANEL_EDGE);
            text(setting.label, 11, HIGHLIGHT, 44, y);
            text_right(value, 11, HEADING, 584, y);
            // as far before the value as before a single glyph, whatever its width
            text_right("<", 11, gfx::rgb(ACCENT_RGB, 200), 584 - measure(value, 11) - 9, y);
            text_right(">", 11, gfx::rgb(ACCENT_RGB, 200), 600, y);
        } else {
            text(setting.label, 11, NAME, 44, y);
            text_right(value, 11, LABEL, 584, y);
        }
    }
    // leaving the run is a ninth row, and only in play
    if (game.scene == Scene::Play) {
        if (game.menu_row == data::SETTINGS.size()) {
            const gfx::Color warning = gfx::rgb(0xFF9DA8);
            rect(34, 278, 574, 22, gfx::rgb(0x32121C));
            rect_lines(34, 278, 574, 22, gfx::rgb(0xFF6B7A, 140));
            text(game.confirm_timer > 0 ? "返回大厅 · 再按 A 确认！" : "返回大厅（放弃本局）", 11, warning, 44, 282);
            text_right("A", 11, warning, 584, 282);
        } else {
            text("返回大厅（放弃本局）", 11, gfx::rgb(0xE8A0A8), 44, 282);
        }
    }
    // a pixel below the return row's bar (278 to 299)
    line(30, 301, 610, 301, FAINT_RULE);
    const std::string_view description = game.menu_row < data::SETTINGS.size()
                                             ? data::SETTINGS[game.menu_row].desc
                                             : "回到大厅。本局已存档，下次打开游戏时可在主菜单继续冒险";
    text(description, 9, gfx::rgb(0x9FE8FF, 220), 40, 306);
    text("左右 / A  调节   B / START  返回", 9, LABEL, 40, 324);
    line(30, 346, 610, 346, FAINT_RULE);
    text("操作", 9, HEADING, 40, 354);
    text("方向键  移动 / 菜单", 9, NAME, 40, 372);
    text("A  开火 / 确认        B  冲刺 / 返回", 9, NAME, 40, 390);
    text("X  技能              Y  大招", 9, NAME, 40, 408);
    text("L / R  换枪          START  菜单", 9, NAME, 40, 426);
}

void progress_page(const Game& game) {
    text(fill("金币 {}", {game.meta.coins}), 14, HEADING, 40, 68);
    text(fill("角色解锁 {}/{}", {game.meta.owned.size(), data::HEROES.size()}), 11, NAME, 40, 94);
    if (game.scene == Scene::Play) {
        const std::string_view kind =
            game.stage < game.rooms.size() ? label(game.rooms[game.stage].kind) : label(RoomKind::Fight);
        text(fill("进度 {}/{}   {}", {game.stage + 1, game.rooms.size(), kind}), 11, LABEL, 40, 114);
    } else {
        text("进度  无进行中冒险", 11, LABEL, 40, 114);
    }
    text(fill("击杀 {}   金币 {}", {game.kills, game.run_coins}), 11, LABEL, 40, 134);
    text(fill("种子 {}", {game.seed}), 9, DISABLED, 40, 154);
    text(fill("补给：{} 金币 = 1 点护盾或生命", {data::SUPPLY_PRICE}), 9, LABEL, 40, 178);
}

// ---- the closet

// A hero card holds the name, a line of numbers and two more lines of 16-pixel
// glyphs, each clear of the next: 60 pixels.
constexpr float HERO_CARD_H = 60;

void hero_card(const Game& game, uint32_t hero) {
    const data::HeroDef& row = data::HEROES[hero];
    const float x = float(24 + 146 * (hero % CLOSET_PER_ROW));
    const float y = float(41 + 62 * (hero / CLOSET_PER_ROW)); // one pixel below the title's glyphs
    const bool owned = owns(game.meta, hero);
    if (game.closet_cursor == hero) {
        card(x, y, 140, HERO_CARD_H, true);
    } else {
        rect(x, y, 140, HERO_CARD_H, CARD_FILL);
        rect_lines(x, y, 140, HERO_CARD_H, owned ? gfx::rgb(0xFFE9A8, 120) : CARD_EDGE);
    }
    art::blit(*art::hero_sprite(hero, false, 0, 0), 1, 0, false, x + 22, y + HERO_CARD_H - 2, 2);
    text(row.name, 11, NAME, x + 44, y + 3);
    text(fill("HP{} SH{} SPD{}", {row.hp, row.shield, whole(row.speed)}), 7, LABEL, x + 44, y + 17);
    // fitted at the size it would be read at, drawn a size smaller
    text(fit(row.skill_name, 9, 86), 8, HIGHLIGHT, x + 44, y + 30);
    if (game.hero_index == hero)
        text_right("使用中", 8, HIGHLIGHT, x + 132, y + 47);
    else if (owned)
        text_right("已解锁", 8, LABEL, x + 132, y + 47);
    else
        text_right(fill("{} 金", {row.price}), 8, HEADING, x + 132, y + 47);
}

// The row of looks, below the taller hero cards.
void skin_buttons(uint64_t selected) {
    text("外观", 9, LABEL, 24, 232);
    for (std::size_t k = 0; k < data::SKINS.size(); k++) {
        card(float(70 + 118 * k), 228, 110, 22, selected == k);
        poly(float(82 + 118 * k), 239, 6, 7, 0, gfx::rgb(data::SKINS[k].body));
        text(data::SKINS[k].name, 8, NAME, float(94 + 118 * k), 233);
    }
}

// The hero in use, in the look in use, whichever card the cursor is on.
void hero_detail(const Game& game) {
    const std::size_t hero = shown_hero(game.hero_index);
    const data::HeroDef& row = data::HEROES[hero];
    const bool owned = owns(game.meta, hero);
    rect(24, 268, 592, 162, CARD_FILL);
    rect_lines(24, 268, 592, 162, owned ? gfx::rgb(ACCENT_RGB, 140) : gfx::rgb(0x5A4B7A, 140));
    const auto skin = uint32_t(shown_skin(game.skin_index));
    art::blit(*art::hero_sprite(uint32_t(hero), true, skin, 0), 1, 0, false, 574, 414, 3.5f);
    text(row.name, 16, HEADING, 112, 278);
    if (hero == game.meta.hero)
        text("使用中", 9, HEADING, 112, 300);
    else if (!owned)
        text(fill("解锁需要 {} 金", {row.price}), 9, LABEL, 112, 300);
    else
        text("已解锁", 9, HEADING, 112, 300);
    text(fill("生命 {}   护盾 {}   移速 {}", {row.hp, row.shield, whole(row.speed)}), 10, NAME, 112, 320);
    text(fill("伤害 x{}   暴击 {}%   幸运 x{}", {fixed(row.power, 2), fixed(row.crit * 100, 0), fixed(row.luck, 2)}),
         10, LABEL, 112, 338);
    text(fill("X   {}   冷却 {}s", {row.skill_name, whole(row.skill_cd)}), 10, HIGHLIGHT, 40, 362);
    text(fill("Y   {}   满能量释放", {row.ult_name}), 10, HEADING, 40, 386);
    text("生命、护盾、移速、伤害、暴击与幸运随角色变化", 8, DISABLED, 40, 410);
}

} // namespace

void gun_icon(uint64_t weapon, float left, float top, int scale) {
    const art::SpriteRef icon = art::gun_sprite(weapon);
    const float pixel = float(scale);
    art::blit(*icon, 1, 0, false, left + pixel * float(icon->anchor_x), top + pixel * float(icon->anchor_y), pixel);
}

void draw_menu(const Game& game) {
    rect(0, 0, 640, 480, SHROUD);
    rect(20, 18, 600, 444, PANEL_FILL);
    rect_lines(20, 18, 600, 444, PANEL_EDGE);
    menu_tabs(static_cast<uint64_t>(game.menu_tab));
    switch (game.menu_tab) {
    case MenuTab::Hero: hero_page(game); break;
    case MenuTab::Gear: gear_page(game); break;
    case MenuTab::Settings: settings_page(game); break;
    case MenuTab::Progress: progress_page(game); break;
    }
    text("START / B  关闭", 9, LABEL, 30, FOOTER_Y);
}

void draw_rack(const Game& game) {
    panel_frame("武器架", "方向键挑选   A 装备   L/R 换槽   B 关闭");
    if (!game.player) return;
    const std::vector<uint64_t>& carried = game.player->weapons;

    // only two slot boxes fit above the cards
    for (std::size_t i = 0; i < std::min<std::size_t>(carried.size(), 2); i++) {
        const float x = float(30 + 122 * i);
        const bool on = game.rack_slot == i;
        // 20 tall, so the 16-pixel glyphs clear both edges
        rect(x, 52, 116, 20, on ? ROW_FILL : SLOT_FILL);
        rect_lines(x, 52, 116, 20, on ? ACCENT : PLAIN_EDGE);
        text(fit(fill("{}  {}", {i + 1, data::weapon(carried[i]).name}), 9, 104), 9, on ? HIGHLIGHT : TAB_TEXT, x + 6,
             57);
    }

    for (uint64_t gun = 0; gun < data::GUNS.size(); gun++) {
        const float x = float(30 + 116 * (gun % RACK_PER_ROW));
        const float y = float(76 + 118 * (gun / RACK_PER_ROW));
        const bool on = game.rack_cursor == gun;
        card(x, y, 110, 112, on);
        // the bar shows how many pellets a shot throws, ten and more filling it
        const float pellets = float(std::clamp(data::GUNS[gun].pellets, 1, 10));
        weapon_card(gun, x, y, RACK_CARD, pellets / 10);
        const auto slot = std::ranges::find(carried, gun);
        if (slot != carried.end()) {
            rect(x + 90, y + 3, 15, 16, gfx::rgb(0xFFE9A8, 230));
            text(std::to_string(slot - carried.begin() + 1), 11, gfx::rgb(0x0B0812), x + 94, y + 4);
            rect_lines(x + 1, y + 1, 108, 110, gfx::rgb(0xFFE9A8, 150));
        }
        // at the end of the kind label's line: below it the bar leaves no room
        if (on) text_right("A", 10, ACCENT, x + 104, y + RACK_CARD.stats_y + KIND_BELOW_STATS);
    }
}

void draw_closet(const Game& game) {
    panel_frame("衣橱", "方向键选角色   A 选择/解锁   X 外观   B 关闭", /*rule=*/false);
    for (uint32_t hero = 0; hero < data::HEROES.size(); hero++) hero_card(game, hero);
    skin_buttons(game.skin_index);
    text(fill("金币 {}   已解锁 {}/{}", {game.meta.coins, game.meta.owned.size(), data::HEROES.size()}), 10, HEADING,
         24, 254);
    hero_detail(game);
}

void draw_gallery(const Game& game) {
    panel_frame("武器图鉴", "方向键浏览   B 关闭");
    for (uint64_t gun = 0; gun < data::GUNS.size(); gun++) {
        const data::WeaponDef& row = data::GUNS[gun];
        const float x = float(30 + 115 * (gun % RACK_PER_ROW));
        const float y = float(48 + 123 * (gun / RACK_PER_ROW));
        card(x, y, 110, 118, game.gallery_cursor == gun);
        text(fill("#{}", {gun + 1}), 8, LABEL, x + 6, y + 2);
        // the bar shows the damage of one hit, 32 and more filling it
        weapon_card(gun, x, y, GALLERY_CARD, std::clamp(row.damage / 32, 0.0f, 1.0f));
        if (row.pellets > 1) text_right(fill("x{}", {row.pellets}), 8, HEADING, x + 104, y + 92);
    }
}

void draw_upgrade(const Game& game) {
    rect(0, 0, 640, 480, gfx::rgb(0x0B0812, 220));
    text_centred("选择强化", 22, HEADING, 320, 44);
    text_centred("方向键选择 + A 确认", 10, LABEL, 320, 84);
    for (std::size_t i = 0; i < game.offer.size(); i++) {
        const Upgrade& upgrade = game.offer[i];
        const float x = float(40 + 190 * i);
        if (game.offer_row == i) {
            card(x, 130, 170, 190, true);
        } else {
            rect(x, 130, 170, 190, CARD_FILL);
            rect_lines(x, 130, 170, 190, PLAIN_EDGE);
        }
        poly(x + 85, 184, 6, 26, 0, gfx::rgb(0x8C7CE0));
        text_centred(upgrade.name, 11, NAME, x + 85, 224);
        text_centred(fill(upgrade.desc, {upgrade.figure}), 9, LABEL, x + 85, 250);
        text_centred(fill("{} / 3", {i + 1}), 8, LABEL, x + 85, 290);
    }
}

} // namespace render
