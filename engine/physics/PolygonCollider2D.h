#pragma once

#include "engine/physics/Collider2D.h"
#include "engine/physics/ConvexDecomposition.h"

namespace engine::physics {

// Any simple outline, offset in the object's frame. Box2D takes only small convex polygons,
// so a concave or long outline is given to it in convex pieces.
class PolygonCollider2D : public Collider2D {
public:
    const Outline& Points() const { return points_; }
    void SetPoints(Outline points);

protected:
    std::vector<std::unique_ptr<b2Shape>> BuildShapes(const BodyFrame& frame) const override;

private:
    Outline points_;
};

}  // namespace engine::physics
