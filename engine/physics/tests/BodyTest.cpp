/*
 * Steps a physics world by whole frames and checks how bodies move, settle, turn and stop under
 * the different body types. The tests build boxes through the fixture, change a body through
 * Rigidbody2D and compare its position or velocity after a number of frames. Sixty frames make one
 * second of simulated time, which the expected distances rely on: a speed of 3 ends 3 units away.
 */
#include <gtest/gtest.h>

#include "engine/physics/tests/PhysicsFixture.h"

namespace engine::physics {
namespace {

class BodyTest : public testing::PhysicsTest {
protected:
    Rigidbody2D& MakeGround() { return MakeBox("Ground", {0, 0}, BodyType::Static, {10, 1}); }
};

TEST_F(BodyTest, DynamicBodyFallsAndComesToRestOnStaticBox) {
    MakeGround();
    auto& crate = MakeBox("Crate", {0, 5}, BodyType::Dynamic);

    Frames(30);
    EXPECT_LT(PositionOf(crate).y, 5.0f);
    EXPECT_LT(crate.Velocity().y, -1.0f);

    Frames(180);
    // The ground's top is at 0.5 and the crate's half height is 0.5, so its centre rests at 1.
    EXPECT_NEAR(PositionOf(crate).y, 1.0f, 0.05f);
    EXPECT_NEAR(crate.Velocity().y, 0.0f, 0.05f);
}

TEST_F(BodyTest, TimeScaleZeroFreezesTheWorld) {
    auto& crate = MakeBox("Crate", {0, 5}, BodyType::Dynamic);
    Frames(10);
    const Vec2 before = PositionOf(crate);

    engine_.Clock().SetTimeScale(0);
    Frames(30);
    EXPECT_EQ(PositionOf(crate), before);

    engine_.Clock().SetTimeScale(1);
    Frames(1);
    EXPECT_LT(PositionOf(crate).y, before.y);
}

TEST_F(BodyTest, ImpulseAndVelocityFollowTheMass) {
    auto& crate = MakeBox("Crate", {0, 0}, BodyType::Dynamic, {2, 2});
    crate.SetGravityScale(0);
    EXPECT_FLOAT_EQ(crate.Mass(), 4.0f);  // density 1 over four square units

    crate.SetMass(2);
    EXPECT_FLOAT_EQ(crate.Mass(), 2.0f);
    crate.AddImpulse({4, 0});
    // Impulse over mass: 4 / 2 = 2, using the mass just set rather than the 4 from density.
    EXPECT_NEAR(crate.Velocity().x, 2.0f, 1e-4f);

    // Replaces the whole velocity before a frame has run, so the 2 along x never moves the crate.
    crate.SetVelocity({0, 3});
    Frames(60);
    EXPECT_NEAR(PositionOf(crate).x, 0.0f, 1e-3f);
    EXPECT_NEAR(PositionOf(crate).y, 3.0f, 0.01f);
}

TEST_F(BodyTest, FixedRotationKeepsABoxUprightWhenItTipsOverAnEdge) {
    for (const bool fixed : {false, true}) {
        SCOPED_TRACE(fixed ? "fixed" : "free");
        Rigidbody2D& ground = MakeGround();
        // Most of the crate hangs past the ground's right edge, so it tips.
        auto& crate = MakeBox("Crate", {5.3f, 1.2f}, BodyType::Dynamic);
        // The crate spans x from 4.8 to 5.8 while the ground ends at 5, so its centre has no
        // support under it.
        crate.SetFixedRotation(fixed);

        Frames(60);
        if (fixed) {
            EXPECT_FLOAT_EQ(crate.GetTransform().Rotation(), 0.0f);
        } else {
            EXPECT_GT(std::fabs(crate.GetTransform().Rotation()), 5.0f);
        }
        // Both boxes go before the next pass builds its own in the same places.
        Destroy(ground.GetGameObject());
        Destroy(crate.GetGameObject());
        Frames(1);
    }
}

TEST_F(BodyTest, KinematicBodyMovesByItsVelocityAndIgnoresGravity) {
    MakeGround();
    auto& platform = MakeBox("Platform", {0, 3}, BodyType::Kinematic);
    platform.SetVelocity({1, 0});

    Frames(60);
    EXPECT_NEAR(PositionOf(platform).x, 1.0f, 0.01f);
    EXPECT_FLOAT_EQ(PositionOf(platform).y, 3.0f);
}

TEST_F(BodyTest, SwitchingBetweenDynamicAndKinematicAtRunTime) {
    auto& crate = MakeBox("Crate", {0, 10}, BodyType::Dynamic);
    Frames(20);

    crate.SetType(BodyType::Kinematic);
    // A kinematic body keeps moving at its velocity, so the speed gained while falling has to be
    // cleared for it to hold still.
    crate.SetVelocity({});
    const Vec2 held = PositionOf(crate);
    Frames(30);
    EXPECT_EQ(PositionOf(crate), held);

    crate.SetType(BodyType::Dynamic);
    Frames(10);
    EXPECT_LT(PositionOf(crate).y, held.y);
    // Box2D gives a kinematic body no mass, so becoming dynamic must bring it back.
    EXPECT_GT(crate.Mass(), 0.0f);
}

TEST_F(BodyTest, MovingTheObjectTeleportsTheBody) {
    auto& crate = MakeBox("Crate", {0, 0}, BodyType::Kinematic);
    crate.GetTransform().SetPosition({4, 2, 0});
    Frames(1);
    EXPECT_EQ(PositionOf(crate), (Vec2{4, 2}));

    crate.MovePosition({-1, -1});
    // Read before any frame runs: the move shows at once, and the next frame must not undo it.
    EXPECT_EQ(PositionOf(crate), (Vec2{-1, -1}));
    Frames(1);
    EXPECT_EQ(PositionOf(crate), (Vec2{-1, -1}));
}

TEST_F(BodyTest, InactiveObjectOrUnsimulatedBodyStandsStill) {
    auto& crate = MakeBox("Crate", {0, 5}, BodyType::Dynamic);
    for (const bool viaActive : {true, false}) {
        SCOPED_TRACE(viaActive ? "inactive object" : "unsimulated body");
        const Vec2 before = PositionOf(crate);
        viaActive ? crate.GetGameObject().SetActive(false) : crate.SetSimulated(false);
        Frames(20);
        EXPECT_EQ(PositionOf(crate), before);
        // The crate's own centre is queried, so even its collider must be out of reach of queries.
        EXPECT_TRUE(world_.OverlapPoint(before).empty());

        viaActive ? crate.GetGameObject().SetActive(true) : crate.SetSimulated(true);
        Frames(5);
        EXPECT_LT(PositionOf(crate).y, before.y);
    }
}

}  // namespace
}  // namespace engine::physics
