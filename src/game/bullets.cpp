// Every projectile in flight, friendly and hostile: steering, walls, the
// guard's barrier, the practice dummy and the hits on the player and enemies.
#include "game/game.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <cmath>
#include <cstddef>
#include <string>

namespace {

// A homing round turns part of the way towards its target each frame; the
// floor on the length keeps a direction that turned to nothing finite.
Vec2 steer(Vec2 dir, Vec2 from, Vec2 target, float dt) {
    const Vec2 u = normalised(target - from);
    dir += (u - dir) * 4.5f * dt;
    const float len = std::max(length(dir), 0.001f);
    return {dir.x / len, dir.y / len};
}

bool hit_already(const Bullet& bullet, uint32_t uid) {
    return std::find(bullet.hits.begin(), bullet.hits.end(), uid) != bullet.hits.end();
}

// The enemies sorted by tile, so that a round only looks at the few near it
// and a crowded frame costs in proportion to the crowd. Nothing in the pass
// moves an enemy, but a kill shifts the list: the caller rebuilds the grid
// whenever the count has changed.
class EnemyGrid {
public:
    void build(const std::vector<Enemy>& enemies) {
        count_ = enemies.size();
        reach_ = 0;
        start_.fill(0);
        for (const Enemy& enemy : enemies) {
            start_[cell(enemy.x, enemy.y) + 1]++;
            reach_ = std::max(reach_, enemy.r);
        }
        for (std::size_t c = 1; c < start_.size(); c++) start_[c] += start_[c - 1];
        order_.resize(count_);
        std::array<uint32_t, CELLS> next{};
        std::copy(start_.begin(), start_.end() - 1, next.begin());
        for (uint32_t i = 0; i < count_; i++) order_[next[cell(enemies[i].x, enemies[i].y)]++] = i;
    }

    std::size_t count() const { return count_; }

    // The index of the first enemy in list order within `radius` plus its own
    // radius of `at` that `accept` takes, or none.
    template <typename Accept> std::optional<std::size_t> first(const std::vector<Enemy>& enemies, Vec2 at, float radius, Accept accept) const {
        const float reach = radius + reach_;
        const int c0 = column(at.x - reach), c1 = column(at.x + reach);
        const int r0 = row(at.y - reach), r1 = row(at.y + reach);
        std::optional<std::size_t> best;
        for (int r = r0; r <= r1; r++)
            for (int c = c0; c <= c1; c++)
                for (uint32_t k = start_[r * Room::COLS + c]; k < start_[r * Room::COLS + c + 1]; k++) {
                    const uint32_t i = order_[k];
                    if ((!best || i < *best) && distance(at, {enemies[i].x, enemies[i].y}) < radius + enemies[i].r &&
                        accept(enemies[i]))
                        best = i;
                }
        return best;
    }

private:
    static constexpr std::size_t CELLS = Room::COLS * Room::ROWS;
    static int column(float x) { return std::clamp(static_cast<int>(std::floor(x / Room::TILE)), 0, Room::COLS - 1); }
    static int row(float y) { return std::clamp(static_cast<int>(std::floor(y / Room::TILE)), 0, Room::ROWS - 1); }
    static std::size_t cell(float x, float y) { return static_cast<std::size_t>(row(y) * Room::COLS + column(x)); }

    std::array<uint32_t, CELLS + 1> start_{}; // first position in order_ of each cell's enemies
    std::vector<uint32_t> order_;             // enemy indices by cell, in list order within a cell
    std::size_t count_ = 0;                   // enemies when built
    float reach_ = 0;                         // px the largest enemy radius
};

} // namespace

void Game::update_bullets(float dt) {
    if (!player) return;
    // Bullets are addressed by index and looked up again after every call
    // out. A removed round is left with no life and the list is closed up
    // once after the pass, keeping the order: erasing each on the spot made
    // a crowded frame quadratic.
    EnemyGrid grid;
    for (std::size_t i = 0; i < bullets.size(); ++i) {
        Bullet* b = &bullets[i];
        b->life -= dt;
        if (b->life <= 0) continue;
        b->age += dt;
        if (b->kind == data::WeaponKind::Homing) steer_round(*b, dt);
        const Vec2 before = b->pos;
        b->pos += b->dir * b->speed * dt;

        // half-size 0 asks about the one cell under the centre: floor inside the grid
        if (!free_at(b->pos.x, b->pos.y, 0) && !bounce_off_wall(i, before)) continue;
        if (!bullets[i].friendly) {
            strike_hero(i);
            continue;
        }
        if (!strike_dummy(i)) continue;

        if (grid.count() != enemies.size()) grid.build(enemies);
        b = &bullets[i];
        const std::optional<std::size_t> found = grid.first(enemies, b->pos, b->radius, [&](const Enemy& enemy) {
            return !enemy.dead && !hit_already(*b, enemy.uid);
        });
        if (found) strike_enemy(i, enemies[*found]);
    }
    std::erase_if(bullets, [](const Bullet& bullet) { return bullet.life <= 0; });
}

// A friendly homing round turns towards the nearest enemy within 300 px, a
// hostile one towards the hero.
void Game::steer_round(Bullet& b, float dt) const {
    if (!b.friendly) {
        b.dir = steer(b.dir, b.pos, player->pos, dt);
    } else if (const Enemy* nearest = nearest_enemy(b.pos, 300)) {
        b.dir = steer(b.dir, b.pos, nearest->pos(), dt);
    }
}

// A round in a wall: a ricochet round with bounces left turns off it and
// flies on (true); any other bursts or sparks and is gone.
bool Game::bounce_off_wall(std::size_t i, Vec2 before) {
    Bullet* b = &bullets[i];
    if (b->kind == data::WeaponKind::Ricochet && b->bounces > 0) {
        b->bounces--;
        // Each part of the move is tried from where the round stood before it,
        // so however deep this frame took it in, only the blocked component
        // turns; it comes straight back only off a corner, which neither part
        // alone meets.
        const bool flip_y = !free_at(before.x, b->pos.y, 0);
        const bool flip_x = !free_at(b->pos.x, before.y, 0);
        if (flip_y || !flip_x) b->dir.y = -b->dir.y;
        if (flip_x || !flip_y) b->dir.x = -b->dir.x;
        b->pos += b->dir * 8;
        return true;
    }
    if (b->kind == data::WeaponKind::Explosive)
        explode_at(b->pos.x, b->pos.y, player->hero.traits.blast, b->damage, b->colour);
    else
        impact(b->pos.x, b->pos.y, b->weapon);
    bullets[i].life = 0;
    return false;
}

// A hostile round: stopped by the guard's barrier, or it strikes the hero.
void Game::strike_hero(std::size_t i) {
    Bullet& b = bullets[i];
    if (player->barrier_time > 0) {
        const Vec2 across = from_angle(player->barrier_angle); // (c, s): the way the barrier faces
        const Vec2 d = b.pos - (player->pos + across * BARRIER_AHEAD);
        if (std::abs(across.x * d.y - across.y * d.x) < BARRIER_REACH &&
            std::abs(across.x * d.x + across.y * d.y) < b.radius + 7) {
            burst(b.pos.x, b.pos.y, 70, 0xff8a3d, 4);
            b.life = 0;
            return;
        }
    }
    if (distance(b.pos, player->pos) < player->radius + b.radius) {
        hurt_player(b.damage);
        bullets[i].life = 0;
    }
}

// The practice dummy shows each round's damage once; a piercing round goes
// on through it. False when the round is gone.
bool Game::strike_dummy(std::size_t i) {
    Bullet* b = &bullets[i];
    const bool touches = !b->spent && dummy && distance(b->pos, dummy->pos) < b->radius + dummy->radius;
    if (!touches) return true;
    const float shown = std::max(std::round(b->damage), 1.0f);
    texts.push_back({std::to_string(static_cast<int64_t>(shown)), {b->pos.x, b->pos.y - 10}, 0.7f, 0xffe066});
    burst(b->pos.x, b->pos.y, 60, 0xffd166, 3);
    play(Sfx::Hit); // the dummy answers like an enemy
    b = &bullets[i];
    hits++;
    damage_dealt += b->damage;
    if (b->pierce < 1) {
        b->life = 0;
        return false;
    }
    b->pierce--;
    b->spent = true;
    return true;
}

// A friendly round meets an enemy: an explosive one bursts; any other burns
// or chills as it should, strikes, and with the shade marks or bursts a mark,
// then pierces on or is gone.
void Game::strike_enemy(std::size_t i, Enemy& target) {
    Bullet* b = &bullets[i];
    if (b->kind == data::WeaponKind::Explosive) {
        explode_at(b->pos.x, b->pos.y, player->hero.traits.blast, b->damage, b->colour);
        bullets[i].life = 0;
        return;
    }
    const uint32_t uid = target.uid;
    hits++;
    const bool marks = player->hero.traits.marks;
    const bool marked = marks && target.mark_time > 0;
    if (b->kind == data::WeaponKind::Flame || player->burn_rounds) {
        target.burn_time = 2.2f;
        target.burn_dps = std::max(target.burn_dps, 0.25f * b->damage + 3);
    }
    if (b->kind == data::WeaponKind::Frost || player->frost_rounds) target.slow_time = 1.6f;
    const Vec2 at = b->pos;
    impact(at.x, at.y, b->weapon);
    b = &bullets[i];
    damage_uid(uid, false, b->crit, b->damage, 0);
    if (marks) {
        if (marked) {
            // the mark bursts where the enemy stood, or where the round struck if it died
            const Enemy* struck = find_enemy(uid);
            const Vec2 centre = struck ? struck->pos() : at;
            explode_at(centre.x, centre.y, 54, player->power * 12, 0xc77dff);
            if (Enemy* still = find_enemy(uid)) still->mark_time = 0;
        } else if (Enemy* still = find_enemy(uid)) {
            still->mark_time = 3.0f;
        }
    }

    b = &bullets[i];
    if (b->pierce > 0) {
        b->pierce--;
        b->hits.push_back(uid);
    } else {
        b->life = 0;
    }
}
