/*
 * Feeds series of timed results into PlayerData and checks the score after each one and the report
 * left at the end. The table tests pass the time in themselves, so the hour rule needs no waiting.
 * The last two tests let PlayerData take the time itself, once with an engine running and once
 * without.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/tests/EngineFixture.h"
#include "src/profiles/PlayerData.h"

namespace tovik {
namespace {

constexpr GameSkill kSkill = GameSkill::IdentifyingNumberShapes;

// The default limit of 100 is far above the highest score in the table, 25, so it matters only in
// the cases that set a lower one.
struct Result {
    bool success;
    float time;
    int limit = 100;
};

// `scoresAfterEach` has one entry for each result; the last three fields describe the report after
// the final one. `stepSize` is signed: a run of successes leaves it positive, a run of failures
// negative.
struct ScoreCase {
    const char* name;
    std::vector<Result> results;
    std::vector<int> scoresAfterEach;
    int stepSize;
    int maxScore;
    int correct;
};

constexpr bool kWin = true;
constexpr bool kLoss = false;

// Three failures from 6 take 1, 2 and 3, giving 5, 3 and 0; a fourth leaves the step at -4 and the
// score at 0. In the hour case, 100 to 3700 is exactly 3600 seconds and adds 2, while 3700 to
// 7300.5 is longer and adds 1. A clock that went back, from 5100 to 10, gives a negative gap, so
// the streak goes on with 3.
TEST(ScoreUpdateTest, StreaksDirectionChangesLimitsAndTheHourRule) {
    const ScoreCase cases[] = {
        {"successes add growing steps up to five",
         {{kWin, 1}, {kWin, 2}, {kWin, 3}, {kWin, 4}, {kWin, 5}, {kWin, 6}, {kWin, 7}},
         {1, 3, 6, 10, 15, 20, 25},
         5,
         25,
         7},
        {"failures take growing steps and never go below 0",
         {{kWin, 1}, {kWin, 2}, {kWin, 3}, {kLoss, 4}, {kLoss, 5}, {kLoss, 6}, {kLoss, 7}},
         {1, 3, 6, 5, 3, 0, 0},
         -4,
         6,
         3},
        {"a success after three failures resets the streak and adds 1",
         {{kWin, 1},
          {kWin, 2},
          {kWin, 3},
          {kWin, 4},
          {kLoss, 5},
          {kLoss, 6},
          {kLoss, 7},
          {kWin, 8}},
         {1, 3, 6, 10, 9, 7, 4, 5},
         1,
         10,
         5},
        {"the limit is applied after adding",
         {{kWin, 1, 5}, {kWin, 2, 5}, {kWin, 3, 5}, {kWin, 4, 5}},
         {1, 3, 5, 5},
         4,
         5,
         4},
        {"a success above a lower limit brings the score down to it",
         {{kWin, 1}, {kWin, 2}, {kWin, 3}, {kWin, 4, 2}},
         {1, 3, 6, 2},
         4,
         6,
         4},
        {"exactly an hour apart keeps the streak, more than an hour starts it again",
         {{kWin, 100}, {kWin, 3700}, {kWin, 7300.5f}, {kLoss, 7301}, {kLoss, 10902}},
         {1, 3, 4, 3, 2},
         -1,
         4,
         3},
        {"a stored time ahead of the clock after a restart keeps the streak",
         {{kWin, 5000}, {kWin, 5100}, {kWin, 10}, {kWin, 20}},
         {1, 3, 6, 10},
         4,
         10,
         4},
    };
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerData player;
        std::vector<int> scores;
        for (const Result& result : c.results) {
            player.AddGameScoreAt(kSkill, result.success, result.limit, result.time);
            scores.push_back(player.GetScore(kSkill));
        }
        EXPECT_EQ(scores, c.scoresAfterEach);
        ASSERT_EQ(player.Reports().size(), 1u);
        const Report& report = player.Reports().front();
        EXPECT_EQ(report.Skill, kSkill);
        EXPECT_EQ(report.StepSize, c.stepSize);
        // The highest score reached once the limit is applied: 5 in the case limited to 5, and
        // still 6 after a lower limit brings the score down to 2.
        EXPECT_EQ(report.MaxScore, c.maxScore);
        EXPECT_EQ(report.Correct, c.correct);
        EXPECT_EQ(report.Attempts, static_cast<int>(c.results.size()));
        EXPECT_EQ(report.LastUpdated, c.results.back().time);
    }
}

TEST(ScoreUpdateTest, EachSkillHasItsOwnReportCreatedByItsFirstResult) {
    PlayerData player;
    // Asking for a score creates no report, as the empty list shows; a skill without one simply
    // counts as 0.
    EXPECT_EQ(player.GetScore(GameSkill::Rhyming), 0);
    EXPECT_TRUE(player.Reports().empty());

    player.AddGameScoreAt(GameSkill::Rhyming, kWin, 100, 1);
    player.AddGameScoreAt(GameSkill::Rhyming, kWin, 100, 2);
    player.AddGameScoreAt(GameSkill::ComparingNumbers, kWin, 100, 3);
    EXPECT_EQ(player.GetScore(GameSkill::Rhyming), 3);
    EXPECT_EQ(player.GetScore(GameSkill::ComparingNumbers), 1);
    EXPECT_EQ(player.GetScore(GameSkill::Quiz), 0);
    EXPECT_EQ(player.Reports().size(), 2u);

    player.ClearReport(GameSkill::Rhyming);
    EXPECT_EQ(player.GetScore(GameSkill::Rhyming), 0);
    player.AddGameScoreAt(GameSkill::Rhyming, kWin, 100, 4);
    // A kept streak would have added 3 here. The 1 shows that the step was cleared along with the
    // score.
    EXPECT_EQ(player.GetScore(GameSkill::Rhyming), 1) << "a cleared skill starts again";
    player.ClearReports();
    EXPECT_TRUE(player.Reports().empty());
}

class ScoreClockTest : public engine::testing::EngineTest {};

TEST_F(ScoreClockTest, ResultsAreStampedWithTheEnginesGameClock) {
    // The fixture's frames last a sixtieth of a second, so 90 of them make the 1.5 seconds
    // expected below.
    Frames(90);
    PlayerData player;
    player.AddGameScore(kSkill, kWin, 100);
    EXPECT_FLOAT_EQ(player.Reports().front().LastUpdated, 1.5f);
}

// A plain TEST has no engine fixture, so there is no game clock to read and the result is still
// recorded, at time 0.
TEST(ScoreUpdateTest, WithoutAnEngineResultsAreStampedAtZero) {
    PlayerData player;
    player.AddGameScore(kSkill, kWin, 100);
    EXPECT_EQ(player.Reports().front().LastUpdated, 0.0f);
}

}  // namespace
}  // namespace tovik
