// The autopilot that plays unattended, and its path search on the room grid.
// It keeps nothing between frames: every decision comes from the Game alone.
#include "game/game.hpp"

#include "data/weapons.hpp"

#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr Vec2 PORTAL{data::PORTAL_X, data::PORTAL_Y};
constexpr float PORTAL_REACH = 26; // px: near enough to press A, well inside the station's reach
constexpr float GUN_RANGE = 120;   // px a gunner keeps from its target

constexpr int CELLS = Room::COLS * Room::ROWS;

// The grid column or row of a world coordinate, clamped onto the grid.
int grid_cell(float v, int count) {
    const float cell = std::floor(v / Room::TILE);
    if (!(cell > 0)) return 0; // a NaN too
    return cell >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(cell);
}

Vec2 cell_centre(int cell) {
    return {static_cast<float>((cell % Room::COLS) * Room::TILE + Room::TILE / 2),
            static_cast<float>((cell / Room::COLS) * Room::TILE + Room::TILE / 2)};
}

} // namespace

ControlFrame Game::autopilot() const {
    ControlFrame out;
    switch (screen_of(scene)) {
    case Scene::Title:
        out.a = title_row == TitleRow::Start;
        break;
    case Scene::Lobby:
        if (panel != Panel::None || !player) break;
        if (distance(player->pos, PORTAL) > PORTAL_REACH) {
            const Vec2 step = normalised(PORTAL - player->pos);
            out.mv[0] = step.x;
            out.mv[1] = step.y;
        } else {
            out.a = true; // step through the portal
        }
        break;
    case Scene::Play: {
        if (panel == Panel::Offer) {
            out.a = true; // take the upgrade under the cursor
            break;
        }
        if (panel != Panel::None) {
            out.b = true;
            break;
        }
        if (!player) break;
        const Player& p = *player;

        if (p.ult_charge >= MAX_ULT_CHARGE && p.ult_cd <= 0 && !enemies.empty()) out.y = true;
        else if (p.skill_cd <= 0 && !enemies.empty()) out.x = true;

        // a boss first, else the nearest living enemy
        const Enemy* target = living_boss();
        if (!target) target = nearest_enemy(p.pos, std::numeric_limits<float>::infinity());

        const auto walk_to = [&](Vec2 to) {
            const Vec2 step = bot_step(p.pos.x, p.pos.y, to.x, to.y);
            out.mv[0] = step.x;
            out.mv[1] = step.y;
        };
        if (!target) {
            // a boss room keeps its door shut until the offer: stand and wait
            if (room && room->door_open) walk_to(Room::DOOR);
            break;
        }

        const Vec2 at{target->x, target->y};
        const float d = distance(p.pos, at);
        const data::WeaponDef& w = data::weapon(p.weapon_id());
        const float approach = w.melee ? 0.65f * w.reach : GUN_RANGE;
        // a blade cannot reach a far target; a gun can
        if (w.melee && d > 2 * w.reach && p.weapons.size() >= 2) out.r1 = true;
        if (d > approach || shot_blocked(p.pos.x, p.pos.y, at.x, at.y)) walk_to(at);
        out.a = true;
        out.a_held = true;
        break;
    }
    case Scene::Results:
        out.a = result_lock <= 0; // back to the lobby for the next run
        break;
    }
    return out;
}

// Breadth-first over the floor cells towards the goal; a goal inside a wall
// moves to the nearest free point around it, and a goal no path reaches is
// headed for in a straight line.
Vec2 Game::bot_step(float fx, float fy, float tx, float ty) const {
    Vec2 waypoint{tx, ty};
    int goal = grid_cell(ty, Room::ROWS) * Room::COLS + grid_cell(tx, Room::COLS);
    const int start = grid_cell(fy, Room::ROWS) * Room::COLS + grid_cell(fx, Room::COLS);

    if (room && room->grid[start] != 1) {
        while (true) {
            if (room->grid[goal] == 1) {
                const Vec2 centre = cell_centre(goal);
                const std::optional<Vec2> free = nearest_free(centre.x, centre.y, 11);
                if (!free) break;
                const int moved = grid_cell(free->y, Room::ROWS) * Room::COLS + grid_cell(free->x, Room::COLS);
                if (moved == start) break;
                goal = moved;
                continue;
            }
            if (goal == start) break;

            std::array<int, CELLS> parent;
            parent.fill(-1);
            parent[start] = start;
            std::array<int, CELLS> queue;
            int head = 0;
            int tail = 0;
            queue[tail++] = start;
            bool reached = false;
            while (head < tail) {
                const int cell = queue[head++];
                if (cell == goal) {
                    reached = true;
                    break;
                }
                const int column = cell % Room::COLS;
                const int row = cell / Room::COLS;
                // right, left, down, up
                const std::array<std::array<int, 2>, 4> around{{{column + 1, row}, {column - 1, row},
                                                                {column, row + 1}, {column, row - 1}}};
                for (const auto [c, r] : around) {
                    if (c < 0 || c >= Room::COLS || r < 0 || r >= Room::ROWS) continue;
                    const int next = r * Room::COLS + c;
                    if (room->grid[next] == 1 || parent[next] != -1) continue;
                    parent[next] = cell;
                    queue[tail++] = next;
                }
            }
            if (reached) {
                int step = goal;
                while (parent[step] != start) step = parent[step];
                waypoint = cell_centre(step);
            }
            break;
        }
    }

    const Vec2 d = waypoint - Vec2{fx, fy};
    const float m = length(d);
    if (m < 0.5f) return {};
    return {d.x / m, d.y / m};
}
