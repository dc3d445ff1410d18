// The lobby's stations, the weapon rack and the closet.
#include "game/game.hpp"

#include "data/enemies.hpp"
#include "data/weapons.hpp"

#include <algorithm>
#include <string>

namespace {

// Runs the lobby's stations: one pass finds the station nearest the hero, and A hands it to a
// dispatcher that opens a panel, sells a supply point or enters the dungeon. While the rack or
// closet is open, its own update moves a cursor and acts on A. Choosing a hero goes through three
// layers: ownership and payment, then saving, then the change to the selection and the hero on the
// field. Purchases change the persistent record before it is saved, so the snapshot holds both
// cost and gain.
constexpr float STATION_REACH = 54;    // px from the hero to a usable station

} // namespace

// The nearest station within reach; on equal distances the earlier one in the
// table keeps it.
void Game::search_station(const ControlFrame& controls) {
    if (!player) return;
    std::optional<data::Station> found;
    float best = STATION_REACH;
    for (const data::Station& station : data::STATIONS) {
        const float d = distance(player->pos, {station.x, station.y});
        // Strict comparison: a station exactly 54 px away is out of reach.
        if (d < best) {
            best = d;
            found = station;
        }
    }
    // Stored even when empty, so walking away clears the previous station.
    near_station = found;
    if (found && controls.a) interact(*found);
}

void Game::interact(const data::Station& station) {
    play(Sfx::MenuConfirm);
    switch (station.kind) {
    case data::StationKind::Rack:
        panel = Panel::Rack;
        rack_cursor = 0;
        rack_slot = player ? player->slot : 0;
        break;
    case data::StationKind::Closet:
        panel = Panel::Closet;
        closet_cursor = hero_index;
        break;
    case data::StationKind::Supply:
        supply_buy();
        break;
    case data::StationKind::Portal:
        enter_dungeon();
        save_run();
        break;
    case data::StationKind::Dummy:
        show_banner("打木桩看看伤害", 1.4f);
        break;
    }
}

void Game::update_rack(const ControlFrame& controls) {
    rack_cursor = walk_grid(rack_cursor, data::GUNS.size(), RACK_PER_ROW, controls);
    // At least one slot, so the modulo below never divides by zero without a hero or guns.
    const uint64_t slots = player ? std::max<uint64_t>(player->weapons.size(), 1) : 1;
    // Adding slots first keeps the unsigned value from wrapping below zero: from slot 0 of 2, (0 +
    // 2 - 1) % 2 gives 1.
    if (controls.l1) rack_slot = (rack_slot + slots - 1) % slots;
    if (controls.r1) rack_slot = (rack_slot + 1) % slots;
    if (controls.left || controls.right || controls.up || controls.down || controls.l1 || controls.r1) play(Sfx::MenuMove);
    if (controls.a) {
        play(Sfx::MenuConfirm);
        equip_weapon(rack_cursor);
    }
    if (controls.b || controls.start) close_panel();
}

void Game::update_closet(const ControlFrame& controls) {
    closet_cursor = walk_grid(closet_cursor, data::HEROES.size(), CLOSET_PER_ROW, controls);
    if (controls.left || controls.right || controls.up || controls.down || controls.x) play(Sfx::MenuMove);
    if (controls.x) {
        skin_index = (skin_index + 1) % data::SKINS.size();
        meta.skin = skin_index;
        if (player) {
            player->skin = skin_index;
            // The hero's row is dressed again because the skin number alone does not update it.
            player->hero = Player::dressed(player->hero, skin_index);
        }
        save_meta();
    }
    if (controls.a) {
        play(Sfx::MenuConfirm);
        pick_hero(closet_cursor);
    }
    if (controls.b || controls.start) close_panel();
}

// Choose an owned hero, or unlock one with persistent coins.
bool Game::pick_hero(uint64_t hero) {
    // Rejected before the table is read; an index past the end has no row.
    if (hero >= data::HEROES.size()) return false;
    const data::HeroDef& row = data::HEROES[hero];
    const std::string name(row.name);
    if (std::find(meta.owned.begin(), meta.owned.end(), hero) != meta.owned.end()) {
        show_banner("已选择 " + name, 1.0f);
    } else if (int64_t{meta.coins} < int64_t{row.price}) {
        show_banner("金币不足：" + name + " 需要 " + std::to_string(row.price), 1.6f);
        return false;
    } else {
        // Reached only when coins cover the price, so the balance cannot go negative; an exact
        // match leaves 0.
        meta.coins -= static_cast<int32_t>(row.price);
        meta.owned.push_back(hero);
        play(Sfx::Purchase);
        show_banner("已解锁 " + name, 1.6f);
    }
    set_hero(hero);
    save_meta();
    return true;
}

void Game::set_hero(uint64_t hero) {
    select_hero(hero);
    save_meta();
}

void Game::select_hero(uint64_t hero) {
    // Folded before anything is stored, so the index, the record and the table lookup agree.
    hero = data::fold_hero(hero);
    hero_index = hero;
    meta.hero = hero;
    hero_def = data::HEROES[hero];
    if (player) {
        if (scene == Scene::Lobby) {
            // a fresh hero takes over the guns on the rack where the old one stood
            Player next = Player::create(hero_def, skin_index);
            next.weapons = player->weapons;
            next.ammo = player->ammo;
            next.pos = player->pos;
            next.slot = player->slot;
            next.hp = next.max_hp;
            // A maximum shield of 5 starts at 3 here, one of 2 at 2.
            next.shield = std::min(next.max_shield, LOBBY_SHIELD);
            player = std::move(next);
        } else {
            // Outside the lobby only the hero's row changes; health, guns and position stay, and
            // the skin is the one already worn.
            player->hero = Player::dressed(hero_def, player->skin);
        }
    }
}

// One point of shield, or of health once the shield is full, for persistent coins.
bool Game::supply_buy() {
    if (!player) return false;
    Player& p = *player;
    const bool shield_short = p.shield < p.max_shield;
    // Refused before any charge when both are full.
    if (!shield_short && !(p.hp < p.max_hp)) {
        show_banner("状态已满，无需补给", 1.3f);
        return false;
    }
    if (meta.coins < data::SUPPLY_PRICE) {
        show_banner("金币不足：需要 " + std::to_string(data::SUPPLY_PRICE), 1.3f);
        return false;
    }
    meta.coins -= data::SUPPLY_PRICE;
    // With both short, a purchase restores shield only; health waits until the shield is full.
    if (shield_short) p.shield += 1;
    else p.hp = std::min(p.hp + 1, p.max_hp);
    show_banner("补给 +1", 1.2f);
    play(Sfx::Purchase);
    save_meta();
    return true;
}
