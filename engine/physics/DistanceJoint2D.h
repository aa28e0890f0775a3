#pragma once

#include "engine/physics/Joint2D.h"

namespace engine::physics {

// Keeps the two anchors at one distance, as a rigid rod between them.
class DistanceJoint2D : public Joint2D {
public:
    // On the connected body, in its frame; a world point when tied to the world.
    Vec2 ConnectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(Vec2 anchor);
    // 0 takes the distance between the anchors when the joint is made.
    float Length() const;
    void SetLength(float length);
    // A rope: the anchors may come closer than the length, never further apart.
    bool MaxDistanceOnly() const { return maxDistanceOnly_; }
    void SetMaxDistanceOnly(bool maxOnly);

protected:
    b2Joint* CreateJoint(b2World& world, b2Body& own, b2Body& connected) const override;

private:
    Vec2 connectedAnchor_;
    float length_ = 0;
    bool maxDistanceOnly_ = false;
};

}  // namespace engine::physics
