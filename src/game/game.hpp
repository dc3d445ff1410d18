// The Game: the one record that holds everything but input. Every rule of
// play is a method; the declarations below are grouped by the file that
// defines them, so this header is the map of the rules.
#pragma once

#include "data/heroes.hpp"
#include "data/settings.hpp"
#include "data/sfx.hpp"
#include "data/stations.hpp"
#include "data/weapons.hpp"
#include "game/control_frame.hpp"
#include "game/entities.hpp"
#include "game/player.hpp"
#include "game/rng.hpp"
#include "game/room.hpp"
#include "game/vec2.hpp"
#include "meta/meta.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class Scene : uint8_t { Title = 0, Lobby = 1, Play = 2, Results = 3 };
// The screen a scene byte stands for: any value above Play is the results.
constexpr Scene screen_of(Scene scene) { return scene > Scene::Play ? Scene::Results : scene; }

inline constexpr uint64_t BASE_SEED = 0x5A17C0DE; // the seed of every game the program plays
inline constexpr float AUTOSAVE_PERIOD = 6;       // s between the autosaves of a run in play
inline constexpr float AUTOSAVE_NOTICE = 1.4f;    // s the notice of a save in play stays
inline constexpr uint64_t RACK_PER_ROW = 5;       // guns a row on the rack and in the gallery
inline constexpr uint64_t CLOSET_PER_ROW = 4;     // heroes a row in the closet
inline constexpr std::size_t OFFER_CARDS = 3;     // upgrades a beaten boss offers to choose from

// A gun id past 0 from a draw u in [0, 1): any gun but the pistol. The rare
// draw of exactly 1 names none.
inline uint64_t gun_but_the_pistol(float u) {
    return static_cast<uint64_t>(std::floor(static_cast<float>(data::GUNS.size() - 1) * u)) + 1;
}
inline constexpr int32_t LOBBY_SHIELD = 3;  // the shield a hero has in the lobby, at most

// The title screen's entries, top to bottom: 开始游戏, 继续冒险, 武器图鉴, 设置, 存档并退出.
enum class TitleRow : uint64_t { Start = 0, Continue = 1, Gallery = 2, Settings = 3, SaveAndQuit = 4 };
inline constexpr uint64_t TITLE_ROWS = static_cast<uint64_t>(TitleRow::SaveAndQuit) + 1;

// The menu's tabs, left to right: 角色, 装备, 设置, 进度.
enum class MenuTab : uint64_t { Hero = 0, Gear = 1, Settings = 2, Progress = 3 };
inline constexpr uint64_t MENU_TABS = static_cast<uint64_t>(MenuTab::Progress) + 1;

// The entry `by` steps on from `at` in a ring of `count`, up and down alike.
template <typename Entry> constexpr Entry step(Entry at, int64_t by, uint64_t count) {
    return static_cast<Entry>((static_cast<uint64_t>(at) + count + static_cast<uint64_t>(by)) % count);
}

// An overlay that takes the frame's input while it is open.
enum class Panel : uint8_t { None = 0, Menu = 1, Offer = 2, Rack = 3, Closet = 4, Gallery = 5 };

// A screen transition; play is frozen while it runs.
struct Transition {
    float t = 0;   // s elapsed
    float dur = 0; // s in all

    float k() const;
};

// The lobby's practice dummy.
struct Dummy {
    Vec2 pos = {};    // world px
    float radius = 0; // px
};

struct Game {
    // Progression and selection
    Meta meta;                             // the progression record, written back whole on each save
    bool save_enabled = true;              // false: no rule writes the progression file
    bool save_failed = false;              // the last write of the progression file failed; the next one tries again
    uint64_t saves_handed = 0;             // snapshots of the record this game has handed to the file's writer
    uint64_t title_save = 0;               // the writer's number of the snapshot the title's notice waits for; 0: none
    uint64_t seed = 0;                     // base seed of every run and room
    uint64_t hero_index = 0;               // selected hero, a row of HEROES
    uint64_t skin_index = 0;               // selected skin, a row of SKINS
    data::HeroDef hero_def{};              // copy of the selected hero's row
    std::array<uint64_t, data::SETTINGS.size()> settings{}; // fps, volume, shake, numbers, bars, particles, aim, texture

    // Screens and interface
    Scene scene = Scene::Title;
    Panel panel = Panel::None;
    TitleRow title_row = TitleRow::Start;  // title menu entry
    MenuTab menu_tab = MenuTab::Hero;      // menu tab
    uint64_t menu_row = 0;                 // row of the settings tab
    uint64_t offer_row = 0;                // upgrade offer row, 0..2
    uint64_t rack_cursor = 0;              // rack gun cursor, a row of GUNS
    uint64_t rack_slot = 0;                // rack slot cursor
    uint64_t closet_cursor = 0;            // closet hero cursor, a row of HEROES
    uint64_t gallery_cursor = 0;           // gallery gun cursor, a row of GUNS
    std::string notice;                    // title-screen message
    float notice_timer = 0;                // s the notice stays
    std::string banner;                    // lobby and play message
    float banner_timer = 0;                // s the banner stays
    float autosave_timer = AUTOSAVE_PERIOD; // s to the next autosave in play
    float autosave_notice = 0;             // s the autosave notice stays
    float confirm_timer = 0;               // s in which a second A confirms leaving the run
    float result_lock = 0;                 // s before the results screen takes input
    std::optional<Transition> transition;  // the running screen transition
    float clock = 0;                       // s since start-up, every scene
    std::vector<Sfx> sounds;               // this frame's sound effects, emptied as the next frame starts; the program plays them

    // Run in progress
    std::optional<Player> player;          // the hero on the field
    std::vector<RoomInfo> rooms;           // the floor plan: every dungeon's rooms in turn
    uint64_t stage = 0;                    // index of the current room in rooms
    uint64_t dungeon = 0;                  // the dungeon, a row of BIOMES; copied from the current room
    uint64_t floor_room = 0;               // room within the dungeon; copied from the current room
    std::optional<Room> room;              // the loaded room
    std::vector<Enemy> enemies;            // live enemies, in spawn order
    uint32_t next_uid = 1;                 // uid of the next enemy
    std::vector<Bullet> bullets;           // every projectile, friendly and hostile
    std::vector<Swing> swings;             // melee swings
    std::vector<Hazard> hazards;           // ground hazards
    std::vector<Beam> beams;               // beams
    std::vector<Ally> allies;              // allied units
    std::vector<Pickup> pickups;           // pickups on the floor
    std::vector<Part> parts;               // particles
    std::vector<FloatText> texts;          // floating texts
    std::vector<Pedestal> pedestals;       // shop pedestals of a supply room
    std::optional<std::size_t> near_pedestal; // pedestal within reach
    std::vector<Upgrade> offer;            // upgrades offered after a boss
    int32_t run_coins = 0;                 // coins picked up this run
    uint64_t kills = 0;                    // enemies killed this run
    uint64_t shots = 0;                    // shots fired this run
    uint64_t hits = 0;                     // projectile hits this run
    float damage_dealt = 0;                // damage dealt this run
    uint64_t rooms_entered = 0;            // rooms entered this run
    uint64_t items_bought = 0;             // shop items bought this run
    float run_time = 0;                    // s of play this run
    int32_t reward = 0;                    // coins awarded when the run ended
    bool won = false;                      // the run ended in victory
    bool lost = false;                     // the run ended in death
    float hitstop = 0;                     // s of frozen play left (effects still run)
    float shake = 0;                       // screen-shake amount
    float boss_timer = 0;                  // s from a boss kill to the upgrade offer
    Rng rng;                               // the random generator

    // Lobby
    std::optional<Dummy> dummy;            // the practice dummy, lobby only
    std::optional<data::Station> near_station; // the station within reach

    // game.cpp: construction, the frame dispatch, scenes and the end of a run
    static Game with_meta(uint64_t seed, Meta meta, bool save_enabled);
    static Game create(uint64_t seed); // loads the progression file; saving on
    void update(const ControlFrame& controls, float dt);
    void start_run(); // a fresh run, waiting in the lobby
    void enter_lobby();
    void enter_dungeon();
    void clear_room_lists(); // what a room or the lobby starts without
    void finish(bool won);
    void update_title(const ControlFrame& controls, float dt);
    void update_lobby(const ControlFrame& controls, float dt);
    void update_play(const ControlFrame& controls, float dt);
    void update_results(const ControlFrame& controls, float dt);
    void update_gallery(const ControlFrame& controls);
    void open_menu();
    void show_banner(std::string text, float seconds);
    bool setting_on(std::size_t which) const; // a switch of data::SETTINGS is on
    void raise_shake(float amount);           // shake = max(shake, amount), only with the shake setting on
    int target_fps() const;                   // frames a second the "fps" setting asks for
    void play(Sfx effect);                    // a sound effect for this frame

    // dungeon.cpp: the floor plan, rooms and doors
    void build_order();
    void enter_room(uint64_t stage);
    void check_clear();
    void check_door();
    void after_boss();
    std::string rules_room_name() const; // title of the current room
    uint64_t rooms_cleared() const;      // rooms of the run whose fight is over: those left behind and this one if it is

    // spawn.cpp: putting enemies into a room, finding them again, and the wall queries
    void spawn_enemy(data::EnemyType type, float x, float y);
    void spawn_far(data::EnemyType type, float px, float py, float min_dist);
    bool free_at(float x, float y, float r) const;                    // the square of half-size r touches no wall
    bool clear_way(Vec2 from, Vec2 to, float r) const;                // that square slides from one point to the other touching none
    std::optional<Vec2> nearest_free(float x, float y, float r) const; // centre of the nearest free tile
    Enemy* find_enemy(uint32_t uid);                                  // the first enemy with this uid, dead or not
    const Enemy* nearest_enemy(Vec2 from, float within) const;        // the nearest living one closer than within; the earlier on ties
    const Enemy* living_boss() const;                                 // the first living boss
    std::vector<uint32_t> enemies_within(Vec2 at, float reach) const; // living ones whose centre is closer than reach
    std::vector<uint32_t> enemies_touching(Vec2 at, float reach) const; // living ones whose body comes closer than reach

    // player.cpp: the hero on the field; update_player runs the steps below in order
    void update_player(const ControlFrame& controls, float dt);
    void move_hero(Player& p, Vec2 move, float dt); // p: the hero, detached from the Game
    void aim_hero(Player& p, Vec2 move);
    static void run_hero_timers(Player& p, float dt);
    static void regenerate_shield(Player& p, float dt);
    static void heal_over_time(Player& p, float dt);
    static void reload_gun(Player& p, float dt);
    void rain_arrows();
    void strike_with_barrier();
    void switch_weapon(const ControlFrame& controls);
    void start_dash();
    void fire_weapon(const ControlFrame& controls, float dt);
    void whirlwind_aura(float dt);
    void hurt_player(float amount);
    static float reload_time(const Player& shooter); // s a gun takes to reload

    // weapons.cpp: carried guns, the firing interval and shooting
    bool add_weapon(uint64_t gun, bool silent);
    bool equip_weapon(uint64_t gun);
    float fire_rate() const;
    void player_shoot(bool charged, float damage_override);
    bool shot_blocked(float x0, float y0, float x1, float y1) const;

    // skills.cpp: one per hero, those of more than a few lines on their own
    void use_skill();
    void healing_ring(Player& p);
    void shadow_step(Player& p);

    // ultimates.cpp: one per hero; living holds the enemies alive as it began
    bool use_ultimate();
    Enemy* living_enemy(uint32_t uid); // the enemy with this uid, unless gone or dead
    void strike_near(const Player& p, const std::vector<uint32_t>& living, float reach, float amount, float push);
    void judgement(Player& p, const std::vector<uint32_t>& living);
    void arrow_storm(const Player& p);
    void meteor_fall(const Player& p, const std::vector<uint32_t>& living);
    void blood_rage(Player& p, const std::vector<uint32_t>& living);
    void overload(const Player& p, const std::vector<uint32_t>& living);
    void reaping(Player& p, const std::vector<uint32_t>& living);
    void holy_guard(Player& p, const std::vector<uint32_t>& living);
    void army_of_the_dead(const Player& p, const std::vector<uint32_t>& living);
    void star_fall(Player& p);
    void lava_burst(Player& p, const std::vector<uint32_t>& living);
    void rain_arrow(float cx, float cy, float power);

    // allies.cpp
    void update_allies(float dt);

    // bullets.cpp: every projectile in flight; i is a round's index, looked up again after every call out
    void update_bullets(float dt);
    void steer_round(Bullet& round, float dt) const;
    bool bounce_off_wall(std::size_t i, Vec2 before); // before: where it stood before this frame's move; false: the round is gone
    void strike_hero(std::size_t i);
    bool strike_dummy(std::size_t i);    // false: the round is gone
    void strike_enemy(std::size_t i, Enemy& target);

    // effects.cpp: particles, sparks, explosions, floating texts, shake and banner timers
    void add_part(const Part& part); // keeps the list at 360 by dropping the oldest
    void burst(float x, float y, float speed, uint32_t colour, uint32_t count);
    void impact(float x, float y, uint64_t weapon);
    void explode_at(float x, float y, float radius, float damage, uint32_t colour);
    void update_fx(float dt);
    void run_down_banner(float dt); // also while the rack or the closet is open

    // damage.cpp: damage, knock-back, death and drops
    void damage_uid(uint32_t uid, bool knock, bool crit, float amount, float knock_dist);
    void try_move_uid(uint32_t uid, float dist);           // away from the hero
    void push_away(uint32_t uid, Vec2 from, float dist); // straight away from a point
    void kill_uid(uint32_t uid);

    // enemies.cpp: enemy behaviour; each enemy acts on a working copy, i its place in the list
    void update_enemies(float dt);
    void leave_wall(Enemy& enemy, float dt) const;
    bool act_enemy(Enemy& enemy, std::size_t& i, float dt); // false: a bomber went off
    void bomber_blast(const Enemy& enemy, std::size_t& i);
    void touch_hero(std::size_t i, uint32_t uid);
    void walk_enemy(Enemy& enemy, Vec2 step, bool through_walls); // wall rule (unless through walls or no-clip), then the room clamp
    void fire_hostile(Vec2 from, float angle, const ShotDef& shot);

    // boss.cpp: the boss branch of the enemy update and its attacks
    void update_boss(Enemy& boss, float dt); // boss: the frame's working copy, written back by the caller

    // melee.cpp: swings, beams and ground hazards
    void update_swings(float dt);
    void update_beams(float dt);
    void update_hazards(float dt);
    void spawn_hazard(HazardKind kind, float x, float y, float radius, float life, float damage);

    // pickups.cpp
    void update_pickups(float dt);

    // shop.cpp: the supply room's pedestals and the upgrades
    void stock_shop(); // three different items on the supply room's pedestals
    void update_shop(bool a, bool b, float dt);
    bool buy_item(std::size_t index);
    void apply_upgrade(const Upgrade& upgrade);

    // lobby.cpp: stations, the rack, the closet and choosing a hero
    void search_station(const ControlFrame& controls);
    void interact(const data::Station& station);
    void update_rack(const ControlFrame& controls);
    void update_closet(const ControlFrame& controls);
    bool pick_hero(uint64_t hero);
    void set_hero(uint64_t hero);    // select_hero, then save the record
    void select_hero(uint64_t hero); // the hero in use, in the record and, changed in the lobby, on the field
    bool supply_buy();

    // panels.cpp: the menu and the upgrade offer
    void update_panel(const ControlFrame& controls);
    void close_panel(); // back to what lay under the panel, with the back sound

    // run_save.cpp: the saved run and the progression file
    void reset_run();
    bool resume_run();
    void save_run();
    uint64_t save_meta(); // hands a snapshot of the record to the file's writer while saving is on; its number, 0 when off
    void settle_saves(); // takes in the writer's newest outcome, if one has come
    void finish_saves(); // waits for the writer to finish what it was handed (at exit), then takes it in

    // capture.cpp: staged scenes for pictures
    void capture_scene(const std::string& name);
    void hang_on_spokes(Vec2 centre); // every bullet still, on spokes of three at 64, 108 and 152 px

    // autopilot.cpp: the player that plays unattended
    ControlFrame autopilot() const;
    Vec2 bot_step(float fx, float fy, float tx, float ty) const; // unit direction around walls, or zero
};
