/*
 * Tests how scores, ages and numbers are turned into levels, verdicts and sounds, and how a game
 * record is read. The fixture writes small JSON records into a ContentTestTree and loads them
 * back, so the readers take part in the test; a record and those it refers to are written before
 * the load. The tests without the fixture call one function with a table of cases on both sides of
 * its limits.
 */
#include <gtest/gtest.h>

#include <set>

#include "src/content/AgeMeasurement.h"
#include "src/content/GameData.h"
#include "src/content/GameSounds.h"
#include "src/content/tests/ContentTestTree.h"

namespace tovik {
namespace {

// GoogleTest builds a new fixture for each test, so records written by one test are not in the
// tree member of the next.
class CatalogueTest : public ::testing::Test {
protected:
    // A stage whose levels have the given requirements, the ages 2, 3, 4 … in order.
    std::shared_ptr<const StageData> Stage(const std::vector<int>& requirements) {
        std::string levels;
        for (std::size_t i = 0; i < requirements.size(); ++i) {
            const std::string name = "Levels/level" + std::to_string(i);
            tree_.Write(name + ".json", R"({"kind": "LevelData", "_age": )" +
                                            std::to_string(2 + i) +
                                            R"(, "_minScoreRequirement": )" +
                                            std::to_string(requirements[i]) + "}");
            // Builds the inside of the JSON array, with a comma before every name but the first:
            // "Levels/level0", "Levels/level1". Without requirements it stays empty and the stage
            // gets [].
            levels += (i > 0 ? ", \"" : "\"") + name + "\"";
        }
        // The file is named after the number of levels, so two stages in one test need different
        // counts. Their level files are numbered from level0 in every call and would still be
        // shared.
        const std::string stage = "stage" + std::to_string(requirements.size());
        tree_.Write(stage + ".json", R"({"kind": "StageData", "_levelData": [)" + levels + "]}");
        return tree_.Load<StageData>(stage);
    }

    testing::ContentTestTree tree_;
};

TEST_F(CatalogueTest, AScoreSelectsTheFirstLevelWhoseRequirementReachesIt) {
    const auto stage = Stage({5, 10, 20});
    // A score equal to a requirement still belongs to that level: 5 gives age 2 and 6 gives age 3.
    // 999 is above the last requirement, 20, and stays on the last level, age 4.
    const struct {
        int score;
        float age;
    } cases[] = {{-3, 2}, {0, 2}, {5, 2}, {6, 3}, {10, 3}, {11, 4}, {20, 4}, {999, 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(stage->GetAgeMeasurement(c.score), c.age) << "score " << c.score;
    }
}

TEST_F(CatalogueTest, OneLevelIsAlwaysChosenAndNoLevelGivesABlankOne) {
    // 50 is far above the only requirement, 0, and the level is chosen all the same. Its asset
    // name lacks the folder it was written to.
    EXPECT_EQ(Stage({0})->GetLevelData(50)->AssetName(), "level0");
    const auto blank = Stage({})->GetLevelData(3);
    // ASSERT rather than EXPECT, because the lines below follow the pointer.
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->Age(), 0);
    EXPECT_TRUE(blank->Parameters().empty());
}

TEST_F(CatalogueTest, TheMeasuredAgeIsTheOldestCompletedLevelElseTheScoresLevel) {
    const auto stage = Stage({5, 10, 20});
    const auto none = [](const LevelData&) { return false; };
    const auto first = [](const LevelData& level) { return level.AssetName() == "level0"; };
    const auto firstTwo = [](const LevelData& level) { return level.AssetName() != "level2"; };
    // Score 11 alone leads to the third level, age 4, which counts while no level is completed.
    // With the first level completed the answer drops to 2, and in the last case two completed
    // levels give 3 although score 0 alone would give 2.
    EXPECT_EQ(MeasuredAge(*stage, 11, none), 4);
    EXPECT_EQ(MeasuredAge(*stage, 11, first), 2);
    EXPECT_EQ(MeasuredAge(*stage, 0, firstTwo), 3);
}

TEST(AgeComparisonTest, HalfAYearOffEitherWayIsAboveOrBelowTheChildsAge) {
    const auto months = [](int years, int extraMonths) {
        return static_cast<float>(years) + static_cast<float>(extraMonths) / 12.0f;
    };
    // Exactly half a year already counts as a difference: 3.5 against 3.0 is above, 3.49 is not. A
    // child's age of 0 or a score of 0 gives "not measured", whereas a measured age of 0 gives "at
    // age".
    const struct {
        float measured, child;
        int score;
        std::string_view key;
    } cases[] = {
        {3.5f, 3.0f, 4, "MENU_ABOVE_AGE"},
        {3.49f, 3.0f, 4, "MENU_AT_AGE"},
        {2.5f, 3.0f, 4, "MENU_BELOW_AGE"},
        {2.51f, 3.0f, 4, "MENU_AT_AGE"},
        {months(2, 7), months(2, 1), 1, "MENU_ABOVE_AGE"},  // 0.5 in floats that round badly
        {months(1, 1), months(1, 7), 1, "MENU_BELOW_AGE"},
        {0.0f, 3.0f, 4, "MENU_AT_AGE"},
        {3.5f, 0.0f, 4, "MENU_NOT_MEASURED"},
        {3.5f, 3.0f, 0, "MENU_NOT_MEASURED"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CompareWithAge(c.measured, c.child, c.score), c.key)
            << c.measured << " against " << c.child;
    }
}

// Covers both ends of the range, 2 and 20, and their outer neighbours 1 and 21, which fall back to
// the sound for one, as do 0 and -4.
TEST(GameSoundsTest, NumbersFromTwoToTwentyAreSpokenAndEveryOtherNumberSaysOne) {
    const struct {
        int number;
        SoundName sound;
    } cases[] = {{2, SoundName::VO_GENERIC_NUMBER_2},   {20, SoundName::VO_GENERIC_NUMBER_20},
                 {13, SoundName::VO_GENERIC_NUMBER_13}, {0, SoundName::VO_GENERIC_NUMBER_1},
                 {1, SoundName::VO_GENERIC_NUMBER_1},   {21, SoundName::VO_GENERIC_NUMBER_1},
                 {-4, SoundName::VO_GENERIC_NUMBER_1}};
    for (const auto& c : cases) {
        EXPECT_EQ(GameSounds::GetSoundNameByNumber(c.number), c.sound) << c.number;
    }
}

TEST_F(CatalogueTest, AGameReadsItsFieldsAndStagesAndTheBalloonsGameItsRange) {
    // Enumeration fields may hold a name or a number; the records here use both, even within the
    // one list of game groups.
    tree_.Write("skill.json", R"({"kind": "SkillData", "_skill": "MatchingLetterShapes",
                                  "_nameKey": "SKILL_LETTERS", "_descriptionAudio": 121})");
    tree_.Write("stage.json", R"({"kind": "StageData", "_skillData": "skill"})");
    tree_.Write("balloons.json",
                R"({"kind": "GameDataBalloons", "_gameGroups": [0, "MATH_AND_REASONING"],
        "_featured": [true], "_priority": [3], "_sceneName": "balloons", "_nameKey": "GAME_BALLOONS",
        "_maxScoreLimit": 30, "_introAudio": "VO_BALLOONS_START", "_stageData": ["stage"],
        "_minBalloons": 3, "_maxBalloons": 6})");
    const auto game = tree_.Load<GameData>("balloons");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->GameGroups(), (std::vector<GameGroup>{GameGroup::LANGUAGE_AND_LITERACY,
                                                          GameGroup::MATH_AND_REASONING}));
    EXPECT_EQ(game->Scene(), "balloons");
    EXPECT_EQ(game->Name(), "GAME_BALLOONS");
    EXPECT_EQ(game->MaxScoreLimit(), 30);
    EXPECT_EQ(game->IntroAudio(), SoundName::VO_BALLOONS_START);
    // The JSON names no closing sound, so the field keeps its default.
    EXPECT_EQ(game->OutroAudio(), SoundName::NO_SOUND);
    EXPECT_EQ(game->MainStageData().Skill()->SkillType(), GameSkill::MatchingLetterShapes);
    EXPECT_EQ(game->MainStageData().Skill()->DescriptionAudio(),
              SoundName::VO_INTERFACE_REPORT_MATCHING_LETTER_SHAPES);
    // The record was loaded as a GameData, yet its kind decides the class that is built; the cast
    // gives null if that were not GameDataBalloons.
    const auto balloons = std::dynamic_pointer_cast<const GameDataBalloons>(game);
    ASSERT_NE(balloons, nullptr);
    EXPECT_EQ(balloons->MinBalloons(), 3);
    EXPECT_EQ(balloons->MaxBalloons(), 6);
    // Fields left out, such as the stage's levels, are not reported as problems by loading alone.
    EXPECT_TRUE(tree_.Database().Problems().empty());
}

}  // namespace
}  // namespace tovik
