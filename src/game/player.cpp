// The hero on the field: creation, movement, dash, aim, timers, firing and
// the hits it takes.
#include "game/game.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

Player Player::create(const data::HeroDef& hero, uint64_t skin) {
    Player player;
    player.skin = skin & 3;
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
    const float move_len = length(move);

    // Movement
    Vec2 target = p.pos;
    if (p.dash_time > 0) {
        p.dash_time = std::max(p.dash_time - dt, 0.0f);
        target = p.pos + p.dash_dir * (600 * dt);
        std::vector<uint32_t> struck;
        for (const Enemy& enemy : enemies) {
            if (enemy.dead || std::ranges::find(p.dash_hits, enemy.uid) != p.dash_hits.end()) continue;
            if (distance({enemy.x, enemy.y}, p.pos) < p.radius + enemy.r + 8) struck.push_back(enemy.uid);
        }
        // the hero is away from the Game, so the push is given from its own position
        for (const uint32_t uid : struck) {
            p.dash_hits.push_back(uid);
            damage_uid(uid, false, false, p.power * 20 + 10, 0);
            push_away(uid, p.pos, 30);
        }
    } else if (move_len > 0.01f) {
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
    // axis by axis, so a wall only stops the axis that runs into it
    if (free_at(target.x, p.pos.y, p.radius)) p.pos.x = target.x;
    if (free_at(p.pos.x, target.y, p.radius)) p.pos.y = target.y;
    p.pos = inside_field(p.pos, p.radius + 2);

    // Aim: a boss anywhere wins, else the nearest enemy in range, else the walking direction
    const Enemy* aim_at = nullptr;
    if (settings[data::setting::AIM] == 1) {
        float nearest = 360;
        for (const Enemy& enemy : enemies) {
            if (enemy.dead) continue;
            if (enemy.boss) {
                aim_at = &enemy;
                break;
            }
            const float d = distance({enemy.x, enemy.y}, p.pos);
            if (d < nearest) {
                nearest = d;
                aim_at = &enemy;
            }
        }
    }
    if (aim_at) {
        const Vec2 to = Vec2{aim_at->x, aim_at->y} - p.pos;
        const float d = std::max(length(to), 1.0f);
        p.aim = {to.x / d, to.y / d};
    } else if (move_len > 0.01f) {
        p.aim = normalised(move);
    }

    // Timers
    for (float* timer : {&p.muzzle, &p.fire_cd, &p.ult_cd, &p.skill_cd, &p.whirl, &p.dash_cd, &p.invuln, &p.frenzy,
                         &p.barrier_time, &p.barrier_tick, &p.rain_time, &p.rain_tick})
        *timer = std::max(*timer - dt, 0.0f);
    p.since_hurt += dt;
    p.kick = std::max(p.kick - 6 * dt, 0.0f);
    p.slow = std::max(p.slow - 1.6f * dt, 0.0f);

    // Shield regeneration, after a quiet spell
    if (p.shield < p.max_shield && p.since_hurt >= p.hero.traits.shield_delay) {
        p.shield_acc += dt;
        if (p.shield_acc >= 1.4f) {
            p.shield += 1;
            p.shield_acc = 0;
        }
    } else {
        p.shield_acc = 0;
    }

    // Heal over time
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

    // Reload: only the gun in hand; the signature weapon never runs dry
    const uint64_t held = p.weapon_id();
    if (held >= data::GUNS.size()) {
        p.reload = 0;
    } else {
        if (p.reload > 0) {
            p.reload -= dt;
            if (p.reload <= 0) {
                p.reload = 0;
                p.ammo[held] = p.full_magazine(held);
            }
        }
        if (p.reload == 0 && p.ammo[held] < 1) p.reload = reload_time(p);
    }

    player = std::move(p);

    // Arrow rain: two arrows every 0.1 s
    if (player->rain_time > 0 && player->rain_tick <= 0) {
        player->rain_tick = 0.1f;
        rain_arrow(player->rain_at.x, player->rain_at.y, player->power);
        rain_arrow(player->rain_at.x, player->rain_at.y, player->power);
    }

    // Barrier: strikes what stands against it, then rests 0.5 s
    if (player->barrier_time > 0 && player->barrier_tick <= 0) {
        const Vec2 at = player->pos + from_angle(player->barrier_angle) * 22;
        std::vector<uint32_t> struck;
        for (const Enemy& enemy : enemies)
            if (!enemy.dead && distance({enemy.x, enemy.y}, at) < enemy.r + 48) struck.push_back(enemy.uid);
        if (!struck.empty()) {
            player->barrier_tick = 0.5f;
            burst(at.x, at.y, 150, 0xff8a3d, 10);
            for (const uint32_t uid : struck) {
                damage_uid(uid, false, false, player->power * 8, 0);
                try_move_uid(uid, 44);
            }
        }
    }

    // Skill, then ultimate
    if (player->skill_cd <= 0 && controls.x) use_skill();
    if (player->ult_cd <= 0 && player->ult_charge >= MAX_ULT_CHARGE && controls.y) use_ultimate();

    // Weapon switching: L1 back, R1 on, the signature weapon as the last slot. Each switch abandons a
    // reload, which leaves the gun empty until the next one starts; both at once land on the same slot.
    const uint64_t guns = player->weapons.size();
    if (guns > 0) {
        if (controls.l1) {
            player->slot = (player->slot + guns) % (guns + 1);
            player->reload = 0;
        }
        if (controls.r1) {
            player->slot = (player->slot + 1) % (guns + 1);
            player->reload = 0;
        }
    }

    // Dash
    if (controls.b && player->dash_cd <= 0) {
        player->dash_hits.clear();
        player->invuln = 0.45f;
        player->dash_dir = player->aim;
        player->dash_cd = 0.9f;
        player->dash_time = 0.28f;
    }

    // Firing
    if (player->fire_cd <= 0) {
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

    // Whirlwind aura: a cut all round every 0.12 s
    if (player->whirl > 0) {
        player->aura_tick += dt;
        if (player->aura_tick >= 0.12f) {
            player->aura_tick = 0;
            std::vector<uint32_t> struck;
            for (const Enemy& enemy : enemies)
                if (!enemy.dead && distance({enemy.x, enemy.y}, player->pos) < enemy.r + 70) struck.push_back(enemy.uid);
            for (const uint32_t uid : struck) damage_uid(uid, true, false, player->power * 11, 8);
        }
    } else {
        player->aura_tick = 0;
    }
}

void Game::hurt_player(float amount) {
    if (scene != Scene::Play || !player || player->invuln > 0) return;
    Player& p = *player;
    // the shade fights at range and pays for letting enemies close
    const data::HeroTraits& traits = p.hero.traits;
    if (traits.close_hurt != 1) {
        for (const Enemy& enemy : enemies) {
            if (!enemy.dead && distance({enemy.x, enemy.y}, p.pos) < enemy.r + 84) {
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
