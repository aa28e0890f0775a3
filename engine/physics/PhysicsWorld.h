#pragma once

#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/physics/CollisionRecorder.h"
#include "engine/physics/DestructionNotices.h"
#include "engine/physics/TriggerOverlaps.h"
#include "engine/services/CurrentService.h"

namespace engine::physics {

class Collider2D;
class Joint2D;

// The 2D physics of one engine, made by the app after the engine and ended before it. It runs
// in whole fixed steps on game time, so it stands still while the time scale is 0. The engine
// offers no hook before Update, so the steps due run at the end of each frame, after
// destruction: every Update sees the poses and contact notices of the steps since the last
// frame. After each step the bodies write their poses to their objects, then the contact and
// trigger notices are raised.
class PhysicsWorld : public services::CurrentService<PhysicsWorld> {
public:
    static constexpr float kFixedStep = 1.0f / 60.0f;

    explicit PhysicsWorld(Engine& engine, Vec2 gravity = {0, -9.81f});
    ~PhysicsWorld();

    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);

    // Every enabled collider whose shape holds `point`, triggers included.
    std::vector<Collider2D*> OverlapPoint(Vec2 point);

    // --- for the physics layer
    b2World& World() { return world_; }
    // A static body at the origin, for joints tied to the world.
    b2Body& Anchor() { return *anchor_; }
    // Joints wait here until both of their bodies exist.
    void Track(Joint2D& joint);

private:
    void AdvanceFrame();
    void StepOnce();

    Engine& engine_;
    b2World world_;
    b2Body* anchor_;
    CollisionRecorder collisions_;
    TriggerOverlaps triggers_;
    DestructionNotices destructions_;
    std::vector<Weak<Joint2D>> joints_;
    double unsteppedTime_ = 0;
    SubscriptionId frameEnd_;
};

}  // namespace engine::physics
