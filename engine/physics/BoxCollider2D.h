#pragma once

#include "engine/physics/Collider2D.h"

namespace engine::physics {

// A rectangle of `size`, centred on the offset in the object's frame.
class BoxCollider2D : public Collider2D {
public:
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);

protected:
    std::vector<std::unique_ptr<b2Shape>> BuildShapes(const BodyFrame& frame) const override;

private:
    Vec2 size_{1, 1};
};

}  // namespace engine::physics
