// Damage to enemies, knock-back, death, and what the dead leave behind.
#include "game/game.hpp"

#include <algorithm>
#include <cmath>
#include <string>

void Game::damage_uid(uint32_t uid, bool knock, bool crit, float amount, float knock_dist) {
    Enemy* enemy = find_enemy(uid);
    if (!enemy || enemy->dead) return;
    enemy->flash_time = 0.12f;
    const float dealt = enemy->armor > 0 ? amount * (1 - enemy->armor) : amount;
    enemy->hp -= dealt;
    play(crit ? Sfx::Crit : Sfx::Hit);
    // the record may move once knock-back or death run; keep what the rest needs
    const float x = enemy->x;
    const float y = enemy->y;
    const float r = enemy->r;
    const float hp_left = enemy->hp;

    if (crit) {
        // a critical hit always lands with weight; the screen shakes only if the player wants it
        hitstop = std::max(hitstop, 0.05f);
        raise_shake(3);
    }
    if (player) {
        player->dealt_total += dealt;
        // even a scratch heals a little
        if (player->lifesteal > 0)
            player->hp = std::min(player->hp + std::max(dealt * player->lifesteal, 0.02f), player->max_hp);
    }
    damage_dealt += dealt;

    if (setting_on(data::setting::NUMBERS)) {
        const float jitter = rng.rand();
        texts.push_back(FloatText{.text = std::to_string(static_cast<long long>(std::round(dealt))),
                                  .pos = {x + 10 * jitter - 5, y - r - 6},
                                  .life = 0.7f,
                                  .colour = crit ? 0xffe066u : 0xffffffu});
    }
    if (knock) try_move_uid(uid, knock_dist);
    if (hp_left <= 0) kill_uid(uid);
}

void Game::try_move_uid(uint32_t uid, float dist) {
    if (player) push_away(uid, player->pos, dist);
}

// One axis at a time, so a wall stops only its own axis.
void Game::push_away(uint32_t uid, Vec2 from, float dist) {
    Enemy* enemy = find_enemy(uid);
    if (!enemy) return;
    const Vec2 away = enemy->pos() - from;
    const float l = std::max(length(away), 1.0f);
    float x = enemy->x + dist * away.x / l;
    if (!free_at(x, enemy->y, enemy->r)) x = enemy->x;
    float y = enemy->y + dist * away.y / l;
    if (!free_at(x, y, enemy->r)) y = enemy->y;
    const Vec2 kept = inside_field({x, y}, enemy->r + 2);
    enemy->x = kept.x;
    enemy->y = kept.y;
}

void Game::kill_uid(uint32_t uid) {
    const Enemy* enemy = find_enemy(uid);
    if (!enemy || enemy->dead) return;
    const Vec2 at{enemy->x, enemy->y};
    const bool boss = enemy->is_boss();
    enemies.erase(enemies.begin() + (enemy - enemies.data()));
    play(boss ? Sfx::BossDeath : Sfx::EnemyDeath);

    kills++;
    if (player) player->kill_count++;

    const bool elite = room && room->kind == RoomKind::Elite;
    float gain = 0;
    if (boss) {
        burst(at.x, at.y, 180, 0xff8ab0, 26);
        gain = 40;
    } else {
        burst(at.x, at.y, 110, 0xc9a2ff, 8);
        gain = elite ? 18 : 8;
    }
    if (player) {
        gain *= player->hero.traits.kill_charge;
        player->ult_charge = std::min(player->ult_charge + gain, MAX_ULT_CHARGE);
    }

    if (boss) {
        // the room counts as cleared only once the delay runs out
        boss_timer = 1.2f;
        show_banner("首领倒下", 1.6f);
        return;
    }

    // all five are drawn whatever drops, so the room's later draws do not depend on luck
    const float u1 = rng.rand();
    const float u2 = rng.rand();
    const float u3 = rng.rand();
    const float u4 = rng.rand();
    const float u5 = rng.rand();
    const float luck = player ? player->luck : 1.0f;
    const float weapon_chance = elite ? 0.4f : 0.06f;
    if (u1 < 0.16f * luck) pickups.push_back(Pickup{.pos = at, .kind = PickupKind::Heart});
    if (u2 < 0.5f * luck)
        pickups.push_back(Pickup{.pos = at, .amount = static_cast<uint32_t>(std::floor(3 * u4)) + 1, .kind = PickupKind::Coin});
    if (u3 < weapon_chance * luck)
        pickups.push_back(Pickup{.weapon = gun_but_the_pistol(u5), .pos = at, .kind = PickupKind::Weapon});
}
