// Enemy behaviour: timers, burn, the kinds' movement and attacks, the jam
// guard and contact damage. Bosses branch off to boss.cpp.
//
// Anything called from the walk may kill enemies (kill_uid, explode_at) or
// add them (boss summons), so each enemy is updated on a copy that goes back
// into the list, found again by uid, before every such call.
#include "game/game.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr ShotDef SKELETON_SHOT{.radius = 4, .damage = 1, .speed = 210, .life = 3.4f, .colour = 0xffd166, .kind = data::WeaponKind::Plain};
constexpr ShotDef SHAMAN_SHOT{.radius = 4, .damage = 1, .speed = 190, .life = 3.4f, .colour = 0xc7a0ff, .kind = data::WeaponKind::Plain};


// The record with this uid, looked for first where it was; null once it has been killed.
Enemy* refind(Game& game, std::size_t at, uint32_t uid) {
    if (at < game.enemies.size() && game.enemies[at].uid == uid) return &game.enemies[at];
    return game.find_enemy(uid);
}

// Back into the list over the record with the same uid; gone if it was killed meanwhile.
void store(Game& game, std::size_t at, const Enemy& enemy) {
    if (Enemy* slot = refind(game, at, enemy.uid)) *slot = enemy;
}

// The working copy's own timers: hit flash, slow, no-clip and mark run down; the animation clock runs on.
void run_timers(Enemy& enemy, float dt) {
    enemy.flash_time = std::max(enemy.flash_time - dt, 0.0f);
    enemy.slow_time = std::max(enemy.slow_time - dt, 0.0f);
    enemy.noclip_time = std::max(enemy.noclip_time - dt, 0.0f);
    enemy.mark_time = std::max(enemy.mark_time - dt, 0.0f);
    enemy.anim_time += dt;
}

// Burn ignores armour and shows neither a number nor a flash. True when it burnt to death.
bool burns_out(Enemy& enemy, float dt) {
    if (enemy.burn_time <= 0) return false;
    enemy.burn_time -= dt;
    enemy.hp -= dt * enemy.burn_dps;
    return enemy.hp <= 0;
}

// No progress towards the hero for 2.2 s lets it walk through walls for 0.6 s.
void guard_against_jam(Enemy& enemy, Vec2 hero, float dt) {
    const float nd = distance(hero, enemy.pos());
    if (nd < enemy.best_dist - 1.5f) {
        enemy.best_dist = nd;
        enemy.stuck_time = 0;
    } else {
        enemy.stuck_time += dt;
        if (enemy.stuck_time > 2.2f && enemy.noclip_time <= 0) {
            enemy.best_dist = 999;
            enemy.stuck_time = 0;
            enemy.noclip_time = 0.6f;
        }
    }
}

} // namespace

void Game::update_enemies(float dt) {
    if (!player || enemies.empty()) return;
    std::size_t i = 0;
    while (i < enemies.size()) {
        if (enemies[i].dead) {
            enemies.erase(enemies.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        Enemy enemy = enemies[i];
        run_timers(enemy, dt);
        if (burns_out(enemy, dt)) {
            store(*this, i, enemy);
            kill_uid(enemy.uid);
            continue;
        }
        if (enemy.is_boss()) {
            // the list holds this frame's timers while the boss acts on its copy
            store(*this, i, enemy);
            update_boss(enemy, dt);
            store(*this, i, enemy);
        } else {
            leave_wall(enemy, dt);
            if (!act_enemy(enemy, i, dt)) continue;
            guard_against_jam(enemy, player->pos, dt);
            store(*this, i, enemy);
        }
        touch_hero(i, enemy.uid);
        i += 1;
    }
}

// A wall it stands in pushes it out first; not while it is walking through
// walls on purpose.
void Game::leave_wall(Enemy& enemy, float dt) const {
    if (enemy.noclip_time > 0 || free_at(enemy.x, enemy.y, enemy.r)) return;
    const Vec2 at = enemy.pos();
    const Vec2 target = nearest_free(enemy.x, enemy.y, enemy.r).value_or(Room::CENTRE); // no free tile within five: the middle
    const float d = std::max(distance(target, at), 1.0f);
    const Vec2 to = d < 285 * dt ? target : at + (target - at) * (190 * dt / d);
    enemy.x = to.x;
    enemy.y = to.y;
}

// The kind's movement and attacks. False when a bomber went off: i then
// points past the survivors already updated this frame.
bool Game::act_enemy(Enemy& enemy, std::size_t& i, float dt) {
    const Vec2 aim = player->pos - enemy.pos();
    const float dist = std::max(length(aim), 1.0f);
    const Vec2 u = aim * (1 / dist);
    const float v = enemy.slow_time > 0 ? enemy.speed * 0.45f : enemy.speed;
    const float angle = std::atan2(aim.y, aim.x);

    switch (enemy.kind) {
    case data::EnemyKind::Chaser: walk_enemy(enemy, u * (v * dt), false); break;
    case data::EnemyKind::Archer:
        // keeps to a band: closes in from afar, backs off up close, circles in between
        if (dist > 200) walk_enemy(enemy, u * (v * dt), false);
        else if (dist < 132) walk_enemy(enemy, u * (-0.8f * v * dt), false);
        else walk_enemy(enemy, Vec2{-u.y, u.x} * (0.6f * v * dt), false);
        enemy.cooldown -= dt;
        // out of range it keeps its shot ready for the first frame in range
        if (enemy.cooldown <= 0 && dist < 330) {
            fire_hostile(enemy.pos(), angle, SKELETON_SHOT);
            enemy.cooldown = 1.6f;
        }
        break;
    case data::EnemyKind::Caster:
        if (dist > 220) walk_enemy(enemy, u * (v * dt), false);
        else if (dist < 140) walk_enemy(enemy, u * (-v * dt), false);
        enemy.cooldown -= dt;
        if (enemy.cooldown <= 0 && dist < 340) {
            for (const float spread : {-0.2f, 0.0f, 0.2f}) fire_hostile(enemy.pos(), angle + spread, SHAMAN_SHOT);
            enemy.cooldown = 2.2f;
        }
        break;
    case data::EnemyKind::Bomber:
        walk_enemy(enemy, u * (v * dt), false);
        // close enough before this frame's step: it goes off where the step took it
        if (dist < enemy.r + 17) {
            bomber_blast(enemy, i);
            return false;
        }
        break;
    case data::EnemyKind::Charger:
        if (enemy.charge_time > 0) {
            // a dash holds its course and speed: no slow, no turning
            walk_enemy(enemy, enemy.charge_vel * dt, false);
            enemy.charge_time -= dt;
        } else {
            walk_enemy(enemy, u * (0.55f * v * dt), false);
            enemy.cooldown -= dt;
            if (enemy.cooldown <= 0) {
                enemy.cooldown = 3.0f;
                enemy.charge_time = 0.45f;
                enemy.charge_vel = u * 340;
            }
        }
        break;
    case data::EnemyKind::Weaver: {
        const float phi = 0.7f * std::sin(6 * enemy.anim_time);
        const float c = std::cos(phi);
        const float s = std::sin(phi);
        walk_enemy(enemy, Vec2{u.x * c - u.y * s, u.y * c + u.x * s} * (v * dt), false);
        break;
    }
    case data::EnemyKind::Boss: break; // the boss acts in update_boss
    }
    return true;
}

// The blast may kill enemies already updated this frame; the walk resumes
// after the survivors.
void Game::bomber_blast(const Enemy& enemy, std::size_t& i) {
    std::vector<uint32_t> updated;
    for (std::size_t j = 0; j < i; j++) updated.push_back(enemies[j].uid);
    store(*this, i, enemy);
    explode_at(enemy.x, enemy.y, 62, 12, 0xd8ff7a);
    hurt_player(2);
    kill_uid(enemy.uid);
    i = static_cast<std::size_t>(std::count_if(enemies.begin(), enemies.end(), [&](const Enemy& other) {
        return std::find(updated.begin(), updated.end(), other.uid) != updated.end();
    }));
}

// Contact: the hero's invulnerability decides how often it hurts.
void Game::touch_hero(std::size_t i, uint32_t uid) {
    const Enemy* now = refind(*this, i, uid);
    if (now && !now->dead && player && distance(player->pos, now->pos()) < now->r + player->radius)
        hurt_player(now->damage);
}

void Game::walk_enemy(Enemy& enemy, Vec2 step, bool through_walls) {
    float x = enemy.x + step.x;
    float y = enemy.y + step.y;
    // each axis on its own, so a wall makes it slide
    if (!through_walls && enemy.noclip_time <= 0) {
        if (!free_at(x, enemy.y, enemy.r)) x = enemy.x;
        if (!free_at(x, y, enemy.r)) y = enemy.y;
    }
    const Vec2 kept = inside_field({x, y}, enemy.r + 2);
    enemy.x = kept.x;
    enemy.y = kept.y;
}

void Game::fire_hostile(Vec2 from, float angle, const ShotDef& shot) {
    bullets.push_back({.weapon = data::NO_WEAPON, .pos = from, .dir = from_angle(angle), .radius = shot.radius,
                       .damage = shot.damage, .speed = shot.speed, .life = shot.life, .colour = shot.colour,
                       .friendly = false, .kind = shot.kind});
}
