// Staged scenes for pictures of every screen: each name arranges the Game
// directly, through the ordinary rules, so the picture shows the real thing.
#include "game/game.hpp"

#include "data/enemies.hpp"
#include "data/stations.hpp"
#include "data/weapons.hpp"

#include <array>
#include <cmath>
#include <cstdint>

namespace {

// A shot frozen in mid-air for the fight picture: one of each look.
struct HangingShot {
    uint64_t gun = 0;    // the bullet's weapon
    Vec2 pos{};          // world px
    uint32_t colour = 0; // 0xRRGGBB
};

constexpr std::array<HangingShot, 6> FIGHT_SHOTS{{
    {.gun = 2, .pos = {140, 190}, .colour = 0x4dd2ff},
    {.gun = 5, .pos = {174, 198}, .colour = 0xff8a3d},
    {.gun = 11, .pos = {208, 206}, .colour = 0x7c0eb2},
    {.gun = 13, .pos = {242, 190}, .colour = 0x8ef4ff},
    {.gun = 7, .pos = {276, 198}, .colour = 0xff7a3d},
    {.gun = 9, .pos = {310, 206}, .colour = 0x7c0eb2},
}};

constexpr std::array<Vec2, 3> MELEE_SKELETONS{{{256, 200.4f}, {261, 234.5f}, {266, 268.6f}}};

// The skill picture's ring lies here; the mage steps onto it after casting.
constexpr Vec2 SKILL_CENTRE{300, 216};

// Where the fifth boss is pictured, away from its entry point so both show.
constexpr Vec2 BOSS_STAND{372, 194.4f};
constexpr uint32_t MACHINE_GLOW = 0x6fe0d0;
constexpr std::array<float, 4> HOMING_ANGLES{2.2f, 2.46f, 2.72f, 2.98f};

} // namespace

// Spokes of three around the centre, so every kind of bolt stands apart.
void Game::hang_on_spokes(Vec2 centre) {
    const std::size_t n = bullets.size();
    const float spokes = std::ceil(static_cast<float>(n) / 3);
    for (std::size_t i = 0; i < n; i++) {
        const float r = 64.0f + 44.0f * static_cast<float>(i % 3);
        const float a = static_cast<float>(i / 3) * TAU / spokes;
        bullets[i].pos = centre + from_angle(a) * r;
        bullets[i].speed = 0;
        bullets[i].life = 9;
    }
}

void Game::capture_scene(const std::string& name) {
    // A fresh run standing in room s, with no banner and no blinking hero.
    const auto stage_room = [this](uint64_t s) -> Player& {
        reset_run();
        scene = Scene::Play;
        enter_room(s);
        banner_timer = 0;
        player->invuln = 0;
        player->muzzle = 0;
        return *player;
    };
    const auto stage_lobby = [this] {
        reset_run();
        enter_lobby();
        banner_timer = 0;
    };

    if (name == "title") {
        scene = Scene::Title;
        title_row = 0;
        notice_timer = 0;
    } else if (name == "gallery") {
        scene = Scene::Title;
        panel = Panel::Gallery;
        gallery_cursor = 0;
    } else if (name == "lobby") {
        stage_lobby();
        player->pos = {240, 224.64f};
        near_station = data::station(data::StationKind::Closet);
    } else if (name == "rack") {
        stage_lobby();
        panel = Panel::Rack;
        rack_cursor = rack_slot = 0;
    } else if (name == "heroes") {
        stage_lobby();
        panel = Panel::Closet;
        closet_cursor = 0;
    } else if (name == "menu" || name == "params") {
        stage_lobby();
        panel = Panel::Menu;
        menu_tab = 2;
        menu_row = 1;
    } else if (name == "portal") {
        reset_run();
        enter_dungeon();
        transition = Transition{.t = 2.1f, .dur = 4.5f};
        clock = 7.3f;
    } else if (name == "fight") {
        Player& p = stage_room(0);
        p.hp = 7;
        p.shield = 2;
        p.aim = {1, -0.1f};
        run_coins = 17;
        for (const HangingShot& shot : FIGHT_SHOTS) {
            bullets.push_back(Bullet{.weapon = shot.gun, .pos = shot.pos, .dir = {1, 0}, .radius = 4.5f, .damage = 4,
                                     .speed = 0, .life = 9, .colour = shot.colour, .age = 0.6f, .friendly = true,
                                     .kind = data::WeaponKind::Plain});
        }
    } else if (name == "melee") {
        Player& p = stage_room(0);
        p.pos = {210, 237.6f};
        p.aim = {1, 0};
        p.hp = 7;
        p.shield = 2;
        p.slot = p.weapons.size(); // the signature weapon
        run_coins = 31;
        for (const Vec2 at : MELEE_SKELETONS) spawn_enemy("skeleton", at.x, at.y);
        // one quiet frame lets the room settle before the swing starts
        update(ControlFrame{}, 1.0f / 60);
        player_shoot(false, 0);
        if (!swings.empty()) swings.front().age = 0.58f * swings.front().duration;
        player->invuln = 0;
        player->muzzle = 0.09f;
        player->kick = 0.5f;
        show_banner(std::string(data::weapon(player->signature).name) + " · 近战挥砍", 2.0f);
    } else if (name == "elite") {
        stage_room(2);
    } else if (name == "skill") {
        stage_room(1);
        set_hero(2); // the mage
        use_skill();
        player->pos = SKILL_CENTRE;
        player->invuln = 0;
        // rings by radius, so bolts of different sizes do not cover each other
        for (Bullet& bullet : bullets) {
            const float d = 52.0f + 22.0f * static_cast<float>(static_cast<int>(bullet.radius) % 4);
            bullet.pos = SKILL_CENTRE + bullet.dir * d;
            bullet.speed = 0;
            bullet.life = 9;
        }
    } else if (name == "combo") {
        Player& p = stage_room(2);
        p.ult_charge = MAX_ULT_CHARGE;
        p.pos = {300, 216};
        spawn_enemy("goblin", 300, 129.6f);
        spawn_enemy("goblin", 372, 302.4f);
        spawn_enemy("skeleton", 480, 172.8f);
        use_ultimate();
        player->invuln = 0;
        banner_timer = 1.5f;
        hang_on_spokes(player->pos);
    } else if (name == "shop") {
        Player& p = stage_room(3);
        run_coins = 48;
        near_pedestal.reset();
        if (!pedestals.empty()) {
            p.pos = Vec2{pedestals.front().x, pedestals.front().y} + Vec2{-54, 6};
            near_pedestal = 0;
        }
    } else if (name == "boss") {
        Player& p = stage_room(4);
        if (!enemies.empty()) {
            Enemy& boss = enemies.front();
            boss.hp = 0.42f * boss.max_hp;
            boss.phase = 2;
            boss.flash_time = 0;
        }
        p.hp = 6;
        p.shield = 1;
        p.pos = {180, 237.6f};
        p.aim = {1, -0.15f};
        p.ult_charge = MAX_ULT_CHARGE;
    } else if (name == "bossskill") {
        Player& p = stage_room(24);
        Vec2 entry = BOSS_STAND;
        for (Enemy& enemy : enemies) {
            if (!enemy.boss) continue;
            entry = {enemy.x, enemy.y};
            enemy.hp = 0.55f * enemy.max_hp;
            enemy.flash_time = 0;
            enemy.phase = 2;
            enemy.x = BOSS_STAND.x;
            enemy.y = BOSS_STAND.y;
            break;
        }
        // its attacks start from where it entered, so the picture shows them leaving it
        hazards.push_back(Hazard{.pos = entry, .radius = 168, .max_radius = 168, .age = 0, .life = 0.42f,
                                 .max_life = 0.42f, .damage = 2, .colour = MACHINE_GLOW, .tick = 0.15f,
                                 .kind = HazardKind::Shockwave, .struck = false});
        beams.push_back(Beam{.pos = entry, .angle = 2.5f, .spin = 0, .length = 360, .width = 14, .age = 0.3f,
                             .life = 6, .damage = 1.5f, .colour = MACHINE_GLOW, .hit_cd = 0});
        for (const float angle : HOMING_ANGLES) {
            bullets.push_back(Bullet{.weapon = data::NO_WEAPON, .pos = entry, .dir = from_angle(angle), .radius = 5,
                                     .damage = 2, .speed = 250, .life = 3.6f, .colour = 0xff8a3d, .age = 0,
                                     .friendly = false, .kind = data::WeaponKind::Homing});
        }
        p.hp = 5;
        p.shield = 1;
        p.pos = {156, 267.84f};
        p.aim = {1, -0.2f};
        p.slot = p.weapons.size();
        const data::Biome& biome = data::biome(dungeon);
        show_banner(std::string(biome.boss_name) + "  " + std::string(data::BOSS_ATTACKS[biome.boss_kind].names[0]),
                    2.0f);
    } else if (name == "dead") {
        reset_run();
        enter_room(6);
        scene = Scene::Play;
        kills = 23;
        hits = 147;
        damage_dealt = 1840;
        run_time = 214;
        player->hp = 0;
        finish(false);
        result_lock = 0;
    } else if (name == "win") {
        reset_run();
        kills = 118;
        damage_dealt = 8640;
        hits = 512;
        run_time = 742;
        stage = rooms.size() - 1;
        finish(true);
        result_lock = 0;
    } else {
        scene = Scene::Title;
    }
}
