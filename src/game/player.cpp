// The hero on the field: creation, movement, dash, aim, timers, firing and
// the hits it takes.
#include "game/game.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

Player Player::create(const data::HeroDef& hero, uint64_t skin) {
    Player player;
    player.skin = data::fold_skin(skin);
    player.hero = dressed(hero, player.skin);
    player.signature = data::GUNS.size() + hero.number % data::SIGNATURES.size();
    player.hp = player.max_hp = static_cast<float>(hero.hp);
    player.shield = player.max_shield = static_cast<int32_t>(hero.shield) + hero.traits.extra_shield;
    player.speed = hero.speed;
    player.power = hero.power;
    player.crit_chance = hero.crit;
    player.luck = hero.luck;
    return player;
}

// A skin recolours whichever hero wears it.
data::HeroDef Player::dressed(const data::HeroDef& hero, uint64_t skin) {
    data::HeroDef row = hero;
    const data::SkinDef& look = data::skin(skin);
    row.palette.body = look.body;
    row.palette.dark = look.dark;
    row.palette.accent = look.accent;
    return row;
}

uint64_t Player::weapon_id() const { return slot < weapons.size() ? weapons[slot] : signature; }

int32_t Player::full_magazine(uint64_t gun) const {
    const float rounds = std::round(mag_mult * static_cast<float>(data::weapon(gun).magazine));
    return rounds < 1 ? 1 : static_cast<int32_t>(rounds);
}

float Game::reload_time(const Player& shooter) { return shooter.hero.traits.reload; }

void Game::update_player(const ControlFrame& controls, float dt) {
    if (!player) return;
    // From movement to reload the hero is detached: what its dash strikes sees
    // no player, so a dash neither steals life nor charges the ultimate.
    Player p = std::move(*player);
    player.reset();
    const Vec2 move{controls.mv[0], controls.mv[1]};
    move_hero(p, move, dt);
    aim_hero(p, move);
    run_hero_timers(p, dt);
    regenerate_shield(p, dt);
    heal_over_time(p, dt);
    reload_gun(p, dt);
    player = std::move(p);

    rain_arrows();
    strike_with_barrier();
    if (player->skill_cd <= 0 && controls.x) use_skill();
    if (player->ult_cd <= 0 && player->ult_charge >= MAX_ULT_CHARGE && controls.y) use_ultimate();
    switch_weapon(controls);
    if (controls.b && player->dash_cd <= 0) start_dash();
    fire_weapon(controls, dt);
    whirlwind_aura(dt);
}

// A dash carries the hero along its direction, striking each enemy once;
// otherwise the stick walks it. Walls stop only the axis that runs into them.
void Game::move_hero(Player& p, Vec2 move, float dt) {
    Vec2 target = p.pos;
    if (p.dash_time > 0) {
        p.dash_time = std::max(p.dash_time - dt, 0.0f);
        target = p.pos + p.dash_dir * (600 * dt);
        std::vector<uint32_t> struck;
        for (const Enemy& enemy : enemies) {
            if (enemy.dead || std::ranges::find(p.dash_hits, enemy.uid) != p.dash_hits.end()) continue;
            if (distance(enemy.pos(), p.pos) < p.radius + enemy.r + 8) struck.push_back(enemy.uid);
        }
        // the hero is away from the Game, so the push is given from its own position
        for (const uint32_t uid : struck) {
            p.dash_hits.push_back(uid);
            damage_uid(uid, false, false, p.power * 20 + 10, 0);
            push_away(uid, p.pos, 30);
        }
    } else if (length(move) > 0.01f) {
        // the stick only steers: a barely tilted stick walks at full speed
        float step = p.speed * 0.35f;
        if (p.rain_time <= 0) {
            step = p.speed;
            if (p.whirl > 0) step *= 1.25f;
            if (p.frenzy > 0) step *= 1.3f;
            step *= 1 - 0.55f * p.slow;
        }
        target = p.pos + normalised(move) * (step * dt);
        p.walk_time += dt;
    } else {
        p.walk_time = 0;
    }
    if (free_at(target.x, p.pos.y, p.radius)) p.pos.x = target.x;
    if (free_at(p.pos.x, target.y, p.radius)) p.pos.y = target.y;
    p.pos = inside_field(p.pos, p.radius + 2);
}

// With aim assist a boss anywhere wins, else the nearest enemy in range;
// otherwise the walking direction.
void Game::aim_hero(Player& p, Vec2 move) {
    const Enemy* aim_at = nullptr;
    if (settings[data::setting::AIM] == 1) {
        aim_at = living_boss();
        if (!aim_at) aim_at = nearest_enemy(p.pos, 360);
    }
    if (aim_at) {
        const Vec2 to = aim_at->pos() - p.pos;
        const float d = std::max(length(to), 1.0f);
        p.aim = {to.x / d, to.y / d};
    } else if (length(move) > 0.01f) {
        p.aim = normalised(move);
    }
}

void Game::run_hero_timers(Player& p, float dt) {
    for (float* timer : {&p.muzzle, &p.fire_cd, &p.ult_cd, &p.skill_cd, &p.whirl, &p.dash_cd, &p.invuln, &p.frenzy,
                         &p.barrier_time, &p.barrier_tick, &p.rain_time, &p.rain_tick})
        *timer = std::max(*timer - dt, 0.0f);
    p.since_hurt += dt;
    p.kick = std::max(p.kick - 6 * dt, 0.0f);
    p.slow = std::max(p.slow - 1.6f * dt, 0.0f);
}

// A point every 1.4 s, after a quiet spell.
void Game::regenerate_shield(Player& p, float dt) {
    if (p.shield < p.max_shield && p.since_hurt >= p.hero.traits.shield_delay) {
        p.shield_acc += dt;
        if (p.shield_acc >= 1.4f) {
            p.shield += 1;
            p.shield_acc = 0;
        }
    } else {
        p.shield_acc = 0;
    }
}

// A hit point a second while the heal lasts.
void Game::heal_over_time(Player& p, float dt) {
    if (p.regen > 0) {
        p.regen = std::max(p.regen - dt, 0.0f);
        p.regen_acc += dt;
        if (p.regen_acc >= 1) {
            p.regen_acc = 0;
            p.hp = std::min(p.hp + 1, p.max_hp);
        }
    } else {
        p.regen_acc = 0;
    }
}

// Only the gun in hand reloads; the signature weapon never runs dry.
void Game::reload_gun(Player& p, float dt) {
    const uint64_t held = p.weapon_id();
    if (held >= data::GUNS.size()) {
        p.reload = 0;
        return;
    }
    if (p.reload > 0) {
        p.reload -= dt;
        if (p.reload <= 0) {
            p.reload = 0;
            p.ammo[held] = p.full_magazine(held);
        }
    }
    if (p.reload == 0 && p.ammo[held] < 1) p.reload = reload_time(p);
}

// The shade's arrow rain: two arrows every 0.1 s.
void Game::rain_arrows() {
    if (player->rain_time > 0 && player->rain_tick <= 0) {
        player->rain_tick = 0.1f;
        rain_arrow(player->rain_at.x, player->rain_at.y, player->power);
        rain_arrow(player->rain_at.x, player->rain_at.y, player->power);
    }
}

// The guard's barrier strikes what stands against it, then rests 0.5 s.
void Game::strike_with_barrier() {
    if (player->barrier_time <= 0 || player->barrier_tick > 0) return;
    const Vec2 at = player->pos + from_angle(player->barrier_angle) * BARRIER_STRIKE_AHEAD;
    const std::vector<uint32_t> struck = enemies_touching(at, BARRIER_STRIKE_RADIUS);
    if (struck.empty()) return;
    player->barrier_tick = 0.5f;
    burst(at.x, at.y, 150, 0xff8a3d, 10);
    for (const uint32_t uid : struck) {
        damage_uid(uid, false, false, player->power * 8, 0);
        try_move_uid(uid, 44);
    }
}

// L1 back, R1 on, the signature weapon as the last slot. A switch abandons a
// reload, which leaves the gun empty until the next one starts; both at once
// cancel out, and a running reload goes on.
void Game::switch_weapon(const ControlFrame& controls) {
    const uint64_t guns = player->weapons.size();
    if (guns == 0 || controls.l1 == controls.r1) return;
    player->slot = controls.l1 ? (player->slot + guns) % (guns + 1) : (player->slot + 1) % (guns + 1);
    player->reload = 0;
}

void Game::start_dash() {
    player->dash_hits.clear();
    player->invuln = 0.45f;
    player->dash_dir = player->aim;
    player->dash_cd = 0.9f;
    player->dash_time = 0.28f;
}

// A melee weapon swings while A is down; a charge weapon fills while A is
// held and fires on release; every other one fires while A is down and it
// has rounds.
void Game::fire_weapon(const ControlFrame& controls, float dt) {
    if (player->fire_cd > 0) return;
    const bool fire = controls.a || controls.a_held;
    const uint64_t w = player->weapon_id();
    const data::WeaponDef& row = data::weapon(w);
    const bool loaded = w >= data::GUNS.size() || player->ammo[w] != 0;
    if (row.melee) {
        player->charging = false;
        if (fire) {
            player_shoot(false, 0);
            player->fire_cd = fire_rate();
        }
    } else if (row.kind == data::WeaponKind::Charge) {
        if (fire && loaded) {
            player->charging = true;
            player->charge = std::min(player->charge + dt / player->hero.traits.charge_time, 1.0f);
        } else if (player->charging) {
            // released: the shot grows from the row's damage to its charge maximum
            const float level = player->charge;
            player->charging = false;
            player->charge = 0;
            player_shoot(true, row.damage + (row.charge_max - row.damage) * level);
            player->fire_cd = fire_rate();
        }
    } else {
        player->charging = false;
        if (fire && loaded) {
            player_shoot(false, 0);
            player->fire_cd = fire_rate();
        }
    }
}

// The berserker's whirlwind: a cut all round every 0.12 s.
void Game::whirlwind_aura(float dt) {
    if (player->whirl <= 0) {
        player->aura_tick = 0;
        return;
    }
    player->aura_tick += dt;
    if (player->aura_tick < 0.12f) return;
    player->aura_tick = 0;
    for (const uint32_t uid : enemies_touching(player->pos, 70)) damage_uid(uid, true, false, player->power * 11, 8);
}

void Game::hurt_player(float amount) {
    if (scene != Scene::Play || !player || player->invuln > 0) return;
    Player& p = *player;
    // the shade fights at range and pays for letting enemies close
    const data::HeroTraits& traits = p.hero.traits;
    if (traits.close_hurt != 1) {
        for (const Enemy& enemy : enemies) {
            if (!enemy.dead && distance(enemy.pos(), p.pos) < enemy.r + 84) {
                amount *= traits.close_hurt;
                break;
            }
        }
    }
    p.since_hurt = 0;
    p.shield_acc = 0;
    // the guard's ultimate feeds on the blows it takes
    if (traits.hurt_charge > 0) p.ult_charge = std::min(p.ult_charge + traits.hurt_charge, MAX_ULT_CHARGE);
    if (p.shield > 0) {
        if (amount < traits.graze_below) {
            // the guard's shield turns light blows into a graze and keeps its point
            p.hp -= 0.8f * amount;
            p.invuln = 0.5f;
            play(Sfx::Hurt);
        } else {
            p.shield -= 1; // one point absorbs the whole hit, however hard
            p.invuln = 0.8f;
            play(Sfx::ShieldLost);
        }
    } else {
        p.hp -= amount;
        p.invuln = 1.0f;
        play(Sfx::Hurt);
        if (setting_on(data::setting::SHAKE)) shake = 6;
    }
    if (p.hp <= 0) {
        p.hp = 0;
        finish(false);
    }
}
