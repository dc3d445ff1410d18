// Random run lines into meta::decode_run: a line of twenty pieces or more
// always gives a run a new room can start from (every stat finite and within
// its bounds, at least one gun, every gun one that exists), fewer give none,
// and the run written back as its line decodes to itself.
#include "data/heroes.hpp"
#include "data/weapons.hpp"
#include "meta/meta.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

bool at_least(float value, float lowest) { return std::isfinite(value) && value >= lowest; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view fields(reinterpret_cast<const char*>(data), size);
    const std::optional<Run> run = meta::decode_run(fields);
    if (run.has_value() != (std::count(fields.begin(), fields.end(), ',') >= 19)) std::abort();
    if (!run) return 0;

    if (run->hero >= data::HEROES.size() || run->skin >= data::SKINS.size()) std::abort();
    if (!at_least(run->max_hp, 1) || !at_least(run->hp, 1)) std::abort();
    if (run->max_shield < 0 || run->shield < 0 || run->bounce_bonus < 0 || run->run_coins < 0) std::abort();
    if (!at_least(run->power, 0.1f) || !at_least(run->speed, 40) || !at_least(run->luck, 0.5f)) std::abort();
    if (!at_least(run->mag_mult, 0.5f) || !at_least(run->fire_mult, 0.3f) || !at_least(run->lifesteal, 0))
        std::abort();
    if (!(run->crit_chance >= 0 && run->crit_chance <= 0.9f)) std::abort();
    if (run->weapons.empty()) std::abort();
    for (uint64_t gun : run->weapons) {
        if (gun >= data::GUNS.size()) std::abort();
    }

    // the line without its "run=" and its line feed
    std::string line = Meta::encode(*run);
    line = line.substr(4, line.size() - 5);
    if (meta::decode_run(line) != run) std::abort();
    return 0;
}
