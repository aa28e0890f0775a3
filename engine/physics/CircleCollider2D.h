#pragma once

#include "engine/physics/Collider2D.h"

namespace engine::physics {

// A disc centred on the offset; scaled by the larger of the object's scale factors.
class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    std::vector<std::unique_ptr<b2Shape>> BuildShapes(const BodyFrame& frame) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine::physics
