// Carrying and arranging guns, the firing interval, and the shots themselves.
#include "game/game.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace {

// Guns only: signature weapons are never picked up or racked.
bool is_gun(uint64_t id) { return id < data::GUNS.size(); }

// The report of a weapon's family: what leaves the muzzle, then how the gun is held.
Sfx shot_sound(const data::WeaponDef& row, bool charged) {
    // The tests run in order and the first match wins: a charged shot sounds as a release whatever
    // the weapon, and a homing bow sounds as a launcher, because kind is tested before style.
    if (charged || row.kind == data::WeaponKind::Charge) return Sfx::ChargeRelease;
    if (row.kind == data::WeaponKind::Explosive || row.kind == data::WeaponKind::Homing) return Sfx::ShotLaunch;
    if (row.kind == data::WeaponKind::Flame) return Sfx::ShotFlame;
    switch (row.style) {
    case data::WeaponStyle::Scatter: return Sfx::ShotShotgun;
    case data::WeaponStyle::Beam: return Sfx::ShotLaser;
    case data::WeaponStyle::Bow: return Sfx::ShotBow;
    case data::WeaponStyle::Orb: return Sfx::ShotLaser; // a staff's bolt hums like a beam
    case data::WeaponStyle::Gun:
    case data::WeaponStyle::Launcher:
    case data::WeaponStyle::Flame:
    case data::WeaponStyle::Blade:
    case data::WeaponStyle::Bell: break;
    }
    return Sfx::ShotPistol;
}

} // namespace

// Returns true only when the gun enters the rack. One already carried has its magazine refilled
// and yields false, so false does not mean that nothing changed.
bool Game::add_weapon(uint64_t gun, bool silent) {
    if (!is_gun(gun) || !player) return false;
    Player& p = *player;
    const std::string name{data::weapon(gun).name};
    if (std::ranges::find(p.weapons, gun) != p.weapons.end()) {
        p.ammo[gun] = p.full_magazine(gun);
        if (!silent) show_banner("已装填 " + name, 1.0f);
        return false;
    }
    if (p.weapons.size() < data::MAX_CARRIED_GUNS) {
        p.weapons.push_back(gun);
        p.slot = p.weapons.size() - 1;
    } else {
        // with the signature weapon in hand the last gun makes room
        p.weapons[std::min<uint64_t>(p.slot, data::MAX_CARRIED_GUNS - 1)] = gun;
    }
    p.ammo[gun] = p.full_magazine(gun);
    if (!silent) show_banner("获得 " + name, 1.2f);
    return true;
}

// Puts the gun at rack_slot and moves rack_slot on, so repeated calls fill the slots in turn. A
// gun already carried elsewhere trades places instead of appearing twice: with {3, 5} and
// rack_slot 0, equipping 5 gives {5, 3} and leaves rack_slot at 1.
bool Game::equip_weapon(uint64_t gun) {
    if (!is_gun(gun) || !player) return false;
    Player& p = *player;
    // Must come before the clamp and the modulo below: on an empty rack, size() - 1 would wrap
    // round and the modulo would divide by zero.
    if (p.weapons.empty()) p.weapons.push_back(gun);
    const std::size_t target = std::min<uint64_t>(rack_slot, p.weapons.size() - 1);
    const auto found = std::ranges::find(p.weapons, gun);
    if (found == p.weapons.end()) {
        p.weapons[target] = gun;
    } else if (const auto at = static_cast<std::size_t>(found - p.weapons.begin()); at != target) {
        std::swap(p.weapons[at], p.weapons[target]);
        // After the swap this index holds the gun pushed out of the target slot; it is refilled
        // here, the equipped one just below.
        p.ammo[p.weapons[at]] = p.full_magazine(p.weapons[at]);
    }
    p.ammo[gun] = p.full_magazine(gun);
    p.slot = target;
    // The magazine is already full, so a reload still running is dropped.
    p.reload = 0;
    rack_slot = (target + 1) % p.weapons.size();
    // a new run starts with the first two slots
    meta.weapons = {p.weapons[0], p.weapons.size() > 1 ? p.weapons[1] : 0};
    show_banner("已装备 " + std::string{data::weapon(gun).name}, 1.1f);
    save_meta();
    return true;
}

// The wait between shots, so a smaller result fires faster. The two boosts multiply: whirl and
// frenzy together leave 0.85 * 0.62 = 0.527 of the interval.
float Game::fire_rate() const {
    if (!player) return 0.3f;
    float interval = data::weapon(player->weapon_id()).interval * player->fire_mult;
    if (player->whirl > 0) interval *= 0.85f;
    if (player->frenzy > 0) interval *= 0.62f;
    return interval;
}

// A melee weapon swings and returns before the ammo check. Otherwise a gun spends one round per
// call however many pellets it fires, and a signature weapon spends none. damage_override counts
// only when charged is set.
void Game::player_shoot(bool charged, float damage_override) {
    if (!player) return;
    Player& p = *player;
    const uint64_t w = p.weapon_id();
    const data::WeaponDef& row = data::weapon(w);
    const float base = charged ? damage_override : row.damage;
    const float a = std::atan2(p.aim.y, p.aim.x);

    if (row.melee) {
        float d = base * p.power;
        if (p.frenzy > 0) d *= 1.5f;
        // One roll covers the whole swing, so whatever it hits shares the same critical result.
        const bool crit = rng.rand() < p.crit_chance;
        if (crit) d *= p.crit_mult;
        Swing swing;
        swing.pos = p.pos;
        swing.angle = a;
        swing.reach = std::max(row.reach, 30.0f);
        swing.arc = std::max(row.arc, 0.9f);
        swing.damage = d;
        swing.knock = row.kick * 120 + 34;
        swing.colour = row.colour;
        swing.crit = crit;
        swing.reverse = shots % 2 == 1; // consecutive swings sweep back and forth
        swings.push_back(swing);
        const Vec2 spark = p.pos + p.aim * (swing.reach * 0.6f);
        burst(spark.x, spark.y, 90, row.colour, 4);
        p.muzzle = 0;
        p.kick = std::min(p.kick + row.kick * 2.4f, 1.0f);
        shots++;
        play(Sfx::MeleeSwing);
        if (row.kick > 0.07f) raise_shake(row.kick * 40);
        return;
    }

    if (is_gun(w)) {
        if (p.ammo[w] <= 0) {
            // Returns before the shot counter, the sound and the kick, so a dry trigger leaves
            // them as they were.
            p.reload = reload_time(p); // an empty gun only starts its reload
            return;
        }
        p.ammo[w] -= 1;
    }
    float d = base * p.power;
    if (p.frenzy > 0) d *= 1.5f;
    if (w == p.signature) d *= p.hero.traits.signature_damage;

    const int32_t n = std::max(row.pellets, 1);
    const float step = std::max(row.spread, 10.0f) * p.hero.traits.spread;
    // Built from the angle rather than p.aim, so the offset is 16 px whatever the length of the
    // aim; a zero aim gives angle 0, to the right.
    const Vec2 muzzle = p.pos + from_angle(a) * 16;
    float speed = row.speed;
    if (speed <= 0) speed = row.kind == data::WeaponKind::Explosive ? 300 : 620;
    for (int32_t i = 0; i < n; i++) {
        // every pellet rolls its own critical hit
        const bool crit = rng.rand() < p.crit_chance;
        // Spreads the pellets evenly about the aim, with step in degrees: at step 10, three
        // pellets leave at -10, 0 and 10, four at -15, -5, 5 and 15.
        const float angle = n == 1 ? a : a + step * (static_cast<float>(i) - static_cast<float>(n - 1) / 2) * std::numbers::pi_v<float> / 180;
        Bullet bullet;
        bullet.weapon = w;
        bullet.pos = muzzle;
        bullet.dir = from_angle(angle);
        bullet.radius = std::max(row.size, 3.0f);
        bullet.damage = crit ? d * p.crit_mult : d;
        bullet.speed = speed;
        // Slow shots live longer to make up some of the range: at constant speed, 300 covers 720
        // px and 620 covers 992 px.
        bullet.life = speed < 400 ? 2.4f : 1.6f;
        bullet.colour = row.colour;
        bullet.bounces = p.bounce_bonus + (row.kind == data::WeaponKind::Ricochet ? 3 : 0);
        bullet.pierce = row.kind == data::WeaponKind::Pierce ? 3 : 0;
        bullet.friendly = true;
        bullet.crit = crit;
        bullet.kind = row.kind;
        bullets.push_back(std::move(bullet));
    }
    p.muzzle = row.kick * 0.5f + 0.06f;
    p.kick = std::min(p.kick + row.kick * 3.2f, 1.0f);
    shots++;
    play(shot_sound(row, charged));
    if (row.kick > 0.05f) raise_shake(row.kick * 46);
}

// Samples the line between the two points at most 8 px apart. Neither end is tested: at 100 px, k
// is 13 and the loop checks the 12 points between.
bool Game::shot_blocked(float x0, float y0, float x1, float y1) const {
    const Vec2 from{x0, y0};
    const Vec2 to{x1, y1};
    const float e = distance(from, to);
    // Negated so that a NaN distance also returns here, before it could reach the cast to int
    // below.
    if (!(e >= 20)) return false; // point blank, or no distance at all
    if (!room) return true;
    const int k = static_cast<int>(std::ceil(e / 8));
    for (int i = 1; i < k; i++) {
        const Vec2 at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(k));
        if (!free_at(at.x, at.y, 0)) return true; // half-size 0: the one tile under the point
    }
    return false;
}
