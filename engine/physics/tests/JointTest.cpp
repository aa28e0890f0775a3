/*
 * Lets weights and a door hang from joints and checks distances, angles and connection state as
 * they move under gravity. Each joint is added to the moving body's object and pointed at a static
 * hook, except the hinge, which is given no connected body and so holds on to the world.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/tests/PhysicsFixture.h"

namespace engine::physics {
namespace {

float Distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

class JointTest : public testing::PhysicsTest {};

TEST_F(JointTest, DistanceJointKeepsItsLengthWhileSwinging) {
    struct Case {
        float setLength;
        float expected;
    };
    // A length of 0 takes the distance at the moment of connecting, here from (3, 5) to (0, 5), so
    // 3. A set length of 2 pulls the weight in.
    for (const Case& rope : {Case{0, 3}, Case{2, 2}}) {
        SCOPED_TRACE(rope.setLength);
        Rigidbody2D& hook = MakeBox("Hook", {0, 5}, BodyType::Static, {0.2f, 0.2f});
        Rigidbody2D& weight = MakeBox("Weight", {3, 5}, BodyType::Dynamic, {0.5f, 0.5f});
        auto& joint = weight.GetGameObject().AddComponent<DistanceJoint2D>();
        joint.SetLength(rope.setLength);
        joint.SetConnectedBody(&hook);
        EXPECT_TRUE(joint.IsConnected());

        // Measured each second, so the length is checked at different points of the swing.
        for (int second = 0; second < 3; ++second) {
            Frames(60);
            EXPECT_NEAR(Distance(PositionOf(weight), PositionOf(hook)), rope.expected, 0.05f);
        }
        EXPECT_NEAR(joint.Length(), rope.expected, 1e-3f);
        Destroy(hook.GetGameObject());
        Destroy(weight.GetGameObject());
        Frames(1);
    }
}

TEST_F(JointTest, ARopeLetsItsEndsComeCloserButNeverFurtherApart) {
    Rigidbody2D& hook = MakeBox("Hook", {0, 5}, BodyType::Static, {0.2f, 0.2f});
    // Starts 2 apart on a 3-long rope, then falls until the rope is taut.
    Rigidbody2D& weight = MakeBox("Weight", {0, 3}, BodyType::Dynamic, {0.5f, 0.5f});
    auto& rope = weight.GetGameObject().AddComponent<DistanceJoint2D>();
    rope.SetLength(3);
    rope.SetMaxDistanceOnly(true);
    rope.SetConnectedBody(&hook);
    Frames(6);
    // A rigid joint would already hold the ends 3 apart.
    EXPECT_LT(Distance(PositionOf(weight), PositionOf(hook)), 2.9f) << "slack at first";
    Frames(120);
    EXPECT_NEAR(Distance(PositionOf(weight), PositionOf(hook)), 3, 0.05f);
}

TEST_F(JointTest, HingeTiedToTheWorldHoldsItsAnchorInPlace) {
    Rigidbody2D& door = MakeBox("Door", {0, 0}, BodyType::Dynamic, {2, 0.2f});
    auto& hinge = door.GetGameObject().AddComponent<HingeJoint2D>();
    // The door is 2 wide, so local (-1, 0) is its left end, which must stay at world (-1, 0).
    hinge.SetAnchor({-1, 0});

    Frames(60);
    EXPECT_TRUE(hinge.IsConnected());
    // The free right end falls, which turns the door clockwise and makes the angle negative.
    EXPECT_LT(hinge.Angle(), -10.0f);  // swung down
    const Vec3 anchor = door.GetTransform().TransformPoint({-1, 0, 0});
    EXPECT_NEAR(anchor.x, -1.0f, 0.02f);
    EXPECT_NEAR(anchor.y, 0.0f, 0.02f);
}

TEST_F(JointTest, DestroyingTheConnectedBodyEndsTheJoint) {
    Rigidbody2D& hook = MakeBox("Hook", {0, 5}, BodyType::Static);
    Rigidbody2D& weight = MakeBox("Weight", {3, 5}, BodyType::Dynamic);
    auto& joint = weight.GetGameObject().AddComponent<DistanceJoint2D>();
    joint.SetConnectedBody(&hook);
    Frames(10);

    Destroy(hook.GetGameObject());
    Frames(2);
    // Destroying only the hook must clear the joint on the weight's side as well.
    EXPECT_FALSE(joint.IsConnected());
    EXPECT_EQ(joint.ConnectedBody(), nullptr);
    Frames(30);
    EXPECT_LT(PositionOf(weight).y, 4.0f);  // falls free
}

}  // namespace
}  // namespace engine::physics
