// The hero tests' arena as the skill, ultimate and ally tests use it: a hero
// picked by id, enemies tough enough to outlive what is tested, and a ready
// ultimate.
#pragma once

#include "support/hero_arena.hpp"

#include <gtest/gtest.h>

#include <string_view>

struct Arena {
    Game game;

    explicit Arena(std::string_view hero_id) : game(arena::with_hero(number_of(hero_id))) {}

    static uint64_t number_of(std::string_view hero_id) {
        for (const data::HeroDef& row : data::HEROES)
            if (row.id == hero_id) return row.number;
        ADD_FAILURE() << "no hero " << hero_id;
        return 0;
    }

    Player& hero() { return *game.player; }

    // A golem with hit points to spare, so it survives whatever is tested; its uid.
    uint32_t enemy_at(float x, float y, float hp = 10000) {
        game.spawn_enemy(data::EnemyType::Golem, x, y);
        Enemy& enemy = game.enemies.back();
        enemy.hp = enemy.max_hp = hp;
        return enemy.uid;
    }

    void wall(int column, int row) { arena::set_wall(game, column, row); }

    // Full charge, no cool-down: the ultimate is ready.
    void charge() {
        hero().ult_charge = 100;
        hero().ult_cd = 0;
    }
};
