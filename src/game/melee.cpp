// Melee swings, the bosses' beams and ground hazards. Swings strike enemies
// only; beams and hazards hurt the player only.
#include "game/game.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// One enemy a swing caught this frame, struck once every swing has looked.
struct SwingHit {
    uint32_t uid = 0;    // enemy struck
    float damage = 0;    // the swing's damage
    float knock = 0;     // px push
    Vec2 centre{};       // world px where the enemy stood
    uint32_t colour = 0; // 0xRRGGBB of the swing
    bool crit = false;   // critical hit
};

} // namespace

void Game::update_swings(float dt) {
    // collect first: a hit may kill and reshuffle the enemy list
    std::vector<SwingHit> struck;
    for (Swing& swing : swings) {
        swing.age += dt;
        const float t = std::clamp(swing.age / swing.duration, 0.0f, 1.0f);
        const float blade = swing.reverse ? swing.angle + swing.arc / 2 - swing.arc * t
                                          : swing.angle - swing.arc / 2 + swing.arc * t;
        for (const Enemy& enemy : enemies) {
            if (enemy.dead || std::find(swing.hits.begin(), swing.hits.end(), enemy.uid) != swing.hits.end()) continue;
            const Vec2 centre{enemy.x, enemy.y};
            const Vec2 to = centre - swing.pos;
            const float d = length(to);
            if (d > swing.reach + enemy.r) continue;
            const float off = std::fabs(std::remainder(std::atan2(to.y, to.x) - blade, TAU));
            // point-blank enemies are struck whatever the blade's angle
            if (off > swing.arc / 2 && d >= 0.55f * swing.reach) continue;
            struck.push_back({enemy.uid, swing.damage, swing.knock, centre, swing.colour, swing.crit});
            swing.hits.push_back(enemy.uid);
        }
    }
    for (const SwingHit& hit : struck) {
        damage_uid(hit.uid, true, hit.crit, hit.damage, hit.knock);
        burst(hit.centre.x, hit.centre.y, 120, hit.colour, 5);
        raise_shake(hit.crit ? 5 : 2.5f);
        hitstop = std::max(hitstop, hit.crit ? 0.09f : 0.055f);
    }
    // a swing still strikes in the frame it ends
    std::erase_if(swings, [](const Swing& swing) { return swing.age >= swing.duration; });
}

void Game::update_beams(float dt) {
    if (!player) return;
    float total = 0;
    for (Beam& beam : beams) {
        beam.hit_cd -= dt;
        beam.age += dt;
        beam.life -= dt;
        beam.angle += beam.spin * dt;
        if (beam.hit_cd > 0) continue;
        const Vec2 u = from_angle(beam.angle);
        const float s = std::clamp(dot(u, player->pos - beam.pos), 0.0f, beam.length);
        if (distance(beam.pos + u * s, player->pos) < player->radius + beam.width / 2) {
            beam.hit_cd = 0.3f;
            total += beam.damage;
        }
    }
    // beams crossing the player in one frame land as one hit
    if (total > 0) {
        hurt_player(total);
        raise_shake(6);
    }
    std::erase_if(beams, [](const Beam& beam) { return beam.life <= 0; });
}

void Game::update_hazards(float dt) {
    if (!player) return;
    float total = 0;
    float slow = 0;
    for (Hazard& hazard : hazards) {
        hazard.age += dt;
        hazard.life -= dt;
        const float d = distance(player->pos, hazard.pos);
        switch (hazard.kind) {
        case HazardKind::Lava:
        case HazardKind::Poison:
            // outside the pool the tick stays due, so stepping in hurts at once
            hazard.tick -= dt;
            if (hazard.tick <= 0 && d < player->radius + hazard.radius) {
                total += hazard.damage;
                hazard.tick = hazard.kind == HazardKind::Lava ? 0.7f : 0.9f;
            }
            break;
        case HazardKind::Shockwave: {
            // the ring widens from 16 px and strikes once, as its edge passes the player
            const float p = std::clamp(1 - hazard.life / std::max(hazard.max_life, 0.01f), 0.0f, 1.0f);
            hazard.radius = 16 + (hazard.max_radius - 16) * p;
            if (!hazard.struck && std::fabs(d - hazard.radius) < player->radius + 9) {
                hazard.struck = true;
                total += hazard.damage;
            }
            break;
        }
        case HazardKind::Slow:
            if (d < player->radius + hazard.radius) slow = 0.6f;
            break;
        }
        if (hazard.kind == HazardKind::Poison && hazard.life > 0 && rng.chance(6 * dt)) {
            const float angle = rng.rand() * TAU;
            const float reach = hazard.radius * rng.rand();
            add_part({.pos = hazard.pos + from_angle(angle) * reach, .vel = {0, -14}, .life = 0.5f,
                      .colour = hazard.colour, .size = 2});
        }
    }
    // overlapping hazards land as one hit
    if (total > 0) hurt_player(total);
    if (slow > 0) player->slow = std::max(player->slow, slow);
    std::erase_if(hazards, [](const Hazard& hazard) { return hazard.life <= 0; });
}

void Game::spawn_hazard(HazardKind kind, float x, float y, float radius, float life, float damage) {
    hazards.push_back({.pos = inside_field({x, y}, 10),
                       .radius = radius,
                       .max_radius = radius,
                       .age = 0,
                       .life = life,
                       .max_life = life,
                       .damage = damage,
                       .colour = 0xff8a3d,
                       .tick = 0.15f,
                       .kind = kind,
                       .struck = false});
}
