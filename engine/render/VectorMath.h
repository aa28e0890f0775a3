#pragma once

#include <cmath>

#include "engine/core/Math.h"

// Plane geometry the shapes share, in y-up screen space where counter-clockwise is positive.
namespace engine::render {

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
// Positive when b lies counter-clockwise of a.
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline float Length(Vec2 v) {
    return std::hypot(v.x, v.y);
}
inline Vec2 Normalised(Vec2 v) {
    return v * (1 / Length(v));
}
// A quarter turn counter-clockwise: the left side of a direction of travel.
inline Vec2 LeftNormal(Vec2 v) {
    return {-v.y, v.x};
}
inline Vec2 Rotated(Vec2 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace engine::render
