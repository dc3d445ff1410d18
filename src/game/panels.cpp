// The four-tab menu and the upgrade offer after a boss.
#include "game/game.hpp"

#include "data/settings.hpp"

namespace {

// In play the settings tab ends with the row that leaves the run.
constexpr uint64_t RETURN_ROW = data::SETTINGS.size();

} // namespace

void Game::update_panel(const ControlFrame& controls) {
    if (panel == Panel::None) return;

    if (panel == Panel::Offer) {
        if (controls.left) offer_row = step(offer_row, -1, OFFER_CARDS);
        if (controls.right) offer_row = step(offer_row, 1, OFFER_CARDS);
        if (controls.left || controls.right) play(Sfx::MenuMove);
        // there is no declining: B takes the selected upgrade as A does
        if (!controls.a && !controls.b) return;
        if (offer_row < offer.size()) apply_upgrade(offer[offer_row]);
        offer.clear();
        panel = Panel::None;
        enter_room(stage + 1);
        transition = Transition{.t = 0, .dur = 4.2f};
        play(Sfx::Teleport);
        return;
    }

    // the menu, and any other panel routed here
    if (controls.l1 || controls.x) menu_tab = step(menu_tab, -1, MENU_TABS);
    if (controls.r1 || controls.y) menu_tab = step(menu_tab, 1, MENU_TABS);
    if (controls.l1 || controls.x || controls.r1 || controls.y) play(Sfx::MenuMove);
    // the settings are the only tab that takes input besides the tab keys
    if (menu_tab == MenuTab::Settings) {
        const uint64_t rows = RETURN_ROW + (scene == Scene::Play ? 1 : 0);
        if (controls.up) menu_row = (menu_row + rows - 1) % rows;
        if (controls.down) menu_row = (menu_row + 1) % rows;
        if (controls.up || controls.down) play(Sfx::MenuMove);
        if (menu_row < RETURN_ROW) {
            const uint64_t n = data::SETTINGS[menu_row].options.size();
            uint64_t& value = settings[menu_row];
            if (controls.left) value = (value + n - 1) % n;
            if (controls.right || controls.a) value = (value + 1) % n;
            if (controls.left || controls.right || controls.a) play(Sfx::MenuMove);
        } else if (controls.a && scene == Scene::Play) {
            play(Sfx::MenuConfirm);
            if (confirm_timer > 0) {
                // the run stays saved; only a fresh start clears it
                confirm_timer = 0;
                panel = Panel::None;
                transition.reset();
                enter_lobby();
            } else {
                confirm_timer = 2.5f;
                show_banner("再按一次 A 确认返回大厅", 2.2f);
            }
        }
    } else {
        if (controls.left) menu_tab = step(menu_tab, -1, MENU_TABS);
        if (controls.right) menu_tab = step(menu_tab, 1, MENU_TABS);
        if (controls.left || controls.right) play(Sfx::MenuMove);
    }
    if (controls.b || controls.start) close_panel();
}

void Game::close_panel() {
    panel = Panel::None;
    play(Sfx::MenuBack);
}
