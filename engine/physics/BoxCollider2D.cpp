/*
 * Builds the box as one four-cornered polygon. The corners are carried into the body's frame one
 * by one, so turns and uneven scales between collider and body are kept; the default size puts
 * them 0.5 either side of the offset.
 */
#include "engine/physics/BoxCollider2D.h"

namespace engine::physics {

void BoxCollider2D::SetSize(Vec2 size) {
    size_ = size;
    Rebuild();
}

std::vector<std::unique_ptr<b2Shape>> BoxCollider2D::BuildShapes(const BodyFrame& frame) const {
    const Vec2 half = size_ * 0.5f;
    const Vec2 centre = Offset();
    const b2Vec2 corners[] = {
        frame.ToBody(centre + Vec2{-half.x, -half.y}), frame.ToBody(centre + Vec2{half.x, -half.y}),
        frame.ToBody(centre + Vec2{half.x, half.y}), frame.ToBody(centre + Vec2{-half.x, half.y})};
    auto shape = std::make_unique<b2PolygonShape>();
    shape->Set(corners, 4);
    std::vector<std::unique_ptr<b2Shape>> shapes;
    shapes.push_back(std::move(shape));
    return shapes;
}

}  // namespace engine::physics
