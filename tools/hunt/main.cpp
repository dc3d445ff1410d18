// The whole-game soak: `cv_hunt MINUTES` plays run after run on the game
// library alone, every hero in turn, for MINUTES of real time. A hunting hand
// walks at the nearest enemy (a boss first) and fires, dashes, uses skill and
// ultimate, takes offers, buys in supply rooms and walks through open doors;
// the hero is hardier than the tables make it, so runs reach the later
// dungeons. After every frame it checks what must always hold, and at the end
// reports rooms entered, the deepest stage, the bosses beaten and the wins.
// Built under AddressSanitizer and UBSan by `make soak`: a report stops it.
#include "data/enemies.hpp"
#include "data/run_limits.hpp"
#include "game/game.hpp"
#include "support/invariants.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <set>
#include <string>

namespace {

constexpr float FRAME = 1.0f / 60;
constexpr float HARDY_HP = 300;

struct Tally {
    uint64_t runs = 0, rooms = 0, wins = 0, deaths = 0, frames = 0;
    uint64_t deepest = 0;
    std::array<uint64_t, data::BIOMES.size()> bosses{}; // beaten, by dungeon
};

[[noreturn]] void broken(const Game& game, const std::string& what) {
    std::fprintf(stderr, "hunt: broken after %.1f s of the run in room %llu: %s\n", game.run_time,
                 static_cast<unsigned long long>(game.stage), what.c_str());
    std::exit(1);
}

// Walks around walls towards a point.
void walk_to(const Game& game, Vec2 to, ControlFrame& c) {
    const Vec2 way = game.bot_step(game.player->pos.x, game.player->pos.y, to.x, to.y);
    c.mv[0] = way.x, c.mv[1] = way.y;
}

// The hand remembers which pedestals of the supply room it has tried: one it
// may not buy (a medkit at full health) is passed by.
struct Hand {
    uint64_t room = UINT64_MAX;
    std::set<std::size_t> tried;

    ControlFrame play(const Game& game, uint64_t frame);
};

ControlFrame Hand::play(const Game& game, uint64_t frame) {
    ControlFrame c{};
    if (game.scene == Scene::Title) return {.a = true};
    if (game.scene == Scene::Results) return {.a = true};
    if (game.panel == Panel::Offer) return {.a = true};
    if (!game.player || game.transition) return c;
    const Player& p = *game.player;
    if (game.scene == Scene::Lobby) {
        walk_to(game, {data::PORTAL_X, data::PORTAL_Y}, c);
        c.a = game.near_station && game.near_station->kind == data::StationKind::Portal;
        return c;
    }
    const Enemy* target = game.living_boss();
    if (!target) target = game.nearest_enemy(p.pos, std::numeric_limits<float>::infinity());
    if (target) {
        if (distance(target->pos(), p.pos) > 90) walk_to(game, target->pos(), c);
        c.a_held = true;
        c.b = frame % 97 == 0;
        c.x = p.skill_cd <= 0;
        c.y = p.ult_charge >= MAX_ULT_CHARGE && p.ult_cd <= 0;
        return c;
    }
    // a supply room: each pedestal it can pay for, once, then the door
    if (room != game.stage) room = game.stage, tried.clear();
    for (std::size_t i = 0; i < game.pedestals.size(); i++) {
        const Pedestal& stand = game.pedestals[i];
        if (stand.sold || tried.count(i) || game.run_coins < static_cast<int32_t>(stand.item.price)) continue;
        walk_to(game, {stand.x, stand.y}, c);
        if (game.near_pedestal == i) {
            c.a = true;
            tried.insert(i);
        }
        return c;
    }
    walk_to(game, Room::DOOR, c);
    return c;
}

} // namespace

int main(int argc, char** argv) {
    const double minutes = argc > 1 ? std::atof(argv[1]) : 20;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                      std::chrono::duration<double>(minutes * 60));
    Meta meta;
    for (uint64_t hero = 0; hero < data::HEROES.size(); hero++) meta.owned.push_back(hero);
    Game game = Game::with_meta(BASE_SEED, meta, false);
    Hand hand;
    Tally tally;
    Scene last_scene = game.scene;
    Panel last_panel = game.panel;
    uint64_t last_rooms = 0;
    while (Clock::now() < end) {
        for (int step = 0; step < 600; step++) {
            const uint64_t dungeon = game.dungeon;
            const bool boss_room = game.scene == Scene::Play && game.room && game.room->kind == RoomKind::Boss;
            game.update(hand.play(game, tally.frames), tally.frames % 7 == 0 ? 0.05f : FRAME);
            tally.frames++;
            if (const auto what = broken_invariant(game)) broken(game, *what);
            if (game.scene == Scene::Lobby && last_scene != Scene::Lobby) {
                // a new run: the next hero, hardier than its row
                game.set_hero(tally.runs % data::HEROES.size());
                game.player->max_hp = game.player->hp = HARDY_HP;
                tally.runs++;
            }
            if (game.scene == Scene::Play) {
                if (game.rooms_entered > last_rooms) tally.rooms += game.rooms_entered - last_rooms;
                last_rooms = game.rooms_entered;
                tally.deepest = std::max(tally.deepest, game.stage);
            } else {
                last_rooms = 0;
            }
            const bool offered = game.panel == Panel::Offer && last_panel != Panel::Offer;
            const bool won = game.scene == Scene::Results && last_scene == Scene::Play && game.won;
            if (boss_room && (offered || won)) tally.bosses[std::min<uint64_t>(dungeon, tally.bosses.size() - 1)]++;
            if (game.scene == Scene::Results && last_scene == Scene::Play) (game.won ? tally.wins : tally.deaths)++;
            last_scene = game.scene;
            last_panel = game.panel;
        }
    }
    std::printf("hunt: %.1f min, %llu frames, %llu runs, %llu rooms entered, deepest stage %llu (dungeon %llu), "
                "%llu wins, %llu deaths\n",
                minutes, static_cast<unsigned long long>(tally.frames), static_cast<unsigned long long>(tally.runs),
                static_cast<unsigned long long>(tally.rooms), static_cast<unsigned long long>(tally.deepest + 1),
                static_cast<unsigned long long>(tally.deepest / data::ROOMS_PER_DUNGEON + 1), static_cast<unsigned long long>(tally.wins),
                static_cast<unsigned long long>(tally.deaths));
    std::printf("hunt: bosses beaten by dungeon:");
    bool every = true;
    for (std::size_t d = 0; d < tally.bosses.size(); d++) {
        std::printf(" %zu: %llu", d + 1, static_cast<unsigned long long>(tally.bosses[d]));
        every = every && tally.bosses[d] > 0;
    }
    std::printf("\n");
    return every ? 0 : 2;
}
