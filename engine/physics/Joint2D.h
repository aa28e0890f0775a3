#pragma once

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"

class b2Body;
class b2Joint;
class b2World;

namespace engine::physics {

class PhysicsWorld;
class Rigidbody2D;

// Ties the body on this object to a connected body, or to a fixed point of the world when no
// body is connected. Made as soon as both bodies exist; gone when either body goes.
class Joint2D : public Component {
public:
    Rigidbody2D* ConnectedBody() const { return connected_.Get(); }
    // Null ties the joint to the world.
    void SetConnectedBody(Rigidbody2D* body);
    // Where the joint holds this body, in the body's own frame.
    Vec2 Anchor() const { return anchor_; }
    void SetAnchor(Vec2 anchor);
    bool IsConnected() const { return joint_ != nullptr; }

    // --- for the physics layer
    void TryCreate(PhysicsWorld& world);
    void ForgetJoint() { joint_ = nullptr; }

protected:
    virtual b2Joint* CreateJoint(b2World& world, b2Body& own, b2Body& connected) const = 0;
    b2Joint* Joint() const { return joint_; }
    // Makes the joint again from the current settings.
    void Recreate();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void DestroyJoint();

    Weak<Rigidbody2D> connected_;
    bool tiedToWorld_ = true;
    Vec2 anchor_;
    b2Joint* joint_ = nullptr;
};

}  // namespace engine::physics
