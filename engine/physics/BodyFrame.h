#pragma once

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine::physics {

// Carries points of a collider's object into the unscaled frame of the body it belongs to,
// through any children, rotation and scale between them.
class BodyFrame {
public:
    BodyFrame(const Transform& collider, const b2Body& body) : collider_(collider), body_(body) {}

    b2Vec2 ToBody(Vec2 local) const {
        const Vec3 world = collider_.TransformPoint({local.x, local.y, 0});
        return body_.GetLocalPoint({world.x, world.y});
    }
    // The larger of the two scale factors, for lengths such as radii.
    float LengthScale() const {
        const Vec3 scale = collider_.LossyScale();
        return std::max(std::fabs(scale.x), std::fabs(scale.y));
    }

private:
    const Transform& collider_;
    const b2Body& body_;
};

}  // namespace engine::physics
