// Damage to enemies: armour, numbers, life steal, knock-back, kills, ultimate charge and drops.
#include "game/game.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <optional>

namespace {

constexpr uint64_t SEED = 0xD4A6E;
// Both hero numbers are positions in data::HEROES, which add_hero indexes directly.
constexpr uint64_t KNIGHT = 0;
constexpr uint64_t GUARD = 9;
// The burst is drawn before the drops, so a test that wants to know the drop draws first steps the
// generator 32 times.
constexpr int DEATH_BURST_DRAWS = 8 * 4; // a common enemy's death burst at medium particles

// A room of floor walled on its border, as every fight room is.
Room walled_room(RoomKind kind) {
    Room room = Room::walled();
    room.kind = kind;
    return room;
}

// The generator is taken by value, so the caller's copy stays where it was and can still be
// compared. One step here stands for one draw, whichever form the game draws it in.
Rng advanced(Rng rng, int draws) {
    for (int i = 0; i < draws; i++) rng.next_u32();
    return rng;
}

// GoogleTest builds a new fixture for each test, so each starts from the same generator state, in
// a bare walled room with no hero and no enemies. Tests that need a hero call add_hero themselves.
class Damage : public ::testing::Test {
protected:
    Game game = Game::with_meta(SEED, Meta{}, false);

    void SetUp() override {
        game.scene = Scene::Play;
        game.room = walled_room(RoomKind::Fight);
    }
    // Hands back the uid and not a reference, because later spawns and kills change the enemy
    // list. It relies on spawn_enemy putting the new record at the back.
    uint32_t spawn(data::EnemyType id, float x = 200, float y = 200) {
        game.spawn_enemy(id, x, y);
        return game.enemies.back().uid;
    }
    // Only the kind of the spawned record is changed, after the spawn, so its health and other
    // figures are still those of a golem.
    uint32_t spawn_boss() {
        const uint32_t uid = spawn(data::EnemyType::Golem);
        game.enemies.back().kind = data::EnemyKind::Boss;
        return uid;
    }
    // Replaces the whole player, so totals, charge and kill count start afresh on each call. The
    // reference points into game.player and must not be used after a reset. The position is the
    // middle of the 600 by 432 room.
    Player& add_hero(uint64_t hero) {
        game.player = Player::create(data::HEROES[hero], 0);
        game.player->pos = {300, 216};
        return *game.player;
    }
};

} // namespace

TEST_F(Damage, ArmourAndTheNumberRoundedHalfAwayFromZero) {
    struct Case { data::EnemyType id; float amount; bool crit; float hp_left; const char* text; uint32_t colour; };
    // A warden takes 0.55 of a hit, so 10 becomes 5.5, leaves 38.5 of 44 and prints as 6. On an
    // unarmoured goblin 2.5 prints as 3, where rounding half to even would give 2. A hit of 0.3
    // prints as 0 but still costs 0.3 health: only the text is rounded. The crit row also checks
    // the second colour.
    const Case cases[] = {
        {data::EnemyType::Warden, 10, false, 44 - 5.5f, "6", 0xffffff},
        {data::EnemyType::Goblin, 2.5f, false, 16 - 2.5f, "3", 0xffffff},
        {data::EnemyType::Goblin, 2.49f, true, 16 - 2.49f, "2", 0xffe066},
        {data::EnemyType::Goblin, 0.3f, false, 16 - 0.3f, "0", 0xffffff},
    };
    for (const Case& c : cases) {
        // Enemies and texts left from the previous case would make back() and texts[0] read the
        // wrong record.
        game.enemies.clear();
        game.texts.clear();
        const uint32_t uid = spawn(c.id, 200, 150);
        const Enemy before = game.enemies.back();
        // Copied after the spawn and before the hit, so u is the very value the hit will draw for
        // its number.
        Rng expected = game.rng;
        const float u = expected.rand();

        game.damage_uid(uid, false, c.crit, c.amount, 0);

        const Enemy& hit = game.enemies.back();
        EXPECT_FLOAT_EQ(hit.hp, c.hp_left) << data::enemy(c.id).id << " " << c.amount;
        EXPECT_FLOAT_EQ(hit.flash_time, 0.12f);
        ASSERT_EQ(game.texts.size(), 1u);
        const FloatText& number = game.texts[0];
        EXPECT_EQ(number.text, c.text) << data::enemy(c.id).id << " " << c.amount;
        EXPECT_EQ(number.colour, c.colour);
        EXPECT_FLOAT_EQ(number.life, 0.7f);
        // The jitter spreads the number up to 5 either side of the enemy: a draw of 0.5 leaves it
        // at 200, a draw of 0.1 puts it at 196.
        EXPECT_FLOAT_EQ(number.pos.x, 200 + 10 * u - 5);
        EXPECT_FLOAT_EQ(number.pos.y, 150 - before.r - 6);
        EXPECT_EQ(game.rng.state, expected.state) << "one draw for the number's jitter";
    }
}

// The warden's 10 counts as 5.5 and the goblin's 3 in full, which makes 8.5; counting before
// armour would give 13. The run and the hero keep separate totals that must agree here.
TEST_F(Damage, TheDamageTotalCountsArmouredDamage) {
    add_hero(KNIGHT);
    game.damage_uid(spawn(data::EnemyType::Warden), false, false, 10, 0);
    game.damage_uid(spawn(data::EnemyType::Goblin), false, false, 3, 0);
    EXPECT_FLOAT_EQ(game.damage_dealt, 8.5f);
    EXPECT_FLOAT_EQ(game.player->dealt_total, 8.5f);
}

// With the setting at 0 the jitter draw is skipped along with the text, so this display setting
// also shifts which values later draws receive. The health loss is the same: 16 less 5.
TEST_F(Damage, NumbersOffDrawNothing) {
    game.settings[data::setting::NUMBERS] = 0;
    const uint32_t uid = spawn(data::EnemyType::Goblin);
    const uint32_t state = game.rng.state;
    game.damage_uid(uid, false, false, 5, 0);
    EXPECT_FLOAT_EQ(game.enemies.back().hp, 11);
    EXPECT_TRUE(game.texts.empty());
    EXPECT_EQ(game.rng.state, state);
}

TEST_F(Damage, ACritFreezesAlwaysAndShakesWithTheSetting) {
    struct Case { float hitstop, shake; uint64_t shake_setting; float hitstop_after, shake_after; };
    // A crit raises the two values to a floor of 0.05 and 3 and does not add to them: a freeze of
    // 0.2 and a shake of 8 stay as they are, while 0.01 rises to 0.05. With the shake setting at 0
    // a running shake of 1 is neither raised nor cleared.
    const Case cases[] = {
        {0, 0, 1, 0.05f, 3}, {0, 0, 0, 0.05f, 0}, {0.2f, 8, 1, 0.2f, 8}, {0.01f, 1, 0, 0.05f, 1},
    };
    for (const Case& c : cases) {
        game.hitstop = c.hitstop;
        game.shake = c.shake;
        game.settings[data::setting::SHAKE] = c.shake_setting;
        game.damage_uid(spawn(data::EnemyType::Golem), false, true, 1, 0);
        EXPECT_FLOAT_EQ(game.hitstop, c.hitstop_after);
        EXPECT_FLOAT_EQ(game.shake, c.shake_after);
    }
    // a plain hit leaves both alone
    game.hitstop = game.shake = 0;
    game.damage_uid(spawn(data::EnemyType::Golem), false, false, 1, 0);
    EXPECT_FLOAT_EQ(game.hitstop, 0);
    EXPECT_FLOAT_EQ(game.shake, 0);
}

TEST_F(Damage, AKillRemovesAtOnceAndLaterHitsFindNothing) {
    add_hero(KNIGHT);
    const uint32_t first = spawn(data::EnemyType::Goblin, 100, 100);
    const uint32_t doomed = spawn(data::EnemyType::Goblin, 200, 100);
    const uint32_t last = spawn(data::EnemyType::Skeleton, 300, 100);

    // The goblin has 16 health. The record is erased from the middle of the list and its
    // neighbours keep their order.
    game.damage_uid(doomed, false, false, 16, 0); // exactly 0 left kills
    ASSERT_EQ(game.enemies.size(), 2u);
    EXPECT_EQ(game.enemies[0].uid, first);
    EXPECT_EQ(game.enemies[1].uid, last);
    EXPECT_EQ(game.kills, 1u);
    EXPECT_EQ(game.player->kill_count, 1u);

    // Taken after the kill, so the number, burst and drops it made are already counted and only
    // the later calls could change these figures.
    const uint32_t state = game.rng.state;
    const std::size_t texts = game.texts.size();
    const std::size_t parts = game.parts.size();
    const float dealt = game.damage_dealt;
    const float charge = game.player->ult_charge;
    // A uid can outlive its enemy, so all three calls must look it up first and do nothing when it
    // is gone. The hit is a crit with a push, so a freeze, a draw or a number made before the
    // lookup would show below.
    for (int i = 0; i < 2; i++) {
        game.damage_uid(doomed, true, true, 5, 30);
        game.kill_uid(doomed);
        game.try_move_uid(doomed, 30);
    }
    EXPECT_EQ(game.rng.state, state);
    EXPECT_EQ(game.texts.size(), texts);
    EXPECT_EQ(game.parts.size(), parts);
    EXPECT_FLOAT_EQ(game.damage_dealt, dealt);
    EXPECT_FLOAT_EQ(game.player->ult_charge, charge);
    EXPECT_FLOAT_EQ(game.hitstop, 0);
    EXPECT_EQ(game.kills, 1u);
    // Full health on both neighbours shows that a stale uid does not fall through to another
    // record in the list.
    EXPECT_FLOAT_EQ(game.enemies[0].hp, 16);
    EXPECT_FLOAT_EQ(game.enemies[1].hp, 22);
}

// The flag blocks both damage and a second kill, but it does not remove the record: the enemy
// stays listed and no kill is counted. Knock-back does not look at this flag.
TEST_F(Damage, ARecordMarkedDeadTakesNoHarmAndDoesNotDieTwice) {
    const uint32_t uid = spawn(data::EnemyType::Goblin);
    game.enemies.back().dead = true;
    game.damage_uid(uid, false, false, 50, 0);
    game.kill_uid(uid);
    EXPECT_FLOAT_EQ(game.enemies.back().hp, 16);
    EXPECT_EQ(game.enemies.size(), 1u);
    EXPECT_EQ(game.kills, 0u);
}

TEST_F(Damage, LifeStealHealsAtLeastALittleAndNeverPastTheCap) {
    struct Case { float lifesteal, hp, amount, hp_after; };
    // The heal is the damage times the life steal, at least 0.02 when there is any life steal, and
    // then capped at the hero's maximum. So 10 at 0.1 heals 1, and 100 at 0.2 would heal 20 but
    // stops at 10 health.
    const Case cases[] = {
        {0.1f, 5, 0.05f, 5.02f}, // 0.005 rounds up to the minimum
        {0.1f, 5, 10, 6},
        {0.2f, 9.9f, 100, 10},  // the hero's maximum
        {0, 5, 10, 5},          // no life steal, no minimum either
    };
    for (const Case& c : cases) {
        Player& hero = add_hero(KNIGHT); // 10 health
        hero.lifesteal = c.lifesteal;
        hero.hp = c.hp;
        game.damage_uid(spawn(data::EnemyType::Golem), false, false, c.amount, 0);
        EXPECT_FLOAT_EQ(game.player->hp, c.hp_after) << c.lifesteal << " " << c.amount;
    }
}

TEST_F(Damage, UltimateChargeByRoomHeroAndBoss) {
    struct Case { uint64_t hero; RoomKind kind; bool boss; float before, after; };
    // A kill gives 8 in a fight room, 18 in an elite room and 40 for a boss. The guard gains 1.3
    // times as much, 10.4, 23.4 and 52. The total stops at 100: 90 and 23.4 would make 113.4.
    const Case cases[] = {
        {KNIGHT, RoomKind::Fight, false, 0, 8},   {KNIGHT, RoomKind::Elite, false, 0, 18},
        {GUARD, RoomKind::Fight, false, 0, 10.4f}, {GUARD, RoomKind::Elite, false, 0, 23.4f},
        {GUARD, RoomKind::Elite, false, 90, 100},  {KNIGHT, RoomKind::Boss, true, 0, 40},
        {GUARD, RoomKind::Boss, true, 0, 52},      {KNIGHT, RoomKind::Boss, true, 70, 100},
    };
    for (const Case& c : cases) {
        game.room = walled_room(c.kind);
        Player& hero = add_hero(c.hero);
        hero.ult_charge = c.before;
        // Killed directly, with no hit before it, so the charge read below comes from the kill
        // alone.
        game.kill_uid(c.boss ? spawn_boss() : spawn(data::EnemyType::Goblin));
        EXPECT_FLOAT_EQ(game.player->ult_charge, c.after) << c.hero << " boss " << c.boss << " from " << c.before;
        // The hero is new in each case, so this count restarts, while game.kills runs on through
        // the whole table.
        EXPECT_EQ(game.player->kill_count, 1u);
    }
    EXPECT_EQ(game.kills, std::size(cases));
}

TEST_F(Damage, ABossDropsNothingAndHoldsTheClearForAMoment) {
    game.room = walled_room(RoomKind::Boss);
    add_hero(KNIGHT).luck = 100; // every drop would be certain
    const uint32_t uid = spawn_boss();
    // The boss burst is 26 particles of four draws, 104 in all. With the one draw for the damage
    // number the hit makes 105; rolling drops as for a common enemy would add five more.
    const Rng expected = advanced(game.rng, 26 * 4); // its burst, and no drop draws
    game.damage_uid(uid, false, false, 1000, 0);
    EXPECT_TRUE(game.enemies.empty());
    EXPECT_TRUE(game.pickups.empty());
    EXPECT_EQ(game.parts.size(), 26u);
    EXPECT_EQ(game.parts[0].colour, 0xff8ab0u);
    EXPECT_EQ(game.banner, "首领倒下");
    EXPECT_FLOAT_EQ(game.banner_timer, 1.6f);
    // This timer is what check_clear waits for in a boss room, so the room cannot clear in the
    // moment the boss falls.
    EXPECT_FLOAT_EQ(game.boss_timer, 1.2f);
    EXPECT_EQ(game.rng.state, advanced(expected, 1).state) << "the damage number comes before the kill";
}

// In order, the draws decide the heart, the coin, the gun, the number of coins and which gun. Each
// is made whether or not its drop falls, so the generator moves equally far after any common kill.
TEST_F(Damage, DropsComeFromFiveDrawsScaledByLuck) {
    using Draws = std::array<float, 5>;
    struct Case {
        const char* what;
        std::function<bool(const Draws&)> draws;
        RoomKind kind;
        std::optional<float> luck; // no hero when absent
        bool heart, coin, weapon;
    };
    // The heart chance is 0.16 times luck. A first draw from 0.16 up to 0.2 therefore gives a
    // heart at luck 1.25 and none at luck 1. The other two draws are kept high enough to rule out
    // a coin and a gun.
    const auto heart_with_luck = [](const Draws& u) { return u[0] >= 0.16f && u[0] < 0.2f && u[1] >= 0.7f && u[2] >= 0.5f; };
    // The third draw is past the fight room's 0.06 and under the elite room's 0.4, so the same
    // draws give a gun in one room and nothing in the other.
    const auto elite_gun = [](const Draws& u) { return u[0] >= 0.3f && u[1] >= 0.7f && u[2] >= 0.06f && u[2] < 0.4f; };
    // Luck 1.2 lifts 0.06 to 0.072, and the third draw must land in that narrow band.
    const auto lucky_gun = [](const Draws& u) { return u[0] >= 0.3f && u[1] >= 0.7f && u[2] >= 0.06f && u[2] < 0.072f; };
    const auto coin_only = [](const Draws& u) { return u[0] >= 0.3f && u[1] < 0.5f && u[2] >= 0.5f; };
    const auto nothing = [](const Draws& u) { return u[0] >= 0.3f && u[1] >= 0.7f && u[2] >= 0.5f; };
    const auto everything = [](const Draws& u) { return u[0] < 0.16f && u[1] < 0.5f && u[2] < 0.06f; };
    const Case cases[] = {
        {"luck 1.25 lifts the heart chance", heart_with_luck, RoomKind::Fight, 1.25f, true, false, false},
        {"no luck, no heart", heart_with_luck, RoomKind::Fight, 1.0f, false, false, false},
        {"without a hero luck counts 1", heart_with_luck, RoomKind::Fight, std::nullopt, false, false, false},
        {"an elite room drops guns at 40 %", elite_gun, RoomKind::Elite, 1.0f, false, false, true},
        {"a fight room at 6 %", elite_gun, RoomKind::Fight, 1.0f, false, false, false},
        {"luck 1.2 scales the gun chance", lucky_gun, RoomKind::Fight, 1.2f, false, false, true},
        {"a coin without a hero", coin_only, RoomKind::Fight, std::nullopt, false, true, false},
        {"nothing still draws five", nothing, RoomKind::Fight, 1.0f, false, false, false},
        {"all three at once", everything, RoomKind::Fight, 1.0f, true, true, true},
    };
    for (const Case& c : cases) {
        // a generator state whose drop draws, after the death burst, are the ones the case wants
        uint32_t state = 1;
        Draws u{};
        // Tries states upward from 1 until the five draws fit. Nothing else ends the search, so a
        // new case must ask for draws that some state can give.
        for (;; state++) {
            Rng probe = advanced(Rng{.state = state}, DEATH_BURST_DRAWS);
            for (float& v : u) v = probe.rand();
            if (c.draws(u)) break;
        }
        game.room = walled_room(c.kind);
        game.player.reset();
        if (c.luck) add_hero(KNIGHT).luck = *c.luck;
        game.pickups.clear();
        const uint32_t uid = spawn(data::EnemyType::Goblin, 123, 234);
        // Set after the spawn, so that anything drawn while spawning cannot move the kill away
        // from the state that was searched for.
        game.rng.state = state;

        game.kill_uid(uid);

        EXPECT_EQ(game.rng.state, advanced(Rng{.state = state}, DEATH_BURST_DRAWS + 5).state) << c.what;
        std::size_t next = 0;
        // Steps past the next pickup only if it has the wanted kind. A pickup out of order, or one
        // too many, leaves next short of the list's size and fails the check below.
        const auto take = [&](PickupKind kind) -> const Pickup* {
            if (next >= game.pickups.size() || game.pickups[next].kind != kind) return nullptr;
            return &game.pickups[next++];
        };
        const Pickup* heart = take(PickupKind::Heart);
        const Pickup* coin = take(PickupKind::Coin);
        const Pickup* weapon = take(PickupKind::Weapon);
        EXPECT_EQ(heart != nullptr, c.heart) << c.what;
        EXPECT_EQ(coin != nullptr, c.coin) << c.what;
        EXPECT_EQ(weapon != nullptr, c.weapon) << c.what;
        EXPECT_EQ(next, game.pickups.size()) << c.what << ": heart, coin, gun, in that order";
        for (const Pickup& pickup : game.pickups) {
            EXPECT_EQ(pickup.pos, (Vec2{123, 234}));
            EXPECT_FLOAT_EQ(pickup.age, 0);
        }
        if (coin) {
            // For a draw below 1 this gives one to three coins: 0.5 makes 1.5, floored to 1, plus
            // one is 2.
            EXPECT_EQ(coin->amount, static_cast<uint32_t>(std::floor(3 * u[3])) + 1) << c.what;
        }
        if (weapon) {
            // Adding one keeps weapon 0 out of the drops: a draw of 0.5 gives weapon 8, and draws
            // below 1 end at 14.
            EXPECT_EQ(weapon->weapon, static_cast<uint64_t>(std::floor(14 * u[4])) + 1) << c.what;
            EXPECT_GE(weapon->weapon, 1u);
        }
    }
}

TEST_F(Damage, KnockBackStopsOnlyTheBlockedAxisAndStaysInTheRoom) {
    struct Case { const char* what; bool walls; int pillar; Vec2 hero, enemy; float dist; Vec2 after; };
    const Vec2 centre{300, 216};
    // The push runs along the line from hero to enemy. In the first case that line is (260, 34),
    // about 262.2 long, so a push of 60 is about 59.5 across and 7.8 down: the wall refuses the
    // first and the second still counts. In the pillar case x reaches about 229.6, over the
    // pillar's columns from 216 to 240, and only there is the step down blocked. The clamp keeps
    // the centre 14 from the edge, 586 of 600 and 418 of 432.
    const Case cases[] = {
        // the right-hand wall begins at x 576: x is refused, y slides on
        {"along the right wall", true, -1, centre, {560, 250}, 60, {560, 250 + 60 * 34 / std::sqrt(260.0f * 260 + 34 * 34)}},
        {"into the corner", true, -1, centre, {560, 390}, 40, {560, 390}},
        // a pillar at cell (9, 9) is in the way of y only once x has moved on
        {"y is tried at the new x", true, 9 * Room::COLS + 9, {100, 184}, {200, 200}, 30,
         {200 + 30 * 100 / std::sqrt(100.0f * 100 + 16 * 16), 200}},
        {"clamped at the right edge", false, -1, centre, {580, 216}, 7, {586, 216}},
        {"clamped at the bottom edge", false, -1, centre, {300, 415}, 4, {300, 418}},
    };
    for (const Case& c : cases) {
        Room room = walled_room(RoomKind::Fight);
        // With the border gone too, only the clamp at the room's edge can stop the enemy.
        if (!c.walls) room.grid.fill(0);
        if (c.pillar >= 0) room.grid[static_cast<std::size_t>(c.pillar)] = 1;
        game.room = room;
        add_hero(KNIGHT).pos = c.hero;
        game.enemies.clear();
        const uint32_t uid = spawn(data::EnemyType::Goblin, c.enemy.x, c.enemy.y);
        game.try_move_uid(uid, c.dist);
        EXPECT_NEAR(game.enemies.back().x, c.after.x, 1e-3) << c.what;
        EXPECT_NEAR(game.enemies.back().y, c.after.y, 1e-3) << c.what;
    }
}

TEST_F(Damage, KnockBackNeedsAHeroAndIgnoresTheDeadFlag) {
    const uint32_t uid = spawn(data::EnemyType::Goblin, 200, 216);
    // The direction comes from the hero's position, so without a hero there is no push at all.
    game.try_move_uid(uid, 20);
    EXPECT_FLOAT_EQ(game.enemies.back().x, 200);

    add_hero(KNIGHT).pos = {300, 216};
    game.enemies.back().dead = true;
    game.try_move_uid(uid, 20);
    EXPECT_FLOAT_EQ(game.enemies.back().x, 180);

    // The mark has to come off again, because damage_uid ignores a record marked dead.
    game.enemies.back().dead = false;
    // The hit leaves 11 of 16 health and pushes from 180 to 150, straight left since hero and
    // enemy share the same y.
    game.damage_uid(uid, true, false, 5, 30);
    EXPECT_FLOAT_EQ(game.enemies.back().x, 150);

    // a killing blow pushes first: the drops lie where the enemy landed
    game.player->luck = 100;
    // Takes exactly the 11 health left. The push of 30 comes first, so the drops lie at 120 and
    // not at 150.
    game.damage_uid(uid, true, false, 11, 30);
    EXPECT_TRUE(game.enemies.empty());
    ASSERT_FALSE(game.pickups.empty());
    EXPECT_EQ(game.pickups[0].pos, (Vec2{120, 216}));
}
