// The run kept in the progression file: save, resume, fresh start.
#include "game/game.hpp"
#include "meta/saver.hpp"

#include "data/heroes.hpp"
#include "data/weapons.hpp"

#include <algorithm>

// A fresh hero with the rack's two guns and every run counter back at zero.
// The entity lists, hit-stop, a running transition, the uid counter and the
// autosave timers carry on untouched.
void Game::reset_run() {
    rng.state = (static_cast<uint32_t>(hero_index) * 977u + static_cast<uint32_t>(seed)) | 1u;

    Player fresh = Player::create(hero_def, skin_index);
    for (const uint64_t rack_gun : meta.weapons) {
        const uint64_t gun = std::min<uint64_t>(rack_gun, data::GUNS.size() - 1);
        fresh.weapons.push_back(gun);
        fresh.ammo[gun] = fresh.full_magazine(gun);
    }
    fresh.slot = 0;
    player = std::move(fresh);

    won = false;
    lost = false;
    banner.clear();
    offer.clear();
    offer_row = 0;
    stage = 0;
    kills = 0;
    shots = 0;
    hits = 0;
    rooms_entered = 0;
    items_bought = 0;
    damage_dealt = 0;
    dungeon = 0;
    floor_room = 0;
    banner_timer = 0;
    run_coins = 0;
    run_time = 0;
    reward = 0;
    shake = 0;
    result_lock = 0;
    boss_timer = 0;
}

// Back into the saved room with the hero as it was at the last save point;
// the room itself starts over with fresh enemies.
bool Game::resume_run() {
    if (!meta.run) {
        notice = "没有可继续的冒险，先开始新的一局";
        notice_timer = 1.8f;
        return false;
    }
    const Run saved = *meta.run; // entering the room saves over it
    // one save of the record with the saved hero and skin; the room entry saves the run
    select_hero(saved.hero);
    skin_index = data::fold_skin(saved.skin);
    meta.skin = skin_index;
    save_meta();

    reset_run();
    if (player) {
        Player& p = *player;
        p.max_hp = std::max(saved.max_hp, 1.0f);
        p.hp = std::clamp(saved.hp, 1.0f, p.max_hp);
        p.max_shield = std::max(saved.max_shield, 0);
        p.shield = std::min(saved.shield, p.max_shield);
        p.power = std::max(saved.power, 0.1f);
        p.crit_chance = std::clamp(saved.crit_chance, 0.0f, 0.9f);
        p.lifesteal = saved.lifesteal;
        p.speed = std::max(saved.speed, 40.0f);
        p.luck = std::max(saved.luck, 0.5f);
        p.mag_mult = std::max(saved.mag_mult, 0.5f);
        p.fire_mult = std::max(saved.fire_mult, 0.3f);
        p.bounce_bonus = saved.bounce_bonus;
        p.burn_rounds = saved.burn_rounds;
        p.frost_rounds = saved.frost_rounds;
        p.weapons = saved.weapons;
        p.slot = 0;
        for (const uint64_t gun : p.weapons) p.ammo[gun] = p.full_magazine(gun);
    }
    run_coins = saved.run_coins;
    kills = saved.kills;
    scene = Scene::Play;
    panel = Panel::None;
    // a stage past the plan would leave the hero in play without a room
    enter_room(std::min<uint64_t>(saved.stage, rooms.size() - 1));
    return true;
}

// Copies the run into the progression record and writes the file; only a
// hero in play has a run to keep.
void Game::save_run() {
    if (!player || scene != Scene::Play) return;
    const Player& p = *player;
    meta.run = Run{
        .hero = hero_index,
        .skin = skin_index,
        .stage = stage,
        .max_hp = p.max_hp,
        .hp = p.hp,
        .max_shield = p.max_shield,
        .shield = p.shield,
        .power = p.power,
        .crit_chance = p.crit_chance,
        .speed = p.speed,
        .luck = p.luck,
        .mag_mult = p.mag_mult,
        .fire_mult = p.fire_mult,
        .lifesteal = p.lifesteal,
        .bounce_bonus = p.bounce_bonus,
        .burn_rounds = p.burn_rounds,
        .frost_rounds = p.frost_rounds,
        .run_coins = run_coins,
        .kills = kills,
        .weapons = p.weapons,
    };
    save_meta();
}

// The writer puts the snapshot on the card while the game plays on; the
// frame only takes the file's text.
uint64_t Game::save_meta() {
    if (!save_enabled) return 0;
    ++saves_handed;
    return meta::saver().save(meta::save_path(), meta.text());
}

namespace {

// A failed write is kept in mind for the notices that would have said the
// game was saved; the game plays on either way. The title's save says which
// once its snapshot, or a newer one, has been written.
void take_in(Game& game, const meta::Outcome& outcome) {
    game.save_failed = !outcome.saved;
    // told where the save was made: by the notice in play, the banner in the
    // lobby and over its panels (the results say it by their total)
    if (!outcome.saved) {
        game.autosave_notice = AUTOSAVE_NOTICE;
        if (game.scene == Scene::Lobby) game.show_banner("存档失败", 1.3f);
    }
    if (game.title_save == 0 || outcome.number < game.title_save) return;
    game.title_save = 0;
    game.notice = outcome.saved ? "进度已保存" : "存档失败";
    game.notice_timer = 2.6f;
}

} // namespace

void Game::settle_saves() {
    if (!save_enabled) return;
    if (const auto outcome = meta::saver().outcome()) take_in(*this, *outcome);
}

void Game::finish_saves() {
    if (!save_enabled) return;
    if (const auto outcome = meta::saver().finish()) take_in(*this, *outcome);
}
