// A hand-edited run line, resumed and played for a moment with every control
// held: the rules and the heads-up display take whatever it says without an
// overflow (the sanitizer build runs this table too), and show the run as the
// bounded numbers it was read as.
#include "data/run_limits.hpp"
#include "game/game.hpp"
#include "render/draw.hpp"
#include "render/recorded.hpp"

#include "support/fresh.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace recorded;

// Fixed step of a sixtieth of a second, so the 90 frames below play for a second and a half.
constexpr float DT = 1.0f / 60;

} // namespace

TEST(HostileRun, ResumedAndPlayedWithinWhatARunReaches) {
    struct Case {
        const char* what;
        std::string line;
        int hp, max_hp; // as the health bar shows them
    };
    constexpr data::RunLimits most = data::RUN_LIMITS;
    const int most_hp = static_cast<int>(most.max_hp);
    // The excess is large enough to survive both float rounding and the six decimals to_string
    // writes. The parameter hides the limits of the same name.
    auto past = [](float most) { return std::to_string(most * 1.0001f); };
    // Crit chance, the fire multiplier and lifesteal are written by hand as 0.91, 1.01 and 0.21,
    // while the other bounds follow RUN_LIMITS.
    const std::string just_past = "9,3," + std::to_string(most.last_stage + 1) + "," + past(most.max_hp) + "," +
                                  past(most.max_hp) + "," + std::to_string(most.max_shield + 1) + "," +
                                  std::to_string(most.max_shield + 1) + "," + past(most.power) + ",0.91," +
                                  past(most.speed) + "," + past(most.luck) + "," + past(most.mag_mult) + ",1.01,0.21," +
                                  std::to_string(most.bounce_bonus + 1) + ",1,1,0,0,7";
    const Case cases[] = {
        {"hit points past a float's reach", "0,0,0,3.4e38,3.4e38,0,0,1,0,190,1,1,1,0,0,0,0,0,0,0", most_hp, most_hp},
        {"a magazine multiplier of 1e30", "0,0,0,10,10,3,3,1,0.06,190,1,1e30,1,0,0,0,0,0,0,0|1", 10, 10},
        {"a speed of 3e38", "0,0,0,10,10,3,3,1,0.06,3e38,1,1,1,0,0,0,0,0,0,0", 10, 10},
        {"a power of 3.4e38", "0,0,0,10,10,3,3,3.4e38,0.06,190,1,1,1,0,0,0,0,0,0,4", 10, 10},
        {"every bounce an int holds", "0,0,0,10,10,3,3,1,0.06,190,1,1,1,0,2147483647,1,1,0,0,3", 10, 10},
        {"a stage and counts at the top", "9,3,2147483647,10,10,2147483647,2147483647,1,0.9,190,1,1,1,1,0,0,0,"
                                          "2147483647,2147483647,14", 10, 10},
        {"every number just past the most", just_past, most_hp, most_hp},
        {"every number at the least", "0,0,0,1,1,0,0,0.1,0,40,0.5,0.5,0.3,0,0,0,0,0,0,0", 1, 1},
        {"every number just under the least", "0,0,0,0.99,0.99,-1,-1,0.09,-0.01,39,0.49,0.49,0.29,-0.01,-1,0,0,-1,0,0",
         1, 1},
    };
    const ControlFrame everything{.mv = {1, 0.5f}, .a = true, .a_held = true, .b = true, .x = true, .y = true};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game game = fresh(SEED, Meta::parse("owned=0,1,2,3,4,5,6,7,8,9\nrun=" + c.line));
        ASSERT_TRUE(game.meta.run);
        ASSERT_TRUE(game.resume_run());
        ASSERT_TRUE(game.player);
        const std::string health = "HP " + std::to_string(c.hp) + "/" + std::to_string(c.max_hp);
        // Checked before the first update, since play itself may change the hit points.
        EXPECT_TRUE(shows(record([&] { render::draw(game); }), health, 9, gfx::rgb(0xFFFFFF), 156, 9)) << health;
        for (int frame = 0; frame < 90 && game.player; ++frame) {
            // Idle frames in between release the controls, so each is pressed anew 45 times
            // instead of once.
            game.update(frame % 2 ? everything : ControlFrame{}, DT);
            // The recording is not looked at. Drawing each frame is the test, as it sends the
            // large numbers through the display code.
            record([&] { render::draw(game); });
        }
        // The loop stops early if the player is gone, and this check then fails before the pointer
        // is used.
        ASSERT_TRUE(game.player);
        const Player& p = *game.player;
        EXPECT_LE(p.max_hp, data::RUN_LIMITS.max_hp);
        EXPECT_LE(p.power, data::RUN_LIMITS.power);
        EXPECT_LE(p.bounce_bonus, data::RUN_LIMITS.bounce_bonus);
        for (const uint64_t gun : p.weapons) {
            const int32_t rounds = p.full_magazine(gun);
            EXPECT_GE(rounds, 1);
            // The bound rounds the largest multiplier times the gun's own magazine. The lower
            // bound matters too: a small multiplier must still leave one round.
            EXPECT_LE(rounds, std::lround(data::RUN_LIMITS.mag_mult * float(data::weapon(gun).magazine)));
        }
        EXPECT_LE(game.stage, data::RUN_LIMITS.last_stage);
        // the hero walks: a speed that large would leave it standing, or anywhere
        EXPECT_NE(p.pos, Room::ENTRY);
        // Needed beside the check above, because a NaN position differs from every point and would
        // pass there.
        EXPECT_TRUE(std::isfinite(p.pos.x) && std::isfinite(p.pos.y));
    }
}
