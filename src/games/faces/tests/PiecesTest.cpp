/*
 * Tests the smaller pieces of the faces game one by one: the question with two faces, the falling
 * leaves with their pool, and the text format of a page picture. The question and leaf fixtures
 * build just the objects their piece needs, then move time on with Frames, sixty to the second.
 * Taps and spawns are called directly, so the tests decide when they happen.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ControllerLibrary.h"
#include "engine/core/Random.h"
#include "engine/core/tests/EngineFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/RectTransform.h"
#include "src/games/faces/Leaf.h"
#include "src/games/faces/LeafSpawner.h"
#include "src/games/faces/PagePicture.h"
#include "src/games/faces/UIEmotionQuestion.h"
#include "src/ui/Widgets.h"

namespace tovik {
namespace {

class EmotionQuestionTest : public engine::testing::EngineTest {
protected:
    EmotionQuestionTest() {
        engine::GameObject& root = scene_.CreateObject("Question");
        button1_ = &root.CreateChild("Face1").AddComponent<engine::ui::Button>();
        button2_ = &root.CreateChild("Face2").AddComponent<engine::ui::Button>();
        question_ = &root.AddComponent<UIEmotionQuestion>();
        question_->_emotionButton1 = button1_;
        question_->_emotionButton2 = button2_;
        question_->_panel = &root.AddComponent<engine::ui::OpacityGroup>();
        // Each answer raised is kept, so a second one from a later tap would show up as an extra
        // entry.
        question_->OnAnswer.Subscribe([this](bool right) { answers_.push_back(right); });
        // One frame lets the new components start before a test looks at them.
        Frames(1);
    }

    // The answer is the number, 1 or 2, of the button with the right face. Show may put it on
    // either side, so it has to be asked after each Show.
    engine::ui::Button& RightButton() const {
        return question_->Answer() == 1 ? *button1_ : *button2_;
    }
    engine::ui::Button& WrongButton() const {
        return question_->Answer() == 1 ? *button2_ : *button1_;
    }
    // The tap goes straight to the button and not through the panel, so it is up to the button and
    // the question to ignore it once an answer is given.
    static void Tap(engine::ui::Button& button) { button.OnTap({}); }

    engine::ui::Button* button1_ = nullptr;
    engine::ui::Button* button2_ = nullptr;
    UIEmotionQuestion* question_ = nullptr;
    std::vector<bool> answers_;
};

TEST_F(EmotionQuestionTest, TheFirstTapAnswersOnceAndTheFacesStopTakingTaps) {
    // Until the first Show the buttons take no taps and the panel lets input through to what lies
    // behind it.
    EXPECT_FALSE(button1_->Interactable());
    EXPECT_FALSE(question_->_panel->BlocksInput());
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right ? "right first" : "wrong first");
        answers_.clear();
        question_->Show("😊", "😢", SoundName::NO_SOUND);
        EXPECT_TRUE(button1_->Interactable());
        EXPECT_TRUE(button2_->Interactable());
        EXPECT_TRUE(question_->_panel->BlocksInput());
        Tap(right ? RightButton() : WrongButton());
        // These two taps come after the answer and must change nothing, even though one is on the
        // other face and one repeats the right one.
        Tap(right ? WrongButton() : RightButton());
        Tap(RightButton());
        EXPECT_EQ(answers_, std::vector<bool>{right});
        EXPECT_FALSE(button1_->Interactable());
        EXPECT_FALSE(button2_->Interactable());
        question_->Hide();
        EXPECT_FALSE(question_->_panel->BlocksInput());
    }
}

TEST_F(EmotionQuestionTest, TheRightFaceGoesOnEitherSide) {
    std::set<int> sides;
    // With even odds for each side, the chance that forty rounds all land on the same one is about
    // two in a million million.
    for (int i = 0; i < 40; ++i) {
        question_->Show("😊", "😢", SoundName::NO_SOUND);
        sides.insert(question_->Answer());
    }
    EXPECT_EQ(sides, (std::set<int>{1, 2}));
}

TEST_F(EmotionQuestionTest, WithoutAnAnswerTheQuestionRepeatsEveryFifteenSecondsWithAHighlight) {
    engine::anim::ControllerLibrary controllers(TOVIK_CONTENT_DIR "/anim");
    auto& animator = question_->GetGameObject().AddComponent<engine::anim::Animator>(
        controllers.Get("faces_question"));
    question_->_animator = &animator;
    question_->Show("😊", "😢", SoundName::NO_SOUND);
    int highlights = 0;
    std::string lastState;
    // Counts entries into the highlight state, not frames spent in it: the last state is
    // remembered, so a highlight that lasts forty frames counts once.
    const auto countHighlights = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            const std::string state = animator.CurrentStateName();
            if (state == "BaseLayer.Highlight" && lastState != state) {
                ++highlights;
            }
            lastState = state;
        }
    };
    // The checks lie on either side of each repeat: none by 14 s, one by 16 s, two by 31 s.
    countHighlights(14 * 60);
    EXPECT_EQ(highlights, 0);
    countHighlights(2 * 60);
    EXPECT_EQ(highlights, 1);
    countHighlights(15 * 60);
    EXPECT_EQ(highlights, 2);
    Tap(RightButton());
    // From 31 s to 62 s an unanswered question would have repeated at 45 s and at 60 s. The tap
    // has put an end to that.
    countHighlights(31 * 60);
    EXPECT_EQ(highlights, 2);
}

// Leaves over a 1920 x 1080 canvas.
class LeavesTest : public engine::testing::EngineTest {
protected:
    LeavesTest() {
        engine::GameObject& root = scene_.CreateObject("Room");
        canvas_ = &ui::ScreenCanvas(root, {1920, 1080});
        canvas_->SetOutputSize({1920, 1080});
        spawner_ = &root.AddComponent<LeafSpawner>();
        spawner_->_leafParent = &ui::Stretch(root, "Leaves").GetGameObject();
        spawner_->_leafTemplate.emplace("Leaf", [this](engine::GameObject& leafRoot) {
            leafRoot.AddComponent<engine::ui::RectTransform>();
            auto& leaf = leafRoot.AddComponent<Leaf>();
            leaf._leafImage =
                &ui::Stretch(leafRoot, "Picture").GetGameObject().AddComponent<engine::ui::Image>();
            leaf._canvas = canvas_;
            // A leaf is made switched off. It is the spawner that switches it on when it sends it
            // down.
            leafRoot.SetActive(false);
        });
    }

    // A thousand seconds is longer than any of these tests runs, so just the calls to SpawnCloud
    // make leaves. The tests call this before they run a frame, since a spawn time may be chosen
    // in the first one.
    void SpawnOnlyByHand() {
        spawner_->_minSpawnTime = 1000;
        spawner_->_maxSpawnTime = 1000;
    }

    // The pool also holds leaves that have fallen out of sight and wait, switched off, to be used
    // again.
    int ActiveLeaves() const {
        int active = 0;
        for (const Leaf* leaf : spawner_->Leaves()) {
            active += leaf->GetGameObject().ActiveSelf() ? 1 : 0;
        }
        return active;
    }

    engine::ui::Canvas* canvas_ = nullptr;
    LeafSpawner* spawner_ = nullptr;
};

TEST_F(LeavesTest, NoLeafComesInTheFirstTwoSecondsAndThePoolGrowsOnlyWithLeavesInSight) {
    Frames(1);
    EXPECT_GE(spawner_->SpawnTime(), 2.0f);
    EXPECT_LE(spawner_->SpawnTime(), 10.0f);
    // With the frame above this makes 120 frames, two seconds, the shortest spawn time there is.
    Frames(119);
    EXPECT_TRUE(spawner_->Leaves().empty());
    // A long while of leaves: the pool never holds more than were in sight together.
    std::size_t mostInSight = 0;
    for (int i = 0; i < 60 * 120; ++i) {
        Frames(1);
        mostInSight = std::max(mostInSight, static_cast<std::size_t>(ActiveLeaves()));
        // A new leaf may be made only if none in the pool is idle. If idle ones were passed over,
        // the pool would outgrow the most ever seen together.
        EXPECT_LE(spawner_->Leaves().size(), mostInSight);
    }
    // Without a single leaf in the two minutes, the check in the loop would prove nothing.
    EXPECT_GE(mostInSight, 1u);
}

TEST_F(LeavesTest, ALeafThatFallsOutOfSightIsUsedAgainWithNewLooks) {
    SpawnOnlyByHand();
    spawner_->SpawnCloud(0);
    // The reference is kept to the end of the test, which works because a leaf out of sight is
    // switched off and not destroyed.
    Leaf& leaf = *spawner_->Leaves().front();
    EXPECT_TRUE(leaf.GetGameObject().ActiveSelf());
    EXPECT_GE(leaf.Size(), 200);
    EXPECT_LE(leaf.Size(), 400);
    EXPECT_GE(leaf.MovementSpeed(), 150);
    EXPECT_LE(leaf.MovementSpeed(), 240);
    // A leaf starts above the top edge by its own size, so one of 300 starts at y = 1380 and is
    // not seen to pop up. It falls towards smaller y.
    EXPECT_FLOAT_EQ(leaf.Position().y, leaf.Size() + 1080);
    const float firstSize = leaf.Size();
    const float startY = leaf.Position().y;
    Frames(60);
    EXPECT_LT(leaf.Position().y, startY);
    // Falling at 12 % to 24 % of its speed, it is gone within about a minute.
    Frames(60 * 110);
    EXPECT_FALSE(leaf.GetGameObject().ActiveSelf());
    spawner_->SpawnCloud(0);
    // Still one leaf in the pool: the second cloud took the idle one, the same object as before,
    // and gave it a new size.
    ASSERT_EQ(spawner_->Leaves().size(), 1u);
    EXPECT_TRUE(leaf.GetGameObject().ActiveSelf());
    EXPECT_NE(leaf.Size(), firstSize);
}

TEST_F(LeavesTest, WhileTheGameIsPausedTheLeavesStandStill) {
    SpawnOnlyByHand();
    spawner_->SpawnCloud(300);
    Leaf& leaf = *spawner_->Leaves().front();
    Frames(30);
    const engine::Vec2 before = leaf.Position();
    engine_.Clock().SetTimeScale(0);
    // Frames go on while the time scale is 0, so a leaf that moved by a fixed amount per frame
    // would be caught here.
    Frames(600);
    EXPECT_EQ(leaf.Position().x, before.x);
    EXPECT_EQ(leaf.Position().y, before.y);
    EXPECT_EQ(spawner_->Leaves().size(), 1u);
    engine_.Clock().SetTimeScale(1);
    Frames(2);
    EXPECT_NE(leaf.Position().y, before.y);
}

TEST(PageLayoutTest, ReadsTheBackdropAndFiguresAndRefusesAnythingElse) {
    // A backdrop, then one part per figure after each bar: the emoji, x, y, the size and an
    // optional "m" for mirrored. The first emoji is made of several code points and must stay in
    // one piece.
    const auto layout = ParsePageLayout("snow|🐻‍❄️ 50 30 32|❄️ 20.5 75 8 m");
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->backdrop, "snow");
    ASSERT_EQ(layout->figures.size(), 2u);
    EXPECT_EQ(layout->figures[0].emoji, "🐻‍❄️");
    EXPECT_FLOAT_EQ(layout->figures[1].centre.x, 20.5f);
    EXPECT_FALSE(layout->figures[0].mirrored);
    EXPECT_TRUE(layout->figures[1].mirrored);
    // In order: nothing at all, no backdrop, a missing size, a size that is no number, a size of
    // zero, a letter other than "m", and a bar with no figure after it.
    for (const char* broken : {"", "|⭐ 1 2 3", "snow|⭐ 1 2", "snow|⭐ 1 2 x", "snow|⭐ 1 2 0",
                               "snow|⭐ 1 2 3 r", "snow|⭐ 1 2 3|"}) {
        EXPECT_FALSE(ParsePageLayout(broken)) << broken;
    }
}

}  // namespace
}  // namespace tovik
