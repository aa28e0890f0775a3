/*
 * Opens the level select menu over eight made-up levels and checks the grid it builds: a row for
 * each category, with a slot for each year. The tests record completed levels first and then open
 * the menu, so that the slots are read after the progress is in place. Locks, stars, the chosen
 * level and the shown picture are then compared slot by slot. Levels are told apart by asset names
 * such as "n2a", whose letter and digit give the category and the year.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/games/common/tests/LevelSelectFixture.h"

namespace tovik {
namespace {

class LevelSelectGridTest : public testing::LevelSelectTest {
protected:
    // Out of year order on purpose; Nature has no level of year 4, Music one of year 0.
    std::shared_ptr<const GameData> game_ = Game({
        {"n3", LevelCategory::Nature, 3.4f},
        {"n2a", LevelCategory::Nature, 2.0f},
        {"n2b", LevelCategory::Nature, 2.0f},
        {"n5", LevelCategory::Nature, 5.1f},
        {"m4a", LevelCategory::Music, 4.6f},
        {"m4b", LevelCategory::Music, 4.2f},
        {"m4c", LevelCategory::Music, 4.2f},
        {"m0", LevelCategory::Music, 0.5f},
    });

    // The year doubles as the index, which works because a row starts at year 0 and skips no year,
    // not even one without levels.
    UILevelSelect& Slot(LevelCategory category, int year) const {
        return *Row(category).Slots().at(static_cast<std::size_t>(year));
    }

    // "N3 M1": the locked slots, by the category's initial and the year.
    std::string LockedSlots() const {
        // Rows are read in menu order, so Nature's slots come before Music's; the text stays empty
        // when nothing is locked.
        std::string locked;
        for (const UILevelCategory* row : menu_->Categories()) {
            for (const UILevelSelect* slot : row->Slots()) {
                if (slot->IsLocked()) {
                    locked += (locked.empty() ? "" : " ") +
                              std::string(1, EnumName(row->Category())[0]) +
                              std::to_string(slot->Age());
                }
            }
        }
        return locked;
    }

    // Shows the grid again with the progress made since. The frame in between lets the hiding take
    // effect before the menu is opened again.
    void Reopen() {
        menus_->HideMenu({});
        Frames(1);
        Open(game_);
    }
};

TEST_F(LevelSelectGridTest, EachRowHoldsEveryYearInOrderAndTheHeadersOfThoseYears) {
    Open(game_);
    ASSERT_EQ(menu_->Categories().size(), 2u);
    EXPECT_EQ(menu_->Categories()[0]->Category(), LevelCategory::Nature) << "first level first";
    for (const UILevelCategory* row : menu_->Categories()) {
        // Years 0 to 5 for both rows: the 5.1 of "n5" sets the length, although Music's oldest
        // level is 4.6.
        ASSERT_EQ(row->Slots().size(), 6u);
        for (std::size_t i = 0; i < row->Slots().size(); ++i) {
            EXPECT_EQ(row->Slots()[i]->Age(), static_cast<int>(i));
            EXPECT_EQ(row->Slots()[i]->GetGameObject().SiblingIndex(), i);
        }
    }
    EXPECT_EQ(Slot(LevelCategory::Nature, 2).LevelCount(), 2);
    EXPECT_EQ(menu_->_categoryParent->Find("Nature/Slots/Slot2"),
              &Slot(LevelCategory::Nature, 2).GetGameObject())
        << "scripts tap a slot by its category and year";
    // Ages are cut to whole years, not rounded: 4.6, 4.2 and 4.2 all count in year 4.
    EXPECT_EQ(Slot(LevelCategory::Music, 4).LevelCount(), 3);
    for (int year = 0; year < kHeaderYears; ++year) {
        EXPECT_EQ(menu_->_headerParent->Child(static_cast<std::size_t>(year)).ActiveSelf(),
                  year <= 5)
            << "year " << year;
    }
}

// Without profiles the users list hands out a default profile that nothing keeps: the slots
// must hold it while they read it.
TEST_F(LevelSelectGridTest, AShowingWithoutAnyProfileReadsNoDiscardedProfile) {
    saves_->UsersData().RemovePlayer(profile_);
    Open(game_);
    // Year 2 is open with nothing completed, because years 0 and 1 have no Nature levels to
    // finish.
    EXPECT_FALSE(Slot(LevelCategory::Nature, 2).IsLocked());
    EXPECT_EQ(Slot(LevelCategory::Nature, 2).GetStarsCount(), 0);
}

TEST_F(LevelSelectGridTest, CompletedLevelsOpenTheNextYearEarnStarsAndSteerTheChoice) {
    // The cases build on each other: progress is kept between them, so the third has both "n2a"
    // and "n2b" done and expects two stars. Reordering the cases would change the expected values.
    const struct {
        std::vector<std::string> alsoCompleted;
        std::string locked;
        int natureStars, musicStars;  // in years 2 and 4
        std::string natureChoice, musicChoice;
    } cases[] = {
        // Empty years never block: Nature 5 is open behind the empty year 4, Music 2 behind 1.
        {{}, "N3 N4 M1 M5", 0, 0, "n2a", "m4b"},
        // Two levels of one age: the one not played yet, so that the year can be finished.
        {{"n2a"}, "N3 N4 M1 M5", 1, 0, "n2b", "m4b"},
        {{"n2b", "m4b"}, "N4 M1 M5", 2, 1, "n2b", "m4c"},
        {{"n3", "m0", "m4a", "m4c"}, "", 2, 3, "n2b", "m4c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locked);
        Complete(c.alsoCompleted);
        Reopen();
        EXPECT_EQ(LockedSlots(), c.locked);
        EXPECT_EQ(Slot(LevelCategory::Nature, 2).GetStarsCount(), c.natureStars);
        EXPECT_EQ(Slot(LevelCategory::Music, 4).GetStarsCount(), c.musicStars);
        // The lowest age wins, so Music offers "m4b" at 4.2 before "m4a" at 4.6, although "m4a" is
        // listed first. When both levels of that age are done, the later one is offered: "n2b" in
        // the last two cases.
        EXPECT_EQ(Slot(LevelCategory::Nature, 2).ChooseLevel()->AssetName(), c.natureChoice);
        EXPECT_EQ(Slot(LevelCategory::Music, 4).ChooseLevel()->AssetName(), c.musicChoice);
        for (const UILevelCategory* row : menu_->Categories()) {
            for (const UILevelSelect* slot : row->Slots()) {
                EXPECT_EQ(slot->_levelButton->Interactable(), !slot->IsLocked());
            }
        }
    }
}

TEST_F(LevelSelectGridTest, ASlotShowsItsLockItsEmptinessOrItsStars) {
    Complete({"n2a"});
    Open(game_);
    // "n2b" is still to be done, so year 2 is unfinished and year 3 stays shut.
    EXPECT_EQ(Slot(LevelCategory::Nature, 3).ShownSprite(), "lock");
    // Year 4 is locked too, since "n3" is not done, but having no levels takes precedence over the
    // lock.
    EXPECT_EQ(Slot(LevelCategory::Nature, 4).ShownSprite(), "empty") << "no levels";
    EXPECT_EQ(Slot(LevelCategory::Nature, 2).ShownSprite(), "empty") << "behind its stars";
    EXPECT_TRUE(Slot(LevelCategory::Nature, 2)._starParent->ActiveSelf());
    // Two children match the year's two levels, not the single star earned so far.
    EXPECT_EQ(Slot(LevelCategory::Nature, 2)._starParent->ChildCount(), 2u);
    EXPECT_EQ(Slot(LevelCategory::Music, 4).ShownSprite(), "open");
    EXPECT_FALSE(Slot(LevelCategory::Music, 4)._starParent->ActiveSelf()) << "no star earned";
}

}  // namespace
}  // namespace tovik
