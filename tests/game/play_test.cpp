// Whole fights through Game::update: a scripted hero clears rooms, and the
// same seed with the same controls always gives the same game, so a replay
// of inputs is exact.
#include "game/game.hpp"
#include "support/digest.hpp"
#include "support/invariants.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string_view>

namespace {

constexpr uint64_t SEED = BASE_SEED;
constexpr float FRAME = 1.0f / 60;

// A fresh run of the given hero, in room 0 with the teleport over.
Game in_first_room(uint64_t hero) {
    Game game = Game::with_meta(SEED, Meta{}, false);
    game.hero_index = hero;
    game.hero_def = data::HEROES[hero];
    game.start_run();
    game.enter_dungeon();
    game.transition.reset();
    return game;
}

// The nearest living enemy to the hero, if any.
const Enemy* nearest(const Game& game) {
    return game.nearest_enemy(game.player->pos, std::numeric_limits<float>::infinity());
}

// Walks at the nearest enemy and keeps the trigger down; with the room empty,
// walks to the door.
ControlFrame hunter(const Game& game) {
    ControlFrame c{};
    if (!game.player) return c;
    const Vec2 at = game.player->pos;
    const Enemy* target = nearest(game);
    const Vec2 goal = target ? Vec2{target->x, target->y} : Vec2{590, 168};
    if (!target || distance(goal, at) > 30) {
        const Vec2 way = normalised(goal - at);
        c.mv[0] = way.x, c.mv[1] = way.y;
    }
    c.a_held = target != nullptr;
    return c;
}

// A hero caught on a wall corner for a second is lifted next to its goal.
struct Unstuck {
    Vec2 last;
    float stuck = 0;

    void after(Game& game, float dt) {
        stuck = distance(game.player->pos, last) < 0.5f ? stuck + dt : 0;
        last = game.player->pos;
        if (stuck > 1) {
            const Enemy* target = nearest(game);
            const Vec2 goal = target ? Vec2{target->x, target->y} : Vec2{580, 168};
            if (auto free = game.nearest_free(goal.x - 30, goal.y, game.player->radius)) game.player->pos = *free;
            stuck = 0;
        }
    }
};

// Plays frames with the hunter until the stage changes or time runs out.
void fight_room(Game& game, float seconds) {
    const uint64_t stage = game.stage;
    Unstuck unstuck{game.player->pos};
    for (float t = 0; t < seconds && game.stage == stage && game.scene == Scene::Play; t += FRAME) {
        game.update(hunter(game), FRAME);
        if (!game.player) return;
        unstuck.after(game, FRAME);
    }
}

} // namespace

TEST(Play, AScriptedKnightClearsTheFirstTwoFightRooms) {
    Game game = in_first_room(0);
    ASSERT_TRUE(game.player);
    // a hero strong enough that the script never has to dodge
    game.player->power = 6;
    game.player->max_hp = game.player->hp = 999;
    for (uint64_t room = 0; room < 2; room++) {
        ASSERT_EQ(game.stage, room);
        ASSERT_EQ(game.room->kind, RoomKind::Fight);
        const std::size_t population = game.enemies.size();
        ASSERT_GE(population, 5u);
        const uint64_t kills_before = game.kills;
        fight_room(game, 120);
        EXPECT_EQ(game.kills - kills_before, population) << "room " << room;
        EXPECT_EQ(game.stage, room + 1) << "the door of room " << room << " led on";
    }
    EXPECT_EQ(game.room->kind, RoomKind::Elite);
    EXPECT_EQ(game.scene, Scene::Play);
}

namespace {

// Four minutes of every power a hero has, through room after room: the
// hunter with dashes, skill, ultimate and weapon switches, offers taken,
// uneven frame times as a real loop has. The digest of the whole state is
// taken every second and folded into one.
uint64_t scripted_play(uint64_t hero, uint64_t& rooms) {
    Game game = in_first_room(hero);
    // hardy and strong enough to get through many rooms
    game.player->max_hp = game.player->hp = 5000;
    game.player->power = 3;
    Digest whole;
    Unstuck unstuck{game.player->pos};
    for (int frame = 0; frame < 4 * 60 * 60 && game.scene == Scene::Play; frame++) {
        ControlFrame c = hunter(game);
        c.b = frame % 90 == 0;
        c.x = frame % 240 == 0;
        c.y = frame % 300 == 0;
        c.r1 = frame % 600 == 0;
        c.l1 = frame % 900 == 0;
        if (game.panel == Panel::Offer) c = {.a = true};
        const float dt = frame % 7 == 0 ? 0.05f : FRAME;
        game.update(c, dt);
        if (!game.player) continue;
        unstuck.after(game, dt);
        if (frame % 60 == 0) whole.add(digest(game));
    }
    whole.add(digest(game));
    rooms = game.rooms_entered;
    return whole.h;
}

} // namespace

TEST(Play, TheSameSeedAndControlsGiveTheSameGame) {
    std::vector<uint64_t> digests;
    for (uint64_t hero = 0; hero < data::HEROES.size(); hero++) {
        uint64_t rooms = 0, again = 0;
        const uint64_t first = scripted_play(hero, rooms);
        EXPECT_EQ(scripted_play(hero, again), first) << data::HEROES[hero].id;
        EXPECT_GE(rooms, 8u) << data::HEROES[hero].id; // the play went through many rooms
        std::printf("%-10s %016llx after %llu rooms\n", std::string(data::HEROES[hero].id).c_str(),
                    static_cast<unsigned long long>(first), static_cast<unsigned long long>(rooms));
        digests.push_back(first);
    }
    // the digest does see the state: no two heroes play the same game
    std::sort(digests.begin(), digests.end());
    EXPECT_EQ(std::adjacent_find(digests.begin(), digests.end()), digests.end());
}

namespace {

// What must hold after every frame holds after this one.
void expect_sane(const Game& game, const std::string& who) {
    const std::optional<std::string> broken = broken_invariant(game);
    ASSERT_FALSE(broken) << who << ": " << *broken;
}

} // namespace

TEST(Play, EachBossRunsItsFourAttacksInOrderEntersItsSecondPhaseAndFalls) {
    for (uint64_t dungeon = 0; dungeon < data::BIOMES.size(); dungeon++) {
        const std::string who = "boss of dungeon " + std::to_string(dungeon + 1);
        Game game = in_first_room(1); // the ranger: its bow keeps it at range
        game.enter_room(dungeon * 5 + 4);
        game.transition.reset();
        ASSERT_TRUE(!game.enemies.empty() && game.enemies[0].is_boss()) << who;
        const uint32_t boss = game.enemies[0].uid;
        Player& hero = *game.player;
        hero.max_hp = hero.hp = 1e6f;
        hero.power = game.enemies[0].max_hp / 300; // about half a minute of arrows
        std::vector<uint8_t> attacks;
        bool second_phase = false;
        float t = 0;
        for (; t < 180 && game.find_enemy(boss); t += FRAME) {
            const Enemy& b = *game.find_enemy(boss);
            if (b.attack != 0 && (attacks.empty() || attacks.back() != b.attack)) attacks.push_back(b.attack);
            if (b.attack == 0 && !attacks.empty() && attacks.back() != 0) attacks.push_back(0);
            second_phase = second_phase || b.phase == 2;
            // circle the boss at a distance, dodging now and then, the trigger held
            ControlFrame c{};
            const Vec2 to = Vec2{b.x, b.y} - hero.pos;
            const Vec2 side = normalised(Vec2{-to.y, to.x});
            const Vec2 way = length(to) < 160 ? normalised(side - normalised(to)) : side;
            c.mv[0] = way.x, c.mv[1] = way.y;
            c.a_held = true;
            c.b = static_cast<int>(t * 60) % 80 == 0;
            game.update(c, FRAME);
            expect_sane(game, who);
        }
        EXPECT_FALSE(game.find_enemy(boss)) << who << " still stands after " << t << " s";
        EXPECT_TRUE(second_phase) << who;
        std::vector<uint8_t> begun;
        for (uint8_t a : attacks)
            if (a != 0) begun.push_back(a);
        ASSERT_GE(begun.size(), 4u) << who;
        for (std::size_t k = 0; k < begun.size(); k++) EXPECT_EQ(begun[k], k % 4 + 1) << who << ", attack " << k;
        // the fallen boss ends the room by the offer, or by victory after the last one
        for (int frame = 0; frame < 120 && game.panel != Panel::Offer && game.scene == Scene::Play; frame++)
            game.update({}, FRAME);
        if (dungeon + 1 < data::BIOMES.size()) EXPECT_EQ(game.panel, Panel::Offer) << who;
        else EXPECT_TRUE(game.scene == Scene::Results && game.won) << who;
    }
}

TEST(Play, EveryHeroFightsTwoMinutesWithEverythingItHas) {
    for (uint64_t hero = 0; hero < data::HEROES.size(); hero++) {
        const std::string who(data::HEROES[hero].id);
        Game game = in_first_room(hero);
        game.player->max_hp = game.player->hp = 600; // alive for the whole two minutes
        for (int frame = 0; frame < 120 * 60; frame++) {
            ControlFrame c = hunter(game);
            c.a = frame % 2 == 0;
            c.b = frame % 70 == 0;
            c.x = c.y = true; // whenever the skill and the ultimate are ready
            if (game.panel == Panel::Offer) c = {.a = true};
            game.update(c, FRAME);
            expect_sane(game, who);
            if (HasFatalFailure()) return;
        }
        EXPECT_GT(game.kills, 0u) << who; // it did fight
        EXPECT_EQ(game.scene, Scene::Play) << who;
    }
}
