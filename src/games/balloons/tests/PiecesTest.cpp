/*
 * Puts a balloon, the monkey and the letter panel through their motions one at a time, with no
 * game manager: a test builds its piece, steps frames and reads the state that results. The
 * balloon and the monkey are physics bodies made by the fixture, and their parts are set by hand
 * in place of a scene's wiring. Animators run the controllers from the content folder, so the
 * frame counts here depend on the animation lengths there.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/ControllerLibrary.h"
#include "engine/core/Template.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/tests/PhysicsFixture.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "src/games/balloons/Balloon.h"
#include "src/games/balloons/Monkey.h"
#include "src/games/balloons/NextLetter.h"

namespace tovik {
namespace {

using engine::physics::BodyType;

class BalloonPiecesTest : public engine::physics::testing::PhysicsTest {
protected:
    engine::anim::ControllerLibrary controllers_{TOVIK_SOURCE_DIR "/content/anim"};

    // The balloon gets no pop sprite and no look lists, so a test that needs them adds them
    // afterwards. The body's reversed gravity is its lift. Every balloon is named "Balloon", which
    // matters when one is looked up by name.
    Balloon& MakeBalloon(engine::Vec2 at) {
        engine::physics::Rigidbody2D& body = MakeBox("Balloon", at, BodyType::Dynamic);
        body.SetGravityScale(-1);
        auto& balloon = body.GetGameObject().AddComponent<Balloon>();
        balloon._body = &body;
        balloon._balloonSprite =
            &body.GetGameObject().CreateChild("Sprite").AddComponent<engine::ui::SpriteRenderer>();
        balloon._animator =
            &body.GetGameObject().AddComponent<engine::anim::Animator>(controllers_.Get("balloon"));
        return balloon;
    }
};

TEST_F(BalloonPiecesTest, ABalloonRisesToItsCapHoldsThereAndSlidesToItsPlace) {
    engine::physics::Rigidbody2D& monkey = MakeBox("Monkey", {0, -3}, BodyType::Static);
    // The place is two units to the side of the balloon's start, so the slide shows in x apart
    // from the rise in y.
    engine::GameObject& place = MakeObject("Place", {2, 0});
    Balloon& balloon = MakeBalloon({0, 0});
    int reachedTop = 0;
    balloon.OnReachedTop.Subscribe([&reachedTop] { ++reachedTop; });
    balloon.Setup(monkey, 3, 1, place);
    balloon.SetMaxHeight(2.25f);
    // The cap is set in multiples of _screenHeightInWorld, not in world units.
    EXPECT_FLOAT_EQ(balloon.MaxHeight(), 2.25f * balloon._screenHeightInWorld);

    Frames(240);
    const engine::Vec2 at = PositionOf(balloon);
    EXPECT_NEAR(at.x, 2, 0.05f) << "eased onto its place";
    // Each frame the cap pulls it back by as much as it is over; its lift pushes it up again
    // within the step, so it hovers a little above.
    EXPECT_NEAR(at.y, balloon.MaxHeight(), 0.2f) << "held at the cap";
    EXPECT_EQ(reachedTop, 1) << "announced once";
    EXPECT_EQ(balloon._animator->GetBool("Show"), true);
    EXPECT_EQ(balloon.GetTransform().Rotation(), 0);
}

TEST_F(BalloonPiecesTest, ALookIsPickedFromTheListsAndEmptyListsKeepTheTemplatesLook) {
    engine::physics::Rigidbody2D& monkey = MakeBox("Monkey", {0, -3}, BodyType::Static);
    engine::GameObject& place = MakeObject("Place", {0, 0});
    const engine::Colour templateLook{0.1f, 0.2f, 0.3f, 1};
    const engine::Colour red{1, 0, 0, 1};

    Balloon& plain = MakeBalloon({0, 0});
    plain._balloonSprite->SetColour(templateLook);
    plain.Setup(monkey, 0, 0, place);
    EXPECT_EQ(plain._balloonSprite->GetColour(), templateLook);
    EXPECT_EQ(plain._balloonSprite->SortingOrder(), 1) << "index 0, back row";

    Balloon& coloured = MakeBalloon({0, 0});
    // A single entry leaves the pick one outcome, so no seed is needed. The pop list stays empty
    // to show that the pop sprite then keeps its own colour.
    coloured._possibleSprites = {red};
    coloured._popSprite =
        &coloured.GetGameObject().CreateChild("Pop").AddComponent<engine::ui::SpriteRenderer>();
    coloured._popSprite->SetColour(templateLook);
    coloured.Setup(monkey, 2, 1, place);
    EXPECT_EQ(coloured._balloonSprite->GetColour(), red);
    EXPECT_EQ(coloured._popSprite->GetColour(), templateLook) << "no pop look for that index";
    EXPECT_EQ(coloured._balloonSprite->SortingOrder(), 8) << "index 2, front row";
}

TEST_F(BalloonPiecesTest, APoppedBalloonStopsAndGoesOnceItsAnimationHasPlayed) {
    Balloon& balloon = MakeBalloon({0, 0});
    // No frame runs between this call and the next check, so the routine has to switch the body
    // off before it first waits.
    balloon.StartRoutine(balloon.PopBalloon());
    EXPECT_FALSE(balloon._body->Simulated());
    Frames(5);
    EXPECT_NE(engine_.Scenes().FindObject("Balloon"), nullptr) << "still popping";
    Frames(30);
    EXPECT_EQ(engine_.Scenes().FindObject("Balloon"), nullptr);
}

TEST_F(BalloonPiecesTest, TheMonkeyMovesOnlyUpAndDownAndAlwaysLeansALittle) {
    engine::physics::Rigidbody2D& body = MakeBox("Monkey", {1, -2}, BodyType::Dynamic);
    auto& monkey = body.GetGameObject().AddComponent<Monkey>();
    monkey._body = &body;
    // One frame lets the monkey wake at {1, -2}; the cases expect that x throughout, and that y as
    // the lowest it can go.
    Frames(1);
    // Each case is a shove and the state one frame should bring it back to. Rotation counts within
    // half a turn before it is limited: 365 becomes 5 and stays, while 190 becomes -170 and so
    // ends at kMinTilt, not kMaxTilt.
    const struct {
        engine::Vec2 pushedTo;
        float rotation;
        float expectedY;
        float expectedTilt;
    } cases[] = {
        {{4, 0}, 30, monkey.MaxHeight(), Monkey::kMaxTilt},
        {{-3, -9}, -20, -2, Monkey::kMinTilt},
        {{1, -1.9f}, 365, -1.9f, 5},
        {{1, -1.95f}, 190, -1.95f, Monkey::kMinTilt},
    };
    for (const auto& c : cases) {
        // Gravity does not move a kinematic body at rest, so only the monkey's own correction acts
        // in the frame.
        body.SetType(BodyType::Kinematic);
        body.SetVelocity({0, 0});
        body.GetTransform().SetPosition({c.pushedTo.x, c.pushedTo.y, 0});
        body.GetTransform().SetRotation(c.rotation);
        Frames(1);
        EXPECT_FLOAT_EQ(body.GetTransform().Position().x, 1) << "x never changes";
        EXPECT_NEAR(body.GetTransform().Position().y, c.expectedY, 1e-3f);
        EXPECT_NEAR(body.GetTransform().Rotation(), c.expectedTilt, 1e-3f);
    }
}

TEST_F(BalloonPiecesTest, TheLetterPanelShowsOnlyTheNewestLetterWhenItsAnimationSaysSo) {
    // Built as a scene builds it: the panel wakes once its parts are set.
    const engine::Template panelTemplate("NextLetter", [this](engine::GameObject& panel) {
        auto& next = panel.AddComponent<NextLetter>();
        next._label = &panel.CreateChild("Letter").AddComponent<engine::ui::Text>();
        next._animator =
            &panel.AddComponent<engine::anim::Animator>(controllers_.Get("next_letter"));
    });
    auto& next = *panelTemplate.Instantiate(scene_).GetComponent<NextLetter>();
    auto& label = *next._label;
    Frames(1);
    // Both letters arrive before another frame has run, so B must replace A before the animation
    // shows anything.
    next.HandleStart();
    next.HandleNextLetter("A");
    next.HandleNextLetter("B");
    EXPECT_EQ(label.GetRichText().Size(), 0u) << "the label waits for the animation";
    Frames(60);
    ASSERT_EQ(label.GetRichText().Size(), 1u);
    EXPECT_EQ(label.GetRichText().Characters(), U"B");
    // Clearing does not wait for the animation: the label is empty with no frame in between.
    next.HandleFinish();
    EXPECT_EQ(label.GetRichText().Size(), 0u);
}

}  // namespace
}  // namespace tovik
