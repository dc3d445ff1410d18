// Hearts, coins and guns lying on the floor, collected by walking over them.
#include "game/game.hpp"

#include <algorithm>

namespace {

constexpr float PICKUP_REACH = 24; // px between centres

} // namespace

void Game::update_pickups(float dt) {
    if (!player) return;
    for (std::size_t i = 0; i < pickups.size();) {
        Pickup& pickup = pickups[i];
        bool collected = false;
        if (distance(player->pos, pickup.pos) < PICKUP_REACH) {
            switch (pickup.kind) {
            case PickupKind::Heart:
                // a heart waits on the floor until the hero has room for it; shield first
                if (player->shield < player->max_shield) {
                    player->shield += 1;
                    collected = true;
                } else if (player->hp < player->max_hp) {
                    player->hp = std::min(player->hp + 1, player->max_hp);
                    collected = true;
                }
                if (collected) play(Sfx::PickupHeart);
                break;
            case PickupKind::Coin:
                // a run resumed over and over can hoard: the count stops at the top
                run_coins = static_cast<int32_t>(
                    std::min<int64_t>(int64_t{run_coins} + std::max(pickup.amount, 1u), INT32_MAX));
                collected = true;
                play(Sfx::PickupCoin);
                break;
            case PickupKind::Weapon:
                add_weapon(pickup.weapon, false);
                collected = true;
                play(Sfx::PickupWeapon);
                break;
            }
        }
        if (collected) {
            // the next pickup slides into this place and is looked at next
            pickups.erase(pickups.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            pickups[i].age += dt;
            i++;
        }
    }
}
