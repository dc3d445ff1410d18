// The run line: a saved run as twenty comma-separated fields and back.
#include "meta/meta.hpp"

#include "data/heroes.hpp"
#include "data/run_limits.hpp"
#include "data/weapons.hpp"
#include "meta/fields.hpp"

#include <algorithm>

// The order of the fields is the format: decode_run picks each one by its position, so a field
// added, removed or moved here must change there too.
std::string Meta::encode(const Run& run) {
    using meta::write_float;
    std::string line = "run=";
    // Nineteen fields, each with a comma after it, so the gun list that follows is piece 19
    // counting from 0.
    for (const std::string& field : {
             std::to_string(run.hero), std::to_string(run.skin), std::to_string(run.stage), write_float(run.max_hp),
             write_float(run.hp), std::to_string(run.max_shield), std::to_string(run.shield), write_float(run.power),
             write_float(run.crit_chance), write_float(run.speed), write_float(run.luck), write_float(run.mag_mult),
             write_float(run.fire_mult), write_float(run.lifesteal), std::to_string(run.bounce_bonus), std::string(run.burn_rounds ? "1" : "0"),
             std::string(run.frost_rounds ? "1" : "0"), std::to_string(run.run_coins), std::to_string(run.kills)})
        line += field + ",";
    // Guns are joined by a bar because a comma would split them into further fields. An empty list
    // still leaves an empty twentieth piece, which decode_run turns into the pistol.
    for (size_t i = 0; i < run.weapons.size(); ++i) {
        if (i) line += '|';
        line += std::to_string(run.weapons[i]);
    }
    return line + "\n";
}

namespace meta {

std::optional<Run> decode_run(std::string_view fields) {
    const auto pieces = split(fields, ',');
    if (pieces.size() < 20) return std::nullopt;
    // Malformed integer-like pieces read as 0, unreadable numbers as their fallback.
    const auto integer = [&](size_t i) { return read_signed32(trim(pieces[i])).value_or(0); };
    const auto count = [&](size_t i) { return static_cast<uint64_t>(std::max(integer(i), 0)); };
    const auto number = [&](size_t i, float fallback) { return read_float(trim(pieces[i])).value_or(fallback); };

    // each number within what a run can reach: a hand-edited line keeps no
    // hit points or multipliers that the rules' sums could not hold
    constexpr data::RunLimits most = data::RUN_LIMITS;
    Run run;
    run.hero = count(0) % data::HEROES.size();
    run.skin = count(1) % data::SKINS.size();
    run.stage = std::min(count(2), most.last_stage);
    run.max_hp = std::clamp(number(3, 1), 1.0f, most.max_hp);
    run.hp = std::clamp(number(4, 1), 1.0f, most.max_hp);
    run.max_shield = std::clamp(integer(5), 0, most.max_shield);
    run.shield = std::clamp(integer(6), 0, most.max_shield);
    run.power = std::clamp(number(7, 0.1f), 0.1f, most.power);
    run.crit_chance = std::clamp(number(8, 0), 0.0f, 0.9f);
    run.speed = std::clamp(number(9, 40), 40.0f, most.speed);
    run.luck = std::clamp(number(10, 0.5f), 0.5f, most.luck);
    run.mag_mult = std::clamp(number(11, 0.5f), 0.5f, most.mag_mult);
    run.fire_mult = std::clamp(number(12, 0.3f), 0.3f, most.fire_mult);
    run.lifesteal = std::clamp(number(13, 0), 0.0f, most.lifesteal);
    run.bounce_bonus = std::clamp(integer(14), 0, most.bounce_bonus);
    run.burn_rounds = integer(15) != 0;
    run.frost_rounds = integer(16) != 0;
    run.run_coins = std::max(integer(17), 0);
    run.kills = count(18);
    // what a run can carry: different guns, as many as a hero holds; a longer
    // list is no list the game wrote
    run.weapons.clear();
    for (auto piece : split(trim(pieces[19]), '|')) {
        if (run.weapons.size() == data::MAX_CARRIED_GUNS) break;
        const auto gun = read_unsigned(trim(piece));
        if (gun && *gun < data::GUNS.size() && std::ranges::find(run.weapons, *gun) == run.weapons.end())
            run.weapons.push_back(*gun);
    }
    if (run.weapons.empty()) run.weapons = {0}; // the pistol
    return run;
}

} // namespace meta
