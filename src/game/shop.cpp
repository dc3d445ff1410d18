// The supply room's pedestals, buying from them, and the upgrades after a boss.
#include "game/game.hpp"

void Game::stock_shop() {
    constexpr float X[] = {180, 312, 444}; // world px, left to right in the order drawn
    constexpr float BOB[] = {0, 0.7f, 1.4f}; // s: the three float out of step
    const auto items = rng.draw_distinct<3>(data::SHOP_ITEMS);
    for (std::size_t i = 0; i < items.size(); i++)
        pedestals.push_back({.item = items[i], .x = X[i], .y = 190.08f, .bob = BOB[i], .sold = false});
}

// Empty until these rules are built; the frame already calls it in its place.
void Game::update_shop(bool, bool, float) {}

// Empty until these rules are built.
bool Game::buy_item(std::size_t) { return false; }

// Empty until these rules are built.
void Game::apply_upgrade(const Upgrade&) {}
