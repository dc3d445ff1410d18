// The eight settings of the menu. The row number is the index into the
// Game's settings; no file keeps them, so every start begins at the defaults.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "data/fixed_list.hpp"

namespace data {

struct Setting {
    std::string_view key = {};                   // ascii key
    std::string_view label = {};                 // shown in the menu list
    FixedList<std::string_view, 4> options = {}; // names of the values 0, 1, ...; their count bounds the value
    uint64_t initial = 0;                        // value at start-up; not "default", which C++ reserves
    std::string_view desc = {};                  // one-line description under the list
};

inline constexpr std::array<Setting, 8> SETTINGS{{
    {.key = "fps", .label = "帧率", .options = {"30 帧", "45 帧", "60 帧"}, .initial = 2, .desc = "限制帧率。调低更省电，也更稳。"},
    {.key = "volume", .label = "音量", .options = {"静音", "低", "中", "高"}, .initial = 2, .desc = "枪声、命中与菜单音效的总音量。"},
    {.key = "shake", .label = "画面震动", .options = {"关", "开"}, .initial = 1, .desc = "受到伤害时画面会抖一下。"},
    {.key = "numbers", .label = "伤害数字", .options = {"关", "开"}, .initial = 1, .desc = "在每个目标头顶显示飘出的伤害。"},
    {.key = "bars", .label = "敌人血条", .options = {"关", "开"}, .initial = 1, .desc = "受伤的敌人头顶显示血条。"},
    {.key = "particles", .label = "粒子", .options = {"低", "中", "高"}, .initial = 1, .desc = "火花、血迹与枪口闪光的密度。"},
    {.key = "aim", .label = "瞄准", .options = {"手动", "自动"}, .initial = 1, .desc = "自动瞄准会把子弹吸向最近的目标。"},
    {.key = "texture", .label = "地面细节", .options = {"简洁", "精细"}, .initial = 1, .desc = "更丰富的地砖纹路与墙面装饰。"},
}};

// Where each setting sits in SETTINGS and in the Game's values.
namespace setting {
inline constexpr std::size_t FPS = 0;
inline constexpr std::size_t VOLUME = 1;
inline constexpr std::size_t SHAKE = 2;
inline constexpr std::size_t NUMBERS = 3;
inline constexpr std::size_t BARS = 4;
inline constexpr std::size_t PARTICLES = 5;
inline constexpr std::size_t AIM = 6;
inline constexpr std::size_t TEXTURE = 7;
} // namespace setting

static_assert(SETTINGS[setting::FPS].key == "fps" && SETTINGS[setting::VOLUME].key == "volume" &&
              SETTINGS[setting::SHAKE].key == "shake" && SETTINGS[setting::NUMBERS].key == "numbers" &&
              SETTINGS[setting::BARS].key == "bars" && SETTINGS[setting::PARTICLES].key == "particles" &&
              SETTINGS[setting::AIM].key == "aim" && SETTINGS[setting::TEXTURE].key == "texture");

} // namespace data
