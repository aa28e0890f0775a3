/*
 * Exercises a profile's age calculation and its record of completed levels. Ages come from a table
 * of birth dates and fixed months, so the results do not depend on the clock. Levels are loaded
 * from a temporary content folder, which gives them real asset names, including two files that
 * share one.
 */
#include "src/profiles/PlayerData.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReader.h"
#include "engine/core/tests/TempFolder.h"

namespace tovik {
namespace {

TEST(PlayerDataTest, AgeCountsWholeMonthsAndIsZeroWithoutABirthMonthOrYear) {
    // Ages are months divided by 12: March 2016 to February 2018 is 23 months, and December 2019
    // to January 2020 is 1, across a year's end.
    const struct {
        int birthMonth;
        int birthYear;
        CalendarMonth today;
        float age;
    } cases[] = {
        {3, 2016, {2018, 3}, 2.0f},       {3, 2016, {2018, 6}, 2.25f},
        {3, 2016, {2018, 2}, 23 / 12.0f}, {12, 2019, {2020, 1}, 1 / 12.0f},
        {0, 2016, {2018, 6}, 0.0f},       {3, 0, {2018, 6}, 0.0f},
        {0, 0, {2018, 6}, 0.0f},
    };
    for (const auto& c : cases) {
        PlayerData player;
        player.SetBirthdayMonth(c.birthMonth);
        player.SetBirthdayYear(c.birthYear);
        EXPECT_FLOAT_EQ(player.AgeOn(c.today), c.age)
            << "born " << c.birthMonth << "/" << c.birthYear << ", today " << c.today.month << "/"
            << c.today.year;
    }
}

// Levels are content assets, so they are loaded as the app loads them: by file, named by it.
class Level : public engine::assets::Asset {
public:
    // Ignores the reader, as the test needs a level's name and none of its contents.
    static std::shared_ptr<Level> Read(engine::assets::AssetReader&) {
        return std::make_shared<Level>();
    }
};

TEST(PlayerDataTest, CompletedLevelsAreRememberedOnceByAssetName) {
    engine::testing::TempFolder content;
    content.Write("Levels/Balloons/a1.json", R"({"kind": "Level"})");
    content.Write("Levels/Blocks/a1.json", R"({"kind": "Level"})");
    content.Write("Levels/Blocks/b2.json", R"({"kind": "Level"})");
    engine::assets::AssetKinds kinds;
    kinds.Register<Level>("Level");
    engine::assets::AssetDatabase database(content.Root(), kinds);
    const auto balloonsA1 = database.Load<Level>("Levels/Balloons/a1");
    const auto blocksA1 = database.Load<Level>("Levels/Blocks/a1");
    const auto blocksB2 = database.Load<Level>("Levels/Blocks/b2");
    // Fatal, because the pointers are dereferenced below.
    ASSERT_TRUE(balloonsA1 && blocksA1 && blocksB2);

    PlayerData player;
    EXPECT_FALSE(player.IsLevelCompleted(*balloonsA1));
    player.CompleteLevel(*balloonsA1);
    player.CompleteLevel(*balloonsA1);
    // A different file with the same name, a1, so it must not count as a second level.
    player.CompleteLevel(*blocksA1);
    EXPECT_EQ(player.LevelsCompleted(), 1) << "one asset name, one level";
    EXPECT_TRUE(player.IsLevelCompleted(*blocksA1));
    EXPECT_FALSE(player.IsLevelCompleted(*blocksB2));
    player.CompleteLevel(*blocksB2);
    EXPECT_EQ(player.CompletedLevels(), (std::vector<std::string>{"a1", "b2"}));

    // Gives ClearReports a score to clear, so that keeping the levels is tested against a profile
    // with play behind it.
    player.AddGameScoreAt(GameSkill::Rhyming, true, 10, 0);
    player.ClearReports();
    EXPECT_EQ(player.LevelsCompleted(), 2) << "clearing the reports keeps the completed levels";
}

}  // namespace
}  // namespace tovik
