// The Game: the one record that holds everything but input. Every rule of
// play is a method; the declarations below are grouped by the file that
// defines them, so this header is the map of the rules.
#pragma once

#include "data/heroes.hpp"
#include "data/stations.hpp"
#include "game/control_frame.hpp"
#include "game/entities.hpp"
#include "game/player.hpp"
#include "game/rng.hpp"
#include "game/room.hpp"
#include "game/vec2.hpp"
#include "meta/meta.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class Scene : uint8_t { Title = 0, Lobby = 1, Play = 2, Results = 3 };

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

// Number of settings in the menu, in the order of data::SETTINGS.
inline constexpr std::size_t SETTING_COUNT = 8;

struct Game {
    // Progression and selection
    Meta meta;                             // the progression record, written back whole on each save
    bool save_enabled = true;              // false: no rule writes the progression file
    uint64_t seed = 0;                     // base seed of every run and room
    uint64_t hero_index = 0;               // selected hero, 0..9
    uint64_t skin_index = 0;               // selected skin, 0..3
    data::HeroDef hero_def{};              // copy of the selected hero's row
    std::array<uint64_t, SETTING_COUNT> settings{}; // fps, volume, shake, numbers, bars, particles, aim, texture

    // Screens and interface
    Scene scene = Scene::Title;
    Panel panel = Panel::None;
    uint64_t title_row = 0;                // title menu entry, 0..4
    uint64_t menu_tab = 0;                 // menu tab, 0..3
    uint64_t menu_row = 0;                 // row of the settings tab
    uint64_t offer_row = 0;                // upgrade offer row, 0..2
    uint64_t rack_cursor = 0;              // rack gun cursor, 0..14
    uint64_t rack_slot = 0;                // rack slot cursor
    uint64_t closet_cursor = 0;            // closet hero cursor, 0..9
    uint64_t gallery_cursor = 0;           // gallery gun cursor, 0..14
    std::string notice;                    // title-screen message
    float notice_timer = 0;                // s the notice stays
    std::string banner;                    // lobby and play message
    float banner_timer = 0;                // s the banner stays
    float autosave_timer = 6;              // s to the next autosave in play
    float autosave_notice = 0;             // s the autosave notice stays
    float confirm_timer = 0;               // s in which a second A confirms leaving the run
    float result_lock = 0;                 // s before the results screen takes input
    std::optional<Transition> transition;  // the running screen transition
    float clock = 0;                       // s since start-up, every scene

    // Run in progress
    std::optional<Player> player;          // the hero on the field
    std::vector<RoomInfo> rooms;           // the floor plan: 30 rooms
    uint64_t stage = 0;                    // index of the current room in rooms
    uint64_t dungeon = 0;                  // 0..5, copied from the current room
    uint64_t floor_room = 0;               // 0..4, copied from the current room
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
    void enter_lobby();
    void enter_dungeon();
    void finish(bool won);
    void update_title(const ControlFrame& controls, float dt);
    void update_lobby(const ControlFrame& controls, float dt);
    void update_play(const ControlFrame& controls, float dt);
    void update_results(const ControlFrame& controls, float dt);
    void update_gallery(const ControlFrame& controls);
    void open_menu();
    int target_fps() const; // frames a second the "fps" setting asks for

    // dungeon.cpp: the floor plan, rooms and doors
    void build_order();
    void enter_room(uint64_t stage);
    void check_clear();
    void check_door();
    void after_boss();

    // lobby.cpp: stations, the rack and the closet
    void search_station(const ControlFrame& controls);
    void interact(const data::Station& station);
    void update_rack(const ControlFrame& controls);
    void update_closet(const ControlFrame& controls);

    // panels.cpp: the menu and the upgrade offer
    void update_panel(const ControlFrame& controls);

    // run_save.cpp: the saved run
    void reset_run();
    bool resume_run();
    void save_run();

    // player.cpp
    void update_player(const ControlFrame& controls, float dt);
    // allies.cpp
    void update_allies(float dt);
    // enemies.cpp
    void update_enemies(float dt);
    // melee.cpp: swings, beams and hazards
    void update_swings(float dt);
    void update_hazards(float dt);
    void update_beams(float dt);
    // bullets.cpp
    void update_bullets(float dt);
    // pickups.cpp
    void update_pickups(float dt);
    // shop.cpp
    void update_shop(bool a, bool b, float dt);
    // effects.cpp
    void update_fx(float dt);

    // capture.cpp: staged scenes and the autopilot
    void capture_scene(const std::string& name);
    ControlFrame autopilot();
};
