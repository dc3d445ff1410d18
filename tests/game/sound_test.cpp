// The sound effects the rules ask for: one per shot by the weapon's family,
// the hits, deaths and blasts, the hero's hurts, pickups, purchases, powers,
// doors, teleports and menu steps, and nothing on a quiet frame. Sound never
// draws from the game's generator.
#include "support/controls.hpp"
#include "support/hero_arena.hpp"

#include "data/shop.hpp"
#include "data/upgrades.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

using namespace arena;

namespace {

constexpr float FRAME = 1.0f / 60;
constexpr uint64_t RANGER = 1, MAGE = 2, ENGINEER = 4, ASSASSIN = 5, NECROMANCER = 7;
constexpr uint64_t MARKSMAN = 4, MAGIC_BOW = 6, FLAMETHROWER = 7, PIERCING_MG = 8, CRYO = 13;

using Sounds = std::vector<Sfx>;

} // namespace

// Failures name the effects by number rather than as raw bytes.
void PrintTo(Sfx sfx, std::ostream* out) { *out << "Sfx " << static_cast<int>(sfx); }

namespace {

// The sounds of one frame.
Sounds frame(Game& game, const ControlFrame& controls) {
    game.update(controls, FRAME);
    return game.sounds;
}

bool has(const Sounds& sounds, Sfx sfx) { return std::ranges::find(sounds, sfx) != sounds.end(); }

// The hero in a room already cleared, so no door opens on the first frame.
Game quiet_room(uint64_t hero) {
    Game game = with_hero(hero);
    game.room->cleared = true;
    return game;
}

// Where the generator stands after this many draws from where it is.
uint32_t after_draws(Rng rng, int draws) {
    for (int i = 0; i < draws; i++) rng.next_u32();
    return rng.state;
}

} // namespace

TEST(Sound, EachShotSoundsItsWeaponFamily) {
    constexpr uint64_t SIGNATURE = UINT64_MAX; // the hero's own weapon in hand
    struct Case {
        uint64_t hero, weapon;
        Sfx sound;
    };
    const Case cases[] = {
        {KNIGHT, PISTOL, Sfx::ShotPistol},       {KNIGHT, SMG, Sfx::ShotPistol},
        {KNIGHT, PIERCING_MG, Sfx::ShotPistol},  {KNIGHT, RICOCHET, Sfx::ShotPistol},
        {KNIGHT, TWIN_BARREL, Sfx::ShotShotgun}, {KNIGHT, PELLET_STORM, Sfx::ShotShotgun},
        {ENGINEER, SIGNATURE, Sfx::ShotShotgun}, {KNIGHT, LASER, Sfx::ShotLaser},
        {KNIGHT, MARKSMAN, Sfx::ShotLaser},      {KNIGHT, CRYO, Sfx::ShotLaser},
        {NECROMANCER, SIGNATURE, Sfx::ShotLaser}, {KNIGHT, GRENADE, Sfx::ShotLaunch},
        {KNIGHT, HOMING, Sfx::ShotLaunch},       {KNIGHT, DOOM, Sfx::ShotLaunch},
        {MAGE, SIGNATURE, Sfx::ShotLaunch},      {KNIGHT, MAGIC_BOW, Sfx::ShotBow},
        {RANGER, SIGNATURE, Sfx::ShotBow},       {SHADE, SIGNATURE, Sfx::ShotBow},
        {KNIGHT, FLAMETHROWER, Sfx::ShotFlame},  {KNIGHT, SIGNATURE, Sfx::MeleeSwing},
        {BERSERKER, SIGNATURE, Sfx::MeleeSwing}, {ASSASSIN, SIGNATURE, Sfx::MeleeSwing},
        {CLERIC, SIGNATURE, Sfx::MeleeSwing},    {GUARD, SIGNATURE, Sfx::MeleeSwing},
    };
    for (const Case& c : cases) {
        Game game = quiet_room(c.hero);
        if (c.weapon != SIGNATURE) {
            game.player->weapons = {c.weapon};
            game.player->ammo[c.weapon] = game.player->full_magazine(c.weapon);
        }
        game.player->slot = c.weapon == SIGNATURE ? game.player->weapons.size() : 0;
        EXPECT_EQ(frame(game, press(&ControlFrame::a)), Sounds{c.sound}) << "hero " << c.hero << " weapon " << c.weapon;
    }
}

TEST(Sound, ACannonChargesQuietlyAndSoundsOnRelease) {
    Game game = quiet_room(KNIGHT);
    game.player->weapons = {CHARGE_CANNON};
    game.player->ammo[CHARGE_CANNON] = game.player->full_magazine(CHARGE_CANNON);
    ControlFrame held{};
    held.a_held = true;
    for (int i = 0; i < 30; i++) EXPECT_TRUE(frame(game, held).empty()) << "frame " << i;
    EXPECT_EQ(frame(game, NOTHING), Sounds{Sfx::ChargeRelease});
}

TEST(Sound, AnEmptyGunStaysSilent) {
    Game game = quiet_room(KNIGHT);
    game.player->weapons = {PISTOL};
    game.player->ammo[PISTOL] = 0;
    game.player->slot = 0;
    game.player_shoot(false, 0);
    EXPECT_TRUE(game.sounds.empty());
}

TEST(Sound, HitsCritsAndDeaths) {
    struct Case {
        bool boss, crit;
        float damage;
        Sounds sounds;
    };
    const Case cases[] = {
        {false, false, 1, {Sfx::Hit}},
        {false, true, 1, {Sfx::Crit}},
        {false, false, 500, {Sfx::Hit, Sfx::EnemyDeath}},
        {false, true, 500, {Sfx::Crit, Sfx::EnemyDeath}},
        {true, false, 500, {Sfx::Hit, Sfx::BossDeath}},
    };
    for (const Case& c : cases) {
        Game game = quiet_room(KNIGHT);
        if (c.boss) add_boss(game, 400, 216);
        else game.spawn_enemy(data::EnemyType::Goblin, 400, 216);
        game.damage_uid(game.enemies.back().uid, false, c.crit, c.damage, 0);
        EXPECT_EQ(game.sounds, c.sounds) << "boss " << c.boss << " crit " << c.crit << " damage " << c.damage;
    }

    // a dead enemy is struck no more, so it makes no sound
    Game game = quiet_room(KNIGHT);
    game.spawn_enemy(data::EnemyType::Goblin, 400, 216);
    game.enemies.back().dead = true;
    game.damage_uid(game.enemies.back().uid, false, false, 5, 0);
    EXPECT_TRUE(game.sounds.empty());
}

TEST(Sound, APistolShotKillsAndTheRoomOpens) {
    Game game = with_guns(KNIGHT, {PISTOL});
    game.spawn_enemy(data::EnemyType::Goblin, 360, 216);
    game.enemies.back().hp = 1;
    game.player->aim = {1, 0};
    Sounds heard = frame(game, press(&ControlFrame::a));
    EXPECT_EQ(heard, Sounds{Sfx::ShotPistol});
    for (int i = 0; i < 30 && game.kills == 0; i++) {
        const Sounds next = frame(game, NOTHING);
        heard.insert(heard.end(), next.begin(), next.end());
    }
    ASSERT_EQ(game.kills, 1u);
    // the kill and the door in the same frame, once the last enemy falls
    EXPECT_EQ(game.sounds, (Sounds{Sfx::Hit, Sfx::EnemyDeath, Sfx::DoorOpen}));
}

TEST(Sound, BlastsAndTheHerosHurts) {
    Game blast = quiet_room(KNIGHT);
    blast.explode_at(300, 100, 60, 5, 0xff8a3d);
    EXPECT_EQ(blast.sounds, Sounds{Sfx::Explosion});

    struct Case {
        uint64_t hero;
        int32_t shield;
        float invuln, amount;
        Sounds sounds;
    };
    const Case cases[] = {
        {KNIGHT, 2, 0, 1, {Sfx::ShieldLost}},
        {KNIGHT, 0, 0, 1, {Sfx::Hurt}},
        {GUARD, 2, 0, 3, {Sfx::Hurt}},        // the guard's shield turns a light blow into a graze
        {GUARD, 2, 0, 12, {Sfx::ShieldLost}},
        {KNIGHT, 0, 0.5f, 1, {}},             // still blinking: nothing lands
    };
    for (const Case& c : cases) {
        Game game = quiet_room(c.hero);
        game.player->shield = c.shield;
        game.player->invuln = c.invuln;
        game.hurt_player(c.amount);
        EXPECT_EQ(game.sounds, c.sounds) << "hero " << c.hero << " shield " << c.shield;
    }
}

TEST(Sound, PickupsSoundWhenTaken) {
    Game game = quiet_room(KNIGHT);
    const Vec2 at = game.player->pos;
    game.pickups = {Pickup{.pos = at, .kind = PickupKind::Coin},
                    Pickup{.weapon = LASER, .pos = at, .kind = PickupKind::Weapon},
                    Pickup{.pos = at, .kind = PickupKind::Heart}};
    game.player->shield = 0;
    game.update_pickups(FRAME);
    EXPECT_EQ(game.sounds, (Sounds{Sfx::PickupCoin, Sfx::PickupWeapon, Sfx::PickupHeart}));

    // a heart the hero has no room for stays on the floor, silent
    Game full = quiet_room(KNIGHT);
    full.pickups = {Pickup{.pos = full.player->pos, .kind = PickupKind::Heart}};
    full.update_pickups(FRAME);
    ASSERT_EQ(full.pickups.size(), 1u);
    EXPECT_TRUE(full.sounds.empty());
}

TEST(Sound, APurchaseRingsOnlyWhenItGoesThrough) {
    struct Case {
        int32_t coins;
        bool bought;
    };
    for (const Case c : {Case{99, true}, Case{0, false}}) {
        Game game = quiet_room(KNIGHT);
        game.player->hp = 1;
        game.pedestals.push_back({.item = data::SHOP_ITEMS[0], .x = 300, .y = 216, .bob = 0, .sold = false});
        game.run_coins = c.coins;
        const Sounds sounds = frame(game, press(&ControlFrame::b)); // B buys too, and a dash makes no sound
        EXPECT_EQ(has(sounds, Sfx::Purchase), c.bought) << c.coins << " coins";
        EXPECT_EQ(game.items_bought, c.bought ? 1u : 0u);
    }
}

TEST(Sound, PowersAndTheUpgradeOffer) {
    Game game = quiet_room(KNIGHT);
    EXPECT_EQ(frame(game, press(&ControlFrame::x)), Sounds{Sfx::Skill});
    game.player->ult_charge = 100;
    EXPECT_TRUE(has(frame(game, press(&ControlFrame::y)), Sfx::Ultimate));

    Game offer = quiet_room(KNIGHT);
    offer.panel = Panel::Offer;
    offer.offer = {data::UPGRADES[0], data::UPGRADES[1], data::UPGRADES[2]};
    EXPECT_EQ(frame(offer, press(&ControlFrame::right)), Sounds{Sfx::MenuMove});
    EXPECT_EQ(frame(offer, press(&ControlFrame::a)), (Sounds{Sfx::Upgrade, Sfx::Teleport}));
}

TEST(Sound, TheTitleAndItsMenusStepConfirmAndCloseAndAQuietFrameIsSilent) {
    Game game = Game::with_meta(SEED, Meta{}, false);
    EXPECT_TRUE(frame(game, NOTHING).empty());
    EXPECT_EQ(frame(game, press(&ControlFrame::down)), Sounds{Sfx::MenuMove});
    EXPECT_EQ(frame(game, press(&ControlFrame::down)), Sounds{Sfx::MenuMove});
    EXPECT_EQ(frame(game, press(&ControlFrame::a)), Sounds{Sfx::MenuConfirm}); // the gallery
    ASSERT_EQ(game.panel, Panel::Gallery);
    EXPECT_EQ(frame(game, press(&ControlFrame::right)), Sounds{Sfx::MenuMove});
    EXPECT_TRUE(frame(game, NOTHING).empty());
    EXPECT_EQ(frame(game, press(&ControlFrame::b)), Sounds{Sfx::MenuBack});

    // the settings: the volume row steps like any other, and B closes
    EXPECT_EQ(frame(game, press(&ControlFrame::down)), Sounds{Sfx::MenuMove});
    EXPECT_EQ(frame(game, press(&ControlFrame::a)), Sounds{Sfx::MenuConfirm});
    ASSERT_EQ(game.panel, Panel::Menu);
    EXPECT_EQ(frame(game, press(&ControlFrame::down)), Sounds{Sfx::MenuMove});
    ASSERT_EQ(game.menu_row, data::setting::VOLUME);
    EXPECT_EQ(frame(game, press(&ControlFrame::left)), Sounds{Sfx::MenuMove});
    EXPECT_EQ(game.settings[data::setting::VOLUME], 1u);
    EXPECT_EQ(frame(game, press(&ControlFrame::r1)), Sounds{Sfx::MenuMove});
    EXPECT_EQ(frame(game, press(&ControlFrame::b)), Sounds{Sfx::MenuBack});
    EXPECT_TRUE(frame(game, NOTHING).empty());

    // starting a run, the lobby's menu opened and closed, then the portal: a confirm and the teleport
    game.title_row = TitleRow::Start;
    EXPECT_EQ(frame(game, press(&ControlFrame::a)), Sounds{Sfx::MenuConfirm});
    ASSERT_EQ(game.scene, Scene::Lobby);
    EXPECT_TRUE(frame(game, NOTHING).empty());
    EXPECT_EQ(frame(game, press(&ControlFrame::start)), Sounds{Sfx::MenuConfirm});
    EXPECT_EQ(frame(game, press(&ControlFrame::start)), Sounds{Sfx::MenuBack});
    game.sounds.clear(); // the portal used by hand, outside a frame
    game.interact(data::STATIONS.back());
    ASSERT_EQ(data::STATIONS.back().id, "portal");
    EXPECT_EQ(game.sounds, (Sounds{Sfx::MenuConfirm, Sfx::Teleport}));
}

TEST(Sound, SoundDrawsNothingFromTheGenerator) {
    // each event leaves the generator exactly where its rule's own draws put it
    struct Case {
        uint64_t gun;
        int draws; // one critical roll a pellet
    };
    for (const Case c : {Case{PISTOL, 1}, Case{TWIN_BARREL, 6}, Case{PELLET_STORM, 10}, Case{LASER, 1}}) {
        Game game = with_guns(KNIGHT, {c.gun});
        const uint32_t expected = after_draws(game.rng, c.draws);
        game.player_shoot(false, 0);
        ASSERT_FALSE(game.sounds.empty());
        EXPECT_EQ(game.rng.state, expected) << "gun " << c.gun;
    }

    // a hit draws only the damage number's jitter, and none with the numbers off
    for (const uint64_t numbers : {0u, 1u}) {
        Game game = quiet_room(KNIGHT);
        game.settings[data::setting::NUMBERS] = numbers;
        game.spawn_enemy(data::EnemyType::Goblin, 400, 216);
        const uint32_t expected = after_draws(game.rng, static_cast<int>(numbers));
        game.damage_uid(game.enemies.back().uid, false, true, 1, 0);
        ASSERT_EQ(game.sounds, Sounds{Sfx::Crit});
        EXPECT_EQ(game.rng.state, expected) << "numbers " << numbers;
    }

    // menus and a medkit draw nothing at all
    Game title = Game::with_meta(SEED, Meta{}, false);
    const uint32_t before = title.rng.state;
    frame(title, press(&ControlFrame::down));
    frame(title, press(&ControlFrame::up));
    EXPECT_EQ(title.rng.state, before);

    Game shop = quiet_room(KNIGHT);
    shop.player->hp = 1;
    shop.pedestals.push_back({.item = data::SHOP_ITEMS[0], .x = 300, .y = 216, .bob = 0, .sold = false});
    shop.run_coins = 99;
    const uint32_t stocked = shop.rng.state;
    ASSERT_TRUE(shop.buy_item(0));
    EXPECT_EQ(shop.sounds, Sounds{Sfx::Purchase});
    EXPECT_EQ(shop.rng.state, stocked);
}
