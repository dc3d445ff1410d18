// A hero alone in a walled room in the middle of a run: the starting point of
// the player and weapon tests and of the player benchmark. Saving is off.
#pragma once

#include "game/game.hpp"
#include "support/fresh.hpp"

#include <cstdint>
#include <initializer_list>

namespace arena {

// Hero numbers of HEROES.
inline constexpr uint64_t KNIGHT = 0, BERSERKER = 3, CLERIC = 6, SHADE = 8, GUARD = 9;

// Gun ids of GUNS.
inline constexpr uint64_t PISTOL = 0, TWIN_BARREL = 1, LASER = 2, SMG = 3, GRENADE = 5, RICOCHET = 9,
                          PELLET_STORM = 10, CHARGE_CANNON = 11, HOMING = 12, DOOM = 14;

// 25 x 18 tiles with walls on the border only, as every room starts.
inline Room walled_room(RoomKind kind = RoomKind::Fight) {
    Room room = Room::walled();
    room.index = 1;
    room.kind = kind;
    return room;
}

inline void set_wall(Game& game, int column, int row) { game.room->grid[row * Room::COLS + column] = 1; }

// The hero at (x, y) of a walled room in play, its spawn protection gone.
inline Game with_hero(uint64_t hero, float x = 300, float y = 216) {
    Game game = fresh();
    game.scene = Scene::Play;
    game.room = walled_room();
    game.player = Player::create(data::HEROES[hero], 0);
    game.player->pos = {x, y};
    game.player->invuln = 0;
    return game;
}

// The hero with these guns, the first one in hand and every magazine full.
inline Game with_guns(uint64_t hero, std::initializer_list<uint64_t> guns) {
    Game game = with_hero(hero);
    for (const uint64_t gun : guns) {
        game.player->weapons.push_back(gun);
        game.player->ammo[gun] = game.player->full_magazine(gun);
    }
    game.player->slot = 0;
    return game;
}

// A boss record made by hand: a catalogue row of the boss kind.
inline void add_boss(Game& game, float x, float y) {
    game.spawn_enemy(data::EnemyType::Golem, x, y);
    game.enemies.back().kind = data::EnemyKind::Boss;
}

} // namespace arena
