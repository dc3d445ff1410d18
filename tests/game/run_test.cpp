// One whole run played through Game::update: from the title screen through
// the lobby and its portal, the thirty rooms and the five upgrade offers, the
// last boss and the results screen, back to the lobby with the reward paid.
#include "data/run_limits.hpp"
#include "game/game.hpp"

#include "support/controls.hpp"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr uint64_t SEED = BASE_SEED;
constexpr float FRAME = 1.0f / 60;
constexpr float TIME_LIMIT = 20 * 60;   // s of game time for the whole run
constexpr float ROOM_LIMIT = 4 * 60;    // s of game time for any one room
constexpr Vec2 PORTAL{data::PORTAL_X, data::PORTAL_Y};     // the lobby's portal station
constexpr Vec2 DOOR{590, 168};          // in the door gap of the right wall
constexpr Vec2 MIDDLE{300, 216};        // the middle of the room

// A scripted hero on a game driven frame by frame, keeping the game time it
// has played.
struct Runner {
    Game game = Game::with_meta(SEED, Meta{}, false);
    float time = 0;         // s of game time since the title screen
    Vec2 last{};            // hero position a frame ago
    float stuck = 0;        // s the hero has not moved while it walked
    float idle = 0;         // s without a hit landed while an enemy stands
    float dealt = 0;        // damage dealt a frame ago
    int lifts = 0;          // times the hero was lifted to its goal

    void frame(const ControlFrame& controls) {
        game.update(controls, FRAME);
        time += FRAME;
    }

    // The nearest enemy still standing, if any.
    const Enemy* nearest() const {
        const Enemy* best = nullptr;
        for (const Enemy& e : game.enemies) {
            if (e.dead) continue;
            if (!best || distance({e.x, e.y}, game.player->pos) < distance({best->x, best->y}, game.player->pos))
                best = &e;
        }
        return best;
    }

    // Where the hero heads: the nearest enemy, or the door once the room is clear.
    Vec2 goal() const {
        if (const Enemy* target = nearest()) return {target->x, target->y};
        return DOOR;
    }

    // Closes in on the nearest enemy, backs off towards the middle of the room
    // when it comes too close, and holds the trigger while an enemy stands (let
    // go for a frame when a charge weapon is full); the game's own auto aim
    // points the weapon. With the room clear it walks through the door.
    ControlFrame fight() const {
        ControlFrame c{};
        const Vec2 at = game.player->pos;
        Vec2 to = goal();
        if (nearest()) {
            const float d = distance(to, at);
            if (d < 40) to = distance(MIDDLE, at) > 10 ? MIDDLE : at + (at - to);
            else if (d < 80) to = at;
            c.a_held = game.player->charge < 1;
        }
        const Vec2 way = normalised(to - at);
        c.mv[0] = way.x;
        c.mv[1] = way.y;
        return c;
    }

    // A hero caught on a wall corner for a second, or firing for two seconds
    // without landing a hit, is lifted next to its goal.
    void unstick(const ControlFrame& sent) {
        Player& p = *game.player;
        const bool walking = sent.mv[0] != 0 || sent.mv[1] != 0;
        stuck = walking && distance(p.pos, last) < 0.5f ? stuck + FRAME : 0;
        last = p.pos;
        idle = nearest() && game.damage_dealt == dealt ? idle + FRAME : 0;
        dealt = game.damage_dealt;
        if (stuck < 1 && idle < 2) return;
        stuck = idle = 0;
        const Vec2 to = goal();
        if (auto free = game.nearest_free(to.x - 40, to.y, p.radius)) p.pos = *free;
        lifts++;
    }

    // What the game looks like, for a failure message.
    std::string where() const {
        std::ostringstream out;
        out << "after " << time << " s of game time: scene " << static_cast<int>(game.scene) << ", panel "
            << static_cast<int>(game.panel) << ", stage " << game.stage;
        if (game.room) out << " (room kind " << static_cast<int>(game.room->kind) << ", door "
                           << (game.room->door_open ? "open" : "shut") << ")";
        out << ", " << game.enemies.size() << " enemies";
        if (game.player) {
            out << ", hero at (" << game.player->pos.x << ", " << game.player->pos.y << ") holding weapon "
                << game.player->weapon_id();
            if (const Enemy* target = nearest())
                out << ", nearest " << target->def.id << " at (" << target->x << ", " << target->y << ") with "
                    << target->hp << " hp";
        }
        if (game.transition) out << ", in a transition";
        return out.str();
    }
};

} // namespace

TEST(WholeRun, FromTheTitleToTheLastCrownAndBackToTheLobby) {
    Runner run;
    Game& game = run.game;

    // 开始游戏
    ASSERT_EQ(game.scene, Scene::Title);
    ASSERT_EQ(game.title_row, TitleRow::Start);
    run.frame(press(&ControlFrame::a));
    ASSERT_EQ(game.scene, Scene::Lobby);
    ASSERT_TRUE(game.player);

    // walk to the portal until it is the station in reach, then step through
    while (!(game.near_station && game.near_station->id == "portal")) {
        ASSERT_LT(run.time, 30) << "never reached the portal, " << run.where();
        ControlFrame walk{};
        const Vec2 way = normalised(PORTAL - game.player->pos);
        walk.mv[0] = way.x;
        walk.mv[1] = way.y;
        run.frame(walk);
    }
    run.frame(press(&ControlFrame::a));
    ASSERT_EQ(game.scene, Scene::Play) << run.where();
    ASSERT_EQ(game.stage, 0u);
    ASSERT_TRUE(game.meta.run); // the portal saves the new run

    // strong enough that the script never has to dodge
    game.player->max_hp = game.player->hp = 1e6f;
    game.player->power = 40;

    std::vector<uint64_t> stages = {game.stage};
    int offers = 0;
    float room_start = run.time;
    while (game.scene == Scene::Play) {
        ASSERT_LT(run.time, TIME_LIMIT) << "the run ran out of time, " << run.where();
        ASSERT_LT(run.time - room_start, ROOM_LIMIT) << "stuck in a room, " << run.where();
        ASSERT_TRUE(game.player) << run.where();
        if (game.panel == Panel::Offer) {
            run.frame(press(&ControlFrame::a));
            offers++;
        } else {
            const ControlFrame sent = run.fight();
            run.frame(sent);
            if (game.player && !game.transition && game.panel == Panel::None) run.unstick(sent);
        }
        if (game.stage != stages.back()) {
            stages.push_back(game.stage);
            room_start = run.time;
        }
    }

    ASSERT_EQ(game.scene, Scene::Results) << run.where();
    EXPECT_TRUE(game.won);
    EXPECT_FALSE(game.lost);
    EXPECT_EQ(offers, data::BIOMES.size() - 1); // after every boss but the last
    std::vector<uint64_t> every_room;
    for (uint64_t s = 0; s < data::RUN_ROOMS; s++) every_room.push_back(s);
    EXPECT_EQ(stages, every_room);
    EXPECT_GE(game.reward, 60 + 3 * static_cast<int32_t>(data::RUN_ROOMS)); // the victory and every room at least
    const int32_t paid = 10 + game.reward;
    EXPECT_EQ(game.meta.coins, paid);
    EXPECT_FALSE(game.meta.run); // a finished run cannot be resumed
    std::cout << "[ run      ] the whole run took " << run.time << " s of game time, " << game.run_time
              << " s of it in play, " << game.kills << " kills, " << run.lifts << " lifts, reward " << game.reward << "\n";

    // the results screen ignores A for 0.8 s, then goes back to the lobby
    run.frame(press(&ControlFrame::a));
    EXPECT_EQ(game.scene, Scene::Results);
    for (float t = 0; t < 0.8f; t += FRAME) run.frame(NOTHING);
    run.frame(press(&ControlFrame::a));
    EXPECT_EQ(game.scene, Scene::Lobby);
    EXPECT_EQ(game.meta.coins, paid);
    EXPECT_EQ(game.kills, 0u); // a fresh run waits by the portal
}
