// Enemies placed by hand around a knight in a walled room (hero_arena.hpp),
// found again by uid.
#pragma once

#include "support/hero_arena.hpp"

#include <stdexcept>
#include <string_view>

struct Fight {
    Game game;

    explicit Fight(Vec2 hero = {300, 216}) : game(arena::with_hero(arena::KNIGHT, hero.x, hero.y)) {}

    // Wall tiles over columns c0..c1 and rows r0..r1, inclusive.
    void wall(int c0, int r0, int c1, int r1) {
        for (int row = r0; row <= r1; row++)
            for (int column = c0; column <= c1; column++) arena::set_wall(game, column, row);
    }

    // Spawns one enemy and answers its uid.
    uint32_t add(data::EnemyType id, Vec2 at) {
        game.spawn_enemy(id, at.x, at.y);
        return game.enemies.back().uid;
    }

    // The live record of a uid; a test that asks for a vanished enemy fails.
    Enemy& enemy(uint32_t uid) {
        Enemy* found = game.find_enemy(uid);
        if (!found) throw std::runtime_error("no enemy with that uid");
        return *found;
    }

    Vec2 at(uint32_t uid) { return {enemy(uid).x, enemy(uid).y}; }

    // The hero with no shield, so every hit it takes comes off its health.
    void unshielded() { game.player->shield = 0; }
};
