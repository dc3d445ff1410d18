// Putting enemies into a room, finding them again by uid, and the two wall
// queries every mover asks.
#include "game/game.hpp"

#include <algorithm>
#include <cmath>

void Game::spawn_enemy(data::EnemyType type, float x, float y) {
    const data::EnemyDef& def = data::enemy(type);
    Enemy enemy;
    enemy.def = def;
    enemy.uid = next_uid++;
    enemy.x = x;
    enemy.y = y;
    enemy.r = def.radius;
    // deeper rooms breed tougher enemies; only hit points grow
    enemy.hp = enemy.max_hp = std::round(def.hp * (1 + 0.055f * static_cast<float>(stage)));
    enemy.speed = def.speed;
    enemy.damage = def.damage;
    enemy.colour = enemy.accent = def.colour;
    enemy.armor = def.armor;
    enemy.anim_time = 6 * rng.rand();
    enemy.cooldown = 1.2f * rng.rand() + 0.6f;
    enemy.kind = def.kind;
    enemies.push_back(enemy);
}

// A free point of the room's right-hand part at least min_dist from (px, py);
// after 120 misses the last point drawn serves as it is, wall or not (the
// stuck escape walks such an enemy out).
void Game::spawn_far(data::EnemyType type, float px, float py, float min_dist) {
    Vec2 at;
    for (int attempt = 0; attempt < 120; attempt++) {
        const float u1 = rng.rand();
        const float u2 = rng.rand();
        at = {204 + 348 * u1, 48 + 336 * u2};
        if (free_at(at.x, at.y, 16) && distance(at, {px, py}) >= min_dist) break;
    }
    spawn_enemy(type, at.x, at.y);
}

bool Game::free_at(float x, float y, float r) const {
    if (!room) return false;
    const Vec2 corners[] = {{x - r, y - r}, {x + r, y - r}, {x - r, y + r}, {x + r, y + r}};
    for (const Vec2 corner : corners) {
        const float column = std::floor(corner.x / Room::TILE);
        const float row = std::floor(corner.y / Room::TILE);
        // written as a positive test so a NaN corner counts as outside
        if (!(column >= 0 && column < Room::COLS && row >= 0 && row < Room::ROWS)) return false;
        if (room->grid[static_cast<std::size_t>(row) * Room::COLS + static_cast<std::size_t>(column)] == 1) return false;
    }
    return true;
}

std::optional<Vec2> Game::nearest_free(float x, float y, float r) const {
    const int c0 = static_cast<int>(std::floor(x / Room::TILE));
    const int r0 = static_cast<int>(std::floor(y / Room::TILE));
    // ring by ring, rows top to bottom, each row left to right; the border is never a candidate
    for (int ring = 0; ring <= 5; ring++) {
        for (int dy = -ring; dy <= ring; dy++) {
            const int row = r0 + dy;
            if (row < 1 || row > Room::ROWS - 2) continue;
            const bool full_row = dy == -ring || dy == ring;
            for (int dx = -ring; dx <= ring; dx += full_row ? 1 : 2 * ring) {
                const int column = c0 + dx;
                if (column >= 1 && column <= Room::COLS - 2) {
                    const Vec2 centre{static_cast<float>(column * Room::TILE + Room::TILE / 2),
                                      static_cast<float>(row * Room::TILE + Room::TILE / 2)};
                    if (free_at(centre.x, centre.y, r)) return centre;
                }
            }
        }
    }
    return std::nullopt;
}

Enemy* Game::find_enemy(uint32_t uid) {
    for (Enemy& enemy : enemies)
        if (enemy.uid == uid) return &enemy;
    return nullptr;
}

const Enemy* Game::nearest_enemy(Vec2 from, float within) const {
    const Enemy* nearest = nullptr;
    float best = within;
    for (const Enemy& enemy : enemies) {
        if (enemy.dead) continue;
        const float d = distance(enemy.pos(), from);
        if (d < best) {
            nearest = &enemy;
            best = d;
        }
    }
    return nearest;
}

std::vector<uint32_t> Game::enemies_within(Vec2 at, float reach) const {
    std::vector<uint32_t> found;
    for (const Enemy& enemy : enemies)
        if (!enemy.dead && distance(enemy.pos(), at) < reach) found.push_back(enemy.uid);
    return found;
}

std::vector<uint32_t> Game::enemies_touching(Vec2 at, float reach) const {
    std::vector<uint32_t> found;
    for (const Enemy& enemy : enemies)
        if (!enemy.dead && distance(enemy.pos(), at) < enemy.r + reach) found.push_back(enemy.uid);
    return found;
}

const Enemy* Game::living_boss() const {
    for (const Enemy& enemy : enemies)
        if (!enemy.dead && enemy.is_boss()) return &enemy;
    return nullptr;
}

// Looked at every 2 px or closer: a body of any size here never skips a whole tile.
bool Game::clear_way(Vec2 from, Vec2 to, float r) const {
    const int samples = std::max(1, static_cast<int>(std::ceil(distance(from, to) / 2)));
    for (int k = 1; k <= samples; k++) {
        const Vec2 at = from + (to - from) * (static_cast<float>(k) / static_cast<float>(samples));
        if (!free_at(at.x, at.y, r)) return false;
    }
    return true;
}
