// What must hold after every frame of play, whatever the hands on the
// controls do: every number a rule moves stays a number, the hero and the
// enemies stay in the room, no two enemies share a uid, no list grows without
// bound, and the saved run reads back through its line. Shared by the play
// tests and the hunting hand's soak (tools/hunt).
#pragma once

#include "game/game.hpp"

#include <cmath>
#include <optional>
#include <set>
#include <string>

inline bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// What is broken, or nothing.
inline std::optional<std::string> broken_invariant(const Game& game) {
    if (game.player) {
        const Player& p = *game.player;
        if (!finite(p.pos) || !finite(p.aim) || !std::isfinite(p.hp) || !std::isfinite(p.ult_charge))
            return "the hero's numbers are not finite";
        if (p.pos.x < 0 || p.pos.x > Room::WIDTH || p.pos.y < 0 || p.pos.y > Room::HEIGHT) return "the hero left the room";
    }
    std::set<uint32_t> uids;
    for (const Enemy& e : game.enemies) {
        if (!std::isfinite(e.x) || !std::isfinite(e.y) || !std::isfinite(e.hp)) return "an enemy is not finite";
        if (e.x < 0 || e.x > Room::WIDTH || e.y < 0 || e.y > Room::HEIGHT) return "an enemy left the room";
        if (!uids.insert(e.uid).second) return "two enemies share uid " + std::to_string(e.uid);
    }
    for (const Bullet& b : game.bullets)
        if (!finite(b.pos) || !finite(b.dir)) return "a round is not finite";
    for (const Part& p : game.parts)
        if (!finite(p.pos) || !finite(p.vel)) return "a particle is not finite";
    for (const Hazard& h : game.hazards)
        if (!finite(h.pos) || !std::isfinite(h.radius)) return "a hazard is not finite";
    for (const Ally& a : game.allies)
        if (!finite(a.pos)) return "an ally is not finite";
    if (game.parts.size() > 360 || game.bullets.size() >= 2000 || game.enemies.size() >= 40 ||
        game.hazards.size() + game.beams.size() + game.swings.size() + game.allies.size() >= 200 ||
        game.texts.size() + game.pickups.size() >= 2000)
        return "a list grows without bound";
    // The saved run through its line: reading holds a few stats to their floors
    // (a hero saved at 0.8 health resumes at 1), so the record read back must
    // read back to itself, with the room, the hero, the coins, the kills and the
    // guns as they were saved.
    if (game.meta.run) {
        const Run& run = *game.meta.run;
        const auto decode = [](const std::string& line) {
            return meta::decode_run(std::string_view(line).substr(4, line.size() - 5)); // "run=" ... "\n"
        };
        const std::string line = Meta::encode(run);
        const std::optional<Run> back = decode(line);
        if (!back || decode(Meta::encode(*back)) != back || back->hero != run.hero || back->skin != run.skin ||
            back->stage != run.stage || back->run_coins != run.run_coins || back->kills != run.kills ||
            back->weapons != run.weapons)
            return "the run line does not read back: " + line;
    }
    return std::nullopt;
}
