// The dungeon view: the room and everything in it, the hero with its weapon,
// and the overlays of a fight. Later layers cover earlier ones.
#include "art/blit.hpp"
#include "art/enemies.hpp"
#include "art/heroes.hpp"
#include "art/palette.hpp"
#include "art/weapons.hpp"
#include "data/enemies.hpp"
#include "data/weapons.hpp"
#include "game/game.hpp"
#include "render/format.hpp"
#include "render/shapes.hpp"
#include "render/text.hpp"
#include "render/views.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace render {
namespace {

// Turns the state of a Game into one picture of the dungeon, reading it through const references
// and keeping nothing between frames. Movement such as bobbing, pulsing, blinking and fading is
// worked out afresh from clocks held in the game and its objects, so drawing the same state twice
// gives the same picture. Positions are relative to the room and become screen positions through
// on_screen or by adding FIELD_X and FIELD_Y. draw_play sets the order of the layers. The strokes
// of a swing and the hero's body, weapon and arm share progress(), which keeps the blade at the
// front of its slash.
constexpr float PI = std::numbers::pi_v<float>;
// screen pixels to a boss sprite's pixel
constexpr float BOSS_SCALE = 4;

// A table colour at an alpha worked out in floats.
gfx::Color fade(uint32_t colour, float a) { return gfx::rgb(colour, alpha(a)); }

// A square of side s centred on (x, y).
void square(float x, float y, float s, gfx::Color c) { rect(x - s / 2, y - s / 2, s, s, c); }

// Gives an offset and not a position, so callers add it to a centre. Angles are in radians; adding
// PI / 2 gives the direction across a line.
Vec2 along(float angle, float dist) { return from_angle(angle) * dist; }

// Works in two passes: first the row of pedestals, then the prompt of the near one, so that a
// neighbour drawn later can't cover the prompt.
void draw_pedestals(const Game& game) {
    for (const Pedestal& pedestal : game.pedestals) {
        const Vec2 at = on_screen({pedestal.x, pedestal.y});
        if (pedestal.sold) {
            rect(at.x - 14, at.y - 2, 28, 12, gfx::rgb(0x333344));
            continue;
        }
        // Moves the gem and the name together by up to 2 pixels, while the base and the price stay
        // still.
        const float b = 2 * std::sin(2 * pedestal.bob);
        rect(at.x - 16, at.y + 6, 32, 10, gfx::rgb(0x4A3B24));
        poly(at.x, at.y - 6 + b, 5, 8, 0, gfx::rgb(0xFFD166));
        text_centred(pedestal.item.name, 8, gfx::rgb(0xE2D7FF), at.x, at.y - 30 + b);
        text_centred(fill("{} 金", {pedestal.item.price}), 8, HEADING, at.x, at.y + 18);
    }
    // The index is checked against the list before use, so one that points past its end just means
    // no prompt.
    if (!game.near_pedestal || *game.near_pedestal >= game.pedestals.size()) return;
    const Pedestal& near = game.pedestals[*game.near_pedestal];
    if (near.sold) return;
    const Vec2 at = on_screen({near.x, near.y});
    // The inner fill puts the figure into the item's own pattern, and the result goes into the
    // prompt as a finished piece. With a desc of "+{}" and a figure of 5 the prompt ends in "+5".
    // fill doesn't scan its pieces again, so the order of nesting matters.
    const std::string prompt = fill("A  {}  {}", {near.item.name, fill(near.item.desc, {near.item.figure})});
    const float w = measure(prompt, 9);
    // The box is 14 wider than the text, 7 on each side: a prompt 80 wide gets a box of 94 that
    // starts 47 left of the pedestal.
    rect(at.x - (w + 14) / 2, at.y - 58, w + 14, 20, gfx::rgb(0x001A2C, 235));
    rect_lines(at.x - (w + 14) / 2, at.y - 58, w + 14, 20, gfx::rgb(ACCENT_RGB, 200));
    text_centred(prompt, 9, HIGHLIGHT, at.x, at.y - 56);
}

void draw_hazards(const Game& game) {
    for (const Hazard& hazard : game.hazards) {
        const Vec2 at = on_screen(hazard.pos);
        const float r = hazard.radius, a = hazard.age;
        const uint32_t q = hazard.colour;
        // Shockwaves leave the loop early because their rings follow the true radius, while the
        // other kinds are drawn with a pulsing one.
        if (hazard.kind == HazardKind::Shockwave) {
            // brightens as it runs out
            const float f = std::max(hazard.life / std::max(hazard.max_life, 0.01f), 0.0f);
            // f is the share of life left: 1 gives a shade of 70, 0.5 gives 155 and 0 gives 240.
            // The min keeps a life above max_life from dimming the ring below 70, and the 0.01
            // floor above avoids dividing by zero.
            const uint8_t shade = alpha(70 + 170 * (1 - std::min(f, 1.0f)));
            ring(at.x, at.y, r, gfx::rgb(0xFFFFFF, shade));
            ring(at.x, at.y, 0.92f * r, gfx::rgb(q, shade));
            ring(at.x, at.y, 0.72f * r, fade(q, shade / 2));
            continue;
        }
        // Swings 6% either way, so a radius of 50 runs between 47 and 53. The fill and the outline
        // use it; the dots and ticks inside are placed from the plain radius and so turn at a
        // steady distance.
        const float pulse = r * (1 + 0.06f * std::sin(6 * a));
        switch (hazard.kind) {
        case HazardKind::Shockwave: break; // its ring is drawn above
        case HazardKind::Lava:
            circle(at.x, at.y, pulse, gfx::rgb(q, 62));
            ring(at.x, at.y, pulse, gfx::rgb(q, 200));
            // Three dots a third of a turn apart, circling as the hazard ages.
            for (int k = 0; k < 3; k++) {
                const Vec2 dot = at + along(1.6f * a + float(k) * 2 * PI / 3, 0.45f * r);
                circle(dot.x, dot.y, 3, gfx::rgb(0xFFE066, 210));
            }
            break;
        case HazardKind::Poison: {
            circle(at.x, at.y, pulse, gfx::rgb(q, 70));
            ring(at.x, at.y, pulse, gfx::rgb(q, 165));
            const Vec2 dot = at + along(2.2f * a, 0.5f * r);
            circle(dot.x, dot.y, 2.5f, gfx::rgb(0xC8FFAA, 180));
            break;
        }
        case HazardKind::Slow: // slowing ground
            circle(at.x, at.y, pulse, gfx::rgb(q, 55));
            ring(at.x, at.y, pulse, gfx::rgb(q, 190));
            // Four ticks a quarter turn apart, each from 0.56 to 0.8 of the radius: for a radius
            // of 50, from 28 to 40 pixels out.
            for (int k = 0; k < 4; k++) {
                const float angle = 0.4f * a + float(k) * PI / 2;
                const Vec2 from = at + along(angle, 0.7f * 0.8f * r), to = at + along(angle, 0.8f * r);
                line(from.x, from.y, to.x, to.y, gfx::rgb(0xFFFFFF, 190));
            }
            break;
        }
    }
}

void draw_pickups(const Game& game) {
    for (const Pickup& pickup : game.pickups) {
        const float x = pickup.pos.x + FIELD_X;
        const float y = pickup.pos.y + FIELD_Y + 2 * std::sin(3 * pickup.age);
        switch (pickup.kind) {
        case PickupKind::Heart:
            // Two bars crossing on the pickup's centre, 10 by 4 and 4 by 10, make a plus sign.
            rect(x - 5, y - 2, 10, 4, gfx::rgb(0xFF8FA8));
            rect(x - 2, y - 5, 4, 10, gfx::rgb(0xFF8FA8));
            break;
        case PickupKind::Coin: circle(x, y, 4, HEADING); break;
        // Kinds without a case of their own land here, so a newly added one shows as this small
        // bar until it gets its own.
        default: rect(x - 5, y - 3, 10, 6, HIGHLIGHT); break;
        }
    }
}

void draw_allies(const Game& game) {
    for (const Ally& ally : game.allies) {
        const Vec2 at = on_screen(ally.pos);
        switch (ally.kind) {
        case AllyKind::Turret: {
            rect(at.x - 7, at.y - 5, 14, 10, gfx::rgb(0x8FD7FF));
            // The barrel is 10 long and the box's corners lie about 8.6 from its centre, so the
            // tip sticks out at any angle.
            const Vec2 muzzle = at + along(ally.angle, 10);
            line(at.x, at.y, muzzle.x, muzzle.y, gfx::rgb(0xE2F6FF));
            break;
        }
        case AllyKind::Clone: poly(at.x, at.y, 5, 9, 0, gfx::rgb(0xC7B0FF, 210)); break;
        case AllyKind::Skeleton: // raised by the necromancer
            circle(at.x, at.y, 7, gfx::rgb(0xE8E2C8));
            circle(at.x - 2, at.y - 2, 1.5f, gfx::rgb(0x1A1226));
            circle(at.x + 2, at.y - 2, 1.5f, gfx::rgb(0x1A1226));
            break;
        }
    }
}

// For each enemy the shadow comes first, then the sprite, the status marks and the health bar. The
// bar has to stay last, because the test before it skips the rest of the loop body.
void draw_enemies(const Game& game) {
    const bool bars = game.setting_on(data::setting::BARS);
    for (const Enemy& enemy : game.enemies) {
        const float x = enemy.x + FIELD_X, y = enemy.y + FIELD_Y, r = enemy.r;
        poly(x, y + 4, 8, r + 2, 0, gfx::rgb(0x000000, 70));

        // Nine steps for each unit of anim_time. At 0.5 n is 4, giving frame 0 and no bob; at 0.6
        // n is 5, giving frame 1 and a bob of -1. Comparing the remainder with 0 and not with 1
        // also works for a negative n, whose odd remainder is -1.
        const int64_t n = int64_t(std::floor(9 * enemy.anim_time));
        const uint32_t frame = uint32_t(n & 3);
        const float bob = n % 2 != 0 ? -1.0f : 0.0f;
        // Compares two room positions; x has FIELD_X added and would not match player.pos. Without
        // a player, or exactly level with it, the enemy faces 1.
        const float facing = game.player && game.player->pos.x < enemy.x ? -1.0f : 1.0f;
        const bool flash = enemy.flash_time > 0;
        // an enemy's health bar floats just above its radius; a boss stands
        // four times taller than that, so its bar goes above the sprite's top
        // row at the height the bob lifts it to, two pixels clear
        float bar_y = y - r - 10;
        if (enemy.is_boss()) {
            const art::SpriteRef sprite = art::boss_sprite(enemy.colour, enemy.accent, frame);
            art::blit(*sprite, facing, bob, flash, x, y + r, BOSS_SCALE);
            // Takes the first segment's y as the sprite's top row, so the segments must start with
            // the topmost one.
            const int32_t top = sprite->segs.empty() ? 0 : sprite->segs.front().y;
            // y + r is where the sprite's anchor stands. With top 0 and anchor_y 20 the sum is 4 *
            // (0 - 20 - 1) = -84, then 2 for the gap and 3 for the bar's own height, so the bar
            // starts 89 above the anchor. The 1 is the row gained by the bob.
            bar_y = y + r + BOSS_SCALE * float(top - sprite->anchor_y - 1) - 2 - 3;
        } else {
            art::blit(*art::enemy_sprite(enemy.def.type, enemy.colour, frame), facing, bob, flash, x,
                      y + 2 + art::enemy_model(enemy.def.type).foot * r, 2);
        }

        // The three marks are tested separately, so an enemy that is slowed, burning and marked
        // shows them together.
        if (enemy.slow_time > 0) ring(x, y, r + 4, gfx::rgb(0x8EF4FF, 160));
        if (enemy.burn_time > 0) circle(x, y - r - 4, 3, gfx::rgb(0xFF8A3D, 220));
        // Rounding makes the mark move in whole pixels, from -2 to 2. It follows game.clock, so
        // marked enemies bob in step. Its alpha holds at 230 and fades once mark_time drops below
        // 1: at 0.5 it is 115.
        if (enemy.mark_time > 0)
            poly(x, y - r - 6 + std::round(1.5f * std::sin(5 * game.clock)), 4, 3.5f, 0,
                 fade(0xC77DFF, std::min(enemy.mark_time, 1.0f) * 230));

        // Unhurt enemies get no bar. The negated test also skips health values that can't be
        // compared, such as NaN.
        if (!bars || !(enemy.hp < enemy.max_hp)) continue;
        const float w = enemy.is_boss() ? 56 : 2 * r;
        rect(x - w / 2, bar_y, w, 3, gfx::rgb(0x301820));
        const float health = std::clamp(enemy.hp / enemy.max_hp, 0.0f, 1.0f);
        // The fill lies inside the one-pixel frame: for a radius of 10 the bar is 20 wide, the
        // inside 18, and half health fills 9.
        rect(x - w / 2 + 1, bar_y + 1, (w - 2) * health, 1, gfx::rgb(0xFF6B7A));
        rect_lines(x - w / 2, bar_y, w, 3, gfx::rgb(0xFFFFFF, 60));
    }
}

void draw_beams(const Game& game) {
    for (const Beam& beam : game.beams) {
        const Vec2 from = on_screen(beam.pos);
        const Vec2 to = from + along(beam.angle, beam.length);
        // The offset of the two outer lines, at right angles to the beam and 0.32 of its width
        // away on either side.
        const Vec2 side = along(beam.angle + PI / 2, 0.32f * beam.width);
        // fades in over its first moments and out over its last 0.35 s
        const float fade_out = std::max(std::min(1.0f, beam.life / 0.35f), 0.0f);
        // Rises to its cap of 0.88 by an age of 0.11. With 0.175 of life left fade_out is 0.5, and
        // the alpha comes to about 255 * 0.5 * 0.88 = 112.
        const float fade_in = std::max(std::min(0.88f, 8 * beam.age), 0.0f);
        const float a = float(alpha(255 * fade_out * fade_in));
        line(from.x, from.y, to.x, to.y, fade(beam.colour, a));
        line(from.x + side.x, from.y + side.y, to.x + side.x, to.y + side.y, fade(beam.colour, a / 2));
        line(from.x - side.x, from.y - side.y, to.x - side.x, to.y - side.y, fade(beam.colour, a / 2));
        // Drawn over the coloured middle line, so the core of the beam looks paler than its sides.
        line(from.x, from.y, to.x, to.y, fade(0xFFFFFF, 0.75f * a));
        circle(from.x, from.y, 0.8f * beam.width, gfx::rgb(beam.colour, 220));
    }
}

// How far a swing has come, from 0 to 1. The clamp matters to draw_swings, which doesn't skip
// swings past their duration. The duration must not be 0: 0 / 0 gives NaN, which passes through
// the clamp.
float progress(const Swing& swing) { return std::clamp(swing.age / swing.duration, 0.0f, 1.0f); }

// Five strokes across the arc, each shown once the sweep has passed it and
// brightest where the sweep has just arrived.
void draw_swings(const Game& game) {
    for (const Swing& swing : game.swings) {
        const Vec2 at = on_screen(swing.pos);
        const float p = progress(swing);
        for (int i = 0; i < 5; i++) {
            const float u = float(i) / 4;
            // u is the stroke's place on the arc and v its turn in the sweep. A reversed swing
            // swaps the order of appearance but not the places, since beta is worked out from u.
            const float v = swing.reverse ? 1 - u : u;
            if (v > p) continue;
            // s grows toward the front of the sweep. At p = 0.6 the strokes with v of 0, 0.25 and
            // 0.5 show; the last has s of about 0.79 and a brightness near 236, the first has 0
            // and 165. At p = 0 just v = 0 gets here, and the test avoids 0 / 0.
            const float s = std::pow(p > 0 ? v / p : 0.0f, 1.3f);
            const float beta = swing.angle - swing.arc / 2 + u * swing.arc;
            const Vec2 inner = at + along(beta, (0.42f + 0.12f * s) * swing.reach);
            const Vec2 outer = at + along(beta, (0.92f + 0.08f * s) * swing.reach);
            const float bright = std::min(165 + 90 * s, 255.0f);
            const Vec2 across = along(beta + PI / 2, 1);
            // Five parallel lines one pixel apart give the stroke its width, with white for the
            // middle one.
            for (int shift = 2; shift >= -2; shift--) {
                const Vec2 d = across * float(shift);
                const gfx::Color c = shift == 0 ? fade(0xFFFFFF, bright) : fade(swing.colour, 0.7f * bright);
                line(inner.x + d.x, inner.y + d.y, outer.x + d.x, outer.y + d.y, c);
            }
            circle(outer.x, outer.y, 1.6f, fade(0xFFFFFF, bright));
        }
    }
}

// The flash at the muzzle, shaped by the weapon's style.
void muzzle_flash(const Player& player, const data::WeaponDef& weapon, float x, float y) {
    const Vec2 aim = player.aim;
    // The flash starts 14 pixels ahead of the position passed in; the shapes below are placed from
    // this point.
    const Vec2 f{x + 14 * aim.x, y + 14 * aim.y};
    const float gamma = std::atan2(aim.y, aim.x);
    // Shrinks the flash as the muzzle timer runs down: 0.07 gives 0.5, and a launcher's larger
    // circle then has a radius of 3.25. The floor of 0.15 keeps the scaled shapes visible to the
    // end.
    const float g = std::clamp(player.muzzle / 0.14f, 0.15f, 1.0f);
    const uint32_t q = weapon.colour;
    const Vec2 ahead = along(gamma, 1);
    auto at = [&](float angle, float dist) { return f + along(angle, dist); };
    switch (weapon.style) {
    case data::WeaponStyle::Scatter:
        for (int k = -2; k <= 2; k++) {
            const Vec2 p = at(gamma + 0.17f * float(k), 11);
            square(p.x, p.y, 3, gfx::rgb(0xFFE9A8, 205));
        }
        circle(f.x + 7 * ahead.x, f.y + 7 * ahead.y, 4 * g, gfx::rgb(q, 170));
        break;
    case data::WeaponStyle::Beam: {
        const Vec2 long_end = at(gamma, 26), short_end = at(gamma, 16);
        line(f.x, f.y, long_end.x, long_end.y, gfx::rgb(q, 200));
        line(f.x, f.y, short_end.x, short_end.y, gfx::rgb(0xFFFFFF, 225));
        break;
    }
    case data::WeaponStyle::Launcher:
        circle(f.x + 10 * ahead.x, f.y + 10 * ahead.y, 6.5f * g, gfx::rgb(q, 165));
        circle(f.x + 16 * ahead.x, f.y + 16 * ahead.y, 3.2f * g, gfx::rgb(0xFFE9A8, 200));
        break;
    case data::WeaponStyle::Bow:
        for (float turn : {-0.55f, 0.55f}) {
            const Vec2 end = at(gamma + turn, 12);
            line(f.x, f.y, end.x, end.y, gfx::rgb(q, 210));
        }
        circle(f.x + 6 * ahead.x, f.y + 6 * ahead.y, 2.6f, gfx::rgb(0xFFFFFF, 200));
        break;
    case data::WeaponStyle::Flame: {
        const Vec2 a = at(gamma - 0.28f, 7), b = at(gamma, 10), c = at(gamma + 0.28f, 13);
        circle(a.x, a.y, 3.4f, gfx::rgb(0xFFE066, 190));
        circle(b.x, b.y, 2.9f, gfx::rgb(0xFF7A3D, 190));
        circle(c.x, c.y, 2.4f, gfx::rgb(0xFF7A3D, 190));
        break;
    }
    case data::WeaponStyle::Orb:
        ring(f.x + 9 * ahead.x, f.y + 9 * ahead.y, 8 * g, gfx::rgb(q, 210));
        circle(f.x + 9 * ahead.x, f.y + 9 * ahead.y, 3, gfx::rgb(0xFFFFFF, 215));
        break;
    case data::WeaponStyle::Gun:
    case data::WeaponStyle::Blade:
    case data::WeaponStyle::Bell: { // a fan of sparks; the melee styles flash the same way
        // Alternating distances make the fan jagged. k runs from -2 to 2 and the index is k + 2,
        // so the table needs exactly five entries.
        const float dists[] = {6, 12, 6, 12, 6};
        for (int k = -2; k <= 2; k++) {
            const Vec2 p = at(gamma + 0.22f * float(k), dists[k + 2]);
            square(p.x, p.y, 2, gfx::rgb(q, 225));
        }
        break;
    }
    }
}

// The arm reaching from the shoulder to (x1, y1): a dark line and the skin
// tone one pixel beside it.
void arm(float x0, float y0, float x1, float y1, uint32_t tone) {
    // The arm's direction turned a quarter and cut to one pixel: an arm reaching from (0, 0) to
    // (10, 0) gives (0, 1), so the skin tone lies just below the dark line.
    const Vec2 beside = normalised({y0 - y1, x1 - x0});
    line(x0, y0, x1, y1, gfx::rgb(art::scale(tone, 0.55f)));
    line(x0 + beside.x, y0 + beside.y, x1 + beside.x, y1 + beside.y, gfx::rgb(tone));
}

void draw_player(const Game& game, const Player& player) {
    const Vec2 aim = player.aim;
    // the recoil pushes the hero back along the aim
    const float x = player.pos.x + FIELD_X - 4 * player.kick * aim.x;
    const float y = player.pos.y + FIELD_Y - 4 * player.kick * aim.y;
    poly(x, y + 7, 8, 15, 0, gfx::rgb(0x000000, 90));
    // ten blinks a second while invulnerable; the shadow stays
    if (player.invuln > 0 && int64_t(std::floor(20 * player.invuln)) % 2 == 0) return;

    // The return above skips everything from here on, so body, weapon, flash, rings and barrier
    // blink together.
    const HeroPose pose = hero_pose(player);
    const uint32_t hero = player.hero.number;
    const uint64_t weapon = player.weapon_id();
    const data::WeaponDef& def = data::weapon(weapon);

    // The sweep in progress leans the body into the blow.
    const Swing* swing = nullptr;
    // Takes the first unfinished swing in the list; a finished one no longer moves the hero.
    for (const Swing& s : game.swings)
        if (s.age < s.duration) {
            swing = &s;
            break;
        }
    float p = 0, shift = 0;
    int32_t lean = 0, stage = 0;
    if (swing) {
        // A reversed swing runs p from 1 down to 0, which plays the stages, the lean and the
        // weapon's path backwards.
        p = swing->reverse ? 1 - progress(*swing) : progress(*swing);
        // Splits p into stages 0, 1 and 2. A reversed swing starts at exactly 1, and 2.99 keeps
        // that in stage 2, where a factor of 3 would give 3 and read past both tables.
        stage = int32_t(std::floor(p * 2.99f));
        constexpr float SHIFTS[] = {-2.5f, 3, 1};
        constexpr int32_t LEANS[] = {-2, 2, 1};
        shift = SHIFTS[stage];
        lean = LEANS[stage];
    }
    // The body's position with the lunge: back 2.5 along the aim, then forward 3, then 1, with
    // vertical movement cut to 0.6. Body, weapon and arm use h and v; the shadow and the rings
    // stay at x and y.
    const float h = x + aim.x * shift, v = y + 0.6f * aim.y * shift;

    const uint32_t skin = uint32_t(player.skin);
    const art::SpriteRef body = def.melee ? art::hero_sprite_lean(hero, true, skin, pose.frame, lean)
                                          : art::hero_sprite(hero, true, skin, pose.frame);
    art::blit(*body, pose.facing, pose.bob, false, h, v + 10, 2);

    if (def.melee) {
        // Picks the view by the aim's height, y growing downward: 1 for down, 2 for up, 0 for
        // sideways.
        const uint32_t direction = aim.y > 0.4f ? 1 : aim.y < -0.4f ? 2 : 0;
        const uint32_t tone = data::HEROES[hero].palette.skin_tone;
        if (swing) {
            // Follows the same arc as the strokes in draw_swings, so the weapon sits at the newest
            // one. For an angle of 0 and an arc of 2, a quarter of the way gives -0.5, or 0.5 when
            // reversed.
            const float angle = swing->angle - swing->arc / 2 + swing->arc * p;
            const Vec2 grip = along(angle, 1);
            art::blit(*art::melee_sprite(weapon, uint32_t(stage), direction), pose.facing, 0, false, h + 17 * grip.x,
                      v + 17 * grip.y, 2);
            arm(h + pose.facing, v + 1, h + 10 * grip.x, v + 3 + 10 * grip.y, tone);
        } else {
            // At rest the weapon is held to the side the hero faces and bobs with the body, while
            // the arm still points along the aim.
            const Vec2 grip = along(std::atan2(aim.y, aim.x), 1);
            art::blit(*art::melee_sprite(weapon, 1, direction), pose.facing, pose.bob, false, h + 9 * pose.facing,
                      v - 2, 2);
            arm(h + pose.facing, v + 1, h + 8 * grip.x, v + 2 + 8 * grip.y, tone);
        }
    } else if (weapon < data::GUNS.size()) {
        hand_gun(weapon, pose.facing, h, v, aim.x, aim.y);
    }
    if (player.muzzle > 0) muzzle_flash(player, def, x, y);

    if (player.whirl > 0) ring(x, y, 66, gfx::rgb(0x9FE8FF, 140));
    if (player.frenzy > 0) ring(x, y, 22, gfx::rgb(0xE06F6B, 200));
    if (player.regen > 0) ring(x, y, 30, gfx::rgb(0xFFF3C4, 160));

    if (player.barrier_time > 0) {
        const Vec2 facing = from_angle(player.barrier_angle);
        const Vec2 mid{x + BARRIER_AHEAD * facing.x, y + BARRIER_AHEAD * facing.y};
        const Vec2 half{BARRIER_REACH * facing.y, -BARRIER_REACH * facing.x};
        // Holds at 200 and fades over the last 0.35 of the barrier's time: 0.175 left gives 100.
        const float a = std::min(player.barrier_time, 0.35f) / 0.35f * 200;
        for (int k = -1; k <= 1; k++) {
            const Vec2 d = facing * float(2 * k);
            line(mid.x + half.x + d.x, mid.y + half.y + d.y, mid.x - half.x + d.x, mid.y - half.y + d.y,
                 fade(k == 0 ? 0xFFC07A : 0xFF8A3D, a));
        }
    }
    if (player.rain_time > 0) {
        // These rings mark the place the rain falls on, not the hero. The outer one breathes
        // between 100 and 116; the inner one stays at 54.
        const Vec2 centre = on_screen(player.rain_at);
        ring(centre.x, centre.y, 108 + 8 * std::sin(9 * game.clock), gfx::rgb(0xC77DFF, 150));
        ring(centre.x, centre.y, 54, gfx::rgb(0xC77DFF, 90));
    }
}

// The boss the bar stands for: the first one in the list.
const Enemy* barred_boss(const Game& game) {
    // Returns null when there is no boss. The pointer leads into game.enemies, so it is good just
    // as long as that list is unchanged. draw_play also asks here whether the bar is showing, to
    // place the save notice.
    const auto boss = std::find_if(game.enemies.begin(), game.enemies.end(), [](const Enemy& e) { return e.is_boss(); });
    return boss == game.enemies.end() ? nullptr : &*boss;
}

void draw_boss_bar(const Game& game) {
    const Enemy* boss = barred_boss(game);
    if (!boss) return;
    rect(80, 432, 480, 14, gfx::rgb(0x2A1620));
    // The fill is 478 wide at full health, inside the frame, and 239 at half. Raising max_hp to at
    // least 1 avoids dividing by zero.
    rect(81, 433, 478 * std::clamp(boss->hp / std::max(boss->max_hp, 1.0f), 0.0f, 1.0f), 12, gfx::rgb(boss->colour));
    rect_lines(80, 432, 480, 14, gfx::rgb(0xFFFFFF, 60));
    text_centred(fill("{}   {}/{}", {boss->def.name, whole(boss->hp), whole(boss->max_hp)}), 10, NAME, 320, 413);
}

} // namespace

// Goes from the floor up: tiles and door, things on the ground, fighters, then the hero and the
// floating texts, and last the bars and the banner, which must stay readable. A stage past the end
// of the rooms falls back to dungeon 0's colours.
void draw_play(const Game& game) {
    // the room, in its dungeon's colours
    const uint64_t dungeon = game.stage < game.rooms.size() ? game.rooms[game.stage].dungeon : 0;
    // Stays empty when there is no room. Otherwise it views the room's own grid without copying
    // it.
    std::span<const uint8_t> grid;
    if (game.room) grid = game.room->grid;
    tiles(data::biome(dungeon).palette, grid, game.setting_on(data::setting::TEXTURE));
    if (game.room && game.room->door_open) {
        rect(DOOR_CORNER.x + 4, DOOR_CORNER.y + 4, 16, 62, gfx::rgb(ACCENT_RGB, 70));
        // one glyph above the other, inside the frame: side by side they run past the door
        text("出", 8, ACCENT, DOOR_CORNER.x + 4, DOOR_CORNER.y + 22);
        text("口", 8, ACCENT, DOOR_CORNER.x + 4, DOOR_CORNER.y + 39);
    }

    draw_pedestals(game);
    draw_hazards(game);
    draw_pickups(game);
    draw_parts(game);
    draw_bullets(game);
    draw_allies(game);
    draw_enemies(game);
    draw_beams(game);
    draw_swings(game);
    // Comes after the swings, so the hero stands on top of its own slash. The other layers are
    // drawn even without a player.
    if (game.player) draw_player(game, *game.player);
    draw_texts(game, 10);

    draw_hud(game);
    draw_boss_bar(game);
    if (game.autosave_notice > 0) {
        // above the boss bar's right end while there is one
        const float y = barred_boss(game) ? 418 : 436;
        const uint32_t colour = game.save_failed ? SAVE_FAILED_RGB : 0xA8A0C4;
        text_right(game.save_failed ? "存档失败" : "已自动存档", 9, fade(colour, std::min(game.autosave_notice, 1.0f) * 210), 620,
                   y);
    }
    // The strip has to come before draw_skill_hud, which draws at the same height and would be
    // covered by it.
    rect(0, 456, 640, 24, BAR);
    rect_lines(0, 456, 640, 24, gfx::rgb(ACCENT_RGB, 60));
    draw_skill_hud(game, 456);
    draw_banner(game, 320, 54);
}

// The full width of the box draw_banner paints. The 26 is repeated there and must change in both
// places.
float banner_width(const Game& game) { return measure(game.banner, 11) + 26; }

void draw_banner(const Game& game, float centre_x, float top) {
    if (game.banner_timer <= 0 || game.banner.empty()) return;
    const float w = measure(game.banner, 11);
    rect(centre_x - (w + 26) / 2, top, w + 26, 23, gfx::rgb(0x0B0812, 215));
    rect_lines(centre_x - (w + 26) / 2, top, w + 26, 23, gfx::rgb(0x5A4B7A, 200));
    text_centred(game.banner, 11, HEADING, centre_x, top + 3);
}

void draw_bullets(const Game& game) {
    constexpr float TRAIL_SIZE[] = {0.85f, 0.65f, 0.45f};
    constexpr uint8_t TRAIL_ALPHA[] = {84, 58, 32};
    for (const Bullet& bullet : game.bullets) {
        const float x = bullet.pos.x + FIELD_X, y = bullet.pos.y + FIELD_Y, r = bullet.radius;
        const Vec2 dir = bullet.dir;
        for (int k = 1; k <= 3; k++) {
            // Cut to whole pixels and at least 1. For a radius of 4 the three squares are 3, 2 and
            // 1 wide and lie 4.6, 9.2 and 13.8 behind the bullet.
            const float side = float(int(std::max(r * TRAIL_SIZE[k - 1], 1.5f)));
            const float back = float(k) * r * 1.15f;
            square(x - dir.x * back, y - dir.y * back, side, gfx::rgb(bullet.colour, TRAIL_ALPHA[k - 1]));
        }
        // enemy, skill and ultimate shots are plain hexagons
        if (bullet.weapon == data::NO_WEAPON) {
            poly(x, y, 6, r, 0, gfx::rgb(bullet.colour));
            continue;
        }
        // A shot at exactly 45 degrees counts as vertical, because 0.9 tips the balance that way.
        // Vertical sprites are never mirrored; sideways ones are when the shot flies left.
        const bool vertical = std::abs(dir.y) > 0.9f * std::abs(dir.x);
        const uint32_t direction = vertical ? (dir.y > 0 ? 1 : 2) : 0;
        const float facing = !vertical && dir.x < 0 ? -1.0f : 1.0f;
        art::blit(*art::bullet_sprite(bullet.weapon, direction), facing, 0, false, x, y, r >= 5.5f ? 2 : 1);
    }
}

// Chooses one of three gun pictures by the aim's height and pushes it from the body toward the
// aim. With facing 1 and an aim of (0.8, 0.6) it takes the downward one, 6 to the side of x and
// 0.4 below y.
void hand_gun(uint64_t weapon, float facing, float x, float y, float aim_x, float aim_y) {
    if (aim_y > 0.45f)
        art::blit(*art::gun_sprite_dir(weapon, 1), facing, 0, false, x + 2 * facing + 5 * aim_x, y - 2 + 4 * aim_y, 2);
    else if (aim_y < -0.45f)
        art::blit(*art::gun_sprite_dir(weapon, 2), facing, 0, false, x + 2 * facing + 5 * aim_x, y - 9 + 4 * aim_y, 2);
    else
        art::blit(*art::gun_sprite_dir(weapon, 0), facing, 0, false, x + 4 * facing + 5 * aim_x, y - 5 + 3 * aim_y, 2);
}

HeroPose hero_pose(const Player& player) {
    // the walk clock is 0 while standing, which gives the idle breath
    const art::Anim walk = art::anim(player.walk_time > 0, player.walk_time);
    // The small margin keeps an aim straight up or down from flipping the hero over a tiny
    // negative x. Frame and bob come from the same step of the walk, so they stay matched.
    return {.frame = walk.frame, .facing = player.aim.x < -0.02f ? -1.0f : 1.0f, .bob = float(walk.bob)};
}

} // namespace render
