// The scenes whole frames are measured in, shared by the frame benchmarks and
// the real-frame tool: every staged scene of the pictures, and a crowded
// sixth-dungeon fight with the lists near their caps. Each is played with the
// particle setting on 高, the heaviest a player can pick.
#pragma once

#include "game/game.hpp"

#include <array>
#include <string>
#include <string_view>

namespace bench {

// The names capture_scene stages, then the crowded fight.
inline constexpr std::array<std::string_view, 19> SCENES{
    "title", "gallery", "lobby", "rack",  "heroes", "menu",     "params", "portal", "fight", "melee",
    "elite", "skill",   "combo", "shop",  "boss",   "bossskill", "dead",   "win",    "crowd"};

// A sixth-dungeon fight with the hero firing the shotgun into a crowd of
// `scale` x (14 enemies, 300 bullets, 360 particles, 3 hazards, 2 beams).
inline Game crowded_room(int scale) {
    Game game = Game::with_meta(BASE_SEED, Meta{}, false);
    game.start_run();
    game.enter_dungeon();
    game.enter_room(26);
    game.transition.reset();
    game.enemies.clear();
    Player& hero = *game.player;
    hero.pos = {120, 216};
    hero.max_hp = hero.hp = 1e9f;
    hero.weapons = {1};
    hero.slot = 0;
    hero.ammo[1] = 1000000;
    for (int i = 0; i < 14 * scale; i++)
        game.spawn_enemy(data::ENEMIES[i % data::ENEMIES.size()].type, 260 + float(i % 12) * 26, 60 + float((i / 12) % 13) * 26);
    for (int i = 0; i < 300 * scale; i++) {
        Bullet b;
        b.pos = {40 + float(i % 50) * 11, 30 + float(i / 50 % 36) * 10};
        b.dir = from_angle(float(i) * 0.37f);
        b.radius = 3, b.damage = 0.01f, b.speed = 300, b.life = 5;
        b.friendly = i % 3 != 0;
        b.colour = 0xffd966;
        game.bullets.push_back(b);
    }
    for (int i = 0; i < 360; i++)
        game.add_part({.pos = {300, 216}, .vel = from_angle(float(i)) * 80, .life = 0.5f, .colour = 0xffffff, .size = 2});
    for (int i = 0; i < 3 * scale; i++) game.spawn_hazard(HazardKind(i % 4), 300 + float(i % 5) * 40, 216, 60, 5, 1);
    for (int i = 0; i < 2 * scale; i++)
        game.beams.push_back({.pos = {430, 216}, .angle = float(i), .spin = 1.15f, .length = 430, .width = 14,
                              .life = 5, .damage = 1.5f, .colour = 0x6fe0d0});
    game.settings[data::setting::PARTICLES] = 2; // 高
    return game;
}

// The scene of that name, staged with saving off.
inline Game staged(std::string_view name) {
    if (name == "crowd") return crowded_room(1);
    Game game = Game::with_meta(BASE_SEED, Meta{}, false);
    game.capture_scene(std::string(name));
    game.settings[data::setting::PARTICLES] = 2; // 高
    return game;
}

// What the player does in it: fire held in a fight, hands off elsewhere
// (a menu or the lobby would leave its scene on a press).
inline ControlFrame control(const Game& game) {
    ControlFrame frame{};
    frame.a_held = game.scene == Scene::Play && game.panel == Panel::None;
    return frame;
}

} // namespace bench
