#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/physics/BodyFrame.h"

namespace engine::physics {

class Rigidbody2D;

// The shape of a body, on the body's object or on a child of it. Contact notices are raised
// after the world's step, on both colliders of the pair, so handlers may destroy anything.
class Collider2D : public Component {
public:
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool isTrigger);
    // Mass per square unit; the body's mass is the sum over its colliders.
    float Density() const { return density_; }
    void SetDensity(float density);
    float Friction() const { return friction_; }
    void SetFriction(float friction);
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);

    // The body this collider belongs to; null when there is none above it.
    Rigidbody2D* AttachedBody() const;
    bool CompareTag(std::string_view tag) const;

    Event<Collider2D&> OnCollisionEnter;
    Event<Collider2D&> OnCollisionExit;
    Event<Collider2D&> OnTriggerEnter;
    Event<Collider2D&> OnTriggerExit;

    // --- for the physics layer
    // Builds the fixtures on `body` (again, if they exist already).
    void AttachTo(b2Body& body);
    void DestroyFixtures();
    // Box2D ended the fixture on its own (its body went); nothing is left to destroy.
    void ForgetFixture(const b2Fixture* fixture);
    void ForgetFixtures() { fixtures_.clear(); }

protected:
    Collider2D() = default;

    // The shapes in the body's frame; polygons may give several convex pieces.
    virtual std::vector<std::unique_ptr<b2Shape>> BuildShapes(const BodyFrame& frame) const = 0;
    // Rebuilds the fixtures after a change of shape.
    void Rebuild();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool isTrigger_ = false;
    float density_ = 1;
    float friction_ = 0.4f;
    Vec2 offset_;
    b2Body* body_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
};

}  // namespace engine::physics
