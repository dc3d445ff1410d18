// A point or direction of the play field, and the handful of operations the
// rules are written in. Single precision throughout: the rules' numbers come
// out right only in float arithmetic.
#pragma once

#include <cmath>
#include <numbers>

// A full turn in radians, in float.
inline constexpr float TAU = 2 * std::numbers::pi_v<float>;

struct Vec2 {
    float x = 0; // world px, or the x part of a direction
    float y = 0; // world px (y grows downwards), or the y part of a direction

    bool operator==(const Vec2&) const = default;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
constexpr Vec2 operator*(float k, Vec2 a) { return {a.x * k, a.y * k}; }
constexpr Vec2& operator+=(Vec2& a, Vec2 b) { return a = a + b; }
constexpr Vec2& operator-=(Vec2& a, Vec2 b) { return a = a - b; }

constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// sqrt(x² + y²) in float, as every distance test of the rules is written.
inline float length(Vec2 a) { return std::sqrt(a.x * a.x + a.y * a.y); }
inline float distance(Vec2 a, Vec2 b) { return length(a - b); }

// The unit vector along a; the zero vector stays zero, so a caller that aims
// at its own position simply does not move.
inline Vec2 normalised(Vec2 a) {
    const float l = length(a);
    return l > 0 ? Vec2{a.x / l, a.y / l} : Vec2{};
}

// The unit vector of an angle in radians (0 along +x, growing towards +y).
inline Vec2 from_angle(float angle) { return {std::cos(angle), std::sin(angle)}; }
