// Random run lines into meta::decode_run: a line of twenty pieces or more
// always gives a run a new room can start from (every stat finite and within
// what a run reaches, at least one gun, every gun one that exists), fewer give
// none, the run written back as its line decodes to itself, and the run
// resumed plays on.
#include "data/heroes.hpp"
#include "data/run_limits.hpp"
#include "data/weapons.hpp"
#include "meta/meta.hpp"
#include "play.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

bool within(float value, float lowest, float most) { return value >= lowest && value <= most; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view fields(reinterpret_cast<const char*>(data), size);
    const std::optional<Run> run = meta::decode_run(fields);
    if (run.has_value() != (std::count(fields.begin(), fields.end(), ',') >= 19)) std::abort();
    if (!run) return 0;

    if (run->hero >= data::HEROES.size() || run->skin >= data::SKINS.size()) std::abort();
    constexpr data::RunLimits most = data::RUN_LIMITS;
    if (run->stage > most.last_stage) std::abort();
    if (!within(run->max_hp, 1, most.max_hp) || !within(run->hp, 1, most.max_hp)) std::abort();
    if (run->max_shield < 0 || run->max_shield > most.max_shield || run->shield < 0 || run->shield > most.max_shield)
        std::abort();
    if (run->bounce_bonus < 0 || run->bounce_bonus > most.bounce_bonus || run->run_coins < 0) std::abort();
    if (!within(run->power, 0.1f, most.power) || !within(run->speed, 40, most.speed) ||
        !within(run->luck, 0.5f, most.luck))
        std::abort();
    if (!within(run->mag_mult, 0.5f, most.mag_mult) || !within(run->fire_mult, 0.3f, most.fire_mult) ||
        !within(run->lifesteal, 0, most.lifesteal))
        std::abort();
    if (!within(run->crit_chance, 0, 0.9f)) std::abort();
    if (run->weapons.empty()) std::abort();
    for (uint64_t gun : run->weapons) {
        if (gun >= data::GUNS.size()) std::abort();
    }

    // the line without its "run=" and its line feed
    std::string line = Meta::encode(*run);
    line = line.substr(4, line.size() - 5);
    if (meta::decode_run(line) != run) std::abort();
    resume_and_play(Meta{.run = run});
    return 0;
}
