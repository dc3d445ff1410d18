// The supply room's pedestals, buying from them, and the upgrades after a boss.
#include "game/game.hpp"

#include "data/shop.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The three stands are 132 px apart, more than twice this reach, so the hero is near one at most.
// A distance of exactly 30 is already out of reach.
constexpr float PEDESTAL_REACH = 30; // px from the hero's centre to a pedestal it can buy from

} // namespace

// Adds to pedestals without clearing it, so a second call would put three more stands on the same
// spots. The draw takes three steps of rng, so the same state gives the same stock in the same
// order.
void Game::stock_shop() {
    constexpr float X[] = {180, 312, 444}; // world px, left to right in the order drawn
    constexpr float BOB[] = {0, 0.7f, 1.4f}; // s: the three float out of step
    const auto items = rng.draw_distinct<3>(data::SHOP_ITEMS);
    for (std::size_t i = 0; i < items.size(); i++)
        pedestals.push_back({.item = items[i], .x = X[i], .y = 190.08f, .bob = BOB[i], .sold = false});
}

void Game::update_shop(bool a, bool b, float dt) {
    if (!player || pedestals.empty()) return;
    near_pedestal.reset();
    for (std::size_t i = 0; i < pedestals.size(); i++) {
        Pedestal& stand = pedestals[i];
        // Advanced before the sold and distance checks, so the clock of a sold stand runs on too.
        stand.bob += dt;
        if (stand.sold) continue;
        if (distance(player->pos, {stand.x, stand.y}) >= PEDESTAL_REACH) continue;
        near_pedestal = i;
        if ((a || b) && int64_t{run_coins} >= int64_t{stand.item.price}) buy_item(i);
    }
}

// Refused purchases leave everything as it was and say nothing.
bool Game::buy_item(std::size_t index) {
    if (index >= pedestals.size()) return false;
    Pedestal& stand = pedestals[index];
    if (stand.sold || int64_t{run_coins} < int64_t{stand.item.price}) return false;

    // A case that cannot help the hero returns from inside the switch, ahead of the payment below.
    // Reaching the end of the switch means the item is paid for.
    switch (stand.item.kind) {
    case data::ItemKind::Medkit:
        if (!player || player->hp >= player->max_hp) return false;
        player->hp = std::min(player->hp + data::MEDKIT_HP, player->max_hp);
        break;
    case data::ItemKind::ShieldCore:
        if (!player || player->shield >= player->max_shield) return false;
        player->shield = player->max_shield;
        break;
    case data::ItemKind::WeaponCrate: {
        // the rare draw of 1.0 names no gun and the crate comes up empty
        add_weapon(gun_but_the_pistol(rng.rand()), true);
        break;
    }
    case data::ItemKind::Grinder:
        if (player) player->power *= data::GRINDER_POWER;
        break;
    case data::ItemKind::AmmoBox:
        // Fills every carried gun, not just the one in hand. A reload already running counts on
        // and ends by setting the same full count.
        if (player)
            for (const uint64_t gun : player->weapons) player->ammo[gun] = player->full_magazine(gun);
        break;
    }

    // The price was checked against run_coins above, so it fits the cast and the count cannot drop
    // below zero.
    run_coins -= static_cast<int32_t>(stand.item.price);
    stand.sold = true;
    items_bought++;
    show_banner("购买 " + std::string(stand.item.name), 1.2f);
    play(Sfx::Purchase);
    // Saved after both the effect and the payment, so the record never holds one without the
    // other.
    if (scene == Scene::Play && player) {
        save_run();
        autosave_notice = AUTOSAVE_NOTICE;
    }
    return true;
}

void Game::apply_upgrade(const Upgrade& upgrade) {
    if (!player) return;
    Player& p = *player;
    play(Sfx::Upgrade);
    switch (upgrade.id) {
    case data::UpgradeKind::IronHeart:
        p.max_hp += data::IRON_HEART_HP;
        // The cap rises first; held to the old one, a hero at full health would gain nothing.
        p.hp = std::min(p.hp + data::IRON_HEART_HP, p.max_hp);
        break;
    case data::UpgradeKind::MithrilShield:
        p.max_shield += data::MITHRIL_SHIELD;
        // Refills the whole shield, including points lost before the upgrade.
        p.shield = p.max_shield;
        break;
    case data::UpgradeKind::KeenBlade: p.power *= data::KEEN_BLADE_POWER; break;
    case data::UpgradeKind::QuickHands: p.fire_mult *= data::QUICK_HANDS_FIRE; break;
    case data::UpgradeKind::Precision: p.crit_chance = std::min(p.crit_chance + data::PRECISION_CRIT, data::CRIT_CAP); break;
    case data::UpgradeKind::SwiftBoots: p.speed *= data::SWIFT_BOOTS_SPEED; break;
    case data::UpgradeKind::LuckyCoin: p.luck *= data::LUCKY_COIN_LUCK; break;
    case data::UpgradeKind::Bloodthirst:
        p.lifesteal = std::min(p.lifesteal + data::BLOODTHIRST_STEAL, data::LIFESTEAL_CAP);
        break;
    case data::UpgradeKind::Ricochet: p.bounce_bonus += data::RICOCHET_BOUNCES; break;
    case data::UpgradeKind::Incendiary: p.burn_rounds = true; break;
    case data::UpgradeKind::Frost: p.frost_rounds = true; break;
    // Rounds already in the guns stay as they are; the larger size counts from the next refill. At
    // a mag_mult of 1.5, a magazine of 5 gives 7.5, rounded to 8.
    case data::UpgradeKind::ExtendedMagazine: p.mag_mult *= data::EXTENDED_MAGAZINE; break;
    }
    show_banner("强化  " + std::string(upgrade.name), 1.4f);
    if (scene == Scene::Play) {
        save_run();
        autosave_notice = AUTOSAVE_NOTICE;
    }
}
