/*
 * Passes small structs by value and works on them component by component; the vector and colour
 * Lerp overloads apply the float one to each channel.
 */
#pragma once

#include <cmath>
#include <cstdint>

// Small value types shared by every engine library. Angles are in degrees, like the content.
namespace engine {

struct Vec2 {
    float x = 0, y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    // Exact float comparison, with no tolerance.
    friend bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vec3, Vec3) = default;

    static constexpr Vec3 One() { return {1, 1, 1}; }
};

// RGBA with channels in [0, 1].
struct Colour {
    // A default colour is opaque white.
    float r = 1, g = 1, b = 1, a = 1;

    friend bool operator==(Colour, Colour) = default;
};

// t is not clamped: Lerp(2, 6, 0.25) gives 3, while t = 1.5 runs past b to 8.
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
inline Colour Lerp(Colour a, Colour b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// Multiply degrees by this before calling std::sin or std::cos, which take radians.
constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;

}  // namespace engine
