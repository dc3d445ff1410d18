// Putting enemies into a room and the wall queries, on hand-made rooms.
#include "game/game.hpp"

#include "support/fresh.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// A game standing in a room with only its border walled.
Game in_room() {
    Game game = fresh();
    game.room = Room::walled();
    return game;
}

// A room that is wall everywhere but the given tiles.
Room solid_except(std::initializer_list<std::pair<int, int>> open) {
    Room room;
    room.grid.fill(1);
    for (auto [column, row] : open) room.grid[row * Room::COLS + column] = 0;
    return room;
}

Vec2 centre(int column, int row) { return {column * 24.0f + 12, row * 24.0f + 12}; }

} // namespace

TEST(FreeAt, SquaresAgainstWallFaces) {
    Game game = in_room();
    game.room->grid[10 * Room::COLS + 10] = 1; // a block at x 240..264, y 240..264
    struct Case { float x, y, r; bool free; };
    const Case cases[] = {
        {40, 216, 16, true},     // 16 px right of the left wall's face at x 24
        {39.9f, 216, 16, false},
        {300, 40, 16, true},     // 16 px below the top wall's face
        {300, 39.9f, 16, false},
        // a corner exactly on a border belongs to the tile to its right or below
        {560, 216, 16, false},   // its right edge lands on x 576, the right wall's first column
        {559.9f, 216, 16, true},
        {300, 392, 16, false},   // bottom edge on y 408, the bottom wall's row
        {300, 391.9f, 16, true},
        {228, 252, 12, false},   // right edge on the block's left face
        {227.9f, 252, 12, true},
        {252, 276, 12, true},    // just below the block
        {252, 275.9f, 12, false},
        {-5, 216, 1, false},     // off the grid
        {300, 440, 1, false},
        {std::numeric_limits<float>::quiet_NaN(), 216, 1, false},
    };
    for (const Case& c : cases) EXPECT_EQ(game.free_at(c.x, c.y, c.r), c.free) << c.x << "," << c.y << " r " << c.r;

    Game empty = fresh(); // no room loaded
    EXPECT_FALSE(empty.free_at(300, 216, 1));
}

TEST(NearestFree, RingByRingThenTopToBottomThenLeftToRight) {
    struct Case {
        Room room;
        int column, row;                 // the start tile
        std::optional<std::pair<int, int>> found;
    };
    const Case cases[] = {
        {solid_except({{10, 8}}), 10, 8, std::pair{10, 8}},                      // the start tile itself
        {solid_except({{9, 8}, {11, 8}}), 10, 8, std::pair{9, 8}},               // same ring, same row: left first
        {solid_except({{11, 8}, {11, 7}}), 10, 8, std::pair{11, 7}},             // same ring: the row above first
        {solid_except({{9, 9}, {11, 7}}), 10, 8, std::pair{11, 7}},
        {solid_except({{12, 8}, {10, 9}}), 10, 8, std::pair{10, 9}},             // the nearer ring wins
        {solid_except({{8, 6}, {12, 6}, {10, 10}}), 10, 8, std::pair{8, 6}},     // ring 2 corners
        {solid_except({{10, 13}}), 10, 8, std::pair{10, 13}},                    // ring 5 is the last
        {solid_except({{10, 14}}), 10, 8, std::nullopt},
        {solid_except({{0, 8}, {3, 8}}), 1, 8, std::pair{3, 8}},                 // the border is never a candidate
        {solid_except({{10, 0}, {10, 3}}), 10, 1, std::pair{10, 3}},
        {solid_except({{24, 6}, {20, 6}}), 23, 6, std::pair{20, 6}},             // not even an open door
    };
    for (const Case& c : cases) {
        Game game = fresh();
        game.room = c.room;
        const Vec2 from = centre(c.column, c.row);
        const std::optional<Vec2> got = game.nearest_free(from.x, from.y, 10);
        ASSERT_EQ(got.has_value(), c.found.has_value()) << c.column << "," << c.row;
        if (got) {
            EXPECT_EQ(*got, centre(c.found->first, c.found->second)) << c.column << "," << c.row;
        }
    }
    Game empty = fresh();
    EXPECT_FALSE(empty.nearest_free(300, 216, 10));
}

TEST(NearestFree, TheRadiusDecidesWhichTileFits) {
    // a lone free tile is too tight for a square whose edges reach the next tiles
    Game game = fresh();
    game.room = solid_except({{10, 8}, {14, 8}, {15, 8}, {14, 9}, {15, 9}});
    const Vec2 from = centre(10, 8);
    EXPECT_EQ(game.nearest_free(from.x, from.y, 11.9f), centre(10, 8));
    EXPECT_EQ(game.nearest_free(from.x, from.y, 12), centre(14, 8)); // the open 2 x 2 block four tiles on
}

TEST(SpawnEnemy, HitPointsGrowWithTheRoom) {
    struct Case { data::EnemyType id; uint64_t stage; float hp; };
    const Case cases[] = {
        {data::EnemyType::Golem, 26, 141}, // round(58 x 2.43)
        {data::EnemyType::Golem, 2, 64},   // round(58 x 1.11)
        {data::EnemyType::Goblin, 0, 16},
        {data::EnemyType::Wisp, 29, std::round(11 * (1 + 0.055f * 29))},
    };
    for (const Case& c : cases) {
        Game game = in_room();
        game.stage = c.stage;
        game.spawn_enemy(c.id, 300, 216);
        ASSERT_EQ(game.enemies.size(), 1u) << data::enemy(c.id).id;
        EXPECT_EQ(game.enemies[0].hp, c.hp) << data::enemy(c.id).id << " room " << c.stage;
        EXPECT_EQ(game.enemies[0].max_hp, c.hp) << data::enemy(c.id).id << " room " << c.stage;
    }
}

TEST(SpawnEnemy, FillsTheRecordFromTheCatalogueAndTwoDraws) {
    Game game = in_room();
    game.stage = 12;
    game.next_uid = 9;
    Rng replay = game.rng;
    game.spawn_enemy(data::EnemyType::Warden, 150.5f, 96);
    ASSERT_EQ(game.enemies.size(), 1u);
    const Enemy& e = game.enemies[0];
    const data::EnemyDef& warden = data::enemy(data::EnemyType::Warden);
    EXPECT_EQ(e.def.type, data::EnemyType::Warden);
    EXPECT_EQ(e.def.id, "warden");
    EXPECT_EQ(e.uid, 9u);
    EXPECT_EQ(game.next_uid, 10u);
    EXPECT_EQ(e.x, 150.5f);
    EXPECT_EQ(e.y, 96);
    EXPECT_EQ(e.r, warden.radius);
    EXPECT_EQ(e.speed, warden.speed);   // only hit points grow
    EXPECT_EQ(e.damage, warden.damage);
    EXPECT_EQ(e.colour, warden.colour);
    EXPECT_EQ(e.accent, warden.colour);
    EXPECT_EQ(e.armor, warden.armor);
    EXPECT_EQ(e.kind, data::EnemyKind::Chaser);
    EXPECT_EQ(e.anim_time, 6 * replay.rand());
    EXPECT_EQ(e.cooldown, 1.2f * replay.rand() + 0.6f);
    EXPECT_EQ(game.rng.state, replay.state);
    EXPECT_EQ(e.best_dist, 999);
    EXPECT_EQ(e.phase, 1u);
    EXPECT_FALSE(e.is_boss() || e.dead || e.fired);
    EXPECT_EQ(e.flash_time + e.slow_time + e.burn_time + e.stuck_time + e.noclip_time + e.charge_time, 0);
}


TEST(SpawnFar, TakesTheFirstFreeCandidateFarEnough) {
    Game game = in_room(); // every candidate of an empty room is free
    Rng replay = game.rng;
    const float u1 = replay.rand();
    const float u2 = replay.rand();
    const Vec2 first{204 + 348 * u1, 48 + 336 * u2};
    const float v1 = replay.rand();
    const float v2 = replay.rand();
    const Vec2 second{204 + 348 * v1, 48 + 336 * v2};

    struct Case { float min_dist; Vec2 at; };
    const Case cases[] = {
        {0, first},   // a distance equal to the minimum is enough
        {1, second},  // the first candidate is the point itself
    };
    for (const Case& c : cases) {
        Game spawned = in_room();
        spawned.spawn_far(data::EnemyType::Goblin, first.x, first.y, c.min_dist);
        ASSERT_EQ(spawned.enemies.size(), 1u);
        EXPECT_EQ((Vec2{spawned.enemies[0].x, spawned.enemies[0].y}), c.at) << c.min_dist;
    }
}

TEST(SpawnFar, SkipsCandidatesOnWalls) {
    Game game = in_room();
    for (int row = 1; row < 17; row++)
        for (int column = 8; column < 16; column++) game.room->grid[row * Room::COLS + column] = 1;
    for (int i = 0; i < 30; i++) game.spawn_far(data::EnemyType::Skeleton, 38.4f, 216, 150);
    for (const Enemy& enemy : game.enemies) {
        EXPECT_TRUE(game.free_at(enemy.x, enemy.y, 16)) << enemy.x << "," << enemy.y;
        EXPECT_GE(enemy.x, 400); // clear of the wall block, in the room's right part
    }
}

TEST(SpawnFar, AWalledRightSideUsesTheLastCandidate) {
    Game game = in_room();
    // wall from column 8 on: every candidate's square (x 188 and up) touches it
    for (int row = 1; row < 17; row++)
        for (int column = 8; column < 24; column++) game.room->grid[row * Room::COLS + column] = 1;
    Rng replay = game.rng;
    Vec2 last;
    for (int attempt = 0; attempt < 120; attempt++) {
        const float u1 = replay.rand();
        const float u2 = replay.rand();
        last = {204 + 348 * u1, 48 + 336 * u2};
    }
    game.spawn_far(data::EnemyType::Golem, 38.4f, 216, 150);
    ASSERT_EQ(game.enemies.size(), 1u);
    EXPECT_EQ((Vec2{game.enemies[0].x, game.enemies[0].y}), last);
    replay.rand();
    replay.rand(); // the spawn's own two draws
    EXPECT_EQ(game.rng.state, replay.state);
}

TEST(FindEnemy, ByUidDeadOrNot) {
    Game game = in_room();
    game.spawn_enemy(data::EnemyType::Goblin, 100, 100);
    game.spawn_enemy(data::EnemyType::Wisp, 200, 100);
    game.enemies[1].dead = true;
    ASSERT_NE(game.find_enemy(2), nullptr);
    EXPECT_EQ(game.find_enemy(2)->def.id, "wisp");
    EXPECT_EQ(game.find_enemy(1)->def.id, "goblin");
    EXPECT_EQ(game.find_enemy(3), nullptr);
    game.enemies.erase(game.enemies.begin());
    EXPECT_EQ(game.find_enemy(1), nullptr);
    EXPECT_EQ(game.find_enemy(2), &game.enemies[0]);
}
