/*
 * Checks how a transform's world values follow from its parents, and how reparenting, sibling
 * order and tags behave. The tests share a parent and child set up in the fixture, so the expected
 * numbers come from a quarter turn and a doubling. A local point is scaled, then turned, then
 * moved; InverseTransformPoint undoes this in reverse.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/tests/EngineFixture.h"

namespace engine::testing {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public EngineTest {
protected:
    TransformTest() {
        // A parent at (10, 0) turned a quarter left and doubled: its local x axis points up.
        parent_.GetTransform().SetLocalPosition({10, 0, 1});
        parent_.GetTransform().SetLocalRotation(90);
        parent_.GetTransform().SetLocalScale({2, 2, 1});
    }
    // parent_ must be declared before child_, which is created from it.
    GameObject& parent_ = scene_.CreateObject("parent");
    GameObject& child_ = parent_.CreateChild("child");
};

TEST_F(TransformTest, WorldValuesComeFromTheChainOfParents) {
    child_.GetTransform().SetLocalPosition({1, 0, 0});
    child_.GetTransform().SetLocalRotation(30);
    // Local (1, 0) doubles to (2, 0), turns to (0, 2) and lands at (10, 2); z is 1 + 0, and the
    // rotations add up to 90 + 30 = 120.
    ExpectNear(child_.GetTransform().Position(), {10, 2, 1});
    EXPECT_FLOAT_EQ(child_.GetTransform().Rotation(), 120);
    ExpectNear(child_.GetTransform().LossyScale(), {2, 2, 1});
    ExpectNear(child_.GetTransform().Up(),
               {-std::sin(120 * kDegreesToRadians), std::cos(120 * kDegreesToRadians), 0});

    child_.GetTransform().SetPosition({4, -3, 5});
    ExpectNear(child_.GetTransform().Position(), {4, -3, 5});
    ExpectNear(parent_.GetTransform().InverseTransformPoint({10, 2, 1}), {1, 0, 0});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseUnlessAskedNotTo) {
    GameObject& other = scene_.CreateObject("other");
    other.GetTransform().SetLocalPosition({-5, 5, 0});
    child_.GetTransform().SetLocalPosition({1, 1, 0});
    // (1, 1) doubles to (2, 2), turns to (-2, 2) and lands at (8, 2, 1). Under other, keeping that
    // pose takes the local position (13, -3, 1).
    const Vec3 world = child_.GetTransform().Position();

    child_.SetParent(&other);
    ExpectNear(child_.GetTransform().Position(), world);
    EXPECT_FLOAT_EQ(child_.GetTransform().Rotation(), 90);
    ExpectNear(child_.GetTransform().LossyScale(), {2, 2, 1});

    const Vec3 local = child_.GetTransform().LocalPosition();
    // With false the local values stay, so the world position jumps from (8, 2, 1) to (13, -3, 1).
    child_.SetParent(nullptr, false);
    ExpectNear(child_.GetTransform().Position(), local);
    EXPECT_EQ(child_.Parent(), nullptr);
    EXPECT_EQ(scene_.RootObjects().back().get(), &child_);
}

TEST_F(TransformTest, AnObjectCannotBecomeItsOwnDescendant) {
    parent_.SetParent(&child_);
    EXPECT_EQ(parent_.Parent(), nullptr);
    EXPECT_EQ(child_.Parent(), &parent_);
}

TEST_F(TransformTest, SiblingOrderCanBeChanged) {
    GameObject& second = parent_.CreateChild("second");
    GameObject& third = parent_.CreateChild("third");
    third.SetAsFirstSibling();
    EXPECT_EQ(third.SiblingIndex(), 0u);
    EXPECT_EQ(child_.SiblingIndex(), 1u);
    child_.SetAsLastSibling();
    // An index past the end means the last place: third, second, child becomes third, child,
    // second.
    second.SetSiblingIndex(99);
    EXPECT_EQ(&parent_.Child(0), &third);
    EXPECT_EQ(&parent_.Child(1), &child_);
    EXPECT_EQ(&parent_.Child(2), &second);
    EXPECT_EQ(parent_.Find("second"), &second);
    EXPECT_EQ(parent_.Find("missing/child"), nullptr);
    EXPECT_EQ(second.Path(), "parent/second");
}

TEST_F(TransformTest, TaggedObjectsAreFoundOnlyWhileActive) {
    child_.SetTag("Player");
    EXPECT_EQ(engine_.Scenes().FindWithTag("Player"), &child_);
    // The child's own flag is not touched; an inactive parent is enough to hide it.
    parent_.SetActive(false);
    EXPECT_EQ(engine_.Scenes().FindWithTag("Player"), nullptr);
}

}  // namespace
}  // namespace engine::testing
