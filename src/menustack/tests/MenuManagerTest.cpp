/*
 * Drives the manager through shows, hides, stacking and back, and checks the order of the
 * animations, the current menu and the stack. The menus write the start and the end of each
 * animation to a shared journal, such as "A hide" and then "A hidden". Tests that compare the
 * journal often clear it after their set-up, so that the expected list holds just the switch in
 * question. Settle lets a running switch finish; without it the next request would be deferred,
 * which is what the parameterised tests do on purpose.
 */
#include "src/menustack/MenuManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "src/menustack/tests/MenuTest.h"

namespace tovik {
namespace {

using Names = std::vector<std::string>;
using testing::MenuTest;
using testing::RecordingMenu;

class MenuManagerTest : public MenuTest {};

TEST_F(MenuManagerTest, ShowingAMenuHidesTheCurrentOneFirstAndStacksIt) {
    AddMenu(MenuType::Report, "A");
    RecordingMenu& b = AddMenu(MenuType::About, "B");
    AddMenu(MenuType::Quiz, "C");
    Frames(1);
    int shown = 0;
    int hidden = 0;
    manager_.OnMenuShown.Subscribe([&shown] { ++shown; });
    manager_.OnMenuHidden.Subscribe([&hidden] { ++hidden; });

    manager_.ShowMenu(MenuType::Report);
    // With no menu to hide first, Present runs inside the call, so A is current before any frame
    // has passed.
    EXPECT_EQ(CurrentName(), "A");
    EXPECT_EQ(shown, 1);
    Settle();
    journal_.entries.clear();

    manager_.ShowMenu(MenuType::About);
    EXPECT_EQ(hidden, 1) << "raised as the hide starts";
    EXPECT_EQ(CurrentName(), "A") << "current until it has been hidden";
    EXPECT_TRUE(manager_.IsSwitching());
    Settle();
    EXPECT_EQ(journal_.entries, (Names{"A hide", "A hidden", "B show", "B shown"}));
    EXPECT_EQ(CurrentName(), "B");
    EXPECT_EQ(StackNames(), Names{"A"});
    EXPECT_EQ(shown, 2);
    EXPECT_FALSE(manager_.IsSwitching());
    // C was added after B and would be the last child if Present did not move the shown menu to
    // the end.
    EXPECT_EQ(&canvasObject_.Child(canvasObject_.ChildCount() - 1), &b.GetGameObject())
        << "the shown menu is drawn over the others";
}

TEST_F(MenuManagerTest, AFirstMenuShownAtOnceIsThereAtOnceAndTheNextOnesPlay) {
    manager_._firstMenuAtOnce = true;
    RecordingMenu& a = AddMenu(MenuType::Report, "A");
    AddMenu(MenuType::About, "B");
    Frames(1);

    manager_.ShowMenu(MenuType::Report);
    // No frame runs between the request and these checks. The animator has been put at its end, so
    // the wait finds the state played through on its first look and completes within ShowMenu.
    EXPECT_EQ(journal_.entries, (Names{"A show", "A shown"}));
    EXPECT_EQ(a.Opacity(), 1);
    EXPECT_FALSE(manager_.IsSwitching());

    journal_.entries.clear();
    // The first Present has set presentedAny_, so the flag no longer applies. Five frames later A
    // is still fading and B has not started.
    manager_.ShowMenu(MenuType::About);
    Frames(5);
    EXPECT_EQ(journal_.entries, (Names{"A hide"})) << "the next switch plays as ever";
    Settle();
    EXPECT_EQ(journal_.entries, (Names{"A hide", "A hidden", "B show", "B shown"}));
}

TEST_F(MenuManagerTest, TheCurrentTypeAndTypesWithoutMenuChangeNothing) {
    RecordingMenu& a = AddMenu(MenuType::Report, "A");
    Frames(1);
    const auto first = MakeData();
    manager_.ShowMenu(MenuType::Report, first);
    Settle();
    journal_.entries.clear();

    // The two requests leave ShowMenu at different points: the first at the comparison with the
    // current type, before SetData, and the second when Find returns null. Neither gets as far as
    // starting a switch.
    manager_.ShowMenu(MenuType::Report, MakeData());
    manager_.ShowMenu(MenuType::Quiz);
    EXPECT_FALSE(manager_.IsSwitching());
    Settle();
    EXPECT_TRUE(journal_.entries.empty());
    EXPECT_EQ(a.received, (std::vector{first})) << "the current menu keeps its data";
    EXPECT_EQ(CurrentName(), "A");
    EXPECT_TRUE(StackNames().empty());
}

TEST_F(MenuManagerTest, BackWalksDownTheStackToTheMainMenu) {
    RecordingMenu& main = AddMenu(MenuType::Main, "Main");
    RecordingMenu& a = AddMenu(MenuType::Report, "A");
    RecordingMenu& b = AddMenu(MenuType::ReportInfo, "B");
    RecordingMenu& c = AddMenu(MenuType::ReportDeletion, "C");
    Frames(1);
    const auto dataA = MakeData();
    const auto dataB = MakeData();
    manager_.ShowMenu(MenuType::Report, dataA);
    Settle();
    manager_.ShowMenu(MenuType::ReportInfo, dataB);
    Settle();
    manager_.ShowMenu(MenuType::ReportDeletion, MakeData());
    Settle();
    // Each show stacked the menu it left, first A and then B. C is current and so not on the
    // stack.
    ASSERT_EQ(StackNames(), (Names{"A", "B"}));

    // The first back goes through the button and so also covers the subscription made in
    // AddEventListeners; the later ones call HandleBack directly.
    c._backButton->OnClick.Raise();
    Settle();
    EXPECT_EQ(CurrentName(), "B");
    EXPECT_EQ(StackNames(), Names{"A"});
    b.HandleBack();
    Settle();
    EXPECT_EQ(CurrentName(), "A");
    EXPECT_TRUE(StackNames().empty());
    a.HandleBack();
    Settle();
    // Main was never stacked. Back looks it up by type once the stack is empty.
    EXPECT_EQ(CurrentName(), "Main") << "back with an empty stack";
    EXPECT_EQ(a.StateName(), "BaseLayer.HideMenu");

    EXPECT_EQ(a.received, (std::vector{dataA})) << "a popped menu is not handed data again";
    EXPECT_EQ(b.received, (std::vector{dataB}));
    // One entry holding null, not an empty list: falling back to Main calls SetData with no data,
    // whereas popping a menu does not call it.
    EXPECT_EQ(main.received, (std::vector<std::shared_ptr<const engine::assets::Asset>>{nullptr}));
}

TEST_F(MenuManagerTest, BackFromTheLastMenuOfASceneWithoutMainMenuLeavesNoneShown) {
    RecordingMenu& a = AddMenu(MenuType::Pause, "A");
    Frames(1);
    manager_.ShowMenu(MenuType::Pause);
    Settle();

    a.HandleBack();
    Settle();
    EXPECT_EQ(CurrentName(), "none");
    // With neither a stacked menu nor a main one, Back still has to end the switch itself.
    // Otherwise switching_ would stay set and every later request would be kept without being
    // carried out.
    EXPECT_FALSE(manager_.IsSwitching());
    EXPECT_EQ(a.Opacity(), 0);
}

TEST_F(MenuManagerTest, TheStackHoldsEachMenuOnce) {
    AddMenu(MenuType::Main, "Main");
    AddMenu(MenuType::Report, "A");
    AddMenu(MenuType::About, "B");
    Frames(1);
    manager_.ShowMenu(MenuType::Report);
    Settle();

    // The second Main is a duplicate and Quiz has no menu here, so both are ignored. Report is the
    // current menu, yet it is stacked all the same.
    manager_.StackMenu(MenuType::Main);
    manager_.StackMenu(MenuType::Main);
    manager_.StackMenu(MenuType::Quiz);
    manager_.StackMenu(MenuType::Report);
    EXPECT_EQ(StackNames(), (Names{"Main", "A"}));
    EXPECT_FALSE(manager_.IsSwitching()) << "stacking shows nothing";
    manager_.ShowMenu(MenuType::About);
    Settle();
    EXPECT_EQ(StackNames(), (Names{"Main", "A"})) << "the menu left was on the stack already";
    manager_.ClearStack();
    EXPECT_TRUE(StackNames().empty());
}

TEST_F(MenuManagerTest, HideMenuCompletesAfterTheHideOrAtOnceWhenNoMenuIsShown) {
    AddMenu(MenuType::Report, "A");
    Frames(1);
    int completions = 0;
    manager_.HideMenu([&completions] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(manager_.IsSwitching());

    manager_.ShowMenu(MenuType::Report);
    Settle();
    manager_.HideMenu([&completions] { ++completions; });
    // The count is still 1 because the second completion waits for the fade, during which A stays
    // current.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(CurrentName(), "A");
    Settle();
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(CurrentName(), "none");
    EXPECT_TRUE(StackNames().empty()) << "a hidden menu is not stacked";
}

TEST_F(MenuManagerTest, ABackWhileTheOnlyMenuHidesIsDroppedOnceItHasGone) {
    AddMenu(MenuType::Main, "Main");
    RecordingMenu& a = AddMenu(MenuType::Report, "A");
    Frames(1);
    manager_.ShowMenu(MenuType::Report);
    Settle();
    journal_.entries.clear();
    int completions = 0;

    manager_.HideMenu([&completions] { ++completions; });
    // The manager listens to A until its hide has finished, so this back is kept as the pending
    // request. EndSwitch runs the completion first and then the kept back, which finds no current
    // menu and returns. Main is in the scene so that a fallback to it would show in the journal.
    a.HandleBack();  // still current while it fades out
    Settle();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(journal_.entries, (Names{"A hide", "A hidden"})) << "not even the main menu shows";
    EXPECT_EQ(CurrentName(), "none");
    EXPECT_FALSE(manager_.IsSwitching());
}

// A request made while a switch runs: during the hide of the menu left, or during the show of
// the next one.
enum class Moment { DuringTheHide, DuringTheShow };

void PrintTo(Moment moment, std::ostream* out) {
    *out << (moment == Moment::DuringTheHide ? "during the hide" : "during the show");
}

// Runs each test once per moment. The expected journal and stack are the same for both, since a
// kept request is carried out only when the whole switch is over.
class SwitchRequestTest : public MenuTest, public ::testing::WithParamInterface<Moment> {
protected:
    // Steps into the moment of the switch from `left` to `next` that the test is about.
    void StepInto(const std::string& left, const std::string& next) {
        // With "A" and "B" this waits for "A hide" or "B show", the entries written as an
        // animation starts. The two frames after it move the test into the animation.
        const std::string entry =
            GetParam() == Moment::DuringTheHide ? left + " hide" : next + " show";
        FramesUntil([this, &entry] { return JournalEndsWith(entry); });
        Frames(2);
        ASSERT_TRUE(manager_.IsSwitching());
    }
};

TEST_P(SwitchRequestTest, ShowRequestsWaitForTheSwitchAndTheNewestWins) {
    AddMenu(MenuType::Report, "A");
    AddMenu(MenuType::About, "B");
    AddMenu(MenuType::Quiz, "C");
    AddMenu(MenuType::Research, "D");
    Frames(1);
    manager_.ShowMenu(MenuType::Report);
    Settle();
    journal_.entries.clear();

    manager_.ShowMenu(MenuType::About);
    StepInto("A", "B");
    // Both requests go to the single pending slot, where Research replaces Quiz. Once B is shown,
    // the kept request stacks B and shows D, so C never appears.
    manager_.ShowMenu(MenuType::Quiz);
    manager_.ShowMenu(MenuType::Research);
    int mostShownAtOnce = 0;
    // Samples the opacities after each frame, as an overlap of two menus could be over by the time
    // everything has settled. The span is long enough for the rest of this switch and the whole of
    // the next.
    for (int i = 0; i < 3 * kSettleFrames; ++i) {
        Frames(1);
        int shownNow = 0;
        for (const BaseMenu* menu : manager_._menus) {
            shownNow += static_cast<const RecordingMenu*>(menu)->Opacity() > 0 ? 1 : 0;
        }
        mostShownAtOnce = std::max(mostShownAtOnce, shownNow);
    }

    EXPECT_EQ(journal_.entries, (Names{"A hide", "A hidden", "B show", "B shown", "B hide",
                                       "B hidden", "D show", "D shown"}));
    EXPECT_EQ(CurrentName(), "D");
    EXPECT_EQ(StackNames(), (Names{"A", "B"}));
    EXPECT_EQ(mostShownAtOnce, 1);
}

TEST_P(SwitchRequestTest, ABackDuringTheSwitchPopsOnceWhenItEnds) {
    AddMenu(MenuType::Report, "A");
    AddMenu(MenuType::About, "B");
    AddMenu(MenuType::Quiz, "C");
    Frames(1);
    manager_.ShowMenu(MenuType::Report);
    Settle();
    manager_.ShowMenu(MenuType::Quiz);
    Settle();
    journal_.entries.clear();

    manager_.ShowMenu(MenuType::About);  // stacks C above A
    StepInto("C", "B");
    // The current menu is still C during the hide and already B during the show. The manager
    // listens to either, so the back is kept in both cases.
    manager_.CurrentMenu()->HandleBack();
    Frames(3 * kSettleFrames);

    EXPECT_EQ(journal_.entries, (Names{"C hide", "C hidden", "B show", "B shown", "B hide",
                                       "B hidden", "C show", "C shown"}));
    EXPECT_EQ(CurrentName(), "C");
    // The stack was A, C after the request for B. The back pops C alone, and B, left by a back, is
    // not stacked.
    EXPECT_EQ(StackNames(), Names{"A"});
}

INSTANTIATE_TEST_SUITE_P(Moments, SwitchRequestTest,
                         ::testing::Values(Moment::DuringTheHide, Moment::DuringTheShow),
                         [](const auto& info) {
                             return info.param == Moment::DuringTheHide ? "DuringTheHide"
                                                                        : "DuringTheShow";
                         });

// Reads the registered manager while its object is torn down, after the manager's own end.
class InstanceProbe : public engine::Component {
public:
    explicit InstanceProbe(MenuManager*& seen) : seen_(seen) {}

protected:
    void OnDestroy() override { seen_ = MenuManager::Instance(); }

private:
    MenuManager*& seen_;
};

TEST_F(MenuManagerTest, TheFirstManagerIsTheInstanceUntilItIsDestroyed) {
    EXPECT_EQ(MenuManager::Instance(), &manager_);
    // Held weakly because the duplicate is gone after the next frame, and a plain pointer could
    // not tell.
    const engine::Weak<MenuManager> duplicate =
        &scene_.CreateObject("More menus").AddComponent<MenuManager>();
    Frames(1);
    EXPECT_FALSE(duplicate) << "a second manager destroys its own object";
    EXPECT_EQ(MenuManager::Instance(), &manager_);

    // Starts out non-null, so a null at the end proves that the probe ran and found no manager.
    MenuManager* seenDuringTeardown = &manager_;
    manager_.GetGameObject().AddComponent<InstanceProbe>(seenDuringTeardown);
    // From the next frame on manager_ refers to a destroyed component, so the checks below use
    // only the probe's result and Instance().
    engine::Destroy(manager_.GetGameObject());
    Frames(1);
    EXPECT_EQ(seenDuringTeardown, nullptr);
    EXPECT_EQ(MenuManager::Instance(), nullptr);
}

}  // namespace
}  // namespace tovik
