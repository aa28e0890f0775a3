/*
 * Tests how a menu's animation, completion and visibility hang together. The first tests cover
 * when a show or hide reports its end: after the animation has played, or after the timeout when
 * it cannot end. The last one sends taps and counts draw calls, with a tap taker lying behind the
 * menus, to see what a hidden, shown or fading menu lets through. The steps run on simulated
 * frames, so a test decides how far an animation has come.
 */
#include "src/menustack/BaseMenu.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/ControllerLoader.h"
#include "engine/core/Log.h"
#include "engine/input/PointerGesture.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/ui/EventRouter.h"
#include "engine/ui/PointerHandlers.h"
#include "src/menustack/tests/MenuTest.h"

namespace tovik {
namespace {

using Names = std::vector<std::string>;
using testing::MenuTest;
using testing::RecordingMenu;

class BaseMenuTest : public MenuTest {};

TEST_F(BaseMenuTest, ShowAndHideCompleteOnceTheirAnimationHasPlayedThrough) {
    RecordingMenu& menu = AddMenu(MenuType::Report, "A");
    Frames(1);
    for (const bool show : {true, false}) {
        SCOPED_TRACE(show ? "show" : "hide");
        std::string stateAtEnd;
        double timeAtEnd = 0;
        // Takes down the state and time at the moment of completion, as both may have moved on by
        // the time they are checked. An empty stateAtEnd also means that the completion has not
        // been called yet.
        const auto onComplete = [&] {
            stateAtEnd = menu.StateName();
            timeAtEnd = menu._animator->NormalisedTime();
        };
        if (show) {
            menu.Show(onComplete);
        } else {
            menu.Hide(onComplete);
        }
        Frames(5);
        EXPECT_TRUE(stateAtEnd.empty()) << "completed while still playing";
        Settle();
        EXPECT_EQ(stateAtEnd, show ? "BaseLayer.ShowMenu" : "BaseLayer.HideMenu");
        EXPECT_GE(timeAtEnd, 1);
        EXPECT_EQ(menu.Opacity(), show ? 1 : 0);
    }
}

// A controller with the "Show" parameter but neither of the menu states.
std::shared_ptr<const engine::anim::ControllerDefinition> ControllerWithoutMenuStates() {
    // Idle loops, so its time does run on, but its hash matches neither menu state. AwaitAnimation
    // therefore never counts its state as entered, and only the deadline ends the wait.
    return engine::anim::LoadController(nlohmann::json::parse(R"({
        "parameters": [{"name": "Show", "type": "bool"}],
        "layers": [{"name": "BaseLayer", "defaultState": "Idle",
                    "states": [{"name": "Idle", "length": 1, "loop": true}]}]
    })"))
        .definition;
}

struct StuckCase {
    const char* name;
    bool stateless;  // the controller lacks the menu states, else the shared one
    engine::anim::AnimatorClock clock;
    bool stuck;  // the animation cannot end
};

void PrintTo(const StuckCase& stuckCase, std::ostream* out) {
    *out << stuckCase.name;
}

class StuckAnimationTest : public MenuTest, public ::testing::WithParamInterface<StuckCase> {};

TEST_P(StuckAnimationTest, ASwitchThatCannotEndGoesOnAfterTheTimeout) {
    const StuckCase& param = GetParam();
    RecordingMenu& menu =
        AddMenu(MenuType::Report, "A", param.stateless ? ControllerWithoutMenuStates() : nullptr);
    menu._animator->SetClock(param.clock);
    Frames(1);
    // Scaled time now stands still, which freezes an animator on the game clock. The menu's
    // deadline is on the unscaled clock and still comes.
    engine_.Clock().SetTimeScale(0);  // the game is paused
    engine::LogCapture log;
    const int timeoutFrames =
        static_cast<int>(BaseMenu::kAnimationTimeout / engine::testing::kFrame);

    manager_.ShowMenu(MenuType::Report);
    // Stops two frames short of the timeout, and the four frames after that pass it by two. The
    // margin absorbs the fraction dropped by the cast and the frame in which the wait began.
    Frames(timeoutFrames - 2);
    EXPECT_EQ(manager_.IsSwitching(), param.stuck);
    Frames(4);
    EXPECT_FALSE(manager_.IsSwitching());
    manager_.HideMenu({});
    Frames(timeoutFrames + 2);
    EXPECT_EQ(CurrentName(), "none");

    // A stuck case logs once for the show and once for the hide. The case that can end must log
    // nothing, which tells a finished animation from one that was given up.
    const std::size_t expectedLines = param.stuck ? 2 : 0;
    EXPECT_EQ(log.Lines().size(), expectedLines);
    if (param.stuck) {
        EXPECT_TRUE(log.Contains("Menu Canvas/A: the show animation did not end in time"));
        EXPECT_TRUE(log.Contains("Menu Canvas/A: the hide animation did not end in time"));
    }
}

INSTANTIATE_TEST_SUITE_P(Animations, StuckAnimationTest,
                         ::testing::Values(StuckCase{"WithoutTheMenuStates", true,
                                                     engine::anim::AnimatorClock::Unscaled, true},
                                           StuckCase{"OnTheStoppedGameClock", false,
                                                     engine::anim::AnimatorClock::Game, true},
                                           StuckCase{"OnTheUnscaledClock", false,
                                                     engine::anim::AnimatorClock::Unscaled, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Takes the taps that reach the canvas behind every menu.
class TapsBehind : public engine::Component, public engine::ui::TapHandler {
public:
    explicit TapsBehind(engine::testing::Journal& journal) : journal_(journal) {}
    void OnTap(const engine::ui::PointerEvent&) override { journal_.Add("behind tap"); }

private:
    engine::testing::Journal& journal_;
};

class MenuVisibilityTest : public MenuTest {
protected:
    void Tap() {
        router_.Route({{engine::input::PointerGesture::Kind::Tap,
                        engine::input::PointerButton::Primary,
                        {50, 50},
                        {}}});
    }
    std::size_t DrawCalls() {
        // Beginning a frame drops the calls recorded before, so the count is that of a single
        // draw.
        renderer_.BeginFrame({});
        canvas_.Draw(renderer_);
        return renderer_.Calls().size();
    }

    engine::ui::EventRouter& router_ =
        scene_.CreateObject("Router").AddComponent<engine::ui::EventRouter>();
    engine::render::RecordingRenderer renderer_{{1000, 2000}};
};

TEST_F(MenuVisibilityTest, HiddenMenusNeitherDrawNorTakeTaps) {
    // Created before the menus, so it is an earlier sibling on the canvas and the menus lie over
    // it.
    engine::GameObject& behind = canvasObject_.CreateChild("Behind");
    Place(behind, {0, 0}, {1, 1}, {0, 0});
    behind.AddComponent<TapsBehind>(journal_);
    RecordingMenu& a = AddMenu(MenuType::Report, "A");
    RecordingMenu& b = AddMenu(MenuType::About, "B");
    Frames(1);
    a.OnBack.Subscribe([this] { journal_.Add("A back"); });
    b.OnBack.Subscribe([this] { journal_.Add("B back"); });

    Tap();
    EXPECT_EQ(journal_.entries, Names{"behind tap"}) << "menus start hidden";
    EXPECT_EQ(DrawCalls(), 0u);

    manager_.ShowMenu(MenuType::Report);
    Settle();
    journal_.entries.clear();
    EXPECT_GT(DrawCalls(), 0u);
    Tap();  // A's back button: back, with no menu to go to, hides A
    // The click runs HandleBack, which raises OnBack. The test's own listener was subscribed
    // before the manager's, which Present adds, so "A back" comes before the "A hide" that the
    // manager starts.
    EXPECT_EQ(journal_.entries, (Names{"A back", "A hide"}));

    Frames(3);
    Tap();
    // During the fade the group is no longer interactable but still blocks input, so neither A's
    // button nor the object behind receives the tap and the journal stays as it was.
    EXPECT_EQ(journal_.entries, (Names{"A back", "A hide"})) << "a fading menu swallows taps";
    Settle();
    journal_.entries.clear();
    // The hide's completion has switched blocking off, so the same tap now falls through.
    Tap();
    EXPECT_EQ(journal_.entries, Names{"behind tap"});
    EXPECT_EQ(DrawCalls(), 0u);
}

}  // namespace
}  // namespace tovik
