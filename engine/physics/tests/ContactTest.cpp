/*
 * Checks which contact notices colliders receive, and what point queries find, while bodies pass,
 * land, leave or are destroyed. A NoticeCounter subscribes to a collider's four events and tallies
 * them in a map, so comparing the whole map proves both that the expected notices came and that no
 * others did. Counters must therefore be attached before the frames that cause the notices.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/tests/PhysicsFixture.h"

namespace engine::physics {
namespace {

// Counts every notice a collider receives, by kind and by the other side's name.
struct NoticeCounter {
    // The handlers keep `this`, so the counter must stay at its address and outlive the notices it
    // counts.
    explicit NoticeCounter(Collider2D& collider) {
        auto count = [this](const char* kind) {
            return [this, kind](Collider2D& other) {
                ++counts[std::string(kind) + " " + other.GetGameObject().Name()];
            };
        };
        collider.OnCollisionEnter.Subscribe(count("collision-enter"));
        collider.OnCollisionExit.Subscribe(count("collision-exit"));
        collider.OnTriggerEnter.Subscribe(count("trigger-enter"));
        collider.OnTriggerExit.Subscribe(count("trigger-exit"));
    }
    std::map<std::string, int> counts;
};

Collider2D& ColliderOn(Rigidbody2D& body) {
    // The body's object must already have a collider, as those from MakeBox do.
    return *body.GetGameObject().GetComponent<Collider2D>();
}

class ContactTest : public testing::PhysicsTest {};

struct PassCase {
    const char* name;
    BodyType mover;
    BodyType gate;
};

TEST_F(ContactTest, TriggerReportsEnterAndExitOnceOnBothSides) {
    // Box2D makes no contact without a dynamic body, so the last two cases depend on the direct
    // overlap pass.
    const PassCase cases[] = {
        {"dynamic through kinematic", BodyType::Dynamic, BodyType::Kinematic},
        {"kinematic through kinematic", BodyType::Kinematic, BodyType::Kinematic},
        {"kinematic through static", BodyType::Kinematic, BodyType::Static}};
    for (const PassCase& pass : cases) {
        SCOPED_TRACE(pass.name);
        Rigidbody2D& gate = MakeBox("Gate", {0, 0}, pass.gate, {1, 1}, true);
        Rigidbody2D& mover = MakeBox("Mover", {-3, 0}, pass.mover);
        // Keeps the dynamic mover level with the gate; it would fall past otherwise.
        mover.SetGravityScale(0);
        mover.SetVelocity({2, 0});
        NoticeCounter gateNotices(ColliderOn(gate));
        NoticeCounter moverNotices(ColliderOn(mover));

        Frames(60);  // inside the gate by now
        EXPECT_EQ(gateNotices.counts, (std::map<std::string, int>{{"trigger-enter Mover", 1}}));
        // Three seconds in all at speed 2 take the mover from -3 to 3, clear of the gate.
        Frames(120);
        const std::map<std::string, int> passed{{"trigger-enter Mover", 1},
                                                {"trigger-exit Mover", 1}};
        EXPECT_EQ(gateNotices.counts, passed);
        EXPECT_EQ(moverNotices.counts, (std::map<std::string, int>{{"trigger-enter Gate", 1},
                                                                   {"trigger-exit Gate", 1}}));

        // Destroyed while both counters are still in scope, since the handlers point into them.
        Destroy(gate.GetGameObject());
        Destroy(mover.GetGameObject());
        Frames(1);
    }
}

TEST_F(ContactTest, LandingReportsOneCollisionOnBothSidesAndLeavingEndsIt) {
    Rigidbody2D& ground = MakeBox("Ground", {0, 0}, BodyType::Static, {10, 1});
    ground.GetGameObject().SetTag("Floor");
    Rigidbody2D& crate = MakeBox("Crate", {0, 3}, BodyType::Dynamic);
    NoticeCounter groundNotices(ColliderOn(ground));
    int floorHits = 0;
    ColliderOn(crate).OnCollisionEnter.Subscribe(
        [&floorHits](Collider2D& other) { floorHits += other.CompareTag("Floor") ? 1 : 0; });

    Frames(120);
    // The crate rests on the ground for many frames, yet only the first touch counts.
    EXPECT_EQ(groundNotices.counts, (std::map<std::string, int>{{"collision-enter Crate", 1}}));
    EXPECT_EQ(floorHits, 1);

    crate.SetVelocity({0, 10});
    Frames(10);
    // A missing key reads as 0 here, so an exit that never came fails the check.
    EXPECT_EQ(groundNotices.counts["collision-exit Crate"], 1);
}

TEST_F(ContactTest, OverlapPointFindsTriggersAndSolidsUnderThePoint) {
    GameObject& zone = MakeObject("Zone", {0, 0});
    zone.AddComponent<Rigidbody2D>().SetType(BodyType::Kinematic);
    auto& circle = zone.AddComponent<CircleCollider2D>();
    circle.SetRadius(1);
    circle.SetTrigger(true);
    Rigidbody2D& block = MakeBox("Block", {1, 0}, BodyType::Static);

    // The circle covers x from -1 to 1 and the block from 0.5 to 1.5, so 0.8 is in both, -0.8 only
    // in the circle and 1.4 only in the block.
    auto found = world_.OverlapPoint({0.8f, 0});
    std::sort(found.begin(), found.end());
    std::vector<Collider2D*> both{&circle, &ColliderOn(block)};
    std::sort(both.begin(), both.end());
    EXPECT_EQ(found, both);
    EXPECT_EQ(world_.OverlapPoint({-0.8f, 0}), std::vector<Collider2D*>{&circle});
    EXPECT_EQ(world_.OverlapPoint({1.4f, 0}), std::vector<Collider2D*>{&ColliderOn(block)});
    EXPECT_TRUE(world_.OverlapPoint({5, 5}).empty());
}

TEST_F(ContactTest, ConcavePolygonCollidesOnlyWhereItHasShape) {
    GameObject& cup = MakeObject("Cup", {10, 0});
    cup.AddComponent<Rigidbody2D>().SetType(BodyType::Static);
    auto& outline = cup.AddComponent<PolygonCollider2D>();
    // A U standing at x = 10: its arms cover local x 0 to 1 and 2 to 3, and the notch between them
    // opens above y = 1. World 11.5 is local 1.5, in the notch.
    outline.SetPoints({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});

    EXPECT_EQ(world_.OverlapPoint({10.5f, 2.5f}), std::vector<Collider2D*>{&outline});
    EXPECT_EQ(world_.OverlapPoint({12.5f, 2.5f}), std::vector<Collider2D*>{&outline});
    EXPECT_TRUE(world_.OverlapPoint({11.5f, 2}).empty());  // inside the notch
}

TEST_F(ContactTest, DestroyedBodyStopsReportingAndLeavesNothingBehind) {
    Rigidbody2D& gate = MakeBox("Gate", {0, 0}, BodyType::Kinematic, {1, 1}, true);
    Rigidbody2D& ground = MakeBox("Ground", {0, -3}, BodyType::Static, {10, 1});
    NoticeCounter gateNotices(ColliderOn(gate));
    NoticeCounter groundNotices(ColliderOn(ground));
    Rigidbody2D& balloon = MakeBox("Balloon", {0, 2}, BodyType::Dynamic);
    // Popped on entering: ended from inside a notice handler.
    ColliderOn(gate).OnTriggerEnter.Subscribe([](Collider2D& other) {
        if (other.CompareTag("Balloon")) {
            Destroy(other.GetGameObject());
        }
    });
    balloon.GetGameObject().SetTag("Balloon");

    Frames(120);
    // No exit follows the enter, because an overlap with a destroyed side ends without a notice.
    EXPECT_EQ(gateNotices.counts, (std::map<std::string, int>{{"trigger-enter Balloon", 1}}));
    // The balloon was heading for the ground, so an empty map shows it was gone before landing.
    EXPECT_TRUE(groundNotices.counts.empty());
    EXPECT_EQ(world_.OverlapPoint({0, -3}).size(), 1u);
}

}  // namespace
}  // namespace engine::physics
