// A digest of the whole state a rule can change: the determinism tests
// compare replays by it, and the skill tests see by it that a skill did
// something.
#pragma once

#include "game/game.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// FNV-1a over every number of the state that a rule can change.
struct Digest {
    // The 64-bit FNV offset basis. Each add carries on from the value the previous one left, so
    // the order of the adds is part of the result.
    uint64_t h = 14695981039346656037ull;

    void bytes(const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        // The byte is mixed in before the multiplication, the order that makes this FNV-1a; the
        // product wraps modulo 2^64, as unsigned arithmetic does. With n at 0 the digest stays as
        // it was.
        for (std::size_t i = 0; i < n; i++) h = (h ^ p[i]) * 1099511628211ull;
    }
    // The fallback for plain numbers, bools and enums: it hashes the object's raw bytes, so floats
    // compare by bit pattern and 0.0 and -0.0 digest differently. A type with padding or pointers
    // needs its own overload, because those bytes can differ between two equal values.
    template <typename T> void add(const T& value) { bytes(&value, sizeof value); }
    // The comma operator runs left to right, so x is always hashed before y; the chains of adds
    // below rely on the same order.
    void add(Vec2 v) { add(v.x), add(v.y); }
    // Hashes the characters, not the string object, whose internal pointer would differ between
    // equal strings.
    void add(const std::string& s) { bytes(s.data(), s.size()); }
    template <typename T> void add(const std::vector<T>& list) {
        // The length goes first to mark where one list ends and the next begins: [1],[2,3] feeds
        // 1,1,2,2,3 while [1,2],[3] feeds 2,1,2,1,3.
        add(list.size());
        for (const T& item : list) add(item);
    }
    void add(std::string_view s) { bytes(s.data(), s.size()); }
    // No length is needed here, since N is fixed by the type. Going item by item lets each one use
    // its own overload.
    template <typename T, std::size_t N> void add(const std::array<T, N>& list) {
        for (const T& item : list) add(item);
    }
    // Every field of the three records the rules move most; a field added
    // to one of them changes its size and stops the build here until it is
    // digested too.
    void add(const data::EnemyDef& d) {
        static_assert(sizeof(data::EnemyDef) == 64, "digest every field of EnemyDef");
        add(d.id), add(d.name), add(d.hp), add(d.radius), add(d.speed), add(d.damage), add(d.colour), add(d.armor);
        add(d.kind), add(d.type);
    }
    void add(const Enemy& e) {
        static_assert(sizeof(Enemy) == 184, "digest every field of Enemy");
        add(e.def), add(e.uid), add(e.x), add(e.y), add(e.r), add(e.hp), add(e.max_hp), add(e.speed), add(e.damage);
        add(e.colour), add(e.accent), add(e.armor), add(e.anim_time), add(e.cooldown), add(e.flash_time);
        add(e.slow_time), add(e.burn_time), add(e.burn_dps), add(e.stuck_time), add(e.best_dist), add(e.noclip_time);
        add(e.charge_time), add(e.charge_vel), add(e.phase), add(e.attack_time), add(e.attack_count), add(e.armor_time);
        // is_boss() is a computed answer, not a stored field; the digest changes when the answer
        // does.
        add(e.mark_time), add(e.attack), add(e.kind), add(e.dead), add(e.is_boss()), add(e.fired);
    }
    void add(const Bullet& b) {
        static_assert(sizeof(Bullet) == 88, "digest every field of Bullet");
        add(b.hits), add(b.weapon), add(b.pos), add(b.dir), add(b.radius), add(b.damage), add(b.speed), add(b.life);
        add(b.colour), add(b.bounces), add(b.pierce), add(b.age), add(b.friendly), add(b.crit), add(b.spent);
        add(b.kind);
    }
    // From here to FloatText no size check stands guard, so a field added to one of these records
    // counts only once it is added to its line by hand.
    void add(const Swing& s) { add(s.hits), add(s.pos), add(s.angle), add(s.age), add(s.damage), add(s.reverse); }
    void add(const Beam& b) { add(b.pos), add(b.angle), add(b.age), add(b.life), add(b.hit_cd); }
    void add(const Hazard& z) { add(z.pos), add(z.radius), add(z.age), add(z.life), add(z.tick), add(z.kind), add(z.struck); }
    void add(const Ally& a) { add(a.pos), add(a.life), add(a.fire_cd), add(a.clock), add(a.angle), add(a.kind); }
    void add(const Pickup& p) { add(p.weapon), add(p.pos), add(p.age), add(p.amount), add(p.kind); }
    void add(const Part& p) { add(p.pos), add(p.vel), add(p.life), add(p.colour), add(p.size); }
    void add(const FloatText& t) { add(t.text), add(t.pos), add(t.life); }
    // The hero's row is the table's, with the skin's colours.
    void add(const data::HeroDef& h) {
        add(h.number), add(h.id), add(h.name), add(h.hp), add(h.shield), add(h.speed), add(h.power), add(h.crit);
        add(h.luck), add(h.price), add(h.skill_name), add(h.skill_cd), add(h.ult_name), add(h.signature_weapon);
        // The palette, like the traits below, has no overload of its own; passed whole it would go
        // to the fallback as raw bytes, so its members are added singly.
        add(h.palette.body), add(h.palette.dark), add(h.palette.skin_tone), add(h.palette.accent), add(h.palette.extra);
        add(h.kind);
        const data::HeroTraits& t = h.traits;
        add(t.reload), add(t.charge_time), add(t.shield_delay), add(t.extra_shield), add(t.kill_charge);
        add(t.hurt_charge), add(t.graze_below), add(t.close_hurt), add(t.blast), add(t.spread);
        add(t.signature_damage), add(t.marks);
    }
    void add(const Player& p) {
        static_assert(sizeof(Player) == 536, "digest every field of Player");
        add(p.weapons), add(p.dash_hits), add(p.hero), add(p.skin), add(p.slot), add(p.kill_count), add(p.signature);
        add(p.pos), add(p.radius), add(p.hp), add(p.max_hp), add(p.shield), add(p.max_shield), add(p.speed);
        add(p.power), add(p.crit_chance), add(p.crit_mult), add(p.luck), add(p.ammo), add(p.fire_cd), add(p.reload);
        add(p.charge), add(p.invuln), add(p.muzzle), add(p.walk_time), add(p.aim), add(p.ult_charge), add(p.ult_cd);
        add(p.skill_cd), add(p.whirl), add(p.dash_cd), add(p.dash_time), add(p.dash_dir), add(p.lifesteal);
        add(p.bounce_bonus), add(p.mag_mult), add(p.fire_mult), add(p.dealt_total), add(p.aura_tick), add(p.frenzy);
        add(p.regen), add(p.regen_acc), add(p.kick), add(p.slow), add(p.since_hurt), add(p.shield_acc);
        add(p.barrier_time), add(p.barrier_angle), add(p.barrier_tick), add(p.rain_time), add(p.rain_tick);
        add(p.rain_at), add(p.charging), add(p.burn_rounds), add(p.frost_rounds);
    }
};

// Starts a new Digest on each call and only reads the game. The generator's state goes in too, so
// two games that look alike but whose generators have diverged get different results.
inline uint64_t digest(const Game& g) {
    Digest d;
    d.add(g.rng.state), d.add(g.scene), d.add(g.panel), d.add(g.stage), d.add(g.clock), d.add(g.run_time);
    d.add(g.kills), d.add(g.shots), d.add(g.hits), d.add(g.damage_dealt), d.add(g.run_coins), d.add(g.shake);
    d.add(g.hitstop), d.add(g.boss_timer), d.add(g.next_uid), d.add(g.banner), d.add(g.rooms_entered);
    // Whether there is a hero is hashed before the hero itself, which keeps the optional from
    // being read when empty.
    d.add(g.player.has_value());
    if (g.player) d.add(*g.player);
    if (g.room) d.add(g.room->grid), d.add(g.room->cleared), d.add(g.room->door_open);
    // Order within a list counts: the same enemies stored in another order give another digest.
    d.add(g.enemies), d.add(g.bullets), d.add(g.swings), d.add(g.hazards), d.add(g.beams), d.add(g.allies);
    d.add(g.pickups), d.add(g.parts), d.add(g.texts);
    return d.h;
}

