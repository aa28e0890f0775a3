/*
 * Drives the handle, the creatures and the letters of one game without building its scene, by
 * calling their pointer and button entry points directly and then stepping frames. The fixture
 * builds each piece from bare objects, wires it by hand and subscribes to the events of handles
 * and letters, which it counts in its own fields. GoogleTest makes a new fixture for each test, so
 * the counters start at zero and add up over the pieces of one test. The pieces ignore taps and
 * drags until SetInteractable(true), so a test that expects an answer has to open the piece first.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/ControllerLibrary.h"
#include "engine/core/tests/EngineFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/OrthographicCamera.h"
#include "engine/ui/WorldText.h"
#include "src/games/top/LetterSound.h"
#include "src/games/top/Munchkin.h"
#include "src/games/top/TopHandle.h"

namespace tovik {
namespace {

using engine::Vec2;
using engine::ui::PointerEvent;

// A view of 10 x 10 units on 1000 x 1000 pixels: world (x, y) is pixel (500 + 100 x, 500 + 100 y).
class TopPiecesTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        auto& camera =
            engine_.CreateObject("Camera").AddComponent<engine::ui::OrthographicCamera>();
        // Size 5 is half the height of the view, so 10 units fill 1000 pixels. At uses the
        // resulting 100 pixels per unit, so these numbers and its factors have to change together.
        camera.SetOrthographicSize(5);
        camera.SetOutputSize({1000, 1000});
    }

    // Turns a world point into the pointer position that the camera set above maps back to it: {0,
    // 1.2} becomes pixel (500, 620).
    static PointerEvent At(Vec2 world) { return {{500 + 100 * world.x, 500 + 100 * world.y}, {}}; }

    engine::anim::Animator& AnimatorOn(engine::GameObject& object, const char* controller) {
        return object.AddComponent<engine::anim::Animator>(controllers_.Get(controller));
    }

    // A handle at (0, 2) that goes 1.5 units down.
    TopHandle& MakeHandle() {
        // The scope lasts until the function returns, so the components are added, wired and
        // subscribed to while it is still open. The other two makers do the same.
        engine::Engine::ConstructionScope construction(engine_);
        engine::GameObject& top = engine_.CreateObject("Top");
        engine::anim::Animator& animator = AnimatorOn(top, "top");
        engine::GameObject& object = top.CreateChild("Handle");
        object.GetTransform().SetPosition({0, 2, 0});
        auto& handle = object.AddComponent<TopHandle>();
        handle._maxDrag = 1.5f;
        handle.Wire({.letter = &top.CreateChild("Letter").AddComponent<engine::ui::WorldText>(),
                     .animator = &animator});
        handle.OnSpin.Subscribe([this] { ++spins_; });
        return handle;
    }

    // The finger goes down on the handle, moves to each point in turn and lets go.
    static void Drag(TopHandle& handle, std::initializer_list<Vec2> path) {
        // The finger lands on the handle's centre, so there is no distance between the two to keep
        // during the drag.
        const engine::Vec3 at = handle.GetTransform().Position();
        handle.OnDragBegin(At({at.x, at.y}));
        for (const Vec2 point : path) {
            handle.OnDrag(At(point));
        }
        // The release happens at the last point of the path, so the path must hold at least one
        // point.
        handle.OnDragEnd(At(*(path.end() - 1)));
    }

    Munchkin& MakeMunchkin(const char* name) {
        engine::Engine::ConstructionScope construction(engine_);
        engine::GameObject& object = engine_.CreateObject(name);
        // The two children exist before the creature component is added and are not passed to
        // Wire, unlike the button and the animator, which sit on the creature's own object.
        object.CreateChild("Picture");
        object.CreateChild("Bubble");
        auto& munchkin = object.AddComponent<Munchkin>();
        munchkin.Wire({.selectButton = &object.AddComponent<engine::ui::Button>(),
                       .animator = &AnimatorOn(object, "munchkin")});
        return munchkin;
    }

    LetterSound& MakeLetter(Vec2 at) {
        engine::Engine::ConstructionScope construction(engine_);
        engine::GameObject& object = engine_.CreateObject("Letter");
        // The depth of 0.5 differs from the z of 9 that the flight test aims at, so a letter that
        // took over the target's depth would be noticed.
        object.GetTransform().SetPosition({at.x, at.y, 0.5f});
        auto& letter = object.AddComponent<LetterSound>();
        letter.Wire({.letter = &object.CreateChild("Text").AddComponent<engine::ui::WorldText>(),
                     .selectButton = &object.AddComponent<engine::ui::Button>(),
                     .collider = &object.AddComponent<engine::physics::BoxCollider2D>()});
        letter.OnPlaced.Subscribe([this] { ++placed_; });
        letter.OnSelected.Subscribe([this] { ++selected_; });
        return letter;
    }

    // Controllers are read from the content folder of the source tree, so renaming a controller or
    // a parameter such as Talk there affects these tests.
    engine::anim::ControllerLibrary controllers_{TOVIK_SOURCE_DIR "/content/anim"};
    int spins_ = 0;
    int placed_ = 0;
    int selected_ = 0;
};

TEST_F(TopPiecesTest, TheHandleMovesOnlyDownBetweenItsEndsAndSpinsOnlyWhenLetGoAtTheBottom) {
    TopHandle& handle = MakeHandle();
    handle.SetInteractable(true);
    const auto y = [&handle] { return handle.GetTransform().Position().y; };

    // Grabbed exactly at its centre, so in this drag the handle's height is the finger's height,
    // held between 2 and 0.5.
    handle.OnDragBegin(At({0, 2}));
    handle.OnDrag(At({0, 3}));
    EXPECT_FLOAT_EQ(y(), 2) << "upwards never moves it";
    handle.OnDrag(At({0.8f, 1.2f}));
    EXPECT_FLOAT_EQ(y(), 1.2f) << "down with the finger, never sideways";
    EXPECT_FLOAT_EQ(handle.GetTransform().Position().x, 0);
    // The lowest place is the start less the longest drag, 2 - 1.5 = 0.5, however far down the
    // finger goes.
    handle.OnDrag(At({0, -4}));
    EXPECT_FLOAT_EQ(y(), 0.5f) << "no further than its end";
    // The handle has already touched its end in this same drag. Only where it is on release
    // counts, so 0.52 gives no spin.
    handle.OnDrag(At({0, 0.52f}));
    handle.OnDragEnd(At({0, 0.52f}));
    EXPECT_EQ(spins_, 0) << "let go 0.02 short of the end";
    EXPECT_FLOAT_EQ(y(), 2) << "back at the start";
    EXPECT_FALSE(handle.IsSpinning());

    // Grabbed below its centre: it keeps that distance to the finger.
    handle.OnDragBegin(At({0, 1.8f}));
    // The grab was 0.2 below the centre, so a finger at 0.2 asks for a centre at 0.4. That is past
    // the end, and the handle stops at 0.5, where letting go makes it spin.
    handle.OnDrag(At({0, 0.2f}));
    handle.OnDragEnd(At({0, 0.2f}));
    EXPECT_EQ(spins_, 1);
    EXPECT_TRUE(handle.IsSpinning());
    EXPECT_FLOAT_EQ(y(), 2);

    // Letting go only starts the spin; here it is the caller that ends it.
    handle.StopSpin();
    EXPECT_FALSE(handle.IsSpinning());
}

TEST_F(TopPiecesTest, ABlockedHandleNeitherMovesNorSpins) {
    TopHandle& handle = MakeHandle();
    // The path ends far below the handle's lowest place, so the same drag would cause a spin if
    // the handle were open.
    Drag(handle, {{0, 1}, {0, -3}});
    EXPECT_FLOAT_EQ(handle.GetTransform().Position().y, 2);
    EXPECT_EQ(spins_, 0) << "a new handle waits for the game";

    // Opened and blocked again before the drag, to show that blocking also works on a handle that
    // was open before.
    handle.SetInteractable(true);
    handle.SetInteractable(false);
    Drag(handle, {{0, -3}});
    EXPECT_EQ(spins_, 0);
    EXPECT_FALSE(handle.IsSpinning());
}

TEST_F(TopPiecesTest, APickedCreatureShutsAtOnceSaysItsSoundAndOnlyThenAnswers) {
    Munchkin& right = MakeMunchkin("Right");
    std::vector<std::string> journal;
    // Both events write to one list, so the comparisons below check their order as well as their
    // number.
    right.OnTapped.Subscribe([&journal](Munchkin&) { journal.push_back("tapped"); });
    right.OnMunchkinSelected.Subscribe(
        [&journal](bool correct) { journal.push_back(correct ? "right" : "wrong"); });
    Frames(1);
    right.Setup(SoundName::SFX_GENERIC_LETTER_P, true);
    EXPECT_FALSE(right.IsInteractable()) << "set up, not yet selectable";
    right.SetInteractable(true);

    // The tap is reported and the creature closed within this call, before a frame runs. The
    // answer is not in the journal yet.
    right._selectButton->OnTap({});
    EXPECT_EQ(journal, std::vector<std::string>{"tapped"});
    EXPECT_FALSE(right.IsInteractable());
    Frames(1);
    EXPECT_TRUE(right._animator->GetBool("Talk"));
    // A second tap while the creature talks. If it were accepted, the journal would hold another
    // "tapped".
    right._selectButton->OnTap({});
    // Turns the pause into frames at sixty a second. The cast drops any fraction, and the two
    // extra frames make up for that and leave room for the answer to be raised.
    Frames(static_cast<int>(Munchkin::kTalkPause * 60) + 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"tapped", "right"})) << "one answer";
    EXPECT_FALSE(right._animator->GetBool("Talk"));

    Munchkin& wrong = MakeMunchkin("Wrong");
    wrong.OnMunchkinSelected.Subscribe(
        [&journal](bool correct) { journal.push_back(correct ? "right" : "wrong"); });
    Frames(1);
    wrong.Setup(SoundName::SFX_GENERIC_LETTER_B, false);
    wrong.SetInteractable(true);
    wrong._selectButton->OnTap({});
    // A fixed wait of about 0.67 seconds at sixty frames a second. It does not follow kTalkPause,
    // so a longer pause needs more frames here.
    Frames(40);
    EXPECT_EQ(journal.back(), "wrong");
}

TEST_F(TopPiecesTest, ALetterFliesToItsPlaceKeepingItsDepthAndLandsOnce) {
    LetterSound& letter = MakeLetter({-4, -2});
    Frames(1);
    letter._speed = 4;
    letter.Setup(SoundName::SFX_GENERIC_LETTER_A, "á");
    EXPECT_EQ(letter.Letter(), "á");
    letter.Place({2, 3, 9});
    // Ten frames leave the letter on its way, and the 240 after them are more than it needs.
    // Staying that long after the landing also shows that OnPlaced is not raised again on later
    // frames.
    Frames(10);
    EXPECT_TRUE(letter.IsPlacing());
    EXPECT_EQ(placed_, 0);
    Frames(240);
    EXPECT_FALSE(letter.IsPlacing());
    EXPECT_EQ(placed_, 1);
    const engine::Vec3 at = letter.GetTransform().Position();
    // Compared exactly, not within a tolerance: the letter has to end on the target itself and not
    // just near it.
    EXPECT_EQ(at.x, 2);
    EXPECT_EQ(at.y, 3);
    EXPECT_EQ(at.z, 0.5f) << "its own depth";

    // Fast enough to cover the whole way in one frame.
    LetterSound& quick = MakeLetter({0, 0});
    Frames(1);
    quick._speed = 60;
    quick.Place({1, 1, 0});
    Frames(1);
    EXPECT_FALSE(quick.IsPlacing());
    // The counter is shared by both letters: one landing from the first and one from this one.
    EXPECT_EQ(placed_, 2);
}

TEST_F(TopPiecesTest, ALetterTakesOneTapUntilTheGameOpensItAgain) {
    LetterSound& letter = MakeLetter({0, 0});
    Frames(1);
    letter.Setup(SoundName::SFX_GENERIC_LETTER_T, "t");
    letter._selectButton->OnTap({});
    EXPECT_EQ(selected_, 0) << "not selectable after Setup";
    EXPECT_FALSE(letter._collider->Enabled()) << "nor in the way of a tap on its neighbour";
    // The collider goes on and off together with the letter's readiness to be tapped.
    letter.SetInteractable(true);
    EXPECT_TRUE(letter._collider->Enabled());
    letter._selectButton->OnTap({});
    // The tap before this one closed the letter, so this one adds nothing and the count stays at 1
    // until SetInteractable(true) is called again.
    letter._selectButton->OnTap({});
    EXPECT_EQ(selected_, 1);
    letter.SetInteractable(true);
    letter._selectButton->OnTap({});
    EXPECT_EQ(selected_, 2);
}

}  // namespace
}  // namespace tovik
