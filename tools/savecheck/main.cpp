// `cv_savecheck FILE`: is this progression file one the game wrote, and does
// its saved run load? The file must read back to exactly its own text (five
// key=value lines, then the run line of twenty fields while a run is saved:
// anything malformed, out of range or extra would read as something else),
// and a saved run must resume into its room and play on under the autopilot.
// The soak test (tests/soak/) runs it on what the autopilot left behind.
#include "game/game.hpp"
#include "meta/meta.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr int FRAMES = 600; // ten seconds of play after resuming

int fail(const char* what) {
    std::fprintf(stderr, "cv_savecheck: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) return fail("usage: cv_savecheck FILE");
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) return fail("the file cannot be read");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();

    const Meta meta = Meta::parse(text);
    if (meta.text() != text) return fail("the file does not read back to its own text");
    std::printf("well-formed: coins %d, heroes owned %zu, %s\n", meta.coins, meta.owned.size(),
                meta.run ? "a run saved" : "no run saved");
    if (!meta.run) return 0;

    const Run& run = *meta.run;
    Game game = Game::with_meta(BASE_SEED, meta, false);
    if (!game.resume_run()) return fail("the saved run does not resume");
    if (game.scene != Scene::Play || !game.player || game.hero_index != run.hero ||
        game.stage != std::min<uint64_t>(run.stage, game.rooms.size() - 1) || game.kills != run.kills)
        return fail("the resumed run is not the saved one");
    const uint64_t stage = game.stage, dungeon = game.dungeon;
    for (int i = 0; i < FRAMES; i++) {
        game.update(game.autopilot(), 1.0f / 60);
        if (game.player && !std::isfinite(game.player->pos.x + game.player->pos.y))
            return fail("the resumed run goes wrong in play");
    }
    std::printf("the run resumes in room %llu of %zu (dungeon %llu) with hero %llu and plays on\n",
                static_cast<unsigned long long>(stage + 1), game.rooms.size(),
                static_cast<unsigned long long>(dungeon + 1), static_cast<unsigned long long>(run.hero));
    return 0;
}
