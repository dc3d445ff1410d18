// Construction, the per-frame dispatch over the four scenes, lobby and
// dungeon entry, and the end of a run.
#include "game/game.hpp"

#include "data/settings.hpp"
#include "data/weapons.hpp"

#include <algorithm>
#include <cmath>

float Transition::k() const {
    if (dur <= 0) return 1;
    return std::clamp(t / dur, 0.0f, 1.0f);
}

Game Game::with_meta(uint64_t seed, Meta meta, bool save_enabled) {
    Game game;
    game.meta = std::move(meta);
    game.seed = seed;
    game.rng.state = static_cast<uint32_t>(seed) | 1u;
    game.hero_index = std::min<uint64_t>(game.meta.hero, data::HEROES.size() - 1);
    game.hero_def = data::HEROES[game.hero_index];
    game.skin_index = data::fold_skin(game.meta.skin);
    for (std::size_t i = 0; i < data::SETTINGS.size(); i++) game.settings[i] = data::SETTINGS[i].initial;
    game.save_enabled = save_enabled;
    game.build_order();
    return game;
}

Game Game::create(uint64_t seed) { return with_meta(seed, Meta::load(), true); }

void Game::start_run() {
    reset_run();
    enter_lobby();
}

void Game::show_banner(std::string text, float seconds) {
    banner = std::move(text);
    banner_timer = seconds;
}

bool Game::setting_on(std::size_t which) const { return settings[which] != 0; }

void Game::raise_shake(float amount) {
    if (setting_on(data::setting::SHAKE)) shake = std::max(shake, amount);
}

void Game::play(Sfx effect) { sounds.push_back(effect); }

int Game::target_fps() const {
    switch (settings[data::setting::FPS]) {
    case 0: return 30;
    case 1: return 45;
    default: return 60;
    }
}

void Game::update(const ControlFrame& controls, float dt) {
    settle_saves();
    clock += dt;
    sounds.clear(); // the program has played the last frame's
    switch (screen_of(scene)) {
    case Scene::Title: update_title(controls, dt); break;
    case Scene::Lobby: update_lobby(controls, dt); break;
    case Scene::Play: update_play(controls, dt); break;
    case Scene::Results: update_results(controls, dt); break;
    }
}

void Game::open_menu() {
    panel = Panel::Menu;
    menu_tab = MenuTab::Settings;
    menu_row = 0;
}

void Game::update_title(const ControlFrame& controls, float dt) {
    if (panel == Panel::Gallery) {
        update_gallery(controls);
        return;
    }
    if (panel != Panel::None) {
        update_panel(controls);
        return;
    }
    if (notice_timer > 0) notice_timer -= dt;

    if (controls.up) title_row = step(title_row, -1, TITLE_ROWS);
    if (controls.down) title_row = step(title_row, 1, TITLE_ROWS);
    if (controls.up || controls.down) play(Sfx::MenuMove);
    if (!controls.a) return;
    play(Sfx::MenuConfirm);
    switch (title_row) {
    case TitleRow::Start: start_run(); break;
    case TitleRow::Continue: resume_run(); break;
    case TitleRow::Gallery:
        gallery_cursor = 0;
        panel = Panel::Gallery;
        break;
    case TitleRow::Settings: open_menu(); break;
    case TitleRow::SaveAndQuit: // the program keeps running; the notice, once the card has the file, says whether it is safe to switch off
        title_save = save_meta();
        if (!save_enabled) {
            notice = "进度已保存";
            notice_timer = 2.6f;
        }
        break;
    }
}

void Game::update_lobby(const ControlFrame& controls, float dt) {
    switch (panel) {
    case Panel::None: break;
    case Panel::Rack:
        update_rack(controls);
        run_down_banner(dt); // its messages come while it is open
        return;
    case Panel::Closet:
        update_closet(controls);
        run_down_banner(dt);
        return;
    case Panel::Gallery: update_gallery(controls); return;
    case Panel::Menu:
    case Panel::Offer: update_panel(controls); return;
    }
    if (controls.start) {
        open_menu();
        play(Sfx::MenuConfirm);
        return;
    }
    update_player(controls, dt);
    update_bullets(dt);
    update_fx(dt);
    if (!player) return;
    search_station(controls);
}

void Game::update_play(const ControlFrame& controls, float dt) {
    // The autosave runs under panels and transitions too, so a run left in the menu is still kept.
    confirm_timer = std::max(confirm_timer - dt, 0.0f);
    autosave_notice = std::max(autosave_notice - dt, 0.0f);
    autosave_timer -= dt;
    if (autosave_timer <= 0) {
        autosave_timer = AUTOSAVE_PERIOD;
        if (player) {
            save_run();
            autosave_notice = AUTOSAVE_NOTICE;
        }
    }

    // nothing else moves while the teleport plays
    if (transition) {
        transition->t += dt;
        if (transition->t >= transition->dur) transition.reset();
        return;
    }
    if (panel != Panel::None) {
        update_panel(controls);
        return;
    }
    if (controls.start) {
        open_menu();
        play(Sfx::MenuConfirm);
        return;
    }
    // hit-stop freezes the fight but lets sparks and numbers play out
    if (hitstop > 0) {
        hitstop -= dt;
        update_fx(dt);
        return;
    }

    run_time += dt;

    // entities, in the order their effects must see each other
    update_player(controls, dt);
    update_allies(dt);
    update_enemies(dt);
    update_swings(dt);
    update_bullets(dt);
    update_hazards(dt);
    update_beams(dt);
    update_pickups(dt);
    update_shop(controls.a, controls.b, dt);
    update_fx(dt);

    // open the door once the room is empty, then see whether the player walked through it
    check_clear();
    check_door();

    // the pause between a boss kill and the upgrade offer
    if (boss_timer > 0) {
        boss_timer -= dt;
        if (boss_timer <= 0) after_boss();
    }
}

void Game::update_results(const ControlFrame& controls, float dt) {
    result_lock = std::max(result_lock - dt, 0.0f);
    if (result_lock > 0) return;
    if (controls.a || controls.b || controls.start) {
        play(Sfx::MenuConfirm);
        start_run();
    }
}

// The guns laid out five to a row.
void Game::update_gallery(const ControlFrame& controls) {
    gallery_cursor = walk_grid(gallery_cursor, data::GUNS.size(), RACK_PER_ROW, controls);
    if (controls.left || controls.right || controls.up || controls.down) play(Sfx::MenuMove);
    if (controls.a || controls.b || controls.start) close_panel();
}

void Game::enter_lobby() {
    scene = Scene::Lobby;
    panel = Panel::None;
    room = Room::walled(); // the hall: no obstacles and no door
    room->cleared = true;
    clear_room_lists();
    offer.clear();
    dummy = Dummy{.pos = {470.4f, 103.2f}, .radius = 18};
    near_station.reset();
    banner.clear();
    banner_timer = 0;
    if (player) {
        // back home: healed, the shield topped up to the lobby's, every cooldown and charge reset
        Player& p = *player;
        p.pos = {300, 259.2f};
        p.hp = p.max_hp;
        p.shield = std::min(p.max_shield, LOBBY_SHIELD);
        p.invuln = p.dash_cd = p.dash_time = 0;
        p.ult_charge = p.ult_cd = p.skill_cd = 0;
        p.frenzy = p.regen = p.reload = 0;
    }
}

void Game::clear_room_lists() {
    // swings, hazards and beams are left to run out on their own
    enemies.clear();
    bullets.clear();
    pickups.clear();
    parts.clear();
    texts.clear();
    allies.clear();
    pedestals.clear();
}

void Game::enter_dungeon() {
    scene = Scene::Play;
    panel = Panel::None;
    stage = 0;
    enter_room(0);
    transition = Transition{.t = 0, .dur = 4.5f};
    play(Sfx::Teleport);
    if (player) player->slot = player->weapons.size(); // the slot past the guns is the signature weapon
    show_banner(rules_room_name(), 1.3f);
}

void Game::finish(bool run_won) {
    if (scene >= Scene::Results) return; // death and victory in one frame count once
    won = run_won;
    lost = !run_won;
    result_lock = 0.8f;
    scene = Scene::Results;
    panel = Panel::None;
    float total = 2.0f * static_cast<float>(kills) + std::round(damage_dealt / 80.0f) +
                  3.0f * static_cast<float>(stage + 1) + (run_won ? 60.0f : 0.0f);
    reward = static_cast<int32_t>(std::clamp(std::round(total), 1.0f, 1e9f));
    // a hoard near the top of the counter stays there instead of wrapping negative
    meta.coins = static_cast<int32_t>(std::min<int64_t>(int64_t{meta.coins} + reward, INT32_MAX));
    meta.run.reset(); // a finished run cannot be resumed
    save_meta();
}
