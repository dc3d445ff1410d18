// The floor plan, rooms, their doors and the end of a boss room.
#include "game/game.hpp"

#include "data/enemies.hpp"
#include "data/run_limits.hpp"
#include "data/upgrades.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace {

// Every dungeon runs the same five rooms.
constexpr RoomKind DUNGEON_ROOMS[] = {RoomKind::Fight, RoomKind::Fight, RoomKind::Elite, RoomKind::Supply, RoomKind::Boss};
// what a saved run may hold is bounded by this plan
static_assert(std::size(DUNGEON_ROOMS) == data::ROOMS_PER_DUNGEON &&
                  std::ranges::count(DUNGEON_ROOMS, RoomKind::Supply) == 1,
              "data::ROOMS_PER_DUNGEON and the supply room a dungeon must follow DUNGEON_ROOMS");

// The last room is named for the last dungeon's crown, counted in words.
constexpr std::string_view NUMERALS[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
static_assert(data::BIOMES.size() <= std::size(NUMERALS), "NUMERALS: a numeral for the last dungeon's crown");

// "{dungeon}-{room}  {name}", both numbers counted from 1.
std::string room_title(const RoomInfo& info) {
    return std::to_string(info.dungeon + 1) + "-" + std::to_string(info.index + 1) + "  " +
           std::string(data::biome(info.dungeon).name);
}

// The biome's boss, built by hand: it is no catalogue row and its hit points never scale.
Enemy make_boss(const data::Biome& biome, uint32_t uid) {
    Enemy boss;
    boss.def = {.id = "boss", .name = biome.boss_name, .hp = biome.boss_hp, .radius = 30, .speed = 74, .damage = 5,
                .colour = biome.boss_colour, .armor = 0, .kind = data::EnemyKind::Boss};
    boss.uid = uid;
    // the float just above 432, where the boss has always stood
    boss.x = std::nextafter(432.0f, 500.0f);
    boss.y = 216;
    boss.r = boss.def.radius;
    boss.hp = boss.max_hp = boss.def.hp;
    boss.speed = boss.def.speed;
    boss.damage = boss.def.damage;
    boss.colour = boss.def.colour;
    boss.accent = biome.boss_accent;
    boss.armor = boss.def.armor;
    boss.cooldown = 1.2f;
    boss.kind = boss.def.kind;
    return boss;
}

} // namespace

void Game::build_order() {
    rooms.clear();
    for (uint64_t d = 0; d < data::BIOMES.size(); d++)
        for (uint64_t i = 0; i < std::size(DUNGEON_ROOMS); i++)
            rooms.push_back({.dungeon = d, .index = i, .kind = DUNGEON_ROOMS[i]});
}

void Game::enter_room(uint64_t s) {
    stage = s;
    // past the plan only the stage is kept; the old room stays loaded
    if (s >= rooms.size()) return;
    const RoomInfo info = rooms[s];
    dungeon = info.dungeon;
    floor_room = info.index;
    // the room's own seed: the same room comes out the same whatever happened before it
    rng.state = (static_cast<uint32_t>(s) * 7919u + static_cast<uint32_t>(info.dungeon) * 131u +
                 static_cast<uint32_t>(seed)) | 1u;

    Room next = Room::walled();
    if (info.kind == RoomKind::Fight || info.kind == RoomKind::Elite) {
        const int spread = info.kind == RoomKind::Fight ? 3 : 2;
        const int segments = static_cast<int>(std::floor(rng.rand() * static_cast<float>(spread))) + 2;
        for (int i = 0; i < segments; i++) {
            // all four draws are made even for a segment the limits drop
            const int dx = static_cast<int>(std::floor(rng.rand() * 16));
            const int dy = static_cast<int>(std::floor(rng.rand() * 13));
            const int length = static_cast<int>(std::floor(rng.rand() * 3)) + 1;
            const bool horizontal = rng.rand() >= 0.3f;
            next.lay_wall(4 + dx, 2 + dy, length, horizontal);
        }
    }
    next.index = s;
    next.cleared = false;
    next.door_open = false;
    next.kind = info.kind;
    room = next;

    clear_room_lists();
    rooms_entered++;
    dummy.reset();
    near_station.reset();
    boss_timer = 0;

    if (player) {
        player->pos = Room::ENTRY;
        player->invuln = 1.4f; // spawn protection at the door
        player->dash_time = 0;
    }

    const data::Biome& biome = data::biome(info.dungeon);
    switch (info.kind) {
    case RoomKind::Lobby: break;
    case RoomKind::Fight: {
        const Vec2 from = player ? player->pos : Room::ENTRY;
        const uint64_t count = static_cast<uint64_t>(std::floor(rng.rand() * 2)) + s / 5 + 5;
        for (uint64_t i = 0; i < count; i++) {
            spawn_far(biome.enemies[rng.rand_index(biome.enemies.size())], from.x, from.y, 150);
        }
        show_banner(room_title(info), 1.2f);
        break;
    }
    case RoomKind::Elite: {
        // a ring of golems round the right of the room, a wider ring of archers about them
        const uint64_t golems = info.dungeon / 2 + 2;
        for (uint64_t j = 0; j < golems; j++) {
            const float a = static_cast<float>(j) * TAU / static_cast<float>(golems);
            spawn_enemy(data::EnemyType::Golem, std::nextafter(396.0f, 500.0f) + 70 * std::cos(a), 216 + 70 * std::sin(a));
        }
        const uint64_t skeletons = info.dungeon + 6;
        for (uint64_t j = 0; j < skeletons; j++) {
            const float a = static_cast<float>(j) * TAU / static_cast<float>(skeletons);
            spawn_enemy(data::EnemyType::Skeleton, 360 + 110 * std::cos(a), 216 + 92 * std::sin(a));
        }
        show_banner("精英房  " + std::string(biome.name), 1.4f);
        break;
    }
    case RoomKind::Supply:
        show_banner("补给室  " + std::string(biome.name), 1.4f);
        room->cleared = true;
        room->open_door();
        stock_shop();
        break;
    case RoomKind::Boss: {
        enemies.push_back(make_boss(biome, next_uid++));
        const data::EnemyType minion = info.dungeon <= 2 ? data::EnemyType::Skeleton : data::EnemyType::Wisp;
        for (uint64_t i = 0; i < 2 * info.dungeon + 4; i++) spawn_far(minion, Room::CENTRE.x, Room::CENTRE.y, 120);
        show_banner("首领  " + std::to_string(info.dungeon + 1) + "  " + std::string(biome.boss_name), 2.2f);
        break;
    }
    }

    // every room entry is a save point
    save_run();
}

void Game::check_clear() {
    if (!room || room->cleared || room->kind == RoomKind::Lobby || room->kind == RoomKind::Supply) return;
    // a boss room waits for the delay after the kill, which leads to the offer instead
    if (!enemies.empty() || boss_timer > 0) return;
    room->cleared = true;
    room->open_door();
    show_banner("房间清空，右侧开门", 1.3f);
    play(Sfx::DoorOpen);
    if (room->kind == RoomKind::Boss) return;
    Pickup reward{.pos = {420, 216}};
    if (rng.rand() >= 0.5f) {
        reward.kind = PickupKind::Coin;
        reward.amount = 2;
    } else {
        reward.kind = PickupKind::Heart;
    }
    pickups.push_back(reward);
}

void Game::check_door() {
    if (!room || !room->door_open || !player) return;
    // the exit band at the gap (its tiles span y 120 to 192); the top bound is the float just above 206.4
    const Vec2 at = player->pos;
    if (!(at.x > 578.4f && at.y > 129.6f && at.y < 206.40001f)) return;
    if (stage + 1 < rooms.size()) enter_room(stage + 1);
    else finish(true);
}

// Every room behind the player was left through its open door; the one the
// run ended in counts once its door is open too (a supply room's is from the
// start). The last boss ends the run before its door opens.
uint64_t Game::rooms_cleared() const {
    if (won) return rooms.size();
    return stage + (room && room->door_open ? 1 : 0);
}

void Game::after_boss() {
    if (stage + 1 >= rooms.size()) {
        finish(true); // the last crown has fallen
        return;
    }
    offer.clear();
    for (const Upgrade& upgrade : rng.draw_distinct<OFFER_CARDS>(data::UPGRADES)) offer.push_back(upgrade);
    offer_row = 0;
    panel = Panel::Offer;
}

std::string Game::rules_room_name() const {
    if (stage + 1 >= rooms.size()) return "第" + std::string(NUMERALS[data::BIOMES.size() - 1]) + "座王冠";
    return room_title(rooms[stage]);
}
