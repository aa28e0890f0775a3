#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "src/content/LevelData.h"
#include "src/games/balloons/Balloon.h"
#include "src/games/balloons/GameManagerBalloons.h"
#include "src/profiles/PlayerJson.h"
#include "src/profiles/SaveGameManager.h"
#include "src/shell/tests/ScenarioFixture.h"

namespace tovik::testing {
namespace {

constexpr const char* kAnaId = "0f8fad5b-d9cb-469f-a165-70867728950e";

// A child whose letter-shape score picks the level with that many balloons in the content.
std::shared_ptr<PlayerData> ChildWithScore(int score) {
    auto child = ChildProfile("Ana", kAnaId);
    const std::string json = std::string(R"({"_uniqueId":")") + kAnaId +
                             R"(","_name":"Ana","_reports":[{"Score":)" + std::to_string(score) +
                             R"(,"MaxScore":100,"Skill":2}]})";
    EXPECT_EQ(ApplyJsonText(json, *child), "");
    return child;
}

// Right taps to the end of the round: each pass waits for the panel to show a letter, taps the
// balloon that bears it and waits for the panel to move on; the panel empties when the last
// balloon pops.
constexpr const char* kRightTapsToTheEnd = R"(
    repeat
        wait-until not text Hud/NextLetter/Card/Letter/Label "" within 10
        let L = text Hud/NextLetter/Card/Letter/Label
        tap Balloons/Balloon_$L
        expect sound VO_GENERIC_LETTER_$L
        wait-until not text Hud/NextLetter/Card/Letter/Label $L within 5
    until text Hud/NextLetter/Card/Letter/Label "" within 60
)";

class BalloonsFlowTest : public ScenarioTest {
protected:
    void OpenBalloons(int score = 0) { OpenBalloonsAs(ChildWithScore(score)); }

    void OpenBalloonsAs(std::shared_ptr<PlayerData> child) {
        SaveProfiles({std::move(child)});
        Launch();
        // The road a child takes: the game's tile on the home screen, the loading scene, the
        // game.
        Script(R"(
            wait-until menu Main within 3
            tap Menus/Main/Scroll/Grid/GAME_BALLOONS/PlayButton
            wait-until scene loading within 2
        )");
        ArriveIn("balloons");
    }

    GameManagerBalloons& Game() {
        return *dynamic_cast<GameManagerBalloons*>(GameManagerBase::Instance());
    }

    // Until the first balloon has reached its cap: play, and the idle timer, begin there.
    void WaitForPlay() {
        ASSERT_TRUE(App().RunUntil([this] { return !Game().IsWaiting(); }, 5));
    }

    // The path of the live balloon with the target letter, or with any other letter.
    std::string BalloonPath(bool right) {
        for (const Balloon* balloon : Game().Balloons()) {
            if ((balloon->GetLetter() == Game().TargetLetter()) == right) {
                return "Balloons/" + balloon->GetGameObject().Name();
            }
        }
        ADD_FAILURE() << "no such balloon";
        return "";
    }

    int Score() const {
        return SaveGameManager::Instance()->CurrentPlayer()->GetScore(
            GameSkill::MatchingLetterShapes);
    }

    std::filesystem::path ProfileFile() const {
        return data_.Root() / "players" / (std::string(kAnaId) + "_data.txt");
    }
};

TEST_F(BalloonsFlowTest, ARoundOfRightTapsIsASuccessThatRaisesTheScoreAndBeginsTheNextRound) {
    OpenBalloons();
    Script(R"(
        wait-until event GameStarted Game=GAME_BALLOONS Language=English Age=0 Score=0 Difficulty=5 within 3
        expect sound VO_BALLOONS_START
        wait-until sound MUSIC_GAME_BALLOONS within 1
    )");
    WaitForPlay();
    ASSERT_EQ(Game().StartingBalloons(), 3) << "the first level asks for three";
    const auto writtenBefore = std::filesystem::last_write_time(ProfileFile());
    Script(kRightTapsToTheEnd);
    Script(R"(
        expect sound SFX_BALLOONS_POP count 2
        expect no-sound VO_GENERIC_MISTAKE
        wait-until sound VO_GENERIC_FINISH within 3
        expect sound SFX_BALLOONS_MONKEY
        wait-until event LevelCompleted Success=True Score=1 Difficulty=5 within 20
        expect event GameStarted count 1
    )");
    EXPECT_EQ(Score(), 1);
    EXPECT_NE(std::filesystem::last_write_time(ProfileFile()), writtenBefore)
        << "the end of the round saved the profile";
    Script("wait-until sound VO_BALLOONS_START within 3");
    EXPECT_EQ(Game().Balloons().size(), 3u) << "the next round's balloons";
    EXPECT_EQ(Game().Mistakes(), 0);
}

TEST_F(BalloonsFlowTest, MoreMistakesThanTheLevelAllowsIsAFailureThatLowersTheScore) {
    OpenBalloons(30);  // the level with FailuresMax 3
    WaitForPlay();
    const int failuresMax = 3;
    for (int mistake = 0; mistake <= failuresMax; ++mistake) {
        Script("tap " + BalloonPath(false) + "\nexpect sound VO_GENERIC_MISTAKE count " +
               std::to_string(mistake + 1));
    }
    EXPECT_EQ(Game().Mistakes(), failuresMax + 1);
    Script(kRightTapsToTheEnd);
    // The report carries the score the failure left.
    Script("wait-until event LevelCompleted Success=False Difficulty=30 within 20");
    EXPECT_LT(Score(), 30);
    Script("expect event LevelCompleted Score=" + std::to_string(Score()));
}

TEST_F(BalloonsFlowTest, AHintFollowsAWrongTapUnlessANewTapComesFirst) {
    OpenBalloons();
    WaitForPlay();
    Script("mark\ntap " + BalloonPath(false) + R"(
        wait 3
        expect no-sound VO_BALLOONS_TRY_THIS_BALLOON
        wait 0.6
        expect sound VO_BALLOONS_TRY_THIS_BALLOON
    )");
    // Each script counts from its own start unless it marks.
    Script("mark\ntap " + BalloonPath(false) + "\nwait 2\ntap " + BalloonPath(true) + R"(
        wait 3
        expect no-sound VO_BALLOONS_TRY_THIS_BALLOON
    )");
}

// The subtitle band listens from the moment it exists, so the game's first prompt, said as
// the scene starts, is read out too.
TEST_F(BalloonsFlowTest, TheIntroShowsItsSubtitleWhenTheProfileAsksForText) {
    auto child = ChildWithScore(0);
    child->SetTextOn(true);
    OpenBalloonsAs(child);
    Script(R"(
        expect sound VO_BALLOONS_START
        expect subtitle contains "Let's pop some balloons!"
    )");
}

TEST_F(BalloonsFlowTest, TapsWhileTheBalloonsRiseAreIgnored) {
    // The first round's balloons rise behind the loading overlay, the next round's in sight.
    OpenBalloons();
    WaitForPlay();
    Script(kRightTapsToTheEnd);
    Script("wait-until sound VO_BALLOONS_START count 2 within 20");
    ASSERT_TRUE(Game().IsWaiting());
    Script("mark\ntap " + BalloonPath(false) + "\nexpect no-sound VO_GENERIC_MISTAKE");
    EXPECT_EQ(Game().Mistakes(), 0);
}

TEST_F(BalloonsFlowTest, ThirtySecondsWithoutATapRepeatTheQuestionAndAPauseStopsTheClock) {
    OpenBalloons();
    WaitForPlay();
    Script(
        "mark\nwait 29\nexpect no-sound VO_BALLOONS_FIND_LETTER\nwait 1.2\nexpect sound "
        "VO_BALLOONS_FIND_LETTER count 1");
    App().GetApp().Engine().Clock().SetTimeScale(0);
    Script("wait-real 40\nexpect sound VO_BALLOONS_FIND_LETTER count 1");
    App().GetApp().Engine().Clock().SetTimeScale(1);
    Script("wait 30\nexpect sound VO_BALLOONS_FIND_LETTER count 2");

    // A wrong tap's hint waits on the same clock.
    Script("mark\ntap " + BalloonPath(false));
    App().GetApp().Engine().Clock().SetTimeScale(0);
    Script("wait-real 10\nexpect no-sound VO_BALLOONS_TRY_THIS_BALLOON");
    App().GetApp().Engine().Clock().SetTimeScale(1);
    Script("wait 3.6\nexpect sound VO_BALLOONS_TRY_THIS_BALLOON");
}

TEST_F(BalloonsFlowTest, WhilePausedNoBalloonAnswersATapAndAfterResumingARightTapPops) {
    OpenBalloons();
    WaitForPlay();
    const std::size_t balloons = Game().Balloons().size();
    Script("tap Menus/GameBar/PauseButton\nwait-until menu Pause within 2\nwait-real 0.5\nmark");
    // Behind the dimmed card, each of them, right or wrong.
    std::string taps;
    std::string unsaid;
    for (const Balloon* balloon : Game().Balloons()) {
        taps += "tap Balloons/" + balloon->GetGameObject().Name() + "\nwait-real 0.2\n";
        unsaid += "expect no-sound VO_GENERIC_LETTER_" + balloon->GetLetter() + "\n";
    }
    Script(taps + "wait-real 4\n" + unsaid + R"(
        expect no-sound VO_GENERIC_MISTAKE
        expect no-sound SFX_BALLOONS_POP
        expect no-sound VO_BALLOONS_TRY_THIS_BALLOON
        expect menu Pause
    )");
    EXPECT_EQ(Game().Mistakes(), 0);
    EXPECT_EQ(Game().Balloons().size(), balloons) << "none popped";

    Script("back\nwait-until menu none within 2\nmark\ntap " + BalloonPath(true) + R"(
        expect sound VO_GENERIC_LETTER_)" +
           Game().TargetLetter() + R"(
        expect no-sound VO_GENERIC_MISTAKE
    )");
    EXPECT_EQ(Game().Balloons().size(), balloons - 1);
}

TEST_F(BalloonsFlowTest, ARoundIsThinnedToTheLevelsBalloonsInAFixedPattern) {
    // (index, row) of the balloons left, in list order, for each round size.
    using Places = std::vector<std::pair<int, int>>;
    const struct {
        int score;
        int balloons;
        Places places;
    } cases[] = {
        {0, 3, {{2, 1}, {2, 0}, {4, 1}}},
        {15, 4, {{1, 1}, {3, 1}, {2, 0}, {5, 1}}},
        {45, 5, {{1, 1}, {1, 0}, {3, 1}, {3, 0}, {5, 1}}},
        {80, 6, {{0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 0}, {5, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.balloons);
        OpenBalloons(c.score);
        Script("wait-until event GameStarted within 3");
        ASSERT_EQ(Game().StartingBalloons(), c.balloons);
        Places places;
        std::vector<std::string> letters;
        for (const Balloon* balloon : Game().Balloons()) {
            places.emplace_back(balloon->GetIndex(), balloon->GetRow());
            EXPECT_EQ(std::count(letters.begin(), letters.end(), balloon->GetLetter()), 0)
                << "no letter twice in a round";
            letters.push_back(balloon->GetLetter());
        }
        EXPECT_EQ(places, c.places);
        EXPECT_EQ(std::count(letters.begin(), letters.end(), Game().TargetLetter()), 1)
            << "the target is on a live balloon";
        Quit();
        std::filesystem::remove_all(data_.Root() / "players");
    }
}

class BalloonsLevelBySeedTest : public BalloonsFlowTest,
                                public ::testing::WithParamInterface<int> {};

TEST_P(BalloonsLevelBySeedTest, AScriptThatReadsTheLetterEachRoundPlaysTheLevelToTheEnd) {
    SaveProfiles({ChildWithScore(0)});
    Launch();
    Script("seed " + std::to_string(GetParam()) + R"(
        wait-until menu Main within 3
        tap Menus/Main/Scroll/Grid/GAME_BALLOONS/PlayButton
        wait-until scene balloons within 5
        mark
    )" + kRightTapsToTheEnd +
           R"(
        wait-until event LevelCompleted Success=True Score=1 within 20
        expect no-sound VO_GENERIC_MISTAKE
        expect sound SFX_BALLOONS_POP count 2
    )");
    EXPECT_EQ(Score(), 1);
}

INSTANTIATE_TEST_SUITE_P(TenSeeds, BalloonsLevelBySeedTest, ::testing::Range(1, 11));

}  // namespace
}  // namespace tovik::testing
