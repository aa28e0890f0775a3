/*
 * Builds a Box2D distance joint from the stored settings; each setter stores its value and makes
 * the joint again, as settings reach Box2D only through CreateJoint.
 */
#include "engine/physics/DistanceJoint2D.h"

#include <box2d/box2d.h>

#include "engine/physics/Box2DMath.h"

namespace engine::physics {

void DistanceJoint2D::SetConnectedAnchor(Vec2 anchor) {
    connectedAnchor_ = anchor;
    Recreate();
}

// A live joint reports the length it was built with, so a stored 0 reads as the measured distance.
float DistanceJoint2D::Length() const {
    if (const auto* joint = static_cast<const b2DistanceJoint*>(Joint())) {
        return joint->GetLength();
    }
    return length_;
}

void DistanceJoint2D::SetLength(float length) {
    length_ = length > 0 ? length : 0;
    Recreate();
}

void DistanceJoint2D::SetMaxDistanceOnly(bool maxOnly) {
    maxDistanceOnly_ = maxOnly;
    Recreate();
}

b2Joint* DistanceJoint2D::CreateJoint(b2World& world, b2Body& own, b2Body& connected) const {
    b2DistanceJointDef definition;
    definition.Initialize(&own, &connected, own.GetWorldPoint(ToB2(Anchor())),
                          connected.GetWorldPoint(ToB2(connectedAnchor_)));
    // Initialize has already measured the distance between the anchors, which stands when no
    // length is set.
    if (length_ > 0) {
        definition.length = length_;
    }
    definition.minLength = maxDistanceOnly_ ? 0 : definition.length;
    definition.maxLength = definition.length;
    return world.CreateJoint(&definition);
}

}  // namespace engine::physics
