// The floor plan, room entry by kind, the cleared room, the door, the end of
// a boss room and the room's title. Every Game here is built with saving off.
#include "game/game.hpp"

#include "support/controls.hpp"
#include "support/fresh.hpp"

#include "data/run_limits.hpp"
#include "data/enemies.hpp"
#include "data/shop.hpp"
#include "data/upgrades.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

// Adding it to a state gives the state one draw later, which lets a test check by plain arithmetic
// that exactly one draw was made.
constexpr uint32_t STEP = 0x6D2B79F5u; // what one draw adds to the generator's state



// A fresh run in play, the hero standing by the left wall.
Game in_play(uint64_t seed = SEED) {
    Game game = fresh(seed);
    // A fresh game has no hero; reset_run makes one. The scene is then set by hand, so the run
    // starts without going through the title or the lobby, and no room is entered yet.
    game.reset_run();
    game.scene = Scene::Play;
    return game;
}

// The grid is stored row by row and a cell of 1 is wall. Nothing checks the range, so column and
// row must lie inside the room.
bool wall(const Room& room, int column, int row) { return room.grid[row * Room::COLS + column] == 1; }

// Every enemy of the room falls, in list order, as to the hero's weapons.
void kill_all(Game& game) {
    while (!game.enemies.empty()) game.kill_uid(game.enemies.front().uid);
}

// The boss is left out because its definition has a type as well and could be counted among its
// own escort.
std::size_t count_of(const Game& game, data::EnemyType id) {
    std::size_t n = 0;
    for (const Enemy& enemy : game.enemies) n += enemy.def.type == id && !enemy.is_boss() ? 1 : 0;
    return n;
}

} // namespace

TEST(Plan, FiveRoomsInEveryDungeon) {
    const Game game = fresh();
    ASSERT_EQ(game.rooms.size(), 5 * data::BIOMES.size());
    // Each dungeon repeats this order, so a stage number says what to expect: stage 13 is dungeon
    // 2, index 3, a supply room. The tests below choose their stages by this rule.
    const RoomKind kinds[] = {RoomKind::Fight, RoomKind::Fight, RoomKind::Elite, RoomKind::Supply, RoomKind::Boss};
    for (uint64_t s = 0; s < game.rooms.size(); s++) {
        EXPECT_EQ(game.rooms[s].dungeon, s / 5) << s;
        EXPECT_EQ(game.rooms[s].index, s % 5) << s;
        EXPECT_EQ(game.rooms[s].kind, kinds[s % 5]) << s;
    }
    EXPECT_EQ(game.rooms.back().kind, RoomKind::Boss);
    EXPECT_EQ(game.rooms.back().dungeon, data::BIOMES.size() - 1);
    EXPECT_EQ(game.rooms[3].kind, RoomKind::Supply);
    for (uint64_t s = 0; s < 3; s++) EXPECT_NE(game.rooms[s].kind, RoomKind::Supply) << s;

    Game rebuilt = fresh();
    // A stray extra room shows that build_order starts the plan over and does not append to what
    // is there.
    rebuilt.rooms.push_back({});
    rebuilt.build_order();
    EXPECT_EQ(rebuilt.rooms.size(), game.rooms.size());
}

TEST(RoomGrid, WalledBorderAndDoorGap) {
    Room room = Room::walled();
    for (int row = 0; row < Room::ROWS; row++)
        for (int column = 0; column < Room::COLS; column++) {
            const bool border = row == 0 || row == Room::ROWS - 1 || column == 0 || column == Room::COLS - 1;
            EXPECT_EQ(wall(room, column, row), border) << column << "," << row;
        }
    // The door is opened on a copy, so the walled room remains to compare each cell with.
    Room opened = room;
    opened.open_door();
    EXPECT_TRUE(opened.door_open);
    for (std::size_t cell = 0; cell < room.grid.size(); cell++) {
        // These cells are column 24 at rows 5, 6 and 7, since 5 * 25 + 24 is 149 and each further
        // row adds 25.
        const bool gap = cell == 149 || cell == 174 || cell == 199;
        EXPECT_EQ(opened.grid[cell], gap ? 0 : room.grid[cell]) << cell;
    }
}

TEST(RoomGrid, WallSegmentsStopAtTheObstacleLimits) {
    struct Case {
        int column, row, length;
        bool horizontal;
        std::vector<std::pair<int, int>> cells; // (column, row) set to wall
    };
    // Cells are laid one by one, up to column 22 and row 16. From column 20 a length of 4 loses
    // column 23; from row 15 a length of 3 loses row 17. A start already past a limit lays
    // nothing.
    const Case cases[] = {
        {19, 8, 3, true, {{19, 8}, {20, 8}, {21, 8}}},            // the furthest a draw below 1 reaches
        {19, 8, 4, true, {{19, 8}, {20, 8}, {21, 8}, {22, 8}}},   // a length draw of 1.0
        {20, 8, 4, true, {{20, 8}, {21, 8}, {22, 8}}},            // column 23 stays clear
        {7, 14, 3, false, {{7, 14}, {7, 15}, {7, 16}}},
        {7, 15, 3, false, {{7, 15}, {7, 16}}},                    // dy 13: never the border row
        {7, 14, 4, false, {{7, 14}, {7, 15}, {7, 16}}},
        {20, 15, 4, true, {{20, 15}, {21, 15}, {22, 15}}},
        {9, 17, 2, true, {}},                                     // a row past the limit drops it whole
        {23, 4, 2, false, {}},                                    // so does a column past it
    };
    for (const Case& c : cases) {
        Room room; // all floor, so a cut cell would show even on the border
        room.lay_wall(c.column, c.row, c.length, c.horizontal);
        Room expected;
        for (auto [column, row] : c.cells) expected.grid[row * Room::COLS + column] = 1;
        EXPECT_EQ(room.grid, expected.grid) << c.column << "," << c.row << " length " << c.length
                                            << (c.horizontal ? " horizontal" : " vertical");
    }
}

TEST(RoomEntry, ObstacleLayoutsOfKnownSeeds) {
    using Cells = std::vector<std::pair<int, int>>;
    struct Case {
        uint64_t seed;
        uint64_t stage;
        int one_draw; // which draw is exactly 1.0 (2: the first dy, 3: the first length), or -1
        Cells walls;  // (column, row) inside the border
    };
    // The walls are listed by column and then by row, the order in which the scan below collects
    // them, and must be written that way to compare equal.
    const Case cases[] = {
        // dy 13 from a draw of 1.0: a vertical three from row 15 keeps rows 15 and 16 only
        {2065585271, 0, 2, {{10, 15}, {10, 16}, {14, 4}, {15, 4}, {16, 4}}},
        // length 4 from a draw of 1.0, vertical from row 14: cut at row 16
        {269409297, 0, 3, {{4, 14}, {4, 15}, {4, 16}, {6, 13}, {7, 13}, {8, 12}, {8, 13}}},
        {SEED, 2, -1, {{9, 5}, {9, 6}, {13, 5}}},
        {SEED, 26, -1, {{10, 2}, {12, 2}, {13, 2}, {13, 14}}},
    };
    for (const Case& c : cases) {
        if (c.one_draw >= 0) {
            Rng replay{.state = static_cast<uint32_t>(c.seed)}; // room 0's reseed is the (odd) seed itself
            // Skips the draws before the one of interest, which is counted from zero: for 2, two
            // draws are passed and the third is tested.
            for (int i = 0; i < c.one_draw; i++) replay.rand();
            // A draw can be exactly 1.0, and the first two layouts depend on it. This check tells
            // a change in the generator apart from a change in the layout code.
            ASSERT_EQ(replay.rand(), 1.0f) << c.seed;
        }
        Game game = fresh(c.seed);
        game.enter_room(c.stage);
        ASSERT_TRUE(game.room);
        Cells walls;
        for (int column = 1; column < Room::COLS - 1; column++)
            for (int row = 1; row < Room::ROWS - 1; row++)
                if (wall(*game.room, column, row)) walls.emplace_back(column, row);
        EXPECT_EQ(walls, c.walls) << c.seed << " room " << c.stage;
    }
}

TEST(RoomEntry, ObstaclesNeverTouchTheDoorLaneOrTheTopRow) {
    for (uint64_t seed = 1; seed < 400; seed += 3) {
        Game game = fresh(seed);
        // Two fight rooms and two elite rooms, the last of them in the sixth dungeon.
        for (uint64_t s : {0, 1, 2, 27}) {
            game.enter_room(s);
            const Room& room = *game.room;
            for (int row = 0; row < Room::ROWS; row++) {
                EXPECT_EQ(wall(room, 0, row), true);
                EXPECT_EQ(wall(room, 24, row), true);
                // Column 23 is the lane in front of the door and must stay free. Rows 0 and 17 are
                // left out because the border itself is wall there.
                if (row >= 1 && row <= 16) {
                    EXPECT_FALSE(wall(room, 23, row)) << seed << " room " << s << " row " << row;
                }
            }
            // Row 1 must be free of obstacles across the room, and row 17, the lower border, must
            // still be whole.
            for (int column = 1; column < 24; column++) {
                EXPECT_FALSE(wall(room, column, 1)) << seed << " room " << s;
                EXPECT_TRUE(wall(room, column, 17));
            }
        }
    }
}

TEST(RoomEntry, ReseedsFromSeedStageAndDungeon) {
    // a hand-made plan of empty rooms shows the reseed untouched by any draw
    Game game = fresh(0x100000010ull); // only the low 32 bits count
    // Lobby rooms in the plan get no enemies or obstacles here, so after entry the generator still
    // holds exactly the value it was reseeded with.
    game.rooms = {{.dungeon = 2, .index = 0, .kind = RoomKind::Lobby}, {.dungeon = 3, .index = 1, .kind = RoomKind::Lobby}};
    game.enter_room(0);
    // The state is stage * 7919 + dungeon * 131 + seed, with the lowest bit set. Here that is 0 +
    // 262 + 16 = 278, made odd as 279.
    EXPECT_EQ(game.rng.state, (2u * 131u + 0x10u) | 1u);
    game.enter_room(1);
    // The second room adds its stage: 7919 + 393 + 16 = 8328, made odd as 8329. The stage is the
    // position in the plan, while the dungeon is read from the room's record.
    EXPECT_EQ(game.rng.state, (7919u + 3u * 131u + 0x10u) | 1u);
    EXPECT_EQ(game.dungeon, 3u);
    EXPECT_EQ(game.floor_room, 1u);
    EXPECT_TRUE(game.enemies.empty());
}

TEST(RoomEntry, ResetsTheRoomAndPlacesTheHero) {
    Game game = in_play();
    game.enter_lobby();
    // The lobby has its own scene, so play is set again before the room is entered.
    game.scene = Scene::Play;
    game.rooms_entered = 4;
    game.boss_timer = 2;
    // One blank record goes into each list, so that the lists an entry empties can be told from
    // those it leaves alone.
    game.enemies.push_back({});
    game.bullets.push_back({});
    game.pickups.push_back({});
    game.parts.push_back({});
    game.texts.push_back({});
    game.allies.push_back({});
    game.pedestals.push_back({});
    game.swings.push_back({});
    game.hazards.push_back({});
    game.beams.push_back({});
    game.near_station = data::STATIONS[0];
    game.player->pos = {300, 100};
    game.player->invuln = 0;
    game.player->dash_time = 0.2f;

    // Stage 8 is a supply room, 8 / 5 = 1 and 8 % 5 = 3. It spawns no enemies, so an empty enemy
    // list afterwards shows that the old record was removed.
    game.enter_room(8);
    EXPECT_EQ(game.stage, 8u);
    EXPECT_EQ(game.dungeon, 1u);
    EXPECT_EQ(game.floor_room, 3u);
    ASSERT_TRUE(game.room);
    EXPECT_EQ(game.room->index, 8u);
    EXPECT_EQ(game.room->kind, RoomKind::Supply);
    EXPECT_TRUE(game.enemies.empty() && game.bullets.empty() && game.pickups.empty() && game.parts.empty() &&
                game.texts.empty() && game.allies.empty());
    EXPECT_EQ(game.pedestals.size(), 3u); // only the new stock
    // swings, hazards and beams run out on their own
    EXPECT_EQ(game.swings.size(), 1u);
    EXPECT_EQ(game.hazards.size(), 1u);
    EXPECT_EQ(game.beams.size(), 1u);
    EXPECT_EQ(game.rooms_entered, 5u);
    EXPECT_FALSE(game.dummy || game.near_station);
    EXPECT_FLOAT_EQ(game.boss_timer, 0);
    // The hero is moved from where the last room left him to the entry by the left wall, halfway
    // down, with any dash cut short and 1.4 of protection.
    EXPECT_FLOAT_EQ(game.player->pos.x, 38.4f);
    EXPECT_FLOAT_EQ(game.player->pos.y, 216);
    EXPECT_FLOAT_EQ(game.player->invuln, 1.4f);
    EXPECT_FLOAT_EQ(game.player->dash_time, 0);
    // every room entry is a save point
    ASSERT_TRUE(game.meta.run);
    EXPECT_EQ(game.meta.run->stage, 8u);
}

TEST(RoomEntry, PastThePlanOnlyTheStageMoves) {
    Game game = in_play();
    game.enter_room(2);
    const Room before = *game.room;
    const std::size_t enemies = game.enemies.size();
    const uint32_t state = game.rng.state;
    // One past the end of the plan. The stage number still changes, so code that indexes rooms by
    // stage has to check the range first.
    game.enter_room(game.rooms.size());
    EXPECT_EQ(game.stage, game.rooms.size());
    EXPECT_EQ(game.room->grid, before.grid);
    EXPECT_EQ(game.room->index, 2u);
    EXPECT_EQ(game.enemies.size(), enemies);
    EXPECT_EQ(game.rng.state, state);
    EXPECT_EQ(game.rooms_entered, 1u);
    // The saved run keeps the last real room, so loading it cannot land on a stage the plan does
    // not have.
    EXPECT_EQ(game.meta.run->stage, 2u);
}

TEST(RoomEntry, FightRoomsGrowWithTheDungeon) {
    struct Case { uint64_t stage; std::size_t fewest; std::string_view banner; };
    // The count is five plus the dungeon number, and sometimes one more: stage 11 lies in dungeon
    // 2 and holds 7 or 8 enemies. The banner counts both parts from one, so stage 11 reads 3-2.
    const Case cases[] = {
        {0, 5, "1-1  石造地牢"}, {1, 5, "1-2  石造地牢"}, {11, 7, "3-2  熔岩深坑"},
        {25, 10, "6-1  深渊祭坛"}, {26, 10, "6-2  深渊祭坛"},
    };
    for (const Case& c : cases)
        for (uint64_t seed = 1; seed <= 60; seed++) {
            // The layout and the spawn places differ with the seed, so each stage is tried with
            // sixty of them.
            Game game = in_play(seed);
            game.enter_room(c.stage);
            EXPECT_GE(game.enemies.size(), c.fewest) << c.stage << " seed " << seed;
            EXPECT_LE(game.enemies.size(), c.fewest + 1) << c.stage << " seed " << seed;
            const data::Biome& biome = data::biome(c.stage / 5);
            for (const Enemy& enemy : game.enemies) {
                EXPECT_NE(std::find(biome.enemies.begin(), biome.enemies.end(), enemy.def.type), biome.enemies.end());
                // An enemy needs clear floor around it for a radius of 16, or it could start
                // inside an obstacle.
                EXPECT_TRUE(game.free_at(enemy.x, enemy.y, 16)) << c.stage << " seed " << seed;
                // Measured from the entry point, so nothing stands within 150 of the hero as he
                // arrives.
                EXPECT_GE(distance({enemy.x, enemy.y}, {38.4f, 216}), 150) << c.stage << " seed " << seed;
            }
            EXPECT_EQ(game.banner, c.banner);
            EXPECT_FLOAT_EQ(game.banner_timer, 1.2f);
        }
}

TEST(RoomEntry, FightRoomWithoutAHeroSpawnsAwayFromTheEntry) {
    // No reset_run here, so there is no hero whose position could be used; the distance is kept
    // from the entry point all the same.
    Game game = fresh();
    game.enter_room(1);
    EXPECT_GE(game.enemies.size(), 5u);
    for (const Enemy& enemy : game.enemies) EXPECT_GE(distance({enemy.x, enemy.y}, {38.4f, 216}), 150);
    EXPECT_FALSE(game.meta.run); // nothing to save without a hero
}

TEST(RoomEntry, EliteRoomsRingGolemsAndSkeletons) {
    struct Case { uint64_t stage; std::size_t golems, skeletons; float golem_hp; std::string_view banner; };
    // Skeletons number six plus the dungeon. Golem health grows by 5.5 % of 58 for each stage and
    // is then rounded: at stage 2, 58 * 1.11 is 64.38, so 64; at stage 27 it is 144.
    const Case cases[] = {
        {2, 2, 6, 64, "精英房  石造地牢"},
        {7, 2, 7, std::round(58 * (1 + 0.055f * 7)), "精英房  冰封洞窟"},
        {27, 4, 11, std::round(58 * (1 + 0.055f * 27)), "精英房  深渊祭坛"},
    };
    for (const Case& c : cases) {
        Game game = in_play();
        game.enter_room(c.stage);
        ASSERT_EQ(game.enemies.size(), c.golems + c.skeletons) << c.stage;
        // The golems come first in the list, so the index of the first skeleton equals the number
        // of golems.
        for (std::size_t i = 0; i < game.enemies.size(); i++)
            EXPECT_EQ(game.enemies[i].def.type, i < c.golems ? data::EnemyType::Golem : data::EnemyType::Skeleton) << c.stage << " " << i;
        const Enemy& first_golem = game.enemies[0];
        // The ring's centre lies one float above 396, and adding the radius of 70 keeps that tiny
        // excess. The comparison is exact, so computing the centre another way can fail here
        // though the room looks the same.
        EXPECT_EQ(first_golem.x, std::nextafter(466.0f, 500.0f)); // 396.00003 + 70
        EXPECT_EQ(first_golem.y, 216);
        EXPECT_EQ(first_golem.hp, c.golem_hp);
        const Enemy& first_skeleton = game.enemies[c.golems];
        EXPECT_EQ(first_skeleton.x, 470);
        EXPECT_EQ(first_skeleton.y, 216);
        // the second golem is a half or quarter turn round the ring
        const float a = 6.2831855f / static_cast<float>(c.golems);
        EXPECT_EQ(game.enemies[1].x, std::nextafter(396.0f, 500.0f) + 70 * std::cos(a));
        EXPECT_EQ(game.enemies[1].y, 216 + 70 * std::sin(a));
        EXPECT_EQ(game.banner, c.banner);
        EXPECT_FLOAT_EQ(game.banner_timer, 1.4f);
        EXPECT_FALSE(game.room->cleared);
    }
}

TEST(RoomEntry, SupplyRoomOpensWithThreeDifferentItems) {
    for (uint64_t seed = 1; seed <= 40; seed++) {
        Game game = in_play(seed);
        // The same state that entering stage 3 of dungeon 0 sets, so the draws can be followed one
        // by one from here.
        Rng replay{.state = static_cast<uint32_t>(3 * 7919 + seed) | 1u};
        game.enter_room(3);
        ASSERT_TRUE(game.room);
        EXPECT_TRUE(game.room->cleared);
        EXPECT_TRUE(game.room->door_open);
        EXPECT_FALSE(wall(*game.room, 24, 6));
        EXPECT_TRUE(game.enemies.empty());
        EXPECT_EQ(game.banner, "补给室  石造地牢");
        EXPECT_FLOAT_EQ(game.banner_timer, 1.4f);

        ASSERT_EQ(game.pedestals.size(), 3u);
        const float xs[] = {180, 312, 444};
        const float bobs[] = {0, 0.7f, 1.4f};
        std::set<data::ItemKind> kinds;
        for (std::size_t i = 0; i < 3; i++) {
            const Pedestal& p = game.pedestals[i];
            EXPECT_FLOAT_EQ(p.x, xs[i]);
            EXPECT_FLOAT_EQ(p.y, 190.08f);
            EXPECT_FLOAT_EQ(p.bob, bobs[i]);
            EXPECT_FALSE(p.sold);
            // SHOP_ITEMS is indexed by the kind's number, so the table's rows must stay in the
            // order of the enum.
            EXPECT_EQ(p.item.name, data::SHOP_ITEMS[std::size_t(p.item.kind)].name);
            kinds.insert(p.item.kind);
        }
        // A set drops duplicates, so three entries mean that no item was stocked twice.
        EXPECT_EQ(kinds.size(), 3u) << seed;
        // floor(5u) of the five, floor(4u) of the four left, floor(3u) of the last three
        std::vector<data::ItemKind> left;
        for (const data::ShopItem& row : data::SHOP_ITEMS) left.push_back(row.kind);
        for (std::size_t i = 0; i < 3; i++) {
            const float u = replay.rand();
            const std::size_t n = left.size();
            // The remainder matters for a draw of exactly 1.0: with five items it would point at
            // index 5, one past the end, and wraps to 0.
            const std::size_t at = static_cast<std::size_t>(std::floor(u * static_cast<float>(n))) % n;
            EXPECT_EQ(game.pedestals[i].item.kind, left[at]) << seed << " pedestal " << i;
            // The order of the remaining items is kept, so later indexes shift. If the first two
            // draws are both 0.5, the first takes index 2 of five and the second index 2 of four,
            // which is the table's fourth item.
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
        }
        EXPECT_EQ(game.rng.state, replay.state) << seed; // and nothing else is drawn
    }
}

TEST(RoomEntry, BossRoomHoldsTheBossAndItsEscort) {
    struct Case { uint64_t stage; data::EnemyType minion; std::size_t escort; std::string_view banner; };
    // The escort is four plus two for each dungeon, so stage 19 in dungeon 3 has 10. Skeletons
    // serve in the first and third dungeons listed here, wisps in the fourth and sixth.
    const Case cases[] = {
        {4, data::EnemyType::Skeleton, 4, "首领  1  石像守卫"},
        {14, data::EnemyType::Skeleton, 8, "首领  3  熔岩领主"},
        {19, data::EnemyType::Wisp, 10, "首领  4  沼泽女王"},
        {29, data::EnemyType::Wisp, 14, "首领  6  暗影之主"},
    };
    for (const Case& c : cases) {
        Game game = in_play();
        // A known starting number shows the order of creation: the boss takes 40, the minions 41
        // and up, and next_uid ends one past the last of them.
        game.next_uid = 40;
        game.enter_room(c.stage);
        ASSERT_EQ(game.enemies.size(), 1 + c.escort) << c.stage;
        EXPECT_TRUE(game.enemies[0].is_boss());
        EXPECT_EQ(count_of(game, c.minion), c.escort) << c.stage;
        for (std::size_t i = 1; i < game.enemies.size(); i++) {
            const Enemy& minion = game.enemies[i];
            EXPECT_EQ(minion.uid, 40 + i);
            // The distance is taken from the middle of the room, not from the boss, who stands
            // further right.
            EXPECT_GE(distance({minion.x, minion.y}, {300, 216}), 120) << c.stage << " " << i;
        }
        EXPECT_EQ(game.next_uid, 41 + c.escort);
        EXPECT_EQ(game.banner, c.banner);
        EXPECT_FLOAT_EQ(game.banner_timer, 2.2f);
        EXPECT_FALSE(game.room->cleared);
        EXPECT_FALSE(game.room->door_open);
    }
}

TEST(RoomEntry, TheBossRecordIsBuiltByHand) {
    Game game = in_play();
    game.next_uid = 7;
    game.enter_room(19);
    ASSERT_FALSE(game.enemies.empty());
    const Enemy& boss = game.enemies[0];
    // Stage 19 belongs to dungeon 3, counted from zero.
    const data::Biome& swamp = data::BIOMES[3];
    EXPECT_EQ(boss.def.id, "boss");
    EXPECT_EQ(boss.def.name, "沼泽女王");
    EXPECT_EQ(boss.def.hp, 760);
    EXPECT_EQ(boss.def.radius, 30);
    EXPECT_EQ(boss.def.speed, 74);
    EXPECT_EQ(boss.def.damage, 5);
    EXPECT_EQ(boss.def.colour, swamp.boss_colour);
    EXPECT_EQ(boss.def.kind, data::EnemyKind::Boss);
    EXPECT_EQ(boss.uid, 7u);
    // The value is the float next above 432, and the check after it makes sure that the literal
    // was not rounded to 432 itself.
    EXPECT_EQ(boss.x, 432.00003f);
    EXPECT_NE(boss.x, 432.0f);
    EXPECT_EQ(boss.y, 216);
    EXPECT_EQ(boss.r, 30);
    // With the growth that golems get, stage 19 would make about 1554 of the 760.
    EXPECT_EQ(boss.hp, 760); // never scaled by the room
    EXPECT_EQ(boss.max_hp, 760);
    EXPECT_EQ(boss.speed, 74);
    EXPECT_EQ(boss.damage, 5);
    EXPECT_EQ(boss.colour, 0x5c8a6au);
    EXPECT_EQ(boss.accent, 0xc8ffaau);
    EXPECT_EQ(boss.armor, 0);
    EXPECT_EQ(boss.anim_time, 0);
    EXPECT_FLOAT_EQ(boss.cooldown, 1.2f);
    EXPECT_EQ(boss.best_dist, 999);
    EXPECT_EQ(boss.phase, 1u);
    EXPECT_EQ(boss.kind, data::EnemyKind::Boss);
    EXPECT_TRUE(boss.is_boss());
    EXPECT_FALSE(boss.dead || boss.fired);
    EXPECT_EQ(boss.attack, 0);
    // One sum stands for eleven fields. As long as none of them is negative, a sum of 0 means that
    // each one starts at 0.
    EXPECT_EQ(boss.flash_time + boss.slow_time + boss.burn_time + boss.burn_dps + boss.stuck_time + boss.noclip_time +
                  boss.charge_time + boss.attack_time + boss.attack_count + boss.armor_time + boss.mark_time,
              0);
}

TEST(RoomEntry, ContentsDependOnlyOnSeedAndStage) {
    for (uint64_t s = 0; s < 30; s++) {
        Game knight = in_play();
        // Another hero, chosen through the meta record, so that anything in a room that depended
        // on the hero would differ.
        Game mage = Game::with_meta(SEED, Meta{.hero = 2}, false);
        mage.reset_run();
        mage.scene = Scene::Play;
        // Leaves this game's generator somewhere else before the room under test; the reseed on
        // entry has to cancel that.
        mage.enter_room(s == 0 ? 5 : s - 1); // a different room before, other draws made
        knight.enter_room(s);
        mage.enter_room(s);
        EXPECT_EQ(knight.room->grid, mage.room->grid) << s;
        ASSERT_EQ(knight.enemies.size(), mage.enemies.size()) << s;
        // Positions, health and animation times are compared for exact equality, so even a
        // different order of draws would show.
        for (std::size_t i = 0; i < knight.enemies.size(); i++) {
            const Enemy& a = knight.enemies[i];
            const Enemy& b = mage.enemies[i];
            EXPECT_EQ(a.def.id, b.def.id) << s << " " << i;
            EXPECT_EQ(a.x, b.x) << s << " " << i;
            EXPECT_EQ(a.y, b.y) << s << " " << i;
            EXPECT_EQ(a.hp, b.hp) << s << " " << i;
            EXPECT_EQ(a.anim_time, b.anim_time) << s << " " << i;
        }
        ASSERT_EQ(knight.pedestals.size(), mage.pedestals.size()) << s;
        for (std::size_t i = 0; i < knight.pedestals.size(); i++)
            EXPECT_EQ(knight.pedestals[i].item.kind, mage.pedestals[i].item.kind) << s;
        // Equal states at the end mean that both games made the same number of draws, even where a
        // draw left no visible trace.
        EXPECT_EQ(knight.rng.state, mage.rng.state) << s;
    }
    // another seed lays another room 0
    Game one = in_play(1);
    Game other = in_play(2);
    one.enter_room(0);
    other.enter_room(0);
    EXPECT_NE(one.room->grid, other.room->grid);
}

TEST(ClearRoom, LastKillOpensTheDoorAndDropsTheReward) {
    Game game = in_play();
    game.enter_room(0);
    while (game.enemies.size() > 1) game.kill_uid(game.enemies.front().uid);
    // One enemy still stands, so this frame must not clear the room.
    game.update(NOTHING, 0.02f);
    EXPECT_FALSE(game.room->cleared);

    game.kill_uid(game.enemies.front().uid);
    game.update(NOTHING, 0.02f);
    ASSERT_TRUE(game.room->cleared);
    EXPECT_TRUE(game.room->door_open);
    EXPECT_FALSE(wall(*game.room, 24, 5) || wall(*game.room, 24, 6) || wall(*game.room, 24, 7));
    EXPECT_EQ(game.banner, "房间清空，右侧开门");
    // The clear sets 1.3, and the frame may already have taken its 0.02 off, so only a lower bound
    // is checked.
    EXPECT_GT(game.banner_timer, 1.2f);
    // the drops of the kills lie where the enemies fell; the reward lies at (420, 216)
    const auto at_reward = [&] {
        // Counted by position because the pickup list also holds what the killed enemies dropped.
        std::size_t n = 0;
        for (const Pickup& p : game.pickups) n += p.pos == Vec2{420, 216} ? 1 : 0;
        return n;
    };
    EXPECT_EQ(at_reward(), 1u);

    // a second frame drops nothing more
    game.update(NOTHING, 0.02f);
    EXPECT_EQ(at_reward(), 1u);
}

TEST(ClearRoom, OneDrawPicksCoinsOrAHeart) {
    struct Case { uint32_t state; PickupKind kind; uint32_t amount; };
    // the first draw from these states is about 0.733 and 0.398
    const Case cases[] = {{0x5A17C0DFu, PickupKind::Coin, 2}, {0x5A17C0DFu + STEP, PickupKind::Heart, 1}};
    for (const Case& c : cases) {
        Game game = in_play();
        game.enter_room(1);
        // Emptied directly: real kills would make draws and drops of their own.
        game.enemies.clear();
        // Set after the entry, which reseeds the generator and would overwrite it.
        game.rng.state = c.state;
        game.check_clear();
        ASSERT_EQ(game.pickups.size(), 1u);
        EXPECT_EQ(game.pickups[0].kind, c.kind);
        EXPECT_EQ(game.pickups[0].amount, c.amount);
        EXPECT_EQ(game.rng.state, c.state + STEP);
        EXPECT_FLOAT_EQ(game.banner_timer, 1.3f);
    }
}

TEST(ClearRoom, WaitsForTheLastEnemyAndTheBossDelay) {
    struct Case { uint64_t stage; bool enemy_left; float boss_timer; bool clears; std::size_t rewards; };
    const Case cases[] = {
        {1, true, 0, false, 0},   // an enemy still stands
        {2, false, 0, true, 1},   // elite rooms drop a reward too
        {4, false, 0.5f, false, 0}, // the boss delay still runs
        {4, false, 0, true, 0},   // a boss room drops nothing
        {3, false, 0, false, 0},  // a supply room never clears again
    };
    for (const Case& c : cases) {
        Game game = in_play();
        game.enter_room(c.stage);
        game.enemies.clear();
        if (c.enemy_left) game.spawn_enemy(data::EnemyType::Goblin, 300, 216);
        // A supply room starts cleared, so the mark is taken off. If it then stays off, that is
        // because of the room's kind and not because it was cleared before.
        game.room->cleared = false;
        game.boss_timer = c.boss_timer;
        // The entry banner is removed, so the clear message can only come from check_clear.
        game.banner.clear();
        game.check_clear();
        EXPECT_EQ(game.room->cleared, c.clears) << c.stage;
        EXPECT_EQ(game.pickups.size(), c.rewards) << c.stage;
        EXPECT_EQ(game.banner == "房间清空，右侧开门", c.clears) << c.stage;
    }
    Game lobby = in_play();
    lobby.enter_lobby();
    // The lobby gets the same treatment: no enemies count against it, yet it must not clear.
    lobby.room->cleared = false;
    lobby.check_clear();
    EXPECT_FALSE(lobby.room->cleared);
}

TEST(Door, LeavesOnlyThroughTheGap) {
    struct Case { float x, y; bool leaves; };
    // The hero must be past x 578.4, with y above 129.6 and up to and including 206.4. The pairs
    // one float or one bound apart fix which ends are included.
    const Case cases[] = {
        {590, 130, true},
        {590, 129.6f, false},
        {590, 206.4f, true},
        {590, 206.40001f, false}, // one float above 206.4
        {578.4f, 168, false},
        {std::nextafter(578.4f, 600.0f), 168, true},
    };
    for (const Case& c : cases) {
        Game game = in_play();
        game.enter_room(0);
        // The room still has its enemies and is not cleared, so an open door alone is enough to
        // leave.
        game.room->open_door();
        game.player->pos = {c.x, c.y};
        game.check_door();
        EXPECT_EQ(game.stage, c.leaves ? 1u : 0u) << c.x << "," << c.y;
    }
    Game shut = in_play();
    shut.enter_room(0);
    // The hero stands in the gap, but the door was not opened, so he stays in the room.
    shut.player->pos = {590, 168};
    shut.check_door();
    EXPECT_EQ(shut.stage, 0u);

    Game nobody = fresh();
    nobody.enter_room(0);
    nobody.room->open_door();
    // Without a hero there is no position to test, and the call must return without moving on.
    nobody.check_door();
    EXPECT_EQ(nobody.stage, 0u);
}

TEST(Door, WalkingIntoTheGapEntersTheNextRoom) {
    Game game = in_play();
    game.enter_room(3); // a supply room starts open
    game.player->pos = {590, 168};
    // A single frame notices the hero in the gap, enters the next room and puts him at its entry.
    game.update(NOTHING, 0.02f);
    EXPECT_EQ(game.stage, 4u);
    EXPECT_EQ(game.room->kind, RoomKind::Boss);
    EXPECT_FLOAT_EQ(game.player->pos.x, 38.4f);
}

TEST(Door, TheLastDoorWinsTheRun) {
    Game game = in_play();
    const uint64_t last = game.rooms.size() - 1;
    game.enter_room(last);
    game.enemies.clear();
    game.room->open_door();
    game.player->pos = {590, 168};
    game.check_door();
    EXPECT_EQ(game.scene, Scene::Results);
    EXPECT_TRUE(game.won);
    // The run ends in the results and the stage stays on the last room, so it does not run past
    // the plan here.
    EXPECT_EQ(game.stage, last);
}

TEST(AfterBoss, TheBossDelayEndsInTheOffer) {
    Game game = in_play();
    game.enter_room(4);
    kill_all(game); // the boss falls first and holds the clear
    int frames = 0;
    // The limit of 40 frames ends the loop if the offer never comes, so the test fails instead of
    // hanging.
    while (game.panel == Panel::None && frames < 40) {
        game.update(NOTHING, 0.05f);
        frames++;
    }
    EXPECT_EQ(game.panel, Panel::Offer);
    // At 0.05 a frame, 1.2 seconds are 24 frames. Repeated subtraction in floats can end a frame
    // early or late, hence the tolerance of one.
    EXPECT_NEAR(frames, 24, 1); // 1.2 s of delay
    EXPECT_EQ(game.offer.size(), 3u);
    for (const Pickup& p : game.pickups) EXPECT_NE(p.pos, (Vec2{420, 216})); // a boss room gives no reward
    EXPECT_FALSE(game.room->cleared);  // it is left through the offer, not its door
}

TEST(AfterBoss, OffersThreeDifferentUpgrades) {
    for (uint64_t seed = 1; seed <= 40; seed++) {
        Game game = in_play(seed);
        game.enter_room(9);
        // A row left selected from an earlier offer, which opening a new one must set back to the
        // first.
        game.offer_row = 2;
        // Copied after the entry, whose own draws are done by then, so the replay starts exactly
        // where after_boss does.
        Rng replay = game.rng;
        game.after_boss();
        ASSERT_EQ(game.panel, Panel::Offer) << seed;
        EXPECT_EQ(game.offer_row, 0u);
        ASSERT_EQ(game.offer.size(), 3u);
        std::set<data::UpgradeKind> ids;
        for (const Upgrade& upgrade : game.offer) {
            // UPGRADES is indexed by the upgrade's number, so the table has to keep the order of
            // the enum.
            EXPECT_EQ(upgrade.name, data::UPGRADES[std::size_t(upgrade.id)].name);
            ids.insert(upgrade.id);
        }
        EXPECT_EQ(ids.size(), 3u) << seed;
        // picked from 12, then 11, then 10 rows left, in table order
        std::vector<data::UpgradeKind> left;
        for (const Upgrade& row : data::UPGRADES) left.push_back(row.id);
        for (std::size_t i = 0; i < 3; i++) {
            const std::size_t at = replay.rand_index(left.size());
            EXPECT_EQ(game.offer[i].id, left[at]) << seed << " row " << i;
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
        }
        EXPECT_EQ(game.rng.state, replay.state); // and nothing else is drawn
    }
}

TEST(AfterBoss, TheLastBossWinsWithoutAnOffer) {
    Game game = in_play();
    game.enter_room(game.rooms.size() - 1);
    kill_all(game);
    // The delay is still running after one frame, so the run must not be won yet.
    game.update(NOTHING, 0.05f);
    EXPECT_EQ(game.scene, Scene::Play);
    // Thirty frames of 0.05 make 1.5 seconds, more than the delay of 1.2.
    for (int frame = 0; frame < 30; frame++) game.update(NOTHING, 0.05f);
    EXPECT_EQ(game.scene, Scene::Results);
    EXPECT_TRUE(game.won);
    EXPECT_TRUE(game.offer.empty());
    EXPECT_EQ(game.panel, Panel::None);
}

// The numerals the last crown may be counted in, one for each count of dungeons.
constexpr std::string_view NUMERALS[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};

TEST(RoomName, TitleOfTheCurrentRoom) {
    struct Case { uint64_t stage; std::string name; };
    // the last room, and any stage past it, is named for the last dungeon's crown
    const std::string crown = "第" + std::string(NUMERALS[data::BIOMES.size() - 1]) + "座王冠";
    const uint64_t last = data::RUN_ROOMS - 1;
    // Stage 28 gives 6-4 from 28 / 5 = 5 and 28 % 5 = 3, each plus one. Elite and supply rooms are
    // titled by number as well, though their entry banners name the kind.
    const Case cases[] = {
        {0, "1-1  石造地牢"}, {7, "2-3  冰封洞窟"}, {28, "6-4  深渊祭坛"},
        {last, crown}, {last + 1, crown}, {1000, crown},
    };
    for (const Case& c : cases) {
        Game game = fresh();
        // Only the stage is set and no room is entered, so the title has to come from the stage
        // alone.
        game.stage = c.stage;
        EXPECT_EQ(game.rules_room_name(), c.name) << c.stage;
    }
}

TEST(NewRun, TitleToLobbyToTheFirstRoom) {
    Game game = fresh();
    ControlFrame a{};
    a.a = true;
    game.update(a, 0.016f); // 开始游戏
    ASSERT_EQ(game.scene, Scene::Lobby);
    ASSERT_TRUE(game.player);
    EXPECT_FALSE(game.meta.run); // nothing is saved before the portal

    game.enter_dungeon();
    EXPECT_EQ(game.scene, Scene::Play);
    ASSERT_TRUE(game.room);
    EXPECT_EQ(game.room->index, 0u);
    EXPECT_EQ(game.room->kind, RoomKind::Fight);
    // The second cell is the middle of the door gap, which must still be wall while the fight goes
    // on.
    EXPECT_TRUE(wall(*game.room, 0, 0) && wall(*game.room, 24, 6));
    EXPECT_GE(game.enemies.size(), 5u);
    EXPECT_LE(game.enemies.size(), 6u);
    for (const Enemy& enemy : game.enemies) EXPECT_TRUE(enemy.def.id == "goblin" || enemy.def.id == "skeleton" || enemy.def.id == "wisp");
    EXPECT_FALSE(game.dummy);
    ASSERT_TRUE(game.meta.run);
    EXPECT_EQ(game.meta.run->stage, 0u);
    EXPECT_EQ(game.meta.run->hero, 0u);
    // The save holds the two weapons the hero starts with, in slot order.
    EXPECT_EQ(game.meta.run->weapons, (std::vector<uint64_t>{0, 1}));
    EXPECT_EQ(game.rooms_entered, 1u);
}
