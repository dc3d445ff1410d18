// How far a run can take its hero. Each bound follows from the tables and
// the rules that grow a hero, so that a run read back from the progression
// file holds nothing play could not have reached.
#pragma once

#include "data/enemies.hpp"
#include "data/heroes.hpp"
#include "data/shop.hpp"
#include "data/upgrades.hpp"

#include <algorithm>
#include <cstdint>

namespace data {

// Every dungeon runs the same five rooms, one of them a supply room.
inline constexpr uint64_t ROOMS_PER_DUNGEON = 5;
inline constexpr uint64_t RUN_ROOMS = BIOMES.size() * ROOMS_PER_DUNGEON;
// An upgrade after every boss but the last, whose fall ends the run.
inline constexpr uint64_t UPGRADES_PER_RUN = BIOMES.size() - 1;
// A supply room's pedestals never offer an item twice: a grinder a dungeon.
inline constexpr uint64_t GRINDERS_PER_RUN = BIOMES.size();

struct RunLimits {
    uint64_t last_stage;  // the room a run resumes in
    float max_hp;         // hit points, and so the hit points themselves
    int32_t max_shield;   // shield points, and so the shield itself
    float power;          // damage multiplier
    float speed;          // px/s
    float luck;           // drop multiplier
    float mag_mult;       // magazine multiplier
    float fire_mult;      // fire-interval multiplier; upgrades only lower it
    float lifesteal;      // hit points healed per point of damage dealt
    int32_t bounce_bonus; // extra wall bounces
};

namespace limits {

// The most of a stat over every hero.
template <typename Field>
constexpr auto most(Field field) {
    auto best = HEROES[0].*field;
    for (const HeroDef& hero : HEROES) best = std::max(best, hero.*field);
    return best;
}

constexpr int32_t most_shield() {
    int32_t best = 0;
    for (const HeroDef& hero : HEROES) best = std::max(best, int32_t(hero.shield) + hero.traits.extra_shield);
    return best;
}

// A stat grown by a factor this many times, computed wide.
constexpr double grown(double start, float factor, uint64_t times) {
    for (uint64_t i = 0; i < times; ++i) start *= factor;
    return start;
}

// The most as a float, with the room that the game's own float products may round into.
constexpr float with_room(double most) { return float(most * 1.0001); }

} // namespace limits

inline constexpr RunLimits RUN_LIMITS{
    .last_stage = RUN_ROOMS - 1,
    .max_hp = float(limits::most(&HeroDef::hp)) + IRON_HEART_HP * float(UPGRADES_PER_RUN),
    .max_shield = limits::most_shield() + MITHRIL_SHIELD * int32_t(UPGRADES_PER_RUN),
    .power = limits::with_room(limits::grown(limits::grown(limits::most(&HeroDef::power), KEEN_BLADE_POWER,
                                                           UPGRADES_PER_RUN),
                                             GRINDER_POWER, GRINDERS_PER_RUN)),
    .speed = limits::with_room(limits::grown(limits::most(&HeroDef::speed), SWIFT_BOOTS_SPEED, UPGRADES_PER_RUN)),
    .luck = limits::with_room(limits::grown(limits::most(&HeroDef::luck), LUCKY_COIN_LUCK, UPGRADES_PER_RUN)),
    .mag_mult = limits::with_room(limits::grown(1, EXTENDED_MAGAZINE, UPGRADES_PER_RUN)),
    .fire_mult = 1,
    .lifesteal = LIFESTEAL_CAP,
    .bounce_bonus = RICOCHET_BOUNCES * int32_t(UPGRADES_PER_RUN),
};

} // namespace data
