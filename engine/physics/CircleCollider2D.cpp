/*
 * Builds the disc as one Box2D circle, which cannot be an ellipse: with radius 0.5 and scale (2,
 * 3) its radius is 0.5 * 3 = 1.5.
 */
#include "engine/physics/CircleCollider2D.h"

namespace engine::physics {

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    Rebuild();
}

std::vector<std::unique_ptr<b2Shape>> CircleCollider2D::BuildShapes(const BodyFrame& frame) const {
    auto shape = std::make_unique<b2CircleShape>();
    shape->m_p = frame.ToBody(Offset());
    shape->m_radius = radius_ * frame.LengthScale();
    std::vector<std::unique_ptr<b2Shape>> shapes;
    shapes.push_back(std::move(shape));
    return shapes;
}

}  // namespace engine::physics
