/*
 * Follows the level select menu through a showing: what it says, which row and slot it draws
 * attention to, when it reminds the child and what a tap does. Spoken lines are collected in said_
 * and compared in order, so a test clears the list before the stretch of time it judges. Progress
 * is recorded before a showing, and a menu already open is closed before it is shown again. Time
 * moves only through the fixture's frame and second steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "src/games/common/tests/LevelSelectFixture.h"

namespace tovik {
namespace {

using Said = std::vector<std::string>;

class LevelSelectMenuTest : public testing::LevelSelectTest {
protected:
    // Nature's year 2 has two levels, so that it can be half done: one star earned, "n2b" left,
    // and year 3 still locked.
    std::shared_ptr<const GameData> game_ = Game({
        {"n2a", LevelCategory::Nature, 2.0f},
        {"n2b", LevelCategory::Nature, 2.0f},
        {"n3", LevelCategory::Nature, 3.4f},
        {"m0", LevelCategory::Music, 0.5f},
    });

    // What the introduction says, from the showing until the menu takes touches.
    Said Introduction() {
        // Cleared first, so that a second showing is judged without the lines of the one before.
        said_.clear();
        Open(game_);
        UntilReady();
        return said_;
    }

    void Close() {
        menus_->HideMenu({});
        Frames(1);
    }

    UILevelSelect& Slot(LevelCategory category, int year) const {
        return *Row(category).Slots().at(static_cast<std::size_t>(year));
    }
};

// The first number is the year and the second the stars: at age 2, one star.
const Said kCountOfOneStarAtTwo = {"VO_GENERIC_AT_AGE",   "VO_GENERIC_NUMBER_2",
                                   "VO_GENERIC_YOU_HAVE", "VO_GENERIC_NUMBER_1",
                                   "VO_GENERIC_GOLD",     "VO_GENERIC_STARS"};

// Takes the first list by value, so the shared constant stays as it is when the second list is
// appended.
Said Then(Said first, const Said& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST_F(LevelSelectMenuTest, AChildWithoutStarsIsOnlyAskedWhatToDoNext) {
    EXPECT_EQ(Introduction(), (Said{"VO_GENERIC_SHALL_WE_DO_NEXT"}));
}

TEST_F(LevelSelectMenuTest, TheStarsAreCountedAtTheChildsYearAndNewOnesAnnouncedOnTheNextShowing) {
    Complete({"n2a"});
    EXPECT_EQ(Introduction(), Then(kCountOfOneStarAtTwo, {"VO_GENERIC_SHALL_WE_DO_NEXT"}))
        << "levels completed before the first showing are not new";
    Close();
    // The count is said again, but without the announcement of new stars.
    EXPECT_EQ(Introduction(), Then(kCountOfOneStarAtTwo, {"VO_GENERIC_SHALL_WE_DO_NEXT"}))
        << "nothing completed since";
    Close();
    Complete({"n2b"});
    // "n2b" was completed between the showings, so the new star is announced before the count.
    // NUMBER_2 comes twice in it: first as the year, then as the two stars.
    EXPECT_EQ(Introduction(),
              Then({"VO_GENERIC_MORE_LEVELS", "VO_GENERIC_GOLD", "VO_GENERIC_STARS",
                    "VO_GENERIC_AT_AGE", "VO_GENERIC_NUMBER_2", "VO_GENERIC_YOU_HAVE",
                    "VO_GENERIC_NUMBER_2", "VO_GENERIC_GOLD", "VO_GENERIC_STARS"},
                   {"VO_GENERIC_SHALL_WE_DO_NEXT"}));
}

TEST_F(LevelSelectMenuTest, AYearZeroSlotCountsLikeAnyOtherAndItsYearIsSaidAsZero) {
    Complete({"m0"});
    EXPECT_EQ(Introduction(), (Said{"VO_GENERIC_AT_AGE", "VO_GENERIC_NUMBER_0",
                                    "VO_GENERIC_YOU_HAVE", "VO_GENERIC_NUMBER_1", "VO_GENERIC_GOLD",
                                    "VO_GENERIC_STARS", "VO_GENERIC_SHALL_WE_DO_NEXT"}));
    // Music's year 0 is done, so the row not played yet is the one suggested.
    EXPECT_EQ(Row(LevelCategory::Music).GetLastUnlockedAge(false), UILevelCategory::kCompletedAge);
    // With true the finished year 0 still counts, while false looks for a year with something left
    // and finds none. Music's later years hold no levels and are passed over either way.
    EXPECT_EQ(Row(LevelCategory::Music).GetLastUnlockedAge(true), 0);
    EXPECT_EQ(menu_->HighlightCategory()->Category(), LevelCategory::Nature);
}

TEST_F(LevelSelectMenuTest, TheRowWithAnUnfinishedYearIsSuggestedAndItsHighestOpenSlotPulses) {
    // Music's only starred year is done; Nature's year 2 has a star and a level to go.
    Complete({"n2a", "m0"});
    // The spoken lines don't matter here; the call brings the menu to the point where it takes
    // touches and the slot pulses.
    Introduction();
    ASSERT_NE(menu_->HighlightCategory(), nullptr);
    EXPECT_EQ(menu_->HighlightCategory()->Category(), LevelCategory::Nature);
    EXPECT_TRUE(IsPulsing(Slot(LevelCategory::Nature, 2)));
    // Year 3 waits for "n2b", which makes year 2 the highest open slot with levels.
    EXPECT_TRUE(Slot(LevelCategory::Nature, 3).IsLocked());
    EXPECT_FALSE(IsPulsing(Slot(LevelCategory::Music, 0)));
}

TEST_F(LevelSelectMenuTest, TheReminderComesAfterTwentySecondsWithoutATouchAndAgainAfterThat) {
    Complete({"n2a"});  // so that Nature is the suggested row
    Introduction();
    UILevelSelect& open = Slot(LevelCategory::Nature, 2);
    // The second round shows that the wait starts anew after a reminder.
    for (int reminder = 0; reminder < 2; ++reminder) {
        said_.clear();
        // Stops one second short of the delay; the 1.1 seconds below carry it 0.1 past. In the
        // second round that 0.1 is already spent, so the silent stretch still ends 0.9 before the
        // next reminder.
        Seconds(LevelSelectMenu::TIMEOUT_DELAY - 1);
        EXPECT_TRUE(said_.empty());
        EXPECT_FALSE(IsPulsing(open));
        Seconds(1.1f);
        EXPECT_EQ(said_, (Said{"VO_GENERIC_TOUCH_LEVEL"}));
        EXPECT_TRUE(IsPulsing(open));
    }
    Close();
    said_.clear();
    Seconds(LevelSelectMenu::TIMEOUT_DELAY + 1);
    EXPECT_TRUE(said_.empty()) << "a hidden menu reminds nobody";
}

TEST_F(LevelSelectMenuTest, ASlotTouchedHandsItsLevelToTheGameAndClosesTheMenu) {
    Complete({"n2a"});
    Open(game_);
    Tap(Slot(LevelCategory::Nature, 2));
    EXPECT_TRUE(selected_.empty()) << "no touch is taken during the introduction";
    UntilReady();
    Tap(Slot(LevelCategory::Nature, 2));
    ASSERT_EQ(selected_.size(), 1u);
    // The tap gives "n2b" because "n2a" of the same age is already done.
    EXPECT_EQ(selected_[0]->AssetName(), "n2b");
    EXPECT_FALSE(sounds_->VOSource().IsPlaying()) << "the introduction is cut";
    Frames(2);
    EXPECT_EQ(menus_->CurrentMenu(), nullptr);
    EXPECT_FALSE(menu_->IsInitialized());
}

TEST_F(LevelSelectMenuTest, DataOtherThanAGameIsRefusedAndLeavesAnEmptyGrid) {
    // The capture must exist before SetData, or the message about the wrong type would be missed.
    engine::LogCapture log;
    menu_->SetData(std::make_shared<const LevelData>());
    EXPECT_TRUE(log.Contains("GameData"));
    // Showing with no data must work as well, and build no rows.
    menus_->ShowMenu(MenuType::LevelSelect, nullptr);
    Frames(1);
    EXPECT_TRUE(menu_->Categories().empty());
}

}  // namespace
}  // namespace tovik
