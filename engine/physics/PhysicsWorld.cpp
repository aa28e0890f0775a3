/*
 * Runs the Box2D world in fixed steps at the end of each engine frame. AdvanceFrame collects game
 * time and calls StepOnce for each whole step due. StepOnce makes waiting joints, takes in objects
 * moved by code, steps Box2D, writes poses back, and only then delivers notices. Bodies, fixtures
 * and joints are held by components as plain pointers, so the destructor makes the components
 * forget them before the world goes.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/physics/Box2DMath.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderPair.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine::physics {
namespace {
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// After a long stall the world skips time rather than spending frames catching up.
constexpr int kMostStepsPerFrame = 8;
// Frames of exactly one step add up to a hair under it in floating point.
constexpr double kStepTolerance = 1e-6;

// Collects the colliders whose fixtures hold the point, each once even if several of its fixtures
// do.
class CollidersAtPoint : public b2QueryCallback {
public:
    explicit CollidersAtPoint(b2Vec2 point) : point_(point) {}

    // The query matches bounding boxes only, so the exact shape is tested here. Returning true
    // carries the query on to the next fixture.
    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D* collider = ColliderOf(*fixture);
        if (fixture->TestPoint(point_) &&
            std::find(found.begin(), found.end(), collider) == found.end()) {
            found.push_back(collider);
        }
        return true;
    }

    std::vector<Collider2D*> found;

private:
    b2Vec2 point_;
};

// A default definition gives a static body at the origin with no user data, so
// Rigidbody2D::FromBody returns null for it.
b2Body* CreateAnchor(b2World& world) {
    b2BodyDef definition;
    return world.CreateBody(&definition);
}
}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine, Vec2 gravity)
    : CurrentService("physics world"),
      engine_(engine),
      world_(ToB2(gravity)),
      anchor_(CreateAnchor(world_)) {
    // Box2D keeps only pointers to the listeners, which are members here and so must stay at a
    // fixed address.
    world_.SetContactListener(&collisions_);
    world_.SetDestructionListener(&destructions_);
    frameEnd_ = engine_.OnFrameEnd.Subscribe([this](float) { AdvanceFrame(); });
}

PhysicsWorld::~PhysicsWorld() {
    engine_.OnFrameEnd.Unsubscribe(frameEnd_);
    // The components outlive the world: they must not end what goes with it.
    for (b2Body* body = world_.GetBodyList(); body != nullptr; body = body->GetNext()) {
        for (b2Fixture* fixture = body->GetFixtureList(); fixture != nullptr;
             fixture = fixture->GetNext()) {
            ColliderOf(*fixture)->ForgetFixtures();
        }
        if (Rigidbody2D* owner = Rigidbody2D::FromBody(*body)) {
            owner->ForgetBody();
        }
    }
    for (const Weak<Joint2D>& joint : joints_) {
        if (joint) {
            joint->ForgetJoint();
        }
    }
}

Vec2 PhysicsWorld::Gravity() const {
    return FromB2(world_.GetGravity());
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    world_.SetGravity(ToB2(gravity));
}

std::vector<Collider2D*> PhysicsWorld::OverlapPoint(Vec2 point) {
    const b2Vec2 at = ToB2(point);
    CollidersAtPoint query(at);
    b2AABB bounds;
    bounds.lowerBound = at;
    bounds.upperBound = at;
    world_.QueryAABB(&query, bounds);
    return query.found;
}

// A joint comes here each time it is enabled, so one already in the list is not added again.
void PhysicsWorld::Track(Joint2D& joint) {
    if (std::none_of(joints_.begin(), joints_.end(),
                     [&joint](const Weak<Joint2D>& tracked) { return tracked.Is(&joint); })) {
        joints_.emplace_back(&joint);
    }
}

void PhysicsWorld::AdvanceFrame() {
    unsteppedTime_ += engine_.Clock().DeltaTime();
    int steps = 0;
    // A frame of 0.04 s runs two steps of 1/60 s and leaves about 0.0067 s for the next frame.
    while (unsteppedTime_ + kStepTolerance >= kFixedStep) {
        unsteppedTime_ -= kFixedStep;
        // Reached when a ninth step is due: eight have run, and the remaining time is dropped.
        if (++steps > kMostStepsPerFrame) {
            unsteppedTime_ = 0;
            break;
        }
        StepOnce();
    }
    // A step taken within the tolerance can leave the remainder slightly below zero.
    unsteppedTime_ = std::max(unsteppedTime_, 0.0);
}

void PhysicsWorld::StepOnce() {
    // Joints that have gone must leave the list first, as the loop below uses each entry
    // unchecked.
    std::erase_if(joints_, [](const Weak<Joint2D>& joint) { return !joint; });
    for (const Weak<Joint2D>& joint : joints_) {
        joint->TryCreate(*this);
    }
    // Moves made by code must reach the bodies before the step, or WriteTransform would overwrite
    // them with the old course. The anchor body has no owner and is passed over.
    for (b2Body* body = world_.GetBodyList(); body != nullptr; body = body->GetNext()) {
        if (Rigidbody2D* owner = Rigidbody2D::FromBody(*body)) {
            owner->TakeMovedTransform();
        }
    }
    world_.Step(kFixedStep, kVelocityIterations, kPositionIterations);
    for (b2Body* body = world_.GetBodyList(); body != nullptr; body = body->GetNext()) {
        if (Rigidbody2D* owner = Rigidbody2D::FromBody(*body)) {
            owner->WriteTransform();
        }
    }
    std::vector<ContactNotice> notices = collisions_.TakeNotices();
    // Trigger overlaps are taken from the poses after the step, and their notices follow the
    // collision ones.
    for (ContactNotice& notice : triggers_.Update(world_)) {
        notices.push_back(std::move(notice));
    }
    // Handlers may add, end or switch off colliders and bodies: the world is unlocked now, and
    // what they cause is queued for the next step.
    for (const ContactNotice& notice : notices) {
        Deliver(notice);
    }
}

}  // namespace engine::physics
