// A boss room for the boss tests and benchmark: the dungeon's boss room as
// the game enters it, with the escort sent away so that only the boss and
// the hero are in it. Saving is off.
#pragma once

#include "game/game.hpp"

struct BossRoom {
    Game game = Game::with_meta(BASE_SEED, Meta{}, false);
    Enemy boss; // the frame's working copy, as the enemy update hands it over

    explicit BossRoom(uint64_t dungeon, Vec2 hero = {38.4f, 216}) {
        game.scene = Scene::Play;
        game.player = Player::create(data::HEROES[0], 0);
        game.enter_room(dungeon * 5 + 4);
        game.enemies.resize(1); // the boss comes first, its escort after it
        game.banner.clear();
        game.banner_timer = 0;
        game.player->pos = hero;
        boss = game.enemies[0];
    }

    void wall(int column, int row) { game.room->grid[row * Room::COLS + column] = 1; }

    // Puts the boss into an attack at a given point of its clock.
    void attacking(uint8_t attack, float attack_time, bool fired = false) {
        boss.attack = attack;
        boss.attack_time = attack_time;
        boss.fired = fired;
    }

    void frame(float dt) { game.update_boss(boss, dt); }
    Vec2 at() const { return {boss.x, boss.y}; }
};
