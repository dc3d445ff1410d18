// Particles, sparks and explosions, floating texts, the screen shake and the banner timer.
#include "game/game.hpp"

#include "data/impacts.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr std::size_t MAX_PARTS = 360;

// Particles a request for `count` makes at this "particles" setting: 低, 中, 高 (and anything above).
uint32_t scaled_count(uint64_t density, uint32_t count) {
    const float factor = density == 0 ? 0.4f : density == 1 ? 1.0f : 1.8f;
    return std::max(static_cast<uint32_t>(std::trunc(factor * static_cast<float>(count))), 1u);
}

// A spray of `incoming` particles into a full list pushes out as many of the
// oldest; dropping them in one go spares shifting the list once per particle.
void drop_oldest(std::vector<Part>& parts, std::size_t incoming) {
    const std::size_t keep = MAX_PARTS > incoming ? MAX_PARTS - incoming : 0;
    if (parts.size() > keep) parts.erase(parts.begin(), parts.end() - static_cast<std::ptrdiff_t>(keep));
}

} // namespace

void Game::add_part(const Part& part) {
    if (parts.size() >= MAX_PARTS) parts.erase(parts.begin());
    parts.push_back(part);
}

void Game::burst(float x, float y, float speed, uint32_t colour, uint32_t count) {
    const uint32_t n = scaled_count(settings[data::setting::PARTICLES], count);
    drop_oldest(parts, n);
    for (uint32_t i = 0; i < n; i++) {
        const float angle = rng.rand() * TAU;
        const float v = speed * (0.3f + 0.7f * rng.rand());
        const float life = 0.25f + 0.35f * rng.rand();
        const float size = std::trunc(3 * rng.rand()) + 1;
        add_part(Part{.pos = {x, y}, .vel = from_angle(angle) * v, .life = life, .colour = colour, .size = size});
    }
}

void Game::impact(float x, float y, uint64_t weapon) {
    const data::ImpactDef& row = data::impact(weapon);
    const uint32_t n = scaled_count(settings[data::setting::PARTICLES], row.count);
    drop_oldest(parts, n);
    for (uint32_t j = 0; j < n; j++) {
        const float angle = rng.rand() * TAU;
        const float v = row.speed * (0.35f + 0.65f * rng.rand());
        const float life = 0.2f + 0.35f * rng.rand();
        add_part(Part{.pos = {x, y},
                      .vel = from_angle(angle) * v,
                      .life = life,
                      .colour = j % 3 == 0 ? row.colour_b : row.colour_a,
                      .size = row.size});
    }
    if (row.shake > 0) raise_shake(row.shake);
}

// Harms enemies only; the hero is never caught in a blast.
void Game::explode_at(float x, float y, float radius, float damage, uint32_t colour) {
    burst(x, y, 180, colour, 16);
    raise_shake(6);
    play(Sfx::Explosion);
    // choose every victim before the first blow: a death shifts the list
    for (const uint32_t uid : enemies_touching({x, y}, radius)) damage_uid(uid, false, false, damage, 0);
}

void Game::update_fx(float dt) {
    for (Part& part : parts) {
        part.pos += part.vel * dt;
        // once a frame whatever dt is: sparks settle sooner at higher frame rates
        part.vel = part.vel * 0.94f;
        part.life -= dt;
    }
    std::erase_if(parts, [](const Part& part) { return part.life <= 0; });

    for (FloatText& text : texts) {
        text.pos.y -= 30 * dt;
        text.life -= dt;
    }
    std::erase_if(texts, [](const FloatText& text) { return text.life <= 0; });

    if (shake > 0) shake = std::max(shake - 22 * dt, 0.0f);
    run_down_banner(dt);
}

void Game::run_down_banner(float dt) {
    if (banner_timer > 0) banner_timer -= dt;
}
