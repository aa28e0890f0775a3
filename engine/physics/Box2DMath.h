/*
 * Converts vectors between the engine and Box2D, copying x and y unscaled.
 */
#pragma once

#include <box2d/box2d.h>

#include "engine/core/Math.h"

namespace engine::physics {

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

}  // namespace engine::physics
