// The heroes' skills: each starts a timer the hero's own update runs, or
// fires a ring of bolts, or brings allies onto the field.
#include "game/game.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

void Game::use_skill() {
    if (!player) return;
    Player& p = *player;
    p.skill_cd = p.hero.skill_cd;
    show_banner(std::string(p.hero.skill_name), 1.1f);
    play(Sfx::Skill);

    switch (p.hero.kind) {
    case data::HeroKind::Knight: // knight: a longer dash that may strike everything again
        p.dash_hits.clear();
        p.dash_dir = p.aim;
        p.dash_cd = 0.6f;
        p.dash_time = 0.34f;
        p.invuln = std::max(p.invuln, 0.5f);
        break;
    case data::HeroKind::Ranger: // ranger: a ring of homing arrows
        for (int i = 0; i < 14; i++)
            bullets.push_back(Bullet{.pos = p.pos, .dir = from_angle(TAU * static_cast<float>(i) / 14 + 0.2f), .radius = 5,
                                     .damage = p.power * 11, .speed = 420, .life = 2.4f, .colour = 0xb6ff7a,
                                     .friendly = true, .kind = data::WeaponKind::Homing});
        break;
    case data::HeroKind::Mage: // mage: a ring of frost bolts
        for (int i = 0; i < 22; i++)
            bullets.push_back(Bullet{.pos = p.pos, .dir = from_angle(TAU * static_cast<float>(i) / 22), .radius = 5,
                                     .damage = p.power * 10, .speed = 380, .life = 1.8f, .colour = 0x8fd7ff,
                                     .friendly = true, .kind = data::WeaponKind::Frost});
        p.invuln = std::max(p.invuln, 0.5f);
        break;
    case data::HeroKind::Berserker: // berserker: the whirlwind aura runs in the hero's update
        p.whirl = 2.5f;
        break;
    case data::HeroKind::Engineer: // engineer
        allies.push_back(Ally{.pos = {p.pos.x, p.pos.y - 6}, .life = 12, .fire_cd = 0.3f, .clock = 0, .angle = 0,
                              .kind = AllyKind::Turret});
        break;
    case data::HeroKind::Assassin: // assassin
        allies.push_back(Ally{.pos = {p.pos.x + 16, p.pos.y}, .life = 10, .fire_cd = 0.4f, .clock = 0, .angle = 0,
                              .kind = AllyKind::Clone});
        p.invuln = std::max(p.invuln, 1.0f);
        break;
    case data::HeroKind::Cleric: healing_ring(p); break;
    case data::HeroKind::Necromancer: { // necromancer: four skeletons around the hero, firing one after another
        struct Post { Vec2 offset; float fire_cd; };
        constexpr Post POSTS[] = {{{26, 0}, 0.4f}, {{0, 26}, 0.55f}, {{-26, 0}, 0.7f}, {{0, -26}, 0.85f}}; // right, below, left, above
        for (int k = 0; k < 4; k++)
            allies.push_back(Ally{.pos = p.pos + POSTS[k].offset, .life = 10, .fire_cd = POSTS[k].fire_cd,
                                  .clock = static_cast<float>(k), .angle = 0, .kind = AllyKind::Skeleton});
        break;
    }
    case data::HeroKind::Shade: shadow_step(p); break;
    case data::HeroKind::Guard: // guard: the barrier keeps the direction it was raised in
        p.barrier_time = 3.0f;
        p.barrier_tick = 0;
        p.barrier_angle = std::atan2(p.aim.y, p.aim.x);
        burst(p.pos.x, p.pos.y, 130, 0xff8a3d, 12);
        break;
    }
}

// 治愈之环: heal, then blast everyone whose centre is inside the ring.
void Game::healing_ring(Player& p) {
    p.hp = std::min(p.hp + 2, p.max_hp);
    p.shield = std::min(p.shield + 1, p.max_shield);
    for (const uint32_t uid : enemies_within(p.pos, 140)) {
        damage_uid(uid, true, false, p.power * 16, 40);
        try_move_uid(uid, 36);
    }
}

// 影步: a blink that walks up to 150 px in twelve steps, each axis stopped by walls.
void Game::shadow_step(Player& p) {
    const Vec2 start = p.pos;
    const float r = p.radius;
    // Every step aims at its point on the straight line, so past a wall's end
    // the hero catches up on the axis the wall held back; an axis moves only
    // when the straight way there meets no wall, so the blink never crosses one.
    Vec2 at = start;
    for (int i = 1; i <= 12; i++) {
        const Vec2 target = start + p.aim * (150.0f * static_cast<float>(i) / 12);
        if (clear_way(at, {target.x, at.y}, r)) at.x = target.x;
        if (clear_way(at, {at.x, target.y}, r)) at.y = target.y;
        at = inside_field(at, r + 4);
    }
    p.pos = at;
    p.dash_hits.clear();
    p.invuln = std::max(p.invuln, 0.45f);
    for (int k = 0; k < 12; k++)
        add_part(Part{.pos = start + (at - start) * (static_cast<float>(k) / 12), .vel = {}, .life = 0.35f,
                      .colour = 0xc77dff, .size = 3});
    burst(start.x, start.y, 120, 0xc77dff, 8);
}
