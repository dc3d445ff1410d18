// The frame: what each scene draws and in which order, the lobby scene and
// the teleport overlay.
#include "render/draw.hpp"

#include "game/game.hpp"
#include "render/views.hpp"

namespace render {

void draw(const Game& game) {
    switch (game.scene) {
    case Scene::Title:
        draw_title(game);
        if (game.panel == Panel::Menu) draw_menu(game);
        if (game.panel == Panel::Gallery) draw_gallery(game);
        break;
    case Scene::Lobby: draw_lobby(game); break;
    case Scene::Play:
        draw_play(game);
        // the rack, closet and gallery belong to the lobby and the title
        if (game.panel == Panel::Menu) draw_menu(game);
        if (game.panel == Panel::Offer) draw_upgrade(game);
        if (game.transition) draw_transition(game);
        break;
    default: // the results, over the room where the run ended
        if (game.room) draw_play(game);
        draw_results(game);
        break;
    }
}

// Empty until these views are built.
void draw_lobby(const Game&) {}

// Empty until these views are built.
void draw_transition(const Game&) {}

} // namespace render
