// A hero of choice standing in the middle of an empty walled fight room, in
// play, with saving off: the stage the skill, ultimate and ally tests share.
#pragma once

#include "game/game.hpp"

#include <gtest/gtest.h>

#include <string_view>

struct Arena {
    Game game = Game::with_meta(0x5A17C0DE, Meta{}, false);

    explicit Arena(std::string_view hero_id) {
        for (const data::HeroDef& row : data::HEROES)
            if (row.id == hero_id) game.hero_def = row;
        EXPECT_EQ(game.hero_def.id, hero_id);
        game.hero_index = game.hero_def.number;
        Room room;
        for (int y = 0; y < Room::ROWS; y++)
            for (int x = 0; x < Room::COLS; x++)
                room.grid[y * Room::COLS + x] = (x == 0 || y == 0 || x == Room::COLS - 1 || y == Room::ROWS - 1) ? 1 : 0;
        room.kind = RoomKind::Fight;
        game.room = room;
        game.scene = Scene::Play;
        game.player = Player::create(game.hero_def, 0);
        hero().pos = {300, 216};
        hero().invuln = 0;
    }

    Player& hero() { return *game.player; }

    // A golem with hit points to spare, so it survives whatever is tested; its uid.
    uint32_t enemy_at(float x, float y, float hp = 10000) {
        game.spawn_enemy("golem", x, y);
        Enemy& enemy = game.enemies.back();
        enemy.hp = enemy.max_hp = hp;
        return enemy.uid;
    }

    void wall(int column, int row) { game.room->grid[row * Room::COLS + column] = 1; }

    // Full charge, no cool-down: the ultimate is ready.
    void charge() {
        hero().ult_charge = 100;
        hero().ult_cd = 0;
    }
};
