// The hero on the field: creation, movement, dash, aim, timers, firing and
// the hits it takes.
#include "game/game.hpp"

#include <cmath>

Player Player::create(const data::HeroDef& hero, uint64_t skin) {
    Player player;
    player.skin = skin & 3;
    player.hero = dressed(hero, player.skin);
    player.signature = data::GUNS.size() + hero.number % data::SIGNATURES.size();
    for (std::size_t i = 0; i < data::SIGNATURES.size(); i++)
        if (data::SIGNATURES[i].hero == hero.id) player.signature = data::GUNS.size() + i;
    player.hp = player.max_hp = static_cast<float>(hero.hp);
    // the guard's bulwark: two shield points more than its row
    player.shield = player.max_shield = static_cast<int32_t>(hero.shield) + (hero.id == "guard" ? 2 : 0);
    player.speed = hero.speed;
    player.power = hero.power;
    player.crit_chance = hero.crit;
    player.luck = hero.luck;
    return player;
}

// A skin recolours whichever hero wears it.
data::HeroDef Player::dressed(const data::HeroDef& hero, uint64_t skin) {
    data::HeroDef row = hero;
    const data::SkinDef& look = data::SKINS[skin & 3];
    row.palette.body = look.body;
    row.palette.dark = look.dark;
    row.palette.accent = look.accent;
    return row;
}

uint64_t Player::weapon_id() const { return slot < weapons.size() ? weapons[slot] : signature; }

int32_t Player::full_magazine(uint64_t gun) const {
    const float rounds = std::round(mag_mult * static_cast<float>(data::weapon(gun).magazine));
    return rounds < 1 ? 1 : static_cast<int32_t>(rounds);
}

// Empty until these rules are built; the frame already calls it in its place.
void Game::update_player(const ControlFrame&, float) {}

// Empty until these rules are built.
void Game::hurt_player(float) {}
