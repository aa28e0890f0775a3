/*
 * Builds a Box2D revolute joint at this body's anchor and reads its angle back in degrees, or 0
 * without a joint.
 */
#include "engine/physics/HingeJoint2D.h"

#include <box2d/box2d.h>

#include "engine/physics/Box2DMath.h"

namespace engine::physics {

float HingeJoint2D::Angle() const {
    const auto* joint = static_cast<const b2RevoluteJoint*>(Joint());
    // Box2D measures the connected body against this one.
    return joint != nullptr ? -joint->GetJointAngle() / kDegreesToRadians : 0;
}

b2Joint* HingeJoint2D::CreateJoint(b2World& world, b2Body& own, b2Body& connected) const {
    b2RevoluteJointDef definition;
    // Also records the bodies' present relative angle as the reference, so Angle starts from 0.
    definition.Initialize(&own, &connected, own.GetWorldPoint(ToB2(Anchor())));
    return world.CreateJoint(&definition);
}

}  // namespace engine::physics
