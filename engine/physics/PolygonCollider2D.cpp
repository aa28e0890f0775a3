/*
 * Turns the outline into Box2D polygon shapes, one for each convex piece; a degenerate outline
 * yields none.
 */
#include "engine/physics/PolygonCollider2D.h"

namespace engine::physics {

void PolygonCollider2D::SetPoints(Outline points) {
    points_ = std::move(points);
    Rebuild();
}

std::vector<std::unique_ptr<b2Shape>> PolygonCollider2D::BuildShapes(const BodyFrame& frame) const {
    std::vector<std::unique_ptr<b2Shape>> shapes;
    // The limit is Box2D's own, so each piece fits in one polygon shape.
    for (const Outline& piece : SplitIntoConvexPieces(points_, b2_maxPolygonVertices)) {
        std::vector<b2Vec2> corners;
        for (Vec2 point : piece) {
            // The offset belongs to the object's frame, so it is added before the change to the
            // body's.
            corners.push_back(frame.ToBody(point + Offset()));
        }
        auto shape = std::make_unique<b2PolygonShape>();
        shape->Set(corners.data(), static_cast<int>(corners.size()));
        shapes.push_back(std::move(shape));
    }
    return shapes;
}

}  // namespace engine::physics
