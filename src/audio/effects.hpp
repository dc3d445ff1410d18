// The game's sound effects as synthesizer patches, one row per Sfx in its
// order, and the master volume of each "volume" setting.
#pragma once

#include "audio/synth.hpp"
#include "data/rows.hpp"
#include "data/settings.hpp"
#include "data/sfx.hpp"

#include <array>
#include <cstdint>
#include <string_view>

namespace audio {

struct Effect {
    Sfx sfx = Sfx::MenuMove;    // the effect this row makes
    std::string_view name = {}; // file name of its recording
    Patch patch = {};           // how it is synthesized
};

// Levels times voices stay under full scale, so a crowd of one effect never clips.
inline constexpr auto EFFECTS = std::to_array<Effect>({
    // a dry crack falling in pitch
    {.sfx = Sfx::ShotPistol, .name = "shot_pistol",
     .patch = {.shape = Shape::Square, .duty = 0.5f, .start_hz = 900, .end_hz = 180, .jump_at = 0, .jump = 1, .vibrato_hz = 0, .vibrato = 0,
      .noise = 0.35f, .lowpass_hz = 6000, .attack = 0.001f, .hold = 0.005f, .decay = 0.085f, .level = 0.3f, .voices = 3}},
    // a wide burst of low noise
    {.sfx = Sfx::ShotShotgun, .name = "shot_shotgun",
     .patch = {.shape = Shape::Noise, .duty = 0.5f, .start_hz = 3000, .end_hz = 350, .jump_at = 0, .jump = 1, .vibrato_hz = 0, .vibrato = 0,
      .noise = 0.3f, .lowpass_hz = 3500, .attack = 0.001f, .hold = 0.02f, .decay = 0.22f, .level = 0.45f, .voices = 2}},
    // a bright zap diving down
    {.sfx = Sfx::ShotLaser, .name = "shot_laser",
     .patch = {.shape = Shape::Saw, .duty = 0.5f, .start_hz = 1800, .end_hz = 320, .jump_at = 0, .jump = 1, .vibrato_hz = 0, .vibrato = 0,
      .noise = 0, .lowpass_hz = 5000, .attack = 0.002f, .hold = 0.01f, .decay = 0.12f, .level = 0.28f, .voices = 3}},
    // a hollow thump
    {.sfx = Sfx::ShotLaunch, .name = "shot_launch",
     .patch = {.shape = Shape::Triangle, .duty = 0.5f, .start_hz = 220, .end_hz = 70, .jump_at = 0, .jump = 1, .vibrato_hz = 0, .vibrato = 0,
      .noise = 0.25f, .lowpass_hz = 1800, .attack = 0.002f, .hold = 0.02f, .decay = 0.24f, .level = 0.45f, .voices = 2}},
    // a thin string twang
    {.sfx = Sfx::ShotBow, .name = "shot_bow",
     .patch = {.shape = Shape::Square, .duty = 0.15f, .start_hz = 330, .end_hz = 290, .jump_at = 0, .jump = 1, .vibrato_hz = 24, .vibrato = 0.05f,
      .noise = 0.1f, .lowpass_hz = 2500, .attack = 0.001f, .hold = 0, .decay = 0.2f, .level = 0.3f, .voices = 2}},
    // a soft roar, short enough to overlap at twenty a second
    {.sfx = Sfx::ShotFlame, .name = "shot_flame",
     .patch = {.shape = Shape::Noise, .duty = 0.5f, .start_hz = 900, .end_hz = 600, .jump_at = 0, .jump = 1, .vibrato_hz = 0, .vibrato = 0,
      .noise = 0.5f, .lowpass_hz = 1400, .attack = 0.02f, .hold = 0.03f, .decay = 0.1f, .level = 0.22f, .voices = 4}},
    // a heavy zap that wobbles as it drops
    {.sfx = Sfx::ChargeRelease, .name = "charge_release",
     .patch = {.shape = Shape::Square, .duty = 0.5f, .start_hz = 1200, .end_hz = 120, .jump_at = 0, .jump = 1, .vibrato_hz = 12, .vibrato = 0.08f,
      .noise = 0.1f, .lowpass_hz = 4000, .attack = 0.002f, .hold = 0.03f, .decay = 0.32f, .level = 0.45f, .voices = 2}},
    // a whoosh rising through the air
    {.sfx = Sfx::MeleeSwing, .name = "melee_swing",
     .patch = {.shape = Shape::Noise, .duty = 0.5f, .start_hz = 1200, .end_hz = 3000, .jump_at = 0, .jump = 1, .vibrato_hz = 0, .vibrato = 0,
      .noise = 0.6f, .lowpass_hz = 2200, .attack = 0.03f, .hold = 0, .decay = 0.12f, .level = 0.3f, .voices = 3}},
    // a short knock
    {.sfx = Sfx::Hit, .name = "hit",
     .patch = {.shape = Shape::Square, .duty = 0.5f, .start_hz = 300, .end_hz = 90, .jump_at = 0, .jump = 1, .vibrato_hz = 0, .vibrato = 0,
      .noise = 0.4f, .lowpass_hz = 3000, .attack = 0.001f, .hold = 0, .decay = 0.06f, .level = 0.3f, .voices = 3}},
    // a knock with a ping that leaps a fifth
    {.sfx = Sfx::Crit, .name = "crit",
     .patch = {.shape = Shape::Square, .duty = 0.25f, .start_hz = 700, .end_hz = 640, .jump_at = 0.03f, .jump = 1.5f, .vibrato_hz = 0, .vibrato = 0,
      .noise = 0.2f, .lowpass_hz = 6000, .attack = 0.001f, .hold = 0.02f, .decay = 0.13f, .level = 0.35f, .voices = 2}},
    // a crumble sinking away
    {.sfx = Sfx::EnemyDeath, .name = "enemy_death",
     .patch = {.shape = Shape::Noise, .duty = 0.5f, .start_hz = 600, .end_hz = 80, .jump_at = 0, .jump = 1, .vibrato_hz = 0, .vibrato = 0,
      .noise = 0.2f, .lowpass_hz = 2500, .attack = 0.002f, .hold = 0.02f, .decay = 0.26f, .level = 0.4f, .voices = 2}},
    // a long collapse into a rumble
    {.sfx = Sfx::BossDeath, .name = "boss_death",
     .patch = {.shape = Shape::Noise, .duty = 0.5f, .start_hz = 300, .end_hz = 45, .jump_at = 0, .jump = 1, .vibrato_hz = 0, .vibrato = 0,
      .noise = 0.15f, .lowpass_hz = 900, .attack = 0.01f, .hold = 0.25f, .decay = 1.1f, .level = 0.7f, .voices = 1}},
    // a blast of deep noise
    {.sfx = Sfx::Explosion, .name = "explosion",
     .patch = {.shape = Shape::Noise, .duty = 0.5f, .start_hz = 500, .end_hz = 40, .jump_at = 0, .jump = 1, .vibrato_hz = 0, .vibrato = 0,
      .noise = 0.3f, .lowpass_hz = 1200, .attack = 0.002f, .hold = 0.04f, .decay = 0.5f, .level = 0.45f, .voices = 2}},
    // a low, shaken grunt
    {.sfx = Sfx::Hurt, .name = "hurt",
     .patch = {.shape = Shape::Square, .duty = 0.5f, .start_hz = 220, .end_hz = 110, .jump_at = 0, .jump = 1, .vibrato_hz = 40, .vibrato = 0.1f,
      .noise = 0.15f, .lowpass_hz = 2500, .attack = 0.002f, .hold = 0.03f, .decay = 0.2f, .level = 0.45f, .voices = 1}},
    // glass cracking downward
    {.sfx = Sfx::ShieldLost, .name = "shield_lost",
     .patch = {.shape = Shape::Triangle, .duty = 0.5f, .start_hz = 1800, .end_hz = 600, .jump_at = 0, .jump = 1, .vibrato_hz = 60, .vibrato = 0.05f,
      .noise = 0.3f, .lowpass_hz = 7000, .attack = 0.001f, .hold = 0.01f, .decay = 0.3f, .level = 0.4f, .voices = 1}},
    // a warm rising fifth
    {.sfx = Sfx::PickupHeart, .name = "pickup_heart",
     .patch = {.shape = Shape::Sine, .duty = 0.5f, .start_hz = 660, .end_hz = 660, .jump_at = 0.07f, .jump = 1.5f, .vibrato_hz = 0, .vibrato = 0,
      .noise = 0, .lowpass_hz = 0, .attack = 0.005f, .hold = 0.08f, .decay = 0.15f, .level = 0.35f, .voices = 2}},
    // the two-note chime
    {.sfx = Sfx::PickupCoin, .name = "pickup_coin",
     .patch = {.shape = Shape::Square, .duty = 0.5f, .start_hz = 988, .end_hz = 988, .jump_at = 0.05f, .jump = 1.335f, .vibrato_hz = 0, .vibrato = 0,
      .noise = 0, .lowpass_hz = 7000, .attack = 0.001f, .hold = 0.05f, .decay = 0.2f, .level = 0.22f, .voices = 3}},
    // a clack sliding up an octave
    {.sfx = Sfx::PickupWeapon, .name = "pickup_weapon",
     .patch = {.shape = Shape::Square, .duty = 0.3f, .start_hz = 440, .end_hz = 880, .jump_at = 0, .jump = 1, .vibrato_hz = 0, .vibrato = 0,
      .noise = 0.1f, .lowpass_hz = 5000, .attack = 0.001f, .hold = 0.05f, .decay = 0.2f, .level = 0.35f, .voices = 2}},
    // a bell that leaps an octave
    {.sfx = Sfx::Purchase, .name = "purchase",
     .patch = {.shape = Shape::Triangle, .duty = 0.5f, .start_hz = 523, .end_hz = 523, .jump_at = 0.08f, .jump = 2, .vibrato_hz = 6, .vibrato = 0.01f,
      .noise = 0, .lowpass_hz = 0, .attack = 0.002f, .hold = 0.12f, .decay = 0.25f, .level = 0.4f, .voices = 2}},
    // a long climb of two octaves
    {.sfx = Sfx::Upgrade, .name = "upgrade",
     .patch = {.shape = Shape::Square, .duty = 0.5f, .start_hz = 330, .end_hz = 1320, .jump_at = 0, .jump = 1, .vibrato_hz = 8, .vibrato = 0.02f,
      .noise = 0, .lowpass_hz = 4000, .attack = 0.02f, .hold = 0.2f, .decay = 0.4f, .level = 0.32f, .voices = 1}},
    // a quick warbling rise
    {.sfx = Sfx::Skill, .name = "skill",
     .patch = {.shape = Shape::Sine, .duty = 0.5f, .start_hz = 400, .end_hz = 1200, .jump_at = 0, .jump = 1, .vibrato_hz = 20, .vibrato = 0.06f,
      .noise = 0, .lowpass_hz = 0, .attack = 0.005f, .hold = 0.05f, .decay = 0.2f, .level = 0.4f, .voices = 1}},
    // a rough roar climbing two octaves
    {.sfx = Sfx::Ultimate, .name = "ultimate",
     .patch = {.shape = Shape::Saw, .duty = 0.5f, .start_hz = 110, .end_hz = 440, .jump_at = 0, .jump = 1, .vibrato_hz = 7, .vibrato = 0.03f,
      .noise = 0.2f, .lowpass_hz = 2500, .attack = 0.05f, .hold = 0.3f, .decay = 0.6f, .level = 0.55f, .voices = 1}},
    // stone grinding aside
    {.sfx = Sfx::DoorOpen, .name = "door_open",
     .patch = {.shape = Shape::Square, .duty = 0.3f, .start_hz = 70, .end_hz = 110, .jump_at = 0, .jump = 1, .vibrato_hz = 0, .vibrato = 0,
      .noise = 0.4f, .lowpass_hz = 900, .attack = 0.02f, .hold = 0.25f, .decay = 0.25f, .level = 0.45f, .voices = 1}},
    // a shimmer sweeping up three octaves
    {.sfx = Sfx::Teleport, .name = "teleport",
     .patch = {.shape = Shape::Sine, .duty = 0.5f, .start_hz = 300, .end_hz = 2400, .jump_at = 0, .jump = 1, .vibrato_hz = 18, .vibrato = 0.12f,
      .noise = 0.1f, .lowpass_hz = 0, .attack = 0.08f, .hold = 0.3f, .decay = 0.6f, .level = 0.4f, .voices = 1}},
    // a tiny blip
    {.sfx = Sfx::MenuMove, .name = "menu_move",
     .patch = {.shape = Shape::Square, .duty = 0.5f, .start_hz = 880, .end_hz = 880, .jump_at = 0, .jump = 1, .vibrato_hz = 0, .vibrato = 0,
      .noise = 0, .lowpass_hz = 6000, .attack = 0.001f, .hold = 0.005f, .decay = 0.03f, .level = 0.16f, .voices = 2}},
    // two notes up a fifth
    {.sfx = Sfx::MenuConfirm, .name = "menu_confirm",
     .patch = {.shape = Shape::Square, .duty = 0.5f, .start_hz = 660, .end_hz = 660, .jump_at = 0.04f, .jump = 1.5f, .vibrato_hz = 0, .vibrato = 0,
      .noise = 0, .lowpass_hz = 6000, .attack = 0.001f, .hold = 0.03f, .decay = 0.1f, .level = 0.2f, .voices = 2}},
    // two notes down a fourth
    {.sfx = Sfx::MenuBack, .name = "menu_back",
     .patch = {.shape = Shape::Square, .duty = 0.5f, .start_hz = 660, .end_hz = 660, .jump_at = 0.04f, .jump = 0.75f, .vibrato_hz = 0, .vibrato = 0,
      .noise = 0, .lowpass_hz = 6000, .attack = 0.001f, .hold = 0.03f, .decay = 0.1f, .level = 0.2f, .voices = 2}},
});

// The rows in the order of Sfx, so an effect is found by its number.
static_assert(data::one_row_each<SFX_COUNT>(EFFECTS, &Effect::sfx), "EFFECTS: one row for each Sfx, in its order");

inline constexpr const Effect& effect(Sfx sfx) { return EFFECTS[static_cast<std::size_t>(sfx)]; }

// Master volume of 静音, 低, 中, 高.
inline constexpr std::array<float, 4> VOLUME_LEVELS{0.0f, 0.3f, 0.6f, 1.0f};
static_assert(VOLUME_LEVELS.size() == data::SETTINGS[data::setting::VOLUME].options.size());

// A value past the last is heard as the loudest.
inline constexpr float master_volume(uint64_t setting) {
    return VOLUME_LEVELS[setting < VOLUME_LEVELS.size() ? setting : VOLUME_LEVELS.size() - 1];
}

} // namespace audio
