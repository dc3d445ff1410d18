// Staged scenes for pictures of every screen: each name arranges the Game
// directly, through the ordinary rules, so the picture shows the real thing.
#include "game/game.hpp"

#include "data/enemies.hpp"
#include "data/stations.hpp"
#include "data/weapons.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// A shot frozen in mid-air for the fight picture: one of each look.
struct HangingShot {
    // An id rather than a slot index: fight() copies it straight into Bullet::weapon.
    uint64_t gun = 0;    // the bullet's weapon
    Vec2 pos{};          // world px
    uint32_t colour = 0; // 0xRRGGBB
};

// The shots stand 34 px apart from x 140 to 310, with y stepping through 190, 198 and 206 so that
// neighbours never share a height.
constexpr std::array<HangingShot, 6> FIGHT_SHOTS{{
    {.gun = 2, .pos = {140, 190}, .colour = 0x4dd2ff},
    {.gun = 5, .pos = {174, 198}, .colour = 0xff8a3d},
    {.gun = 11, .pos = {208, 206}, .colour = 0x7c0eb2},
    {.gun = 13, .pos = {242, 190}, .colour = 0x8ef4ff},
    {.gun = 7, .pos = {276, 198}, .colour = 0xff7a3d},
    {.gun = 9, .pos = {310, 206}, .colour = 0x7c0eb2},
}};

// Measured from the hero's place in melee(), {210, 237.6}, these stand about 59, 51 and 64 px off,
// in a shallow arc on the side he aims at.
constexpr std::array<Vec2, 3> MELEE_SKELETONS{{{256, 200.4f}, {261, 234.5f}, {266, 268.6f}}};


// Where the fifth boss is pictured, away from its entry point so both show.
constexpr Vec2 BOSS_STAND{372, 194.4f};
constexpr uint32_t MACHINE_GLOW = 0x6fe0d0;
// Radians, 0.26 apart. Seen from the boss's entry point near {432, 216}, the hero in boss_skill()
// lies at about 2.96, so the fan opens on his side and its last shot nearly points at him.
constexpr std::array<float, 4> HOMING_ANGLES{2.2f, 2.46f, 2.72f, 2.98f};

} // namespace

// Spokes of three around the centre, so every kind of bolt stands apart.
void Game::hang_on_spokes(Vec2 centre) {
    const std::size_t n = bullets.size();
    // Rounded up so a last, partly filled spoke still gets its own angle: 8 bullets make 3 spokes,
    // 120 degrees apart, the last holding two. With no bullets this is 0, but the loop that
    // divides by it never runs.
    const float spokes = std::ceil(static_cast<float>(n) / 3);
    for (std::size_t i = 0; i < n; i++) {
        // The remainder picks the place along the spoke, 64, 108 or 152 px out, while the whole
        // quotient i / 3 below picks the spoke.
        const float r = 64.0f + 44.0f * static_cast<float>(i % 3);
        const float a = static_cast<float>(i / 3) * TAU / spokes;
        bullets[i].pos = centre + from_angle(a) * r;
        // With no speed update_bullets leaves the round where it hangs, though its life still runs
        // down, so it lasts 9 seconds of play.
        bullets[i].speed = 0;
        bullets[i].life = 9;
    }
}

namespace {

// A fresh run standing in room s, with no banner and no blinking hero.
Player& stage_room(Game& g, uint64_t s) {
    g.reset_run();
    g.scene = Scene::Play;
    // Rooms run five to a dungeon, so s is dungeon * 5 + room: 2 is the first elite room, 4 the
    // first boss and 24 the fifth boss. Entering also calls save_run.
    g.enter_room(s);
    // These resets must follow enter_room, which shows the room's banner and gives the hero 1.4
    // seconds of spawn protection.
    g.banner_timer = 0;
    g.player->invuln = 0;
    g.player->muzzle = 0;
    return *g.player;
}

void stage_lobby(Game& g) {
    g.reset_run();
    g.enter_lobby();
    g.banner_timer = 0;
}

void title(Game& g) {
    g.scene = Scene::Title;
    g.title_row = TitleRow::Start;
    g.notice_timer = 0;
}

void gallery(Game& g) {
    g.scene = Scene::Title;
    g.panel = Panel::Gallery;
    g.gallery_cursor = 0;
}

void lobby(Game& g) {
    stage_lobby(g);
    g.player->pos = {240, 224.64f};
    // Set by hand, as no frame is run here after the hero is moved.
    g.near_station = data::station(data::StationKind::Closet);
}

void rack(Game& g) {
    stage_lobby(g);
    g.panel = Panel::Rack;
    g.rack_cursor = g.rack_slot = 0;
}

void heroes(Game& g) {
    stage_lobby(g);
    g.panel = Panel::Closet;
    g.closet_cursor = 0;
}

void params(Game& g) {
    stage_lobby(g);
    g.panel = Panel::Menu;
    g.menu_tab = MenuTab::Settings;
    g.menu_row = 1;
}

void portal(Game& g) {
    g.reset_run();
    g.enter_dungeon();
    // Replaces whatever transition entering the dungeon left, freezing it a little under halfway:
    // 2.1 of 4.5 seconds.
    g.transition = Transition{.t = 2.1f, .dur = 4.5f};
    g.clock = 7.3f;
}

void fight(Game& g) {
    Player& p = stage_room(g, 0);
    p.hp = 7;
    p.shield = 2;
    p.aim = {1, -0.1f};
    g.run_coins = 17;
    for (const HangingShot& shot : FIGHT_SHOTS) {
        g.bullets.push_back(Bullet{.weapon = shot.gun, .pos = shot.pos, .dir = {1, 0}, .radius = 4.5f, .damage = 4,
                                   .speed = 0, .life = 9, .colour = shot.colour, .age = 0.6f, .friendly = true,
                                   .kind = data::WeaponKind::Plain});
    }
}

void melee(Game& g) {
    Player& p = stage_room(g, 0);
    p.pos = {210, 237.6f};
    p.aim = {1, 0};
    p.hp = 7;
    p.shield = 2;
    // One past the last carried weapon.
    p.slot = p.weapons.size(); // the signature weapon
    g.run_coins = 31;
    for (const Vec2 at : MELEE_SKELETONS) g.spawn_enemy(data::EnemyType::Skeleton, at.x, at.y);
    // one quiet frame lets the room settle before the swing starts
    g.update(ControlFrame{}, 1.0f / 60);
    g.player_shoot(false, 0);
    // The swing is caught 58% of the way through its own duration, whatever that is; the check
    // keeps front() off an empty list.
    if (!g.swings.empty()) g.swings.front().age = 0.58f * g.swings.front().duration;
    g.player->invuln = 0;
    g.player->muzzle = 0.09f;
    g.player->kick = 0.5f;
    g.show_banner(std::string(data::weapon(g.player->signature).name) + " · 近战挥砍", 2.0f);
}

void elite(Game& g) {
    stage_room(g, 2);
}

void skill(Game& g) {
    stage_room(g, 1);
    g.set_hero(2); // the mage
    g.use_skill();
    g.player->pos = Room::CENTRE;
    g.player->invuln = 0;
    // rings by radius, so bolts of different sizes do not cover each other
    for (Bullet& bullet : g.bullets) {
        // The radius is cut to a whole number and its remainder by 4 picks a ring at 52, 74, 96 or
        // 118 px: radius 5 gives 1, so 74 px. Each bolt keeps its own direction from the centre.
        const float d = 52.0f + 22.0f * static_cast<float>(static_cast<int>(bullet.radius) % 4);
        bullet.pos = Room::CENTRE + bullet.dir * d;
        bullet.speed = 0;
        bullet.life = 9;
    }
}

void combo(Game& g) {
    Player& p = stage_room(g, 2);
    // Filled before use_ultimate below, so the charge is there when it is called.
    p.ult_charge = MAX_ULT_CHARGE;
    p.pos = Room::CENTRE;
    g.spawn_enemy(data::EnemyType::Goblin, 300, 129.6f);
    g.spawn_enemy(data::EnemyType::Goblin, 372, 302.4f);
    g.spawn_enemy(data::EnemyType::Skeleton, 480, 172.8f);
    g.use_ultimate();
    g.player->invuln = 0;
    g.banner_timer = 1.5f;
    // Comes last, since it rearranges every bullet in the list at that moment, around where the
    // hero now stands.
    g.hang_on_spokes(g.player->pos);
}

void shop(Game& g) {
    Player& p = stage_room(g, 3);
    g.run_coins = 48;
    g.near_pedestal.reset();
    if (!g.pedestals.empty()) {
        // The hero stands 54 px to the left of the first pedestal and 6 px lower; index 0 then
        // marks that pedestal as the near one, whereas reset() means none.
        p.pos = Vec2{g.pedestals.front().x, g.pedestals.front().y} + Vec2{-54, 6};
        g.near_pedestal = 0;
    }
}

void boss(Game& g) {
    Player& p = stage_room(g, 4);
    if (!g.enemies.empty()) {
        // enter_room adds the boss before its minions, so the front of the list is the boss.
        Enemy& boss = g.enemies.front();
        boss.hp = 0.42f * boss.max_hp;
        boss.phase = 2;
        boss.flash_time = 0;
    }
    p.hp = 6;
    p.shield = 1;
    p.pos = {180, 237.6f};
    p.aim = {1, -0.15f};
    p.ult_charge = MAX_ULT_CHARGE;
}

void boss_skill(Game& g) {
    Player& p = stage_room(g, 24);
    // Only a fallback for a room without a boss; otherwise the loop replaces it with the boss's
    // entry point.
    Vec2 entry = BOSS_STAND;
    for (Enemy& enemy : g.enemies) {
        if (!enemy.is_boss()) continue;
        // Read before x and y are overwritten below, or the attacks would start from the new stand
        // instead.
        entry = enemy.pos();
        enemy.hp = 0.55f * enemy.max_hp;
        enemy.flash_time = 0;
        enemy.phase = 2;
        enemy.x = BOSS_STAND.x;
        enemy.y = BOSS_STAND.y;
        break;
    }
    // its attacks start from where it entered, so the picture shows them leaving it
    g.hazards.push_back(Hazard{.pos = entry, .radius = 168, .max_radius = 168, .age = 0, .life = 0.42f,
                               .max_life = 0.42f, .damage = 2, .colour = MACHINE_GLOW, .tick = 0.15f,
                               .kind = HazardKind::Shockwave, .struck = false});
    // At 2.5 radians the beam falls between the second and third homing shots.
    g.beams.push_back(Beam{.pos = entry, .angle = 2.5f, .spin = 0, .length = 360, .width = 14, .age = 0.3f,
                           .life = 6, .damage = 1.5f, .colour = MACHINE_GLOW, .hit_cd = 0});
    for (const float angle : HOMING_ANGLES) {
        g.bullets.push_back(Bullet{.weapon = data::NO_WEAPON, .pos = entry, .dir = from_angle(angle), .radius = 5,
                                   .damage = 2, .speed = 250, .life = 3.6f, .colour = 0xff8a3d, .age = 0,
                                   .friendly = false, .kind = data::WeaponKind::Homing});
    }
    p.hp = 5;
    p.shield = 1;
    p.pos = {156, 267.84f};
    p.aim = {1, -0.2f};
    p.slot = p.weapons.size();
    const data::Biome& biome = data::biome(g.dungeon);
    g.show_banner(std::string(biome.boss_name) + "  " + std::string(data::boss_attacks(biome.boss_kind).names[0]),
                  2.0f);
}

void dead(Game& g) {
    g.reset_run();
    // Room 6 is the second fight of the second dungeon. Its door is still shut, so rooms_cleared
    // counts the 6 rooms behind it and not this one.
    g.enter_room(6);
    g.scene = Scene::Play;
    // The totals go in after reset_run and before finish, so they are in place when the run ends.
    g.kills = 23;
    g.hits = 147;
    g.damage_dealt = 1840;
    g.run_time = 214;
    g.player->hp = 0;
    g.finish(false);
    g.result_lock = 0;
}

void win(Game& g) {
    g.reset_run();
    g.kills = 118;
    g.damage_dealt = 8640;
    g.hits = 512;
    g.run_time = 742;
    // The stage is set directly, without enter_room, so no boss or minions are spawned. The
    // subtraction needs a filled room list, as the size is unsigned.
    g.stage = g.rooms.size() - 1;
    g.finish(true);
    g.result_lock = 0;
}

// The table's length is fixed at 18, so adding a scene means raising it too; a length above the
// number of rows would leave an entry with a null stage.
struct Staging {
    std::string_view name;
    void (*stage)(Game&);
};

// Every staged scene by the name CV_SCENE gives; "menu" is another name for "params".
constexpr std::array<Staging, 18> SCENES{{
    {"title", title},
    {"gallery", gallery},
    {"lobby", lobby},
    {"rack", rack},
    {"heroes", heroes},
    {"menu", params},
    {"params", params},
    {"portal", portal},
    {"fight", fight},
    {"melee", melee},
    {"elite", elite},
    {"skill", skill},
    {"combo", combo},
    {"shop", shop},
    {"boss", boss},
    {"bossskill", boss_skill},
    {"dead", dead},
    {"win", win},
}};

} // namespace

// An unknown name shows the title.
void Game::capture_scene(const std::string& name) {
    // Names must match exactly, case included, and the first match ends the search.
    for (const Staging& staging : SCENES)
        if (staging.name == name) return staging.stage(*this);
    // Unlike title(), this changes only the scene and leaves the selected row and the notice as
    // they were.
    scene = Scene::Title;
}
