// The dungeon view through the recording seam: health bars and the boss bar,
// the hero's stance and blinking, projectile sprites, swing strokes, the
// pedestal prompt, the banner and the order of the layers.
#include "render/views.hpp"

#include "art/blit.hpp"
#include "art/enemies.hpp"
#include "art/heroes.hpp"
#include "art/weapons.hpp"
#include "data/enemies.hpp"
#include "data/shop.hpp"
#include "game/game.hpp"
#include "render/recorded_calls.hpp"
#include "render/text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

using recorded::Call;
using recorded::find;
using recorded::Op;
using recorded::record;
using recorded::same;

// Every staged game starts from this one seed, because some tests compare calls from two
// separately staged games, as the breathing test does with its walking and standing hero.
constexpr uint64_t SEED = 0xC0FFEE;

// A fight room of the first dungeon with nothing in it but the hero, standing
// still at the entry, no longer protected and not firing.
Game staged(uint64_t stage = 0) {
    // The resets stand last so that they overwrite whatever start_run and enter_room have put into
    // these fields.
    Game game = Game::with_meta(SEED, Meta{}, false);
    game.start_run();
    game.scene = Scene::Play;
    game.enter_room(stage);
    game.enemies.clear();
    game.banner_timer = 0;
    // A positive value would make the hero blink, so its sprite could be absent from the recorded
    // calls.
    game.player->invuln = 0;
    // Zero means a standing hero, whose body is drawn with a bob of -1. Tests on a staged hero
    // therefore expect -1 unless they set walk_time themselves.
    game.player->walk_time = 0;
    return game;
}

// Runs the whole view under the recorder and returns its draw calls in the order they were made. A
// test builds the expected calls with the same recorder and looks for them in this list.
std::vector<Call> play_calls(const Game& game) {
    return record([&] { render::draw_play(game); });
}

// Gives the index of the first match, not the call itself, so that a test can read the call's
// fields and also compare the positions of two calls. Empty when nothing matches.
std::optional<size_t> find_call(const std::vector<Call>& all, const std::function<bool(const Call&)>& match) {
    for (size_t at = 0; at < all.size(); at++)
        if (match(all[at])) return at;
    return std::nullopt;
}

// For checks on how often something is drawn, where finding one match would not notice a second
// copy.
size_t count_calls(const std::vector<Call>& all, const std::function<bool(const Call&)>& match) {
    size_t n = 0;
    for (const Call& call : all) n += match(call) ? 1 : 0;
    return n;
}

// A matcher for one exact call.
auto is(const Call& want) {
    // The wanted call is captured by value, since callers pass temporaries and the matcher
    // outlives them in the layer table.
    return [want](const Call& call) { return same(call, want); };
}

// An enemy of this row standing at world (x, y), at its own radius and colour.
Enemy placed(const data::EnemyDef& def, uint32_t uid, float x, float y, float hp, float max_hp) {
    // Fields not set here keep the defaults of Enemy. Callers change the animation, the flash and
    // the boss fields on the returned value.
    Enemy enemy;
    enemy.def = def;
    enemy.uid = uid;
    enemy.x = x;
    enemy.y = y;
    enemy.r = def.radius;
    enemy.hp = hp;
    enemy.max_hp = max_hp;
    enemy.colour = def.colour;
    return enemy;
}

// Carries uid 1 while the boss carries 2, so the two can stand in one room without sharing an id.
// The goblin's radius is 12, which the expected bar positions rely on.
Enemy goblin_at(float x, float y, float hp, float max_hp) {
    return placed(data::enemy(data::EnemyType::Goblin), 1, x, y, hp, max_hp);
}

// The first dungeon's boss, radius 28.
Enemy boss_at(float x, float y, float hp, float max_hp) {
    const data::Biome& biome = data::biome(0);
    const data::EnemyDef def{
        .id = "boss", .name = biome.boss_name, .hp = biome.boss_hp, .radius = 28, .colour = biome.boss_colour};
    Enemy boss = placed(def, 2, x, y, hp, max_hp);
    boss.accent = biome.boss_accent;
    boss.kind = data::EnemyKind::Boss;
    return boss;
}

// The hero's sprite as the view puts it on screen for the hero standing at
// the entry (world (38.4, 216)) with frame 0 and the given bob.
std::vector<Call> hero_body(const Game& game, float bob) {
    // World to screen adds (20, 30), and the feet lie 10 px below the hero's centre, hence 20 and
    // 40. At scale 2 a bob of -1 lifts the sprite by 2 px.
    const Player& p = *game.player;
    const uint32_t hero = p.hero.number;
    return record([&] {
        art::blit(*art::hero_sprite(hero, true, uint32_t(p.skin), 0), 1, bob, false, p.pos.x + 20, p.pos.y + 40, 2);
    });
}

// The outer rectangle of the small bar above an enemy. The boss bar at the bottom has another
// frame colour, so a match on this one cannot come from there.
const gfx::Color BAR_FRAME = gfx::rgb(0x301820);

} // namespace

TEST(PlayView, EnemyHealthBarOnlyWhenHurtAndSwitchedOn) {
    struct Case {
        const char* what;
        float hp;
        uint64_t bars;
        bool shown;
    };
    const Case cases[] = {
        {"hurt, bars on", 8, 1, true},
        {"full health, bars on", 16, 1, false},
        {"hurt, bars off", 8, 0, false},
    };
    for (const Case& c : cases) {
        Game game = staged();
        game.settings[data::setting::BARS] = c.bars;
        game.enemies.push_back(goblin_at(300, 200, c.hp, 16));
        game.enemies.push_back(boss_at(450, 250, 300, 460)); // hurt, so its own bar follows the setting too
        const std::vector<Call> calls = play_calls(game);
        // the goblin: 2r wide, 10 px above its top; the boss: 56 wide
        const auto goblin_bar = find(calls, recorded::rect(320 - 12, 230 - 12 - 10, 24, 3, BAR_FRAME));
        EXPECT_EQ(goblin_bar.has_value(), c.shown) << c.what;
        if (c.shown) {
            EXPECT_TRUE(find(calls, recorded::rect(309, 209, 11, 1, gfx::rgb(0xFF6B7A)))) << c.what; // 22 × 8/16
        }
        const size_t boss_bars = count_calls(calls, [](const Call& call) {
            return call.op == gfx::Op::Rectangle && call.x == 470 - 28 && call.w == 56 && call.h == 3 &&
                   call.color == BAR_FRAME;
        });
        EXPECT_EQ(boss_bars, c.bars == 1 ? 1u : 0u) << c.what;
        // the boss bar at the bottom is drawn whatever the setting
        EXPECT_TRUE(find(calls, recorded::rect(80, 432, 480, 14, gfx::rgb(0x2A1620)))) << c.what;
    }
}

// The boss is drawn four times its sprite's size, far taller than its
// radius: its bar stands above the sprite's top row in both steps of its
// bob, clear of it, and does not bob with it.
TEST(PlayView, BossBarStandsAboveTheBossSprite) {
    std::optional<int> bar_y;
    for (const float anim_time : {0.0f, 0.12f}) { // the two steps: level, then lifted a sprite pixel
        Game game = staged();
        game.settings[data::setting::BARS] = 1;
        game.enemies.push_back(boss_at(300, 250, 300, 460));
        game.enemies.back().anim_time = anim_time;
        const std::vector<Call> calls = play_calls(game);
        const auto bar = find_call(calls, [](const Call& call) {
            return call.op == gfx::Op::Rectangle && call.w == 56 && call.h == 3 && call.color == BAR_FRAME;
        });
        ASSERT_TRUE(bar) << anim_time;
        // the sprite's runs: the calls about the boss before its bar that are a sprite pixel (4 px) tall
        int top = 480;
        for (size_t i = 0; i < *bar; i++)
            if (calls[i].op == gfx::Op::Rectangle && calls[i].h == 4 && std::abs(calls[i].x - 320) < 70)
                top = std::min(top, calls[i].y);
        ASSERT_LT(top, 280 - 28) << "the sprite reaches above the radius";
        const int bottom = calls[*bar].y + 3;
        EXPECT_LE(bottom + 2, top) << anim_time;
        EXPECT_GE(bottom + 6, top) << anim_time; // and not far above it
        if (bar_y) {
            EXPECT_EQ(calls[*bar].y, *bar_y);
        }
        bar_y = calls[*bar].y;
    }
}

// The facing is the side the hero stands on, and 1 when there is no hero. In these cases the frame
// equals the step number n, and the bob is -1 on the odd step and 0 on the even ones. Being struck
// changes only the flash argument of the blit.
TEST(PlayView, EnemiesFaceTheHeroStepAndFlash) {
    struct Case {
        const char* what;
        std::optional<float> hero_x; // world x of the hero, if any
        float anim_time;
        float flash_time;
        bool boss;
        uint32_t frame;
        float bob, facing;
    };
    const Case cases[] = {
        {"hero to the left", 100, 0, 0, false, 0, 0, -1},
        {"hero to the right", 500, 0, 0, false, 0, 0, 1},
        {"no hero", std::nullopt, 0, 0, false, 0, 0, 1},
        {"second step", 500, 0.12f, 0, false, 1, -1, 1}, // n = 1
        {"third step", 500, 0.25f, 0, false, 2, 0, 1},   // n = 2
        {"struck", 100, 0, 0.1f, false, 0, 0, -1},
        {"boss", 100, 0.12f, 0.1f, true, 1, -1, -1},
    };
    for (const Case& c : cases) {
        Game game = staged();
        if (c.hero_x)
            game.player->pos.x = *c.hero_x;
        else
            game.player.reset();
        // Both start at full health, so no small health bar is drawn over them.
        Enemy enemy = c.boss ? boss_at(300, 200, 460, 460) : goblin_at(300, 200, 16, 16);
        enemy.anim_time = c.anim_time;
        enemy.flash_time = c.flash_time;
        game.enemies.push_back(enemy);
        // The expected sprite goes through the same art::blit as the view, so the test fixes its
        // arguments and not the pixels of the art. The boss stands one radius below its centre, at
        // y 258 and scale 4; the goblin at 230 + 2 + 9.6 = 241.6 and scale 2.
        const std::vector<Call> body = record([&] {
            if (c.boss)
                art::blit(*art::boss_sprite(enemy.colour, enemy.accent, c.frame), c.facing, c.bob, c.flash_time > 0,
                          320, 230 + 28, 4);
            else // goblin feet 0.8 r below its centre
                art::blit(*art::enemy_sprite(data::EnemyType::Goblin, enemy.colour, c.frame), c.facing, c.bob, c.flash_time > 0,
                          320, 230 + 2 + 0.8f * 12, 2);
        });
        EXPECT_TRUE(find(play_calls(game), body)) << c.what;
    }
}

TEST(PlayView, BossBarShowsWholeHitPoints) {
    Game game = staged();
    // An ordinary enemy comes first in the list, so the bar has to pick out the boss and cannot
    // just take the first entry.
    game.enemies.push_back(goblin_at(200, 200, 16, 16));
    game.enemies.push_back(boss_at(450, 250, 123.7f, 460.2f));
    const std::vector<Call> calls = play_calls(game);
    // the name's glyphs, then one ASCII run with the truncated numbers
    const std::string label = std::string(data::biome(0).boss_name) + "   123/460";
    // Name and numbers are centred together on x = 320, so the width of the whole label decides
    // where the name begins.
    const float left = 320 - render::measure(label, 10) / 2;
    const auto numbers = find_call(calls, [](const Call& c) { return c.op == Op::Text && c.text == "   123/460"; });
    // Stops the test here if the run is missing, because the next lines dereference the index.
    ASSERT_TRUE(numbers);
    EXPECT_EQ(calls[*numbers].size, 10);
    EXPECT_EQ(calls[*numbers].y, 413);
    EXPECT_EQ(calls[*numbers].x, int(std::round(left)) + 16 * 4); // after four 16-pixel glyphs
    // The fill starts 1 px inside the 480 × 14 frame at (80, 432), which leaves 478 px for a full
    // bar. 123.7 / 460.2 is 0.2688, and 478 times that is 128.48, so 128 px are drawn.
    EXPECT_TRUE(find(calls, recorded::rect(81, 433, 128, 12, gfx::rgb(data::biome(0).boss_colour)))); // 478 × 0.2688

    // no boss, no bar
    game.enemies.pop_back();
    // The boss was pushed last, so only the goblin is left, and a goblin alone must not bring up
    // the bar.
    EXPECT_FALSE(find(play_calls(game), recorded::rect(80, 432, 480, 14, gfx::rgb(0x2A1620))));
}

TEST(PlayView, StandingHeroBreathesOneSpritePixelHigher) {
    Game walking = staged();
    walking.player->walk_time = 0.05f; // n = floor(0.45) = 0: frame 0, no bob
    const std::vector<Call> walk_body = hero_body(walking, 0);
    EXPECT_TRUE(find(play_calls(walking), walk_body));

    Game standing = staged();
    // The walking body serves as the reference: moved up by 2 px, one sprite pixel at scale 2, it
    // must be what the standing hero shows.
    std::vector<Call> raised = walk_body;
    for (Call& call : raised) call.y -= 2;
    EXPECT_TRUE(find(play_calls(standing), raised));
    // Ties the shift to the helper: a bob of -1 in hero_body gives the same calls, so the other
    // tests may use it for a standing hero.
    EXPECT_TRUE(same(raised, hero_body(standing, -1)));
}

TEST(PlayView, HeroBlinksWhileInvulnerableButItsShadowStays) {
    struct Case {
        float invuln;
        bool shown;
    };
    // floor(20 × 0.32) = 6 is even, floor(20 × 0.27) = 5 is odd
    const Case cases[] = {{0.32f, false}, {0.27f, true}, {0, true}};
    // The hero is hidden while floor(20 × invuln) is even, but only as long as invuln is above
    // zero. The last case guards that limit: 0 would also count as even, yet the hero must be
    // visible.
    for (const Case& c : cases) {
        Game game = staged();
        game.player->invuln = c.invuln;
        const std::vector<Call> calls = play_calls(game);
        EXPECT_EQ(find(calls, hero_body(game, -1)).has_value(), c.shown) << c.invuln;
        const uint64_t gun = game.player->weapon_id();
        // The hands are at the hero's centre on screen, (38.4 + 20, 216 + 30), and the staged hero
        // aims to the right. The gun must come and go together with the body.
        const std::vector<Call> held = record([&] { render::hand_gun(gun, 1, 58.4f, 246, 1, 0); });
        EXPECT_EQ(find(calls, held).has_value(), c.shown) << c.invuln;
        // Checked without c.shown, as the shadow has to be there in the hidden case too.
        EXPECT_TRUE(find(calls, recorded::poly(58, 253, 8, 15, 0, gfx::rgb(0x000000, 90)))) << c.invuln;
    }
}

// Lean, shift and blade picture go with the place on the arc, not with the time elapsed. The
// wind-up and the early back swing are both about a fifth through, but the first is at 0.19 of the
// arc and leans by -2, while the second is at 0.8 and leans by 1.
TEST(PlayView, MeleeHeroLeansIntoItsSwing) {
    struct Case {
        const char* what;
        std::optional<float> age; // of a swing of 0.26 s, if one runs
        bool reverse;
        int32_t lean;
        float shift;  // px the body moves along the aim
        uint32_t phase;
        float sweep;  // how far along the arc the blade is, 0..1
    };
    const Case cases[] = {
        {"at rest", std::nullopt, false, 0, 0, 1, 0},
        {"wind-up", 0.05f, false, -2, -2.5f, 0, 0.05f / 0.26f},
        {"mid-swing", 0.13f, false, 2, 3, 1, 0.5f},
        {"back swing, early", 0.052f, true, 1, 1, 2, 0.8f}, // progress 0.2 runs from the far end
    };
    for (const Case& c : cases) {
        Game game = staged();
        Player& hero = *game.player;
        // One past the last gun is the slot of the melee weapon, so this slot must not be used as
        // an index into weapons.
        hero.slot = hero.weapons.size(); // the knight's sword
        // With the aim straight along x, the body's shift changes only x and the swing's arc is
        // centred on angle 0.
        hero.aim = {1, 0};
        if (c.age)
            game.swings.push_back({.pos = hero.pos, .angle = 0, .age = *c.age, .arc = 1.9f, .reverse = c.reverse});
        const float x = hero.pos.x + 20 + c.shift, y = hero.pos.y + 30;
        const std::vector<Call> calls = play_calls(game);
        const std::vector<Call> body = record([&] {
            art::blit(*art::hero_sprite_lean(0, true, uint32_t(hero.skin), 0, c.lean), 1, -1, false, x, y + 10, 2);
        });
        EXPECT_TRUE(find(calls, body)) << c.what;
        const std::vector<Call> blade = record([&] {
            // At rest the blade is held 9 px in front of the hands and 2 px above them, and bobs
            // with the body. In a swing it circles the hands at 17 px with no bob.
            if (!c.age) {
                art::blit(*art::melee_sprite(15, 1, 0), 1, -1, false, x + 9, y - 2, 2);
                return;
            }
            // The arc of 1.9 runs from -0.95 to 0.95. Mid-swing gives 0, and the back swing at 0.8
            // gives -0.95 + 1.52 = 0.57.
            const float angle = -0.95f + 1.9f * c.sweep;
            art::blit(*art::melee_sprite(15, c.phase, 0), 1, 0, false, x + 17 * std::cos(angle),
                      y + 17 * std::sin(angle), 2);
        });
        EXPECT_TRUE(find(calls, blade)) << c.what;
    }
}

// Direction 0 is the side view, 1 down and 2 up. A y part of 0.6 already counts as down, while
// -0.43589 is still a side view. The side positions fit x = 100 + 4 × facing + 5 × ax and y = 95 +
// 3 × ay: for the last case 100 + 4 + 4.5 = 108.5 and 95 - 1.308 = 93.692.
TEST(PlayView, HeldGunTurnsWithTheAim) {
    struct Case {
        float facing, ax, ay;
        uint32_t direction;
        float x, y; // where the sprite's anchor lands, from the hands at (100, 100)
    };
    const Case cases[] = {
        {1, 0, 1, 1, 102, 102},               // down
        {1, 0, -1, 2, 102, 87},               // up
        {-1, -1, 0, 0, 91, 95},               // side, mirrored
        {1, 0.8f, 0.6f, 1, 106, 100.4f},      // more down than 0.45
        {1, 0.9f, -0.43589f, 0, 108.5f, 93.692f}, // just above the side band's edge
    };
    for (const Case& c : cases) {
        const std::vector<Call> got = record([&] { render::hand_gun(2, c.facing, 100, 100, c.ax, c.ay); });
        const std::vector<Call> want =
            record([&] { art::blit(*art::gun_sprite_dir(2, c.direction), c.facing, 0, false, c.x, c.y, 2); });
        EXPECT_TRUE(same(got, want)) << c.ax << "," << c.ay;
    }
}

// The picture is chosen by flight direction, with 0 for the side, 1 for down and 2 for up. Only a
// side view is mirrored here, and the large bullet of radius 7 is drawn at scale 2.
TEST(PlayView, BulletSpritesFollowTheirFlight) {
    struct Case {
        const char* what;
        Vec2 dir;
        float radius;
        uint32_t direction;
        float facing;
        float scale;
    };
    const Case cases[] = {
        {"straight down", {0, 1}, 4.5f, 1, 1, 1},
        {"straight up", {0, -1}, 4.5f, 2, 1, 1},
        {"left, shallow", {-0.95f, 0.3122f}, 4.5f, 0, -1, 1},
        {"right, large", {1, 0}, 7, 0, 1, 2},
    };
    for (const Case& c : cases) {
        Game game = staged();
        game.bullets.push_back({.weapon = 5, .pos = {200, 150}, .dir = c.dir, .radius = c.radius, .colour = 0xFF8A3D});
        const std::vector<Call> calls = record([&] { render::draw_bullets(game); });
        const std::vector<Call> sprite = record(
            [&] { art::blit(*art::bullet_sprite(5, c.direction), c.facing, 0, false, 220, 180, c.scale); });
        // Three trail squares come before the sprite. The size has to be right before the list is
        // cut at begin() + 3, or the range would be invalid.
        ASSERT_EQ(calls.size(), 3 + sprite.size()) << c.what;
        EXPECT_TRUE(same(std::vector<Call>(calls.begin() + 3, calls.end()), sprite)) << c.what;
    }
    // the mirrored side sprite is a different picture from the unmirrored one
    const auto side = [](float facing) {
        return record([&] { art::blit(*art::bullet_sprite(5, 0), facing, 0, false, 220, 180, 1); });
    };
    // If mirroring made no difference to the calls, the left-flying case above would pass even
    // with the facing ignored.
    EXPECT_FALSE(same(side(-1), side(1)));
}

TEST(PlayView, BulletTrailAndHostileShots) {
    Game game = staged();
    // No weapon is given, so the body is a six-sided polygon in the bullet's colour and not a
    // sprite. With the three trail squares that makes four calls.
    game.bullets.push_back({.pos = {100, 100}, .dir = {1, 0}, .radius = 4, .colour = 0x102030});
    const std::vector<Call> calls = record([&] { render::draw_bullets(game); });
    ASSERT_EQ(calls.size(), 4u);
    // sides max(r × 0.85, 0.65, 0.45, 1.5) truncated: 3, 2, 1; centred 4.6, 9.2, 13.8 px behind
    EXPECT_TRUE(same(calls[0], recorded::rect(113, 128, 3, 3, gfx::rgb(0x102030, 84))));
    // The side 4 × 0.65 = 2.6 is cut to 2 before it is halved: x is 120 - 9.2 - 1 = 109.8, cut to
    // 109, and y is 130 - 1 = 129. Half of the uncut 2.6 would put y at 128.
    EXPECT_TRUE(same(calls[1], recorded::rect(109, 129, 2, 2, gfx::rgb(0x102030, 58))));
    EXPECT_TRUE(same(calls[2], recorded::rect(105, 129, 1, 1, gfx::rgb(0x102030, 32))));
    EXPECT_TRUE(same(calls[3], recorded::poly(120, 130, 6, 4, 0, gfx::rgb(0x102030))));
}

TEST(PlayView, SwingShowsTheStrokesItHasPassed) {
    constexpr float PI = std::numbers::pi_v<float>;
    struct Case {
        bool reverse;
        float oldest_u, newest_u; // the two strokes shown at progress 0.3
    };
    const Case cases[] = {{false, 0, 0.25f}, {true, 1, 0.75f}};
    for (const Case& c : cases) {
        Game game = staged();
        // Without a hero, none of its drawing can be counted among the lines and circles below.
        game.player.reset();
        Swing swing;
        swing.pos = {300, 200};
        swing.angle = 0;
        swing.arc = PI / 2;
        swing.reach = 50;
        swing.duration = 0.5f;
        // Progress is 0.15 / 0.5 = 0.3. The strokes lie a quarter of the arc apart, so those at 0
        // and 0.25 have been passed and the one at 0.5 has not.
        swing.age = 0.15f;
        swing.colour = 0x3050A0;
        swing.reverse = c.reverse;
        game.swings.push_back(swing);
        const std::vector<Call> calls = play_calls(game);

        std::vector<Call> tips;
        // Each stroke ends in one circle of radius 1.6, which serves here to count and locate the
        // strokes.
        for (const Call& call : calls)
            if (call.op == Op::Circle && call.radius == 1.6f) tips.push_back(call);
        ASSERT_EQ(tips.size(), 2u) << c.reverse;
        // the stroke passed first is the dimmest; the one just reached is brighter
        const Call& oldest = tips[0].color.a < tips[1].color.a ? tips[0] : tips[1];
        const Call& newest = tips[0].color.a < tips[1].color.a ? tips[1] : tips[0];
        EXPECT_EQ(oldest.color.a, 165) << c.reverse;
        EXPECT_GT(newest.color.a, 165) << c.reverse;
        // a stroke at u lies along angle − arc/2 + u × arc from the centre (320, 230)
        const auto bearing = [](const Call& tip) { return std::atan2(float(tip.y - 230), float(tip.x - 320)); };
        // The arc spans -45 to 45 degrees. Forwards the strokes lie at -45 and -22.5 degrees, in
        // reverse at 45 and 22.5. The tolerance of 0.05 rad is 2.5 px at a reach of 50, which
        // leaves room for tips placed on whole pixels.
        EXPECT_NEAR(bearing(oldest), -PI / 4 + c.oldest_u * PI / 2, 0.05f) << c.reverse;
        EXPECT_NEAR(bearing(newest), -PI / 4 + c.newest_u * PI / 2, 0.05f) << c.reverse;
        // five lines a stroke: the middle one white, the others in the swing's colour
        const auto lines_in = [&](uint32_t colour) {
            return count_calls(calls, [&](const Call& call) {
                // The call's own alpha is put into the wanted colour, so lines match whatever
                // their fade.
                return call.op == Op::Line && gfx::rgb(colour, call.color.a) == call.color;
            });
        };
        EXPECT_EQ(lines_in(0xFFFFFF), 2u) << c.reverse;
        EXPECT_EQ(lines_in(0x3050A0), 8u) << c.reverse;
    }
}

TEST(PlayView, PedestalPromptForTheNearUnsoldPedestal) {
    struct Case {
        const char* what;
        std::optional<size_t> near;
        bool sold;
        bool prompt;
    };
    const Case cases[] = {
        {"near and for sale", 0, false, true},
        {"near but sold", 0, true, false},
        {"none near", std::nullopt, false, false},
        {"index past the list", 3, false, false},
    };
    for (const Case& c : cases) {
        Game game = staged();
        game.pedestals.push_back({.item = data::SHOP_ITEMS[0], .x = 200, .y = 150, .bob = 0, .sold = c.sold});
        // An index into pedestals. The last case passes 3 beside a list of one, which must give no
        // prompt.
        game.near_pedestal = c.near;
        const std::vector<Call> calls = play_calls(game);
        const std::string prompt = "A  医疗包  恢复 3 点生命";
        const float w = render::measure(prompt, 9);
        // The box is 7 px wider than the text on either side and centred on the pedestal's screen
        // x of 220. Its top is at 122, and the text starts 2 px lower.
        const auto box = find(calls, recorded::rect(int(220 - (w + 14) / 2), 180 - 58, int(w + 14), 20,
                                                  gfx::rgb(0x001A2C, 235)));
        EXPECT_EQ(box.has_value(), c.prompt) << c.what;
        // The text is drawn in pieces: the leading ASCII run with its two spaces is a call of its
        // own, so its x is also the left edge of the whole prompt.
        const auto key = find_call(calls, [](const Call& call) { return call.op == Op::Text && call.text == "A  "; });
        EXPECT_EQ(key.has_value(), c.prompt) << c.what;
        if (c.prompt) {
            EXPECT_EQ(calls[*key].x, int(std::round(220 - w / 2))) << c.what;
            EXPECT_EQ(calls[*key].y, 180 - 56) << c.what;
        }
        // the plinth of a sold pedestal is the empty one
        EXPECT_EQ(find(calls, recorded::rect(220 - 14, 180 - 2, 28, 12, gfx::rgb(0x333344))).has_value(), c.sold)
            << c.what;
    }
}

TEST(PlayView, BannerOnlyWhileItsTimerRuns) {
    struct Case {
        const char* text;
        float timer;
        bool shown;
    };
    // The banner needs both a running timer and a text; the second and third cases each take one
    // of them away.
    const Case cases[] = {{"BOSS", 1.2f, true}, {"BOSS", 0, false}, {"", 1.2f, false}};
    for (const Case& c : cases) {
        Game game = staged();
        game.banner = c.text;
        game.banner_timer = c.timer;
        const std::vector<Call> calls = play_calls(game);
        const float w = render::measure(c.text, 11);
        EXPECT_EQ(find(calls, recorded::rect(int(320 - (w + 26) / 2), 54, int(w + 26), 23, gfx::rgb(0x0B0812, 215)))
                      .has_value(),
                  c.shown)
            << c.text << " " << c.timer;
        // Counting also catches a banner text drawn twice, and a text left behind without its box.
        EXPECT_EQ(count_calls(calls, [](const Call& call) { return call.op == Op::Text && call.text == "BOSS"; }),
                  c.shown ? 1u : 0u);
    }
}

TEST(PlayView, LayersCoverOneAnotherInOrder) {
    Game game = staged();
    // The exit marker is among the expected layers, so the door is opened for it.
    game.room->open_door();
    game.pedestals.push_back({.item = data::SHOP_ITEMS[1], .x = 500, .y = 380});
    game.hazards.push_back({.pos = {100, 100}, .radius = 30, .life = 2, .max_life = 2, .colour = 0xAA3311,
                            .kind = HazardKind::Lava});
    game.pickups.push_back({.pos = {120, 300}, .kind = PickupKind::Coin});
    game.parts.push_back({.pos = {50, 60}, .life = 1, .colour = 0x123456, .size = 3});
    game.bullets.push_back({.pos = {400, 100}, .dir = {1, 0}, .radius = 5, .colour = 0x654321});
    game.allies.push_back({.pos = {80, 380}, .kind = AllyKind::Turret});
    // Both enemies are hurt, since the table below also expects a small health bar.
    game.enemies.push_back(goblin_at(300, 300, 10, 16));
    game.enemies.push_back(boss_at(450, 250, 300, 460));
    game.beams.push_back({.pos = {450, 250}, .angle = 1, .length = 200, .width = 10, .age = 1, .life = 1,
                          .colour = 0xFF00AA});
    game.swings.push_back({.pos = {200, 350}, .age = 0.2f, .reach = 40, .arc = 2, .colour = 0x00FF00});
    game.texts.push_back({.text = "99", .pos = {250, 120}, .life = 1, .colour = 0xFFFFFF});
    game.autosave_notice = 1;
    game.banner = "GO";
    game.banner_timer = 1;
    const std::vector<Call> calls = play_calls(game);

    const float banner_w = render::measure("GO", 11) + 26;
    // One recognisable call stands for each layer. The table runs from the back to the front, so a
    // new layer belongs at the place where it is drawn.
    struct Layer {
        const char* name;
        std::function<bool(const Call&)> match;
    };
    const Layer layers[] = {
        {"exit marker", is(recorded::rect(600, 154, 16, 62, gfx::rgb(0x5EE6FF, 70)))},
        {"pedestal", is(recorded::rect(520 - 16, 410 + 6, 32, 10, gfx::rgb(0x4A3B24)))},
        {"hazard", is(recorded::circle(120, 130, 30, gfx::rgb(0xAA3311, 62)))},
        {"pickup", is(recorded::circle(140, 330, 4, gfx::rgb(0xFFE9A8)))},
        {"particle", is(recorded::rect(70, 90, 3, 3, gfx::rgb(0x123456)))},
        {"bullet", is(recorded::poly(420, 130, 6, 5, 0, gfx::rgb(0x654321)))},
        {"ally", is(recorded::rect(93, 405, 14, 10, gfx::rgb(0x8FD7FF)))},
        {"enemy shadow", is(recorded::poly(320, 334, 8, 14, 0, gfx::rgb(0x000000, 70)))},
        {"health bar", is(recorded::rect(308, 308, 24, 3, BAR_FRAME))},
        {"beam", is(recorded::circle(470, 280, 8, gfx::rgb(0xFF00AA, 220)))},
        {"swing", [](const Call& c) { return c.op == Op::Circle && c.radius == 1.6f; }},
        {"hero shadow", is(recorded::poly(58, 253, 8, 15, 0, gfx::rgb(0x000000, 90)))},
        {"floating text", [](const Call& c) { return c.op == Op::Text && c.text == "99" && c.size == 10; }},
        {"boss bar", is(recorded::rect(80, 432, 480, 14, gfx::rgb(0x2A1620)))},
        {"autosave notice", [](const Call& c) { return c.op == Op::Rectangle && c.color == gfx::rgb(0xA8A0C4, 210); }},
        {"bottom bar", is(recorded::rect(0, 456, 640, 24, render::BAR))},
        {"banner", is(recorded::rect(int(320 - banner_w / 2), 54, int(banner_w), 23, gfx::rgb(0x0B0812, 215)))},
    };
    std::optional<size_t> previous;
    const char* previous_name = "";
    for (const Layer& layer : layers) {
        // Where several calls match, as with the tips of the swing, the first one counts.
        const auto at = find_call(calls, layer.match);
        ASSERT_TRUE(at) << layer.name;
        if (previous) {
            // Comparing neighbours is enough: if each layer comes after the one before it, the
            // whole order holds. The strict comparison also rules out one call standing for two
            // layers.
            EXPECT_LT(*previous, *at) << previous_name << " before " << layer.name;
        }
        previous = at;
        previous_name = layer.name;
    }
}
