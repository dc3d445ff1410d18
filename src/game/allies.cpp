// Turrets, clones and skeletons fighting beside the hero: each keeps near the
// hero (a turret stays put) and shoots the nearest enemy in range.
#include "game/game.hpp"

#include "data/rows.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

struct AllyDef {
    AllyKind kind = AllyKind::Turret; // the row index
    float follow = 0;                 // px from the hero a follower keeps; 0 = stays where placed
    float interval = 0;               // s between shots
    float factor = 0;                 // damage per shot, times the hero's power
    uint32_t colour = 0;              // 0xRRGGBB bullet colour
};

constexpr auto ALLY_KINDS = std::to_array<AllyDef>({
    {.kind = AllyKind::Turret, .follow = 0, .interval = 0.32f, .factor = 6, .colour = 0x8fd7ff},
    {.kind = AllyKind::Clone, .follow = 40, .interval = 0.38f, .factor = 7, .colour = 0xc7b0ff},
    {.kind = AllyKind::Skeleton, .follow = 34, .interval = 0.62f, .factor = 8, .colour = 0xc7b0ff},
});
static_assert(data::one_row_each<ALLY_KIND_COUNT>(ALLY_KINDS, &AllyDef::kind) &&
                  std::ranges::all_of(ALLY_KINDS, [](const AllyDef& def) { return def.interval > 0 && def.factor > 0; }),
              "ALLY_KINDS: one row for each AllyKind, in its order, each with its interval and damage");

constexpr float RANGE = 320;     // px an ally sees enemies
constexpr float WALK_SPEED = 110; // px/s a follower walks

} // namespace

void Game::update_allies(float dt) {
    if (!player) return;
    // last to first, so a removal leaves the allies still to visit where they were
    for (std::size_t i = allies.size(); i-- > 0;) {
        Ally& ally = allies[i];
        if (ally.life - dt <= 0) {
            allies.erase(allies.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ally.life -= dt;
        ally.clock += dt;
        const AllyDef& def = ALLY_KINDS[static_cast<std::size_t>(ally.kind)];

        if (ally.kind == AllyKind::Turret) {
            ally.pos = inside_field(ally.pos, 20);
        } else {
            // the goal lies beyond the hero, so a follower keeps swinging across it
            const Vec2 hero = player->pos;
            const float towards = std::atan2(hero.y - ally.pos.y, hero.x - ally.pos.x);
            const float sway = towards + 0.5f * std::sin(1.8f * ally.clock);
            const Vec2 goal = hero + from_angle(sway) * def.follow;
            const float d = std::max(distance(ally.pos, goal), 1.0f);
            if (d > 4) ally.pos += (goal - ally.pos) * (WALK_SPEED * dt / d);
            ally.pos = inside_field(ally.pos, 10);
        }

        // the cool-down keeps running without a target, so one coming into range is shot at once
        ally.fire_cd -= dt;
        const Enemy* target = nearest_enemy(ally.pos, RANGE);
        if (!target) continue;
        ally.angle = std::atan2(target->y - ally.pos.y, target->x - ally.pos.x);
        if (ally.fire_cd <= 0) {
            ally.fire_cd = def.interval;
            bullets.push_back(Bullet{.pos = ally.pos, .dir = from_angle(ally.angle), .radius = 4,
                                     .damage = player->power * def.factor, .speed = 460, .life = 1.5f,
                                     .colour = def.colour, .friendly = true, .kind = data::WeaponKind::Plain});
        }
    }
}
