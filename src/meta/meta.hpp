// The progression record: what outlives the process, kept in one small text
// file of key=value lines, and the run in progress as its "run=" line.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A run in progress, as saved at the last save point; the fields follow the
// order of the run line, and the defaults are what unreadable pieces read as.
// Read back, every number lies within what a run can reach (data::RUN_LIMITS).
struct Run {
    uint64_t hero = 0;              // hero index, a row of HEROES
    uint64_t skin = 0;              // skin index, a row of SKINS
    uint64_t stage = 0;             // room of the floor plan the run resumes in
    float max_hp = 1;               // hit points
    float hp = 1;                   // hit points
    int32_t max_shield = 0;         // shield points
    int32_t shield = 0;             // shield points
    float power = 0.1f;             // damage multiplier
    float crit_chance = 0;          // 0..0.9
    float speed = 40;               // px/s
    float luck = 0.5f;              // drop multiplier
    float mag_mult = 0.5f;          // magazine multiplier
    float fire_mult = 0.3f;         // fire-interval multiplier
    float lifesteal = 0;            // hit points healed per point of damage dealt
    int32_t bounce_bonus = 0;       // extra wall bounces of ricochet rounds
    bool burn_rounds = false;       // every friendly projectile ignites
    bool frost_rounds = false;      // every friendly projectile chills
    int32_t run_coins = 0;          // coins picked up this run
    uint64_t kills = 0;             // enemies killed this run
    std::vector<uint64_t> weapons = {0}; // carried gun ids, rows of GUNS, in slot order; the pistol alone by default

    bool operator==(const Run&) const = default;
};

struct Meta {
    std::vector<uint64_t> owned = {0};            // hero indices, rows of HEROES, in the order bought; holds 0 once normalised
    std::optional<Run> run = std::nullopt;        // present from a run's first room until it ends
    uint64_t hero = 0;                            // selected hero, one of owned once normalised
    uint64_t skin = 0;                            // selected skin, a row of SKINS
    std::array<uint64_t, 2> weapons = {0, 1};     // the rack's two starting guns, rows of GUNS
    int32_t coins = 10;                           // persistent coins, never negative

    // The record in the progression file; defaults for whatever is missing,
    // unreadable, malformed or too large to be one. Never fails, never blocks.
    static Meta load();
    // Rewrites the progression file whole with this record. False when any
    // step failed or the path leads to something that is not a file; the old
    // file is then left as it was.
    [[nodiscard]] static bool save(const Meta& record);

    // The record a file of this text holds: defaults field by field, and all
    // defaults, not normalised, when the text is not UTF-8.
    static Meta parse(std::string_view text);
    // The file's text, five lines plus the run line while a run is saved.
    std::string text() const;
    // Repairs the references between fields: hero 0 is always owned, the
    // selected hero is an owned one, the rack guns exist.
    void normalise();

    // The run as its "run=" line, ended by a line feed.
    static std::string encode(const Run& run);

    bool operator==(const Meta&) const = default;
};

namespace meta {

// Where the progression file lives: "cindervault.txt" in TOVREN_SAVE_DIR, or
// "cindervault-save.txt" in the working directory.
std::filesystem::path save_path();

// Puts the text in the place of the file at the path, as Meta::save does.
[[nodiscard]] bool replace_file(const std::filesystem::path& path, std::string_view text);

// The run held by the value of a "run=" line: none with fewer than twenty
// comma-separated pieces; malformed pieces take their fallbacks.
std::optional<Run> decode_run(std::string_view fields);

} // namespace meta
