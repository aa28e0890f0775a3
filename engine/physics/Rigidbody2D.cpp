/*
 * Keeps a Box2D body and its object's transform in step. Settings are stored in the component and
 * passed on when a body exists, so they can be set before CreateBody runs on enabling. Around each
 * step PhysicsWorld calls TakeMovedTransform, then WriteTransform; both compare with or update a
 * remembered pose, which is how a move by code is told from one by physics. Disabling keeps the
 * body but switches it off, and destroying the component ends it.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Box2DMath.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::physics {
namespace {
// Larger differences than this between the object and the body's last pose mean code moved it.
constexpr float kMovedTolerance = 1e-4f;

b2BodyType ToB2(BodyType type) {
    switch (type) {
        case BodyType::Dynamic:
            return b2_dynamicBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
    }
    // Reached only by a value outside the enum, which is treated as static.
    return b2_staticBody;
}

Vec2 Flat(Vec3 v) {
    return {v.x, v.y};
}
}  // namespace

void Rigidbody2D::SetType(BodyType type) {
    type_ = type;
    if (body_ != nullptr) {
        body_->SetType(ToB2(type));
        // Box2D works the mass out again from the fixtures when the type changes, which would lose
        // a mass set by code.
        RefreshMass();
    }
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_ != nullptr) {
        body_->SetGravityScale(scale);
    }
}

void Rigidbody2D::SetFixedRotation(bool fixed) {
    fixedRotation_ = fixed;
    if (body_ != nullptr) {
        body_->SetFixedRotation(fixed);
        // Changing this flag also resets the mass in Box2D, so the override is applied again.
        RefreshMass();
    }
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    RefreshEnabled();
}

// Without a body this is the mass that was set, or 0 if none was.
float Rigidbody2D::Mass() const {
    return body_ != nullptr ? body_->GetMass() : massOverride_;
}

void Rigidbody2D::SetMass(float mass) {
    massOverride_ = mass > 0 ? mass : 0;
    RefreshMass();
}

// The stored velocity is the last one set by code, not the current one; it serves until a body
// exists and gives a new body its start.
Vec2 Rigidbody2D::Velocity() const {
    return body_ != nullptr ? FromB2(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (body_ != nullptr) {
        body_->SetLinearVelocity(physics::ToB2(velocity));
    }
}

float Rigidbody2D::AngularVelocity() const {
    return body_ != nullptr ? body_->GetAngularVelocity() / kDegreesToRadians : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_ != nullptr) {
        body_->SetAngularVelocity(degreesPerSecond * kDegreesToRadians);
    }
}

// Without a body the force is lost, not saved for later. The `true` wakes a sleeping body, which
// would otherwise ignore it.
void Rigidbody2D::AddForce(Vec2 force) {
    if (body_ != nullptr) {
        body_->ApplyForceToCenter(physics::ToB2(force), true);
    }
}

void Rigidbody2D::AddImpulse(Vec2 impulse) {
    if (body_ != nullptr) {
        body_->ApplyLinearImpulseToCenter(physics::ToB2(impulse), true);
    }
}

void Rigidbody2D::MovePosition(Vec2 position) {
    Transform& transform = GetTransform();
    transform.SetPosition({position.x, position.y, transform.Position().z});
    // Taken at once so the body is there before the next step; the object's depth is left as it
    // was.
    TakeMovedTransform();
}

Rigidbody2D* Rigidbody2D::FromBody(b2Body& body) {
    return reinterpret_cast<Rigidbody2D*>(body.GetUserData().pointer);
}

void Rigidbody2D::RefreshMass() {
    if (body_ == nullptr) {
        return;
    }
    // Goes back to the mass from the shapes first, so the ratio below is not measured against an
    // earlier override.
    body_->ResetMassData();
    if (massOverride_ <= 0 || body_->GetType() != b2_dynamicBody) {
        return;
    }
    b2MassData data;
    body_->GetMassData(&data);
    // Keeps the shape's spread of mass, only heavier or lighter.
    const float ratio = data.mass > 0 ? massOverride_ / data.mass : 1;
    // Rotational inertia grows with the mass: shapes giving mass 2 and inertia 0.5, with an
    // override of 6, have ratio 3 and end with inertia 1.5.
    data.I *= ratio;
    data.mass = massOverride_;
    body_->SetMassData(&data);
}

void Rigidbody2D::TakeMovedTransform() {
    if (body_ == nullptr) {
        return;
    }
    const Transform& transform = GetTransform();
    const Vec2 position = Flat(transform.Position());
    const float rotation = transform.Rotation();
    const Vec2 moved = position - posePosition_;
    // Differences up to the tolerance, in world units or degrees, are left alone, so rounding does
    // not teleport or wake the body.
    if (std::fabs(moved.x) <= kMovedTolerance && std::fabs(moved.y) <= kMovedTolerance &&
        std::fabs(rotation - poseRotation_) <= kMovedTolerance) {
        return;
    }
    body_->SetTransform(physics::ToB2(position), rotation * kDegreesToRadians);
    // A sleeping body would otherwise stay hanging where it was put.
    body_->SetAwake(true);
    RememberPose();
}

void Rigidbody2D::WriteTransform() {
    // A switched-off body does not move, and writing its pose would undo moves made by code in the
    // meantime.
    if (body_ == nullptr || !body_->IsEnabled()) {
        return;
    }
    Transform& transform = GetTransform();
    const b2Vec2 position = body_->GetPosition();
    transform.SetPosition({position.x, position.y, transform.Position().z});
    transform.SetRotation(body_->GetAngle() / kDegreesToRadians);
    // Read back from the transform, not the body, so that a value the transform rounds is not
    // later taken for a move by code.
    RememberPose();
}

void Rigidbody2D::RememberPose() {
    posePosition_ = Flat(GetTransform().Position());
    poseRotation_ = GetTransform().Rotation();
}

void Rigidbody2D::OnEnable() {
    // The body outlives disabling, so it is normally made once. If there was no world then, the
    // next enabling tries again.
    if (body_ == nullptr) {
        CreateBody();
    }
    RefreshEnabled();
    // Picks up any move made while the component was off.
    TakeMovedTransform();
}

void Rigidbody2D::OnDisable() {
    RefreshEnabled();
}

void Rigidbody2D::OnDestroy() {
    if (body_ != nullptr) {
        // The world says goodbye to the fixtures and joints through its destruction listener.
        body_->GetWorld()->DestroyBody(body_);
        body_ = nullptr;
    }
}

void Rigidbody2D::CreateBody() {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (world == nullptr) {
        return;
    }
    const Transform& transform = GetTransform();
    b2BodyDef definition;
    definition.type = ToB2(type_);
    definition.position = physics::ToB2(Flat(transform.Position()));
    definition.angle = transform.Rotation() * kDegreesToRadians;
    definition.linearVelocity = physics::ToB2(velocity_);
    definition.angularVelocity = angularVelocity_ * kDegreesToRadians;
    definition.gravityScale = gravityScale_;
    definition.fixedRotation = fixedRotation_;
    // FromBody reads this pointer to get back to the component.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body_ = world->World().CreateBody(&definition);
    RememberPose();
    // Colliders enabled before the body existed are attached now, but only those that name this
    // body as theirs; a child may belong to another.
    for (Collider2D* collider : GetGameObject().GetComponentsInChildren<Collider2D>()) {
        if (collider->IsActiveAndEnabled() && collider->AttachedBody() == this) {
            collider->AttachTo(*body_);
        }
    }
    // Must follow the attaching, since both the default mass and the override's ratio come from
    // the fixtures.
    RefreshMass();
}

void Rigidbody2D::RefreshEnabled() {
    if (body_ != nullptr) {
        // The body takes part only while it is both simulated and active, so each change to either
        // comes through here.
        body_->SetEnabled(simulated_ && IsActiveAndEnabled());
    }
}

}  // namespace engine::physics
