// Enemy models, the enemy palette and the enemy and boss sprite families.
#include "art/enemies.hpp"

#include "art/cache.hpp"
#include "data/rows.hpp"

#include <algorithm>
#include <array>

namespace art {
namespace {

using data::EnemyType;

// One model for each row of the enemy catalogue, in its order.
constexpr auto MODELS = std::to_array<EnemyModel>({
    {.type = EnemyType::Goblin, .kind_code = 0, .width = 13, .height = 17, .anchor_x = 6, .anchor_y = 17, .foot = 0.8f, .paint = goblin, .animated = true},
    {.type = EnemyType::Skeleton, .kind_code = 1, .width = 13, .height = 18, .anchor_x = 6, .anchor_y = 18, .foot = 0.8f, .paint = skeleton, .animated = true},
    {.type = EnemyType::Golem, .kind_code = 2, .width = 20, .height = 20, .anchor_x = 10, .anchor_y = 20, .foot = 0.85f, .paint = golem, .animated = false},
    {.type = EnemyType::Wisp, .kind_code = 8, .width = 14, .height = 15, .anchor_x = 7, .anchor_y = 13, .foot = 1.0f, .paint = wisp, .animated = false},
    {.type = EnemyType::Bug, .kind_code = 5, .width = 13, .height = 12, .anchor_x = 6, .anchor_y = 12, .foot = 0.8f, .paint = bug, .animated = false},
    {.type = EnemyType::Beast, .kind_code = 4, .width = 22, .height = 16, .anchor_x = 11, .anchor_y = 16, .foot = 0.8f, .paint = beast, .animated = true},
    {.type = EnemyType::Warden, .kind_code = 7, .width = 18, .height = 21, .anchor_x = 9, .anchor_y = 21, .foot = 0.85f, .paint = warden, .animated = true},
    {.type = EnemyType::Shaman, .kind_code = 6, .width = 15, .height = 21, .anchor_x = 7, .anchor_y = 21, .foot = 0.85f, .paint = shaman, .animated = true},
});

// enemy_model indexes MODELS by the enum value, so row order is what pairs a type with its
// painter. Wisp, for example, must stay in the fourth row even though its kind code is 8.
static_assert(data::one_row_each<data::ENEMY_TYPE_COUNT>(MODELS, &EnemyModel::type), "MODELS: one row for each EnemyType, in its order");
// that each has a painter of its own, the tests see
static_assert(std::ranges::all_of(MODELS, [](const EnemyModel& m) { return m.width > 0 && m.height > 0 && m.foot > 0; }) &&
                  data::distinct(MODELS, &EnemyModel::kind_code),
              "MODELS: every enemy type needs a canvas and a kind code of its own");

// The boss has a sprite key of its own, so it needs no kind code.
constexpr EnemyModel BOSS_MODEL{.width = 26, .height = 32, .anchor_x = 13, .anchor_y = 32, .foot = 1.0f, .paint = boss, .animated = true};

// Runs inside get_or_paint while the cache lock is held, so neither it nor a painter may ask for
// another cached sprite.
Sprite paint_model(const EnemyModel& model, const Palette& palette, uint32_t frame) {
    Canvas canvas(model.width, model.height);
    // The pose carries leg lifts of 0 or -1 and no bob. With leg A up, the goblin's left shoe
    // moves from row 16 to row 15.
    model.paint(canvas, palette, pose(frame, false));
    // The goblin's canvas anchor (6, 17) becomes (7, 18) in the sprite. Its canvas has rows 0 to
    // 16, so the anchor lies just below the shoes.
    return finish(std::move(canvas), model.anchor_x + 1, model.anchor_y + 1, palette[20]);
}

} // namespace

// There is no range check, so type must be one of the catalogue's values. The reference points
// into a constant table and stays valid for the whole program.
const EnemyModel& enemy_model(EnemyType type) { return MODELS[static_cast<std::size_t>(type)]; }

// Painters pick colours by slot number, so moving an entry recolours every model that reads it.
// The second colour goes only into slot 14, which boss alone reads.
Palette enemy_pal(uint32_t base, uint32_t second) {
    return {.slot = {
                base,                          // 0 body
                scale(base, 1.3f),             // 1 highlight
                scale(base, 1.15f),            // 2
                scale(base, 0.55f),            // 3 shade
                scale(base, 0.4f),             // 4
                scale(base, 0.35f),            // 5
                0xE8C0B4,                      // 6 face
                0xF2D0C4,                      // 7 brow
                0xBE9D93,                      // 8
                0xE8D49B,                      // 9 gold
                0xB9A97C,                      // 10
                tint(base, 0.4f),              // 11
                tint(base, 0.2f),              // 12
                scale(base, 0.3f),             // 13
                second,                        // 14 eyes and glow
                scale(base, 0.95f),            // 15
                0x5B3A2A,                      // 16 leather
                0xE4DFCF,                      // 17 bone
                0xB9B09A,                      // 18 bone shade
                0x20182A,                      // 19 eyes
                scale(scale(base, 0.55f), 0.5f),  // 20 outline
            }};
}

// Golem, bug and wisp ignore the pose, so their frames all look alike.
SpriteRef enemy_sprite(EnemyType type, uint32_t colour, uint32_t frame) {
    const EnemyModel& model = enemy_model(type);
    // The key holds a single colour, which is enough because both palette arguments are that
    // colour. Two types sharing a kind code would get each other's sprites at equal colour and
    // frame.
    return get_or_paint(enemy_key(model.kind_code, colour, frame),
                        [&] { return paint_model(model, enemy_pal(colour, colour), frame); });
}

SpriteRef boss_sprite(uint32_t colour, uint32_t accent, uint32_t frame) {
    // The accent belongs in the key because it changes the eyes, crown jewel and staff orb.
    // Without it, bosses of one body colour would all show whichever accent was painted first.
    return get_or_paint(boss_key(colour, accent, frame),
                        [&] { return paint_model(BOSS_MODEL, enemy_pal(colour, accent), frame); });
}

} // namespace art
