// The heroes' ultimates and the shade's arrow rain.
#include "game/game.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float DEGREE = std::numbers::pi_v<float> / 180;

} // namespace

bool Game::use_ultimate() {
    if (!player || player->ult_charge < MAX_ULT_CHARGE || player->ult_cd > 0) return false;
    Player& p = *player;
    p.invuln = std::max(p.invuln, 1.4f);
    p.ult_charge = 0;
    p.ult_cd = 60;
    play(Sfx::Ultimate);

    // every strike looks its enemy up again: an earlier one may have killed it
    std::vector<uint32_t> living;
    for (const Enemy& enemy : enemies)
        if (!enemy.dead) living.push_back(enemy.uid);

    switch (p.hero.kind) {
    case data::HeroKind::Knight: judgement(p, living); break;
    case data::HeroKind::Ranger: arrow_storm(p); break;
    case data::HeroKind::Mage: meteor_fall(p, living); break;
    case data::HeroKind::Berserker: blood_rage(p, living); break;
    case data::HeroKind::Engineer: overload(p, living); break;
    case data::HeroKind::Assassin: reaping(p, living); break;
    case data::HeroKind::Cleric: holy_guard(p, living); break;
    case data::HeroKind::Necromancer: army_of_the_dead(p, living); break;
    case data::HeroKind::Shade: star_fall(p); break;
    case data::HeroKind::Guard: lava_burst(p, living); break;
    }

    show_banner("大招  " + std::string(p.hero.ult_name), 1.8f);
    if (setting_on(data::setting::SHAKE)) shake = 12;
    return true;
}

Enemy* Game::living_enemy(uint32_t uid) {
    Enemy* enemy = find_enemy(uid);
    return enemy && !enemy->dead ? enemy : nullptr;
}

void Game::strike_near(const Player& p, const std::vector<uint32_t>& living, float reach, float amount, float push) {
    for (const uint32_t uid : living) {
        const Enemy* enemy = living_enemy(uid);
        if (enemy && distance(enemy->pos(), p.pos) < reach) damage_uid(uid, true, false, amount, push);
    }
}

// 圣盾审判: three rings of piercing light, and a blow to all close by.
void Game::judgement(Player& p, const std::vector<uint32_t>& living) {
    p.invuln = std::max(p.invuln, 3.0f);
    constexpr float SPEEDS[] = {420, 510, 600};
    for (int j = 0; j < 3; j++)
        for (int k = 0; k < 26; k++) {
            const Vec2 dir = from_angle(TAU * static_cast<float>(k) / 26 + 0.16f * static_cast<float>(j));
            bullets.push_back(Bullet{.pos = p.pos + dir * 10, .dir = dir, .radius = 6, .damage = p.power * 26,
                                     .speed = SPEEDS[j], .life = 2.8f, .colour = 0xffe9a8, .pierce = 99,
                                     .friendly = true, .kind = data::WeaponKind::Pierce});
        }
    strike_near(p, living, 170, p.power * 24, 46);
}

// 箭矢风暴: forty piercing arrows fanned along the aim.
void Game::arrow_storm(const Player& p) {
    const float aim = std::atan2(p.aim.y, p.aim.x);
    for (int i = 0; i < 40; i++) {
        const float jitter = 0.08f * rng.rand() - 0.04f;
        const float angle = aim + (static_cast<float>(i) / 39 - 0.5f) * 1.5f + jitter;
        bullets.push_back(Bullet{.pos = p.pos, .dir = from_angle(angle), .radius = 4, .damage = p.power * 18,
                                 .speed = 760, .life = 1.8f, .colour = 0xb6ff7a, .pierce = 99, .friendly = true,
                                 .kind = data::WeaponKind::Pierce});
    }
}

// 陨星坠落: meteors on up to six enemies, or around the hero, and every enemy set alight.
void Game::meteor_fall(const Player& p, const std::vector<uint32_t>& living) {
    // the impact points are fixed before the first meteor falls
    std::vector<Vec2> points;
    for (const uint32_t uid : living) {
        if (points.size() == 6) break;
        const Enemy* enemy = find_enemy(uid);
        points.push_back(enemy->pos());
    }
    if (points.empty())
        for (int k = 0; k < 5; k++) points.push_back(p.pos + from_angle(72 * DEGREE * static_cast<float>(k)) * 90);
    for (const Vec2 at : points) {
        explode_at(at.x, at.y, 104, p.power * 58, 0xff8a3d);
        burst(at.x, at.y, 150, 0xffd166, 12);
    }
    for (const uint32_t uid : living)
        if (Enemy* enemy = living_enemy(uid)) enemy->burn_time = std::max(enemy->burn_time, 2.6f);
}

// 血怒狂潮: the shield given up for nine seconds of frenzy.
void Game::blood_rage(Player& p, const std::vector<uint32_t>& living) {
    p.shield = 0;
    p.frenzy = 9.0f;
    strike_near(p, living, 130, p.power * 32, 40);
}

// 机械过载: three turrets, and a shock that slows every enemy.
void Game::overload(const Player& p, const std::vector<uint32_t>& living) {
    for (int k = 0; k < 3; k++)
        allies.push_back(Ally{.pos = p.pos + from_angle(120 * DEGREE * static_cast<float>(k)) * 34, .life = 12,
                              .fire_cd = 0.25f, .clock = 0, .angle = 0, .kind = AllyKind::Turret});
    burst(p.pos.x, p.pos.y, 240, 0x6fe0d0, 26);
    for (const uint32_t uid : living) {
        if (!living_enemy(uid)) continue;
        damage_uid(uid, false, false, p.power * 36, 0);
        if (Enemy* enemy = living_enemy(uid)) enemy->slow_time = std::max(enemy->slow_time, 2.4f);
    }
}

// 暗影收割: six strikes on the weakest enemy from beside it, or eight blades round the hero.
void Game::reaping(Player& p, const std::vector<uint32_t>& living) {
    if (living.empty()) {
        for (int k = 0; k < 8; k++)
            bullets.push_back(Bullet{.pos = p.pos, .dir = from_angle(45 * DEGREE * static_cast<float>(k)), .radius = 5,
                                     .damage = p.power * 24, .speed = 640, .life = 1.6f, .colour = 0xc86bff,
                                     .pierce = 99, .friendly = true, .kind = data::WeaponKind::Pierce});
    } else {
        // the weakest ordinary enemy; a boss only when nothing else is left
        const Enemy* target = nullptr;
        for (const uint32_t uid : living) {
            const Enemy* enemy = find_enemy(uid);
            const bool better = !target || (target->is_boss() && !enemy->is_boss()) ||
                                (target->is_boss() == enemy->is_boss() && enemy->hp < target->hp);
            if (better) target = enemy;
        }
        const uint32_t uid = target->uid;
        const Vec2 from = p.pos;
        const Vec2 centre{target->x, target->y};
        const Vec2 beside = centre - normalised(centre - from) * 26;
        const Vec2 landing = inside_field(beside, p.radius + 4);
        // with a wall beside the target the hero strikes from where it stands: a hero
        // set down inside a wall could never walk out of it again
        if (free_at(landing.x, landing.y, p.radius)) p.pos = landing;
        burst(from.x, from.y, 160, 0xc86bff, 14);
        for (int strike = 0; strike < 6; strike++) damage_uid(uid, false, false, p.power * 30, 0);
    }
    p.invuln = std::max(p.invuln, 1.8f);
}

// 圣光守护: shield refilled, health restored over time, and a blow to all close by.
void Game::holy_guard(Player& p, const std::vector<uint32_t>& living) {
    p.shield = p.max_shield;
    p.regen = 5.0f;
    p.hp = std::min(p.hp + 4, p.max_hp);
    burst(p.pos.x, p.pos.y, 150, 0xfff3c4, 22);
    strike_near(p, living, 150, p.power * 20, 40);
}

// 亡者大军: eight skeletons round the hero, and a chill on every enemy.
void Game::army_of_the_dead(const Player& p, const std::vector<uint32_t>& living) {
    for (int k = 0; k < 8; k++)
        allies.push_back(Ally{.pos = p.pos + from_angle(45 * DEGREE * static_cast<float>(k)) * 30, .life = 12,
                              .fire_cd = 0.35f + 0.08f * static_cast<float>(k), .clock = static_cast<float>(k),
                              .angle = 0, .kind = AllyKind::Skeleton});
    for (const uint32_t uid : living) {
        if (!living_enemy(uid)) continue;
        damage_uid(uid, false, false, p.power * 16, 0);
        if (Enemy* enemy = living_enemy(uid)) enemy->slow_time = std::max(enemy->slow_time, 1.8f);
    }
}

// 星陨箭雨: arrows rain for 1.6 s on a spot 160 px ahead.
void Game::star_fall(Player& p) {
    const Vec2 centre = inside_field(p.pos + p.aim * 160, 20);
    p.rain_at = centre;
    p.rain_time = 1.6f;
    p.rain_tick = 0.1f;
    p.invuln = std::max(p.invuln, 1.6f);
    burst(centre.x, centre.y, 120, 0xc77dff, 16);
    for (int arrow = 0; arrow < 6; arrow++) rain_arrow(centre.x, centre.y, p.power);
}

// 熔岩迸发: the shield refilled, and what it held bursts on all close by.
void Game::lava_burst(Player& p, const std::vector<uint32_t>& living) {
    const int32_t before = p.shield;
    p.shield = p.max_shield;
    spawn_hazard(HazardKind::Shockwave, p.pos.x, p.pos.y, 185, 0.6f, 0); // the ring is only a sight
    burst(p.pos.x, p.pos.y, 260, 0xff8a3d, 30);
    const float amount = p.power * (5 * static_cast<float>(before) + 16);
    for (const uint32_t uid : living) {
        const Enemy* enemy = living_enemy(uid);
        if (!enemy || distance(enemy->pos(), p.pos) >= 195) continue;
        damage_uid(uid, true, false, amount, 50);
        if (Enemy* survivor = living_enemy(uid)) {
            survivor->burn_time = std::max(survivor->burn_time, 2.8f);
            survivor->burn_dps = std::max(survivor->burn_dps, 6.0f);
            try_move_uid(uid, 85);
        }
    }
}

void Game::rain_arrow(float cx, float cy, float power) {
    const float r1 = rng.rand();
    const float r2 = rng.rand();
    const Vec2 out = from_angle(TAU * r1);
    const float dist = 16 + 104 * r2;
    bullets.push_back(Bullet{.pos = Vec2{cx, cy} - out * (140 - dist), .dir = -out, .radius = 4, .damage = power * 13,
                             .speed = 640, .life = 0.85f, .colour = 0xc77dff, .pierce = 3, .friendly = true,
                             .kind = data::WeaponKind::Pierce});
}
