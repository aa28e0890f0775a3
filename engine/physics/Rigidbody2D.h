#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine::physics {

// Dynamic bodies move under forces and contacts; kinematic ones move only by the velocity
// code gives them; static ones never move.
enum class BodyType { Dynamic, Kinematic, Static };

// Puts its object under the physics world: the body takes the object's pose when it is made
// or when code moves the object, and writes its pose back after every step. The colliders on
// the object and its children give it shape and mass. Angles are in degrees.
class Rigidbody2D : public Component {
public:
    BodyType Type() const { return type_; }
    void SetType(BodyType type);
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    bool FixedRotation() const { return fixedRotation_; }
    void SetFixedRotation(bool fixed);
    // An unsimulated body keeps its place and touches nothing, like an inactive one.
    bool Simulated() const { return simulated_; }
    void SetSimulated(bool simulated);

    // From the colliders' densities unless set; a mass of 0 returns to the densities.
    float Mass() const;
    void SetMass(float mass);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    void AddForce(Vec2 force);
    void AddImpulse(Vec2 impulse);
    // Moves the object and its body there at once, without passing through what lies between.
    void MovePosition(Vec2 position);

    // --- for the physics layer
    b2Body* Body() const { return body_; }
    // The component behind a body; null for the world's own anchor body.
    static Rigidbody2D* FromBody(b2Body& body);
    void RefreshMass();
    // Teleports the body to the object when code has moved the object since the last step.
    void TakeMovedTransform();
    void WriteTransform();
    void ForgetBody() { body_ = nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CreateBody();
    void RefreshEnabled();
    void RememberPose();

    BodyType type_ = BodyType::Dynamic;
    float gravityScale_ = 1;
    bool fixedRotation_ = false;
    bool simulated_ = true;
    float massOverride_ = 0;
    Vec2 velocity_;
    float angularVelocity_ = 0;
    Vec2 posePosition_;
    float poseRotation_ = 0;
    b2Body* body_ = nullptr;
};

}  // namespace engine::physics
