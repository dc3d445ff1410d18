// The autopilot's decisions, its path search, and a long unattended session.
// Every Game here is built with saving off.
#include "game/game.hpp"

#include "data/weapons.hpp"
#include "support/fresh.hpp"
#include "support/hero_arena.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr Vec2 PORTAL{data::PORTAL_X, data::PORTAL_Y};
constexpr Vec2 DOOR{588, 156};
constexpr float FRAME = 1.0f / 60;


Vec2 mv(const ControlFrame& frame) { return {frame.mv[0], frame.mv[1]}; }

// The centre of a grid cell.
Vec2 centre(int column, int row) {
    return {static_cast<float>(column * Room::TILE + Room::TILE / 2),
            static_cast<float>(row * Room::TILE + Room::TILE / 2)};
}

int cell_under(Vec2 at) {
    const int column = static_cast<int>(std::floor(at.x / Room::TILE));
    return static_cast<int>(std::floor(at.y / Room::TILE)) * Room::COLS + column;
}

// A hero with a gun in hand and every cooldown ready, in a walled room.
Game gunner() {
    Game game = arena::with_guns(arena::KNIGHT, {arena::PISTOL});
    game.player->skill_cd = 5; // skill and ultimate out of the way unless a test wants them
    return game;
}

} // namespace

TEST(Autopilot, LobbyWalkToThePortalAndOnePress) {
    Game game = fresh();
    game.start_run();
    ASSERT_EQ(game.player->pos, (Vec2{300, 259.2f}));
    int presses = 0;
    for (int frame = 0; frame < 600 && game.scene == Scene::Lobby; frame++) {
        const ControlFrame controls = game.autopilot();
        const float d = distance(game.player->pos, PORTAL);
        if (d > 26) {
            EXPECT_FALSE(controls.a) << frame;
            EXPECT_NEAR(length(mv(controls)), 1, 1e-5) << frame;
            const Vec2 towards = normalised(PORTAL - game.player->pos);
            EXPECT_NEAR(dot(mv(controls), towards), 1, 1e-5) << frame;
        } else {
            EXPECT_TRUE(controls.a) << frame;
            EXPECT_EQ(mv(controls), (Vec2{})) << frame;
        }
        presses += controls.a ? 1 : 0;
        game.update(controls, FRAME);
    }
    EXPECT_EQ(game.scene, Scene::Play);
    EXPECT_EQ(game.stage, 0u);
    EXPECT_EQ(presses, 1);
}

TEST(Autopilot, ScreensAndPanels) {
    struct Case {
        const char* what;
        Scene scene;
        Panel panel;
        uint64_t title_row;
        float result_lock;
        bool a, b;
    };
    const Case cases[] = {
        {"title, start a game", Scene::Title, Panel::None, 0, 0, true, false},
        {"title, another row", Scene::Title, Panel::None, 1, 0, false, false},
        {"upgrade offer", Scene::Play, Panel::Offer, 0, 0, true, false},
        {"menu in play", Scene::Play, Panel::Menu, 0, 0, false, true},
        {"results still locked", Scene::Results, Panel::None, 0, 0.3f, false, false},
        {"results unlocked", Scene::Results, Panel::None, 0, 0, true, false},
        {"lobby rack", Scene::Lobby, Panel::Rack, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        Game game = gunner();
        game.scene = c.scene;
        game.panel = c.panel;
        game.title_row = static_cast<TitleRow>(c.title_row);
        game.result_lock = c.result_lock;
        game.spawn_enemy(data::EnemyType::Goblin, 400, 216);
        const ControlFrame controls = game.autopilot();
        EXPECT_EQ(controls.a, c.a) << c.what;
        EXPECT_EQ(controls.b, c.b) << c.what;
        EXPECT_FALSE(controls.x || controls.y || controls.a_held) << c.what;
        EXPECT_EQ(mv(controls), (Vec2{})) << c.what;
    }
}

TEST(Autopilot, StandsStillInAnEmptyRoomWithTheDoorShut) {
    Game game = gunner();
    game.room->kind = RoomKind::Boss; // the boss is down, the offer not yet open
    game.player->skill_cd = 0;
    ControlFrame controls = game.autopilot();
    EXPECT_EQ(mv(controls), (Vec2{}));
    EXPECT_FALSE(controls.a || controls.a_held || controls.x || controls.y || controls.b);

    game.room->open_door();
    controls = game.autopilot();
    EXPECT_EQ(mv(controls), game.bot_step(300, 216, DOOR.x, DOOR.y));
    EXPECT_NEAR(length(mv(controls)), 1, 1e-5);
    EXPECT_FALSE(controls.a);
}

TEST(Autopilot, WalksThroughTheOpenDoorIntoTheNextRoom) {
    Game game = fresh();
    game.reset_run();
    game.scene = Scene::Play;
    game.enter_room(3); // the supply room: open from the start, nothing to fight
    for (int frame = 0; frame < 600 && game.stage == 3; frame++) game.update(game.autopilot(), FRAME);
    EXPECT_EQ(game.stage, 4u);
}

TEST(Autopilot, SkillAndUltimateOnlyWithAnEnemyAbout) {
    struct Case {
        const char* what;
        float ult_charge, ult_cd, skill_cd;
        bool enemy;
        bool x, y;
    };
    const Case cases[] = {
        {"everything ready", 100, 0, 0, true, false, true},
        {"ultimate cooling down", 100, 3, 0, true, true, false},
        {"charge short", 99.9f, 0, 0, true, true, false},
        {"skill cooling down too", 50, 0, 0.1f, true, false, false},
        {"nobody to use them on", 100, 0, 0, false, false, false},
    };
    for (const Case& c : cases) {
        Game game = gunner();
        game.player->ult_charge = c.ult_charge;
        game.player->ult_cd = c.ult_cd;
        game.player->skill_cd = c.skill_cd;
        if (c.enemy) game.spawn_enemy(data::EnemyType::Goblin, 400, 216);
        const ControlFrame controls = game.autopilot();
        EXPECT_EQ(controls.x, c.x) << c.what;
        EXPECT_EQ(controls.y, c.y) << c.what;
    }
}

TEST(Autopilot, TargetsTheBossFirstElseTheNearest) {
    struct Case {
        const char* what;
        Vec2 first, second;
        bool second_is_boss, first_dead;
        Vec2 target;
    };
    const Case cases[] = {
        {"nearest of two", {500, 216}, {150, 150}, false, false, {150, 150}},
        {"a tie keeps the first", {100, 216}, {500, 216}, false, false, {100, 216}},
        {"the boss though farther", {150, 216}, {540, 380}, true, false, {540, 380}},
        {"the dead are skipped", {150, 216}, {540, 380}, false, true, {540, 380}},
    };
    for (const Case& c : cases) {
        Game game = gunner();
        game.spawn_enemy(data::EnemyType::Goblin, c.first.x, c.first.y);
        game.spawn_enemy(data::EnemyType::Goblin, c.second.x, c.second.y);
        if (c.second_is_boss) game.enemies[1].kind = data::EnemyKind::Boss;
        game.enemies[0].dead = c.first_dead;
        const ControlFrame controls = game.autopilot();
        // every target here is beyond a gunner's 120 px, so the hero walks at it
        EXPECT_EQ(mv(controls), game.bot_step(300, 216, c.target.x, c.target.y)) << c.what;
        EXPECT_TRUE(controls.a && controls.a_held) << c.what;
    }
}

TEST(Autopilot, ApproachAndWeaponSwitch) {
    const float reach = data::weapon(15).reach; // the knight's sword
    struct Case {
        const char* what;
        bool sword;
        int guns;
        float distance;
        bool walks, switches;
    };
    const Case cases[] = {
        {"gun in range", false, 2, 110, false, false},
        {"gun out of range", false, 2, 130, true, false},
        {"sword within its approach", true, 2, 0.6f * reach, false, false},
        {"sword past its approach", true, 2, 0.7f * reach, true, false},
        {"sword, target far, two guns", true, 2, 2 * reach + 1, true, true},
        {"sword, target far, one gun", true, 1, 2 * reach + 1, true, false},
    };
    for (const Case& c : cases) {
        Game game = c.guns == 2 ? arena::with_guns(arena::KNIGHT, {arena::PISTOL, arena::SMG})
                                : arena::with_guns(arena::KNIGHT, {arena::PISTOL});
        game.player->skill_cd = 5;
        if (c.sword) game.player->slot = game.player->weapons.size();
        game.spawn_enemy(data::EnemyType::Goblin, 300 + c.distance, 216);
        const ControlFrame controls = game.autopilot();
        EXPECT_EQ(length(mv(controls)) > 0, c.walks) << c.what;
        EXPECT_EQ(controls.r1, c.switches) << c.what;
        EXPECT_TRUE(controls.a && controls.a_held) << c.what;
    }
}

TEST(Autopilot, WalksRoundAWallThatBlocksTheShot) {
    Game game = gunner();
    for (int row = 6; row <= 11; row++) arena::set_wall(game, 14, row); // between the hero and the goblin
    game.spawn_enemy(data::EnemyType::Goblin, 390, 216);
    ASSERT_TRUE(game.shot_blocked(300, 216, 390, 216));
    const ControlFrame controls = game.autopilot();
    EXPECT_EQ(mv(controls), game.bot_step(300, 216, 390, 216));
    EXPECT_NEAR(length(mv(controls)), 1, 1e-5);
}

TEST(BotStep, StraightWhereTheGridHasNothingToSay) {
    Game game = gunner();
    // the target in the hero's own cell
    EXPECT_EQ(game.bot_step(100, 100, 110, 105), normalised({10, 5}));
    // closer than half a pixel: stand
    EXPECT_EQ(game.bot_step(100, 100, 100.3f, 100.2f), (Vec2{}));
    EXPECT_EQ(game.bot_step(100, 100, 100, 100), (Vec2{}));
    // starting inside a wall
    EXPECT_EQ(game.bot_step(12, 100, 300, 100), (Vec2{1, 0}));
    // a goal boxed in by walls: no path, so straight at it
    const int box[][2] = {{9, 8}, {11, 8}, {10, 7}, {10, 9}};
    for (const auto& [c, r] : box) arena::set_wall(game, c, r);
    EXPECT_EQ(game.bot_step(84, 100, 252, 204), normalised(Vec2{252, 204} - Vec2{84, 100}));
    // no room at all
    game.room.reset();
    EXPECT_EQ(game.bot_step(84, 100, 252, 204), normalised(Vec2{252, 204} - Vec2{84, 100}));
}

TEST(BotStep, FirstStepOfTheSearchTriesRightLeftDownUp) {
    Game game = gunner();
    // a goal straight below: the search finds it through the cell below first
    EXPECT_EQ(game.bot_step(centre(5, 5).x, centre(5, 5).y, centre(5, 9).x, centre(5, 9).y), (Vec2{0, 1}));
    // diagonally away: right comes before down, so the path starts along the row
    EXPECT_EQ(game.bot_step(centre(5, 5).x, centre(5, 5).y, centre(8, 9).x, centre(8, 9).y), (Vec2{1, 0}));
    // from off-centre the step heads for the next cell's centre
    EXPECT_EQ(game.bot_step(130, 130, centre(9, 5).x, centre(9, 5).y), normalised(centre(6, 5) - Vec2{130, 130}));
}

TEST(BotStep, AGoalInsideAWallLeadsToTheNearestFreePoint) {
    Game game = gunner();
    // a wall block of 3 x 3 around cell (10, 8), a bar between it and the start
    for (int c = 9; c <= 11; c++)
        for (int r = 7; r <= 9; r++) arena::set_wall(game, c, r);
    for (int r = 3; r <= 12; r++) arena::set_wall(game, 6, r);
    const Vec2 goal = centre(10, 8);
    const std::optional<Vec2> free = game.nearest_free(goal.x, goal.y, 11);
    ASSERT_TRUE(free);
    EXPECT_EQ(*free, centre(8, 6)); // the first free cell of the second ring, top row first

    // follow the steps: never into a wall, and into the free point's cell
    Vec2 at = centre(3, 8);
    bool arrived = false;
    for (int step = 0; step < 2000 && !arrived; step++) {
        at += game.bot_step(at.x, at.y, goal.x, goal.y) * 2;
        ASSERT_EQ(game.room->grid[cell_under(at)], 0) << at.x << ", " << at.y;
        arrived = cell_under(at) == cell_under(*free);
    }
    EXPECT_TRUE(arrived);
    // there it heads for the goal itself, and the wall stops it
    EXPECT_EQ(game.bot_step(free->x, free->y, goal.x, goal.y), normalised(goal - *free));
}

// Ten minutes of game time at a fixed step, the autopilot at the controls
// from a fresh run in the lobby: nothing may break, nothing may pile up.
TEST(Autopilot, TenMinutesUnattended) {
    Game game = fresh();
    game.start_run();
    uint64_t rooms = 0, bosses = 0, wins = 0, deaths = 0, deepest = 0, last_entered = 0;
    Scene last_scene = game.scene;
    Panel last_panel = game.panel;
    const auto finite = [](float v) { return std::isfinite(v); };
    for (int frame = 0; frame < 10 * 60 * 60; frame++) {
        game.update(game.autopilot(), FRAME);

        if (game.rooms_entered > last_entered) rooms += game.rooms_entered - last_entered;
        last_entered = game.rooms_entered;
        if (game.scene == Scene::Play) deepest = std::max(deepest, game.stage);
        if (game.panel == Panel::Offer && last_panel != Panel::Offer) bosses++;
        if (game.scene == Scene::Results && last_scene != Scene::Results) {
            wins += game.won ? 1 : 0;
            deaths += game.lost ? 1 : 0;
            bosses += game.won ? 1 : 0; // the last boss ends the run instead of offering
        }
        last_scene = game.scene;
        last_panel = game.panel;

        ASSERT_TRUE(game.player) << frame;
        const Player& p = *game.player;
        ASSERT_TRUE(finite(p.pos.x) && finite(p.pos.y) && finite(p.hp) && finite(p.aim.x) && finite(p.aim.y) &&
                    finite(p.ult_charge))
            << frame;
        for (const Enemy& e : game.enemies) ASSERT_TRUE(finite(e.x) && finite(e.y) && finite(e.hp)) << frame;
        for (const Bullet& b : game.bullets) ASSERT_TRUE(finite(b.pos.x) && finite(b.pos.y)) << frame;
        ASSERT_TRUE(finite(game.shake) && finite(game.run_time)) << frame;
        ASSERT_LT(game.bullets.size(), 2000u) << frame;
        ASSERT_LE(game.parts.size(), 360u) << frame;
        ASSERT_LT(game.enemies.size(), 200u) << frame;
        ASSERT_LT(game.texts.size() + game.pickups.size() + game.hazards.size() + game.beams.size() +
                      game.swings.size() + game.allies.size(),
                  2000u)
            << frame;
    }
    const std::string figures = "rooms entered " + std::to_string(rooms) + ", deepest stage " +
                                std::to_string(deepest) + ", bosses beaten " + std::to_string(bosses) + ", wins " +
                                std::to_string(wins) + ", deaths " + std::to_string(deaths);
    RecordProperty("figures", figures);
    std::printf("autopilot, ten minutes: %s\n", figures.c_str());
    // it gets through the portal and on into the rooms
    EXPECT_GE(rooms, 2u);
}
