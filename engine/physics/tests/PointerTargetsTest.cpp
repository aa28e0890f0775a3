/*
 * Sends taps at screen positions through the event router and checks which button in the physics
 * world gets the click. The constructor sets up the camera, router and physics targets the route
 * needs. Each thing made by Tappable is a kinematic trigger box with a counting button and a
 * sprite, whose sorting order decides which one is in front.
 */
#include <gtest/gtest.h>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsPointerTargets.h"
#include "engine/physics/tests/PhysicsFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventRouter.h"
#include "engine/ui/OrthographicCamera.h"
#include "engine/ui/SpriteRenderer.h"

namespace engine::physics {
namespace {

class PointerTargetsTest : public testing::PhysicsTest {
protected:
    PointerTargetsTest() {
        auto& camera = MakeObject("Camera", {0, 0}).AddComponent<ui::OrthographicCamera>();
        camera.SetOrthographicSize(5);
        // Ten units of height over 1000 pixels make 100 pixels a unit, so x = 520 is 0.2 right of
        // the centre and 420 is 0.8 left of it.
        camera.SetOutputSize({1000, 1000});
        engine_.CreateObject("Router").AddComponent<ui::EventRouter>();
        engine_.CreateObject("Targets").AddComponent<PhysicsPointerTargets>();
    }

    // A round thing in the world that counts its taps, drawn at `order`.
    int& Tappable(Vec2 at, int order) {
        Rigidbody2D& body = MakeBox("Thing", at, BodyType::Kinematic, {2, 2}, true);
        body.GetGameObject().AddComponent<ui::SpriteRenderer>().SetSortingOrder(order);
        auto& button = body.GetGameObject().AddComponent<ui::Button>();
        // Held by pointer because the handler keeps a reference to the count, and a growing vector
        // would move plain ints.
        taps_.push_back(std::make_unique<int>(0));
        int& count = *taps_.back();
        button.OnClick.Subscribe([&count] { ++count; });
        return count;
    }

    void TapAt(Vec2 screen) {
        engine_.Scenes().FindObjectOfType<ui::EventRouter>()->Route(
            {{input::PointerGesture::Kind::Tap, input::PointerButton::Primary, screen, {}}});
    }

    std::vector<std::unique_ptr<int>> taps_;
};

TEST_F(PointerTargetsTest, ATapReachesTheThingDrawnInFrontAndNothingWhereThereIsNothing) {
    int& behind = Tappable({0, 0}, 1);
    // Spans x from -0.5 to 1.5 against the other's -1 to 1.
    int& inFront = Tappable({0.5f, 0}, 7);
    Frames(2);
    TapAt({520, 500});  // over both
    EXPECT_EQ(inFront, 1);
    EXPECT_EQ(behind, 0);
    TapAt({420, 500});  // over the one behind only
    EXPECT_EQ(behind, 1);
    TapAt({900, 900});  // over neither
    EXPECT_EQ(behind + inFront, 2);
}

}  // namespace
}  // namespace engine::physics
