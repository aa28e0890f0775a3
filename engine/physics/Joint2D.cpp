/*
 * Keeps one Box2D joint in line with the component's settings and state. TryCreate does nothing
 * until both bodies exist, so it can be called repeatedly: on enabling, after a setting changes,
 * and before each physics step. Disabling or destroying the component ends the joint.
 */
#include "engine/physics/Joint2D.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine::physics {

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
    connected_ = body;
    // Kept apart from the weak pointer so that a connected body that has gone is not mistaken for
    // a tie to the world.
    tiedToWorld_ = body == nullptr;
    Recreate();
}

void Joint2D::SetAnchor(Vec2 anchor) {
    anchor_ = anchor;
    Recreate();
}

void Joint2D::TryCreate(PhysicsWorld& world) {
    if (joint_ != nullptr || !IsActiveAndEnabled()) {
        return;
    }
    const Rigidbody2D* own = GetGameObject().GetComponent<Rigidbody2D>();
    b2Body* ownBody = own != nullptr ? own->Body() : nullptr;
    b2Body* connectedBody = tiedToWorld_ ? &world.Anchor()
                            : connected_ ? connected_->Body()
                                         : nullptr;
    if (ownBody == nullptr || connectedBody == nullptr || ownBody == connectedBody) {
        return;
    }
    joint_ = CreateJoint(world.World(), *ownBody, *connectedBody);
    // DestructionNotices finds the component through this pointer when Box2D ends the joint
    // itself.
    joint_->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
}

void Joint2D::Recreate() {
    DestroyJoint();
    if (PhysicsWorld* world = PhysicsWorld::Current()) {
        TryCreate(*world);
    }
}

void Joint2D::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) {
        world->Track(*this);
        TryCreate(*world);
    }
}

void Joint2D::OnDisable() {
    DestroyJoint();
}

void Joint2D::OnDestroy() {
    DestroyJoint();
}

void Joint2D::DestroyJoint() {
    if (joint_ != nullptr) {
        joint_->GetBodyA()->GetWorld()->DestroyJoint(joint_);
        joint_ = nullptr;
    }
}

}  // namespace engine::physics
