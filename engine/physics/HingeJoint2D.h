#pragma once

#include "engine/physics/Joint2D.h"

namespace engine::physics {

// Pins the two bodies together at the anchor; they turn freely about it.
class HingeJoint2D : public Joint2D {
public:
    // How far this body has turned about the hinge, relative to the connected one, since the
    // joint was made.
    float Angle() const;

protected:
    b2Joint* CreateJoint(b2World& world, b2Body& own, b2Body& connected) const override;
};

}  // namespace engine::physics
