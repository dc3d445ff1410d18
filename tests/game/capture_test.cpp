// Staged scenes: each name arranges the Game through the ordinary rules.
// Every Game here is built with saving off.
#include "game/game.hpp"

#include "support/fresh.hpp"

#include "data/run_limits.hpp"
#include "data/stations.hpp"
#include "data/weapons.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

// Asks capture_scene for a scene by name and checks the state it leaves: screen and panel, hero,
// enemies, shots, banner and coins. staged() builds such a game in one call, while entered() walks
// into a room without staging, to compare enemies, banner and entry points with; that works
// because both start from fresh() and get the same room. Hung shots have speed 0 and a long life,
// so they keep their places over the frames a capture draws.
constexpr uint64_t MAGE = 2;


// An unknown name is no error: it gives the title screen, so a misspelt one only shows up when the
// test's own checks find the wrong scene.
Game staged(const std::string& name) {
    Game game = fresh();
    game.capture_scene(name);
    return game;
}

// The room as entering it in a fresh run leaves it, for comparison.
Game entered(uint64_t stage) {
    Game game = fresh();
    game.reset_run();
    game.scene = Scene::Play;
    game.enter_room(stage);
    return game;
}

} // namespace

TEST(CaptureScene, ScreensAndPanels) {
    struct Case {
        std::string name;
        Scene scene;
        Panel panel;
        uint64_t menu_row;
    };
    // The nonsense, empty and capitalised names must all end on the plain title screen. The cursor
    // row is checked further down for the exact name title alone.
    const Case cases[] = {
        {"title", Scene::Title, Panel::None, 0},      {"gallery", Scene::Title, Panel::Gallery, 0},
        {"rack", Scene::Lobby, Panel::Rack, 0},       {"heroes", Scene::Lobby, Panel::Closet, 0},
        {"menu", Scene::Lobby, Panel::Menu, 1},       {"params", Scene::Lobby, Panel::Menu, 1},
        {"nonsense", Scene::Title, Panel::None, 0},   {"", Scene::Title, Panel::None, 0},
        {"Title", Scene::Title, Panel::None, 0},
    };
    for (const Case& c : cases) {
        Game game = fresh();
        // leftovers a staged screen must put right
        game.title_row = TitleRow::Settings;
        // Each cursor starts at 4, so a scene that leaves its own untouched fails below. For the
        // rack, one forgotten cursor is enough to make the sum 4.
        game.gallery_cursor = game.rack_cursor = game.rack_slot = game.closet_cursor = 4;
        game.capture_scene(c.name);
        EXPECT_EQ(game.scene, c.scene) << c.name;
        EXPECT_EQ(game.panel, c.panel) << c.name;
        if (c.panel == Panel::Menu) {
            EXPECT_EQ(game.menu_tab, MenuTab::Settings) << c.name;
            EXPECT_EQ(game.menu_row, c.menu_row) << c.name;
        }
        if (c.name == "title") {
            EXPECT_EQ(game.title_row, TitleRow::Start);
        } else if (c.name == "gallery") {
            EXPECT_EQ(game.gallery_cursor, 0u);
        } else if (c.name == "rack") {
            EXPECT_EQ(game.rack_cursor + game.rack_slot, 0u);
        } else if (c.name == "heroes") {
            EXPECT_EQ(game.closet_cursor, 0u);
        }
        if (c.scene == Scene::Lobby) {
            ASSERT_TRUE(game.player) << c.name;
            EXPECT_EQ(game.banner_timer, 0) << c.name;
        }
    }
}

TEST(CaptureScene, LobbyHeroBesideTheCloset) {
    const Game game = staged("lobby");
    EXPECT_EQ(game.scene, Scene::Lobby);
    ASSERT_TRUE(game.player);
    EXPECT_EQ(game.player->pos, (Vec2{240, 224.64f}));
    // The hero no longer stands at the lobby's usual starting point, (300, 259.2), so the nearest
    // station has to be worked out for the new place before the scene is handed over.
    ASSERT_TRUE(game.near_station);
    EXPECT_EQ(game.near_station->id, "closet");
    EXPECT_TRUE(game.dummy);
}

TEST(CaptureScene, PortalHalfWayThroughTheTeleport) {
    const Game game = staged("portal");
    EXPECT_EQ(game.scene, Scene::Play);
    EXPECT_EQ(game.stage, 0u);
    ASSERT_TRUE(game.transition);
    EXPECT_FLOAT_EQ(game.transition->t, 2.1f);
    EXPECT_FLOAT_EQ(game.transition->dur, 4.5f);
    EXPECT_FLOAT_EQ(game.clock, 7.3f);
    // entering the first room is a save point, as through the real portal
    ASSERT_TRUE(game.meta.run);
    EXPECT_EQ(game.meta.run->stage, 0u);
    EXPECT_EQ(game.meta.run->hero, 0u);
}

TEST(CaptureScene, FightShotsHangStillThroughTheCaptureFrames) {
    Game game = staged("fight");
    ASSERT_TRUE(game.player);
    EXPECT_EQ(game.player->hp, 7);
    EXPECT_EQ(game.player->shield, 2);
    EXPECT_EQ(game.player->invuln, 0);
    EXPECT_EQ(game.banner_timer, 0);
    EXPECT_EQ(game.run_coins, 17);
    ASSERT_EQ(game.bullets.size(), 6u);
    // a shot hung inside one of the room's wall segments is gone on the first frame; the rest stay put
    std::vector<Vec2> in_the_open;
    for (const Bullet& bullet : game.bullets) {
        EXPECT_TRUE(bullet.friendly);
        EXPECT_EQ(bullet.speed, 0);
        // Truncating equals rounding down here because positions in the room are not negative.
        // With a tile of 24, say, x = 276 gives column 11 and y = 198 gives row 8.
        const int column = static_cast<int>(bullet.pos.x) / Room::TILE;
        const int row = static_cast<int>(bullet.pos.y) / Room::TILE;
        if (game.room->grid[row * Room::COLS + column] == 0) in_the_open.push_back(bullet.pos);
    }
    EXPECT_EQ(in_the_open.size(), 5u); // gun 7's shot at (276, 198) hangs in the segment at column 11
    // Read before any update, because dropping the shot in the wall may shift the indices of the
    // others.
    EXPECT_EQ(game.bullets[2].weapon, 11u);
    EXPECT_EQ(game.bullets[2].colour, 0x7c0eb2u);
    // the main loop updates each of the four frames it draws
    for (int frame = 0; frame < 4; frame++) game.update(ControlFrame{}, 1.0f / 60);
    // The indices pair up only if update() removes the walled shot without reordering the rest.
    // in_the_open was filled before the first frame, so it holds the places the shots must keep.
    ASSERT_EQ(game.bullets.size(), in_the_open.size());
    for (std::size_t i = 0; i < in_the_open.size(); i++) EXPECT_EQ(game.bullets[i].pos, in_the_open[i]) << i;
}

TEST(CaptureScene, MeleeSwingCaughtMidSweep) {
    const Game game = staged("melee");
    ASSERT_TRUE(game.player);
    const Player& p = *game.player;
    // A slot equal to the number of guns is one past the last of them and stands for the signature
    // weapon.
    EXPECT_EQ(p.slot, p.weapons.size());
    EXPECT_EQ(p.invuln, 0);
    EXPECT_FLOAT_EQ(p.muzzle, 0.09f);
    EXPECT_FLOAT_EQ(p.kick, 0.5f);
    EXPECT_EQ(game.run_coins, 31);
    // the room's own enemies, then three skeletons in the swing's path
    ASSERT_EQ(game.enemies.size(), entered(0).enemies.size() + 3);
    for (std::size_t i = game.enemies.size() - 3; i < game.enemies.size(); i++)
        EXPECT_EQ(game.enemies[i].def.id, "skeleton") << i;
    ASSERT_EQ(game.swings.size(), 1u);
    EXPECT_FLOAT_EQ(game.swings[0].age, 0.58f * game.swings[0].duration);
    // signature is a weapon id, looked up through data::weapon, not a row number in SIGNATURES.
    // The first check ties the banner to the hero's own weapon, the second to the exact words on
    // screen.
    EXPECT_EQ(game.banner, std::string(data::weapon(p.signature).name) + " · 近战挥砍");
    EXPECT_EQ(game.banner, "骑士之剑 · 近战挥砍");
    EXPECT_FLOAT_EQ(game.banner_timer, 2.0f);
}

TEST(CaptureScene, EliteRoomAsEnteredWithTheBannerHidden) {
    const Game game = staged("elite");
    const Game plain = entered(2);
    EXPECT_EQ(game.room->kind, RoomKind::Elite);
    EXPECT_EQ(game.room->grid, plain.room->grid);
    ASSERT_EQ(game.enemies.size(), plain.enemies.size());
    for (std::size_t i = 0; i < game.enemies.size(); i++) {
        EXPECT_EQ(game.enemies[i].def.id, plain.enemies[i].def.id) << i;
        EXPECT_EQ(game.enemies[i].x, plain.enemies[i].x) << i;
        EXPECT_EQ(game.enemies[i].y, plain.enemies[i].y) << i;
    }
    EXPECT_EQ(game.banner, plain.banner);
    // The unstaged room shows that banner and invulnerability are running after an ordinary entry,
    // so the zeros in the staged one come from the staging.
    EXPECT_GT(plain.banner_timer, 0);
    EXPECT_EQ(game.banner_timer, 0);
    EXPECT_EQ(game.player->invuln, 0);
    EXPECT_GT(plain.player->invuln, 0);
}

TEST(CaptureScene, SkillRingOfTheMage) {
    const Game game = staged("skill");
    EXPECT_EQ(game.hero_index, MAGE);
    ASSERT_TRUE(game.player);
    EXPECT_EQ(game.player->pos, (Vec2{300, 216}));
    EXPECT_EQ(game.player->invuln, 0);
    ASSERT_EQ(game.bullets.size(), 22u);
    for (const Bullet& bullet : game.bullets) {
        EXPECT_EQ(bullet.radius, 5);
        EXPECT_NEAR(distance(bullet.pos, {300, 216}), 74, 1e-3);
        EXPECT_EQ(bullet.speed, 0);
        EXPECT_EQ(bullet.life, 9);
    }
}

TEST(CaptureScene, SpokesOfThreeForSevenBullets) {
    Game game = fresh();
    // Speed 300 and life 1 differ from the 0 and 9 expected afterwards, so the checks see that
    // hang_on_spokes overwrote them.
    game.bullets.resize(7, Bullet{.dir = {1, 0}, .speed = 300, .life = 1});
    game.hang_on_spokes({300, 216});
    constexpr float third = 2 * std::numbers::pi_v<float> / 3;
    const struct {
        float angle;
        float r;
    } at[] = {{0, 64}, {0, 108}, {0, 152}, {third, 64}, {third, 108}, {third, 152}, {2 * third, 64}};
    // Three bullets fill a spoke from the inside out, so seven need three spokes, 120 degrees
    // apart, the last holding just one. Bullet 4 is the second on spoke 1: radius 64 + 44 = 108,
    // offset about (-54, 93.5).
    for (std::size_t i = 0; i < 7; i++) {
        const Vec2 offset = game.bullets[i].pos - Vec2{300, 216};
        EXPECT_NEAR(length(offset), at[i].r, 1e-3) << i;
        EXPECT_NEAR(offset.x, at[i].r * std::cos(at[i].angle), 1e-3) << i;
        EXPECT_NEAR(offset.y, at[i].r * std::sin(at[i].angle), 1e-3) << i;
        EXPECT_EQ(game.bullets[i].speed, 0) << i;
        EXPECT_EQ(game.bullets[i].life, 9) << i;
    }
}

TEST(CaptureScene, ComboHangsTheKnightsRingsOnSpokes) {
    const Game game = staged("combo");
    ASSERT_TRUE(game.player);
    EXPECT_EQ(game.player->invuln, 0);
    EXPECT_FLOAT_EQ(game.banner_timer, 1.5f);
    EXPECT_EQ(game.player->ult_cd, 60); // the ultimate went off
    // three rings of 26 bolts: 26 spokes
    ASSERT_EQ(game.bullets.size(), 78u);
    for (std::size_t i = 0; i < game.bullets.size(); i++) {
        // i % 3 is the place along a spoke and i / 3 the spoke, so the list runs spoke by spoke,
        // not ring by ring. Bullet 77 lands on spoke 25 at 64 + 88 = 152.
        const float r = 64.0f + 44.0f * static_cast<float>(i % 3);
        const float a = static_cast<float>(i / 3) * 2 * std::numbers::pi_v<float> / 26;
        const Vec2 offset = game.bullets[i].pos - game.player->pos;
        EXPECT_NEAR(offset.x, r * std::cos(a), 1e-3) << i;
        EXPECT_NEAR(offset.y, r * std::sin(a), 1e-3) << i;
    }
}

TEST(CaptureScene, ShopHeroBeforeTheFirstPedestal) {
    const Game game = staged("shop");
    EXPECT_EQ(game.room->kind, RoomKind::Supply);
    EXPECT_EQ(game.run_coins, 48);
    ASSERT_FALSE(game.pedestals.empty());
    // y grows downwards, so the hero stands 54 to the left of the pedestal and 6 below it, near
    // enough for near_pedestal to name index 0, the first.
    EXPECT_EQ(game.player->pos, (Vec2{game.pedestals[0].x - 54, game.pedestals[0].y + 6}));
    EXPECT_EQ(game.near_pedestal, 0u);
}

TEST(CaptureScene, BossAtFortyTwoPercentInItsSecondPhase) {
    const Game game = staged("boss");
    EXPECT_EQ(game.room->kind, RoomKind::Boss);
    ASSERT_FALSE(game.enemies.empty());
    const Enemy& boss = game.enemies.front();
    EXPECT_TRUE(boss.is_boss());
    EXPECT_FLOAT_EQ(boss.hp, 0.42f * boss.max_hp);
    EXPECT_EQ(boss.phase, 2u);
    EXPECT_EQ(boss.flash_time, 0);
    const Player& p = *game.player;
    EXPECT_EQ(p.hp, 6);
    EXPECT_EQ(p.shield, 1);
    EXPECT_EQ(p.pos, (Vec2{180, 237.6f}));
    EXPECT_EQ(p.ult_charge, 100);
}

TEST(CaptureScene, BossSkillLeavesItsEntryPoint) {
    const Game game = staged("bossskill");
    // The plain room tells where the boss comes in. The attacks start from there although the boss
    // ends up elsewhere, so they must stay at that point and not follow it.
    const Game plain = entered(24);
    ASSERT_FALSE(plain.enemies.empty());
    const Vec2 entry{plain.enemies[0].x, plain.enemies[0].y};
    // If the two places were the same, the checks on the attacks' origin would pass whether or not
    // the boss had moved.
    ASSERT_NE(entry, (Vec2{372, 194.4f}));

    EXPECT_EQ(game.dungeon, 4u);
    const Enemy& boss = game.enemies.front();
    ASSERT_TRUE(boss.is_boss());
    EXPECT_EQ(boss.x, 372);
    EXPECT_EQ(boss.y, 194.4f);
    EXPECT_FLOAT_EQ(boss.hp, 0.55f * boss.max_hp);
    EXPECT_EQ(boss.phase, 2u);

    ASSERT_EQ(game.hazards.size(), 1u);
    EXPECT_EQ(game.hazards[0].kind, HazardKind::Shockwave);
    EXPECT_EQ(game.hazards[0].pos, entry);
    EXPECT_EQ(game.hazards[0].radius, 168);
    ASSERT_EQ(game.beams.size(), 1u);
    EXPECT_EQ(game.beams[0].pos, entry);
    EXPECT_FLOAT_EQ(game.beams[0].angle, 2.5f);
    ASSERT_EQ(game.bullets.size(), 4u);
    // The shots fan out in steps of 0.26 radians. The widest, 2.98, stays below π, so atan2 gives
    // each angle back without wrapping to a negative one.
    const float angles[] = {2.2f, 2.46f, 2.72f, 2.98f};
    for (std::size_t i = 0; i < 4; i++) {
        const Bullet& shot = game.bullets[i];
        EXPECT_FALSE(shot.friendly);
        EXPECT_EQ(shot.kind, data::WeaponKind::Homing);
        EXPECT_EQ(shot.weapon, data::NO_WEAPON);
        EXPECT_EQ(shot.pos, entry);
        EXPECT_NEAR(std::atan2(shot.dir.y, shot.dir.x), angles[i], 1e-5);
    }
    EXPECT_EQ(game.player->pos, (Vec2{156, 267.84f}));
    EXPECT_EQ(game.player->slot, game.player->weapons.size());
    EXPECT_EQ(game.banner, "机械核心  激光扫射");
    EXPECT_FLOAT_EQ(game.banner_timer, 2.0f);
}

TEST(CaptureScene, DeadInTheSecondDungeonsSecondRoom) {
    const Game game = staged("dead");
    EXPECT_EQ(game.scene, Scene::Results);
    EXPECT_TRUE(game.lost);
    // Stages count from 0 across dungeons of five rooms: 6 / 5 is dungeon 1 and 6 % 5 is room 1,
    // the second of each. Seven rooms have then been entered, which is the 7 in the reward.
    EXPECT_EQ(game.stage, 6u);
    EXPECT_EQ(game.dungeon, 1u);
    EXPECT_EQ(game.floor_room, 1u);
    // 2 x 23 kills + 1840 / 80 damage + 3 x 7 rooms
    EXPECT_EQ(game.reward, 90);
    EXPECT_EQ(game.meta.coins, 10 + 90);
    EXPECT_FALSE(game.meta.run);
    EXPECT_EQ(game.result_lock, 0);
}

TEST(CaptureScene, WinPaysTwoAKillACoinEveryEightyDamageThreeARoomAndSixty) {
    const Game game = staged("win");
    EXPECT_EQ(game.scene, Scene::Results);
    EXPECT_TRUE(game.won);
    EXPECT_EQ(game.stage, data::RUN_ROOMS - 1);
    // Kills give 236, damage 108 and the win 60, or 404 before the rooms. The room share follows
    // RUN_ROOMS, cast to signed so that the sum stays an int32_t like the reward.
    const int32_t reward = 2 * 118 + 8640 / 80 + 3 * static_cast<int32_t>(data::RUN_ROOMS) + 60;
    EXPECT_EQ(game.reward, reward);
    EXPECT_EQ(game.meta.coins, 10 + reward);
    EXPECT_FALSE(game.meta.run);
    EXPECT_EQ(game.result_lock, 0);
}
