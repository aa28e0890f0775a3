#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/OrthographicCamera.h"
#include "src/enums/EnumText.h"
#include "src/games/teeter/GameManagerTeeter.h"
#include "src/games/teeter/TeeterRound.h"
#include "src/games/teeter/UIBalanceNumber.h"
#include "src/games/teeter/UITeeterFish.h"
#include "src/games/teeter/UITeeterGumball.h"
#include "src/profiles/PlayerJson.h"
#include "src/profiles/SaveGameManager.h"
#include "src/shell/tests/ScenarioFixture.h"

namespace tovik::testing {
namespace {

constexpr const char* kAnaId = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
constexpr int kComparingNumbers = static_cast<int>(GameSkill::ComparingNumbers);

class TeeterFlowTest : public ScenarioTest {
protected:
    void OpenTeeter(int score = 0) {
        auto child = ChildProfile("Ana", kAnaId);
        const std::string json = std::string(R"({"_uniqueId":")") + kAnaId +
                                 R"(","_name":"Ana","_reports":[{"Score":)" +
                                 std::to_string(score) + R"(,"MaxScore":100,"Skill":)" +
                                 std::to_string(kComparingNumbers) + "}]}";
        ASSERT_EQ(ApplyJsonText(json, *child), "");
        SaveProfiles({child});
        Launch();
        Script(R"(
            wait-until menu Main within 3
            tap Menus/Main/Scroll/Grid/GAME_TEETER/PlayButton
            wait-until scene loading within 2
        )");
        ArriveIn("teeter");
        ASSERT_TRUE(App().RunUntil([this] { return Game().IsInitialized(); }, 5));
    }

    GameManagerTeeter& Game() {
        return *dynamic_cast<GameManagerTeeter*>(GameManagerBase::Instance());
    }

    // A drag from the object to the world point, in the screen pixels the driver moves by.
    std::string DragTo(const std::string& path, engine::Vec2 world) {
        const auto* camera = engine::ui::OrthographicCamera::Main();
        const engine::GameObject* object = App().GetApp().Engine().Scenes().FindObject(path);
        EXPECT_TRUE(camera != nullptr && object != nullptr) << path;
        if (camera == nullptr || object == nullptr) {
            return "";
        }
        const engine::Vec3 from = object->GetTransform().Position();
        const engine::Vec2 delta =
            camera->WorldToScreen(world) - camera->WorldToScreen({from.x, from.y});
        return "drag " + path + " " + std::to_string(std::lround(delta.x)) + " " +
               std::to_string(std::lround(delta.y)) + "\n";
    }

    engine::Vec2 WorldOf(const std::string& path) {
        const engine::Vec3 at =
            App().GetApp().Engine().Scenes().FindObject(path)->GetTransform().Position();
        return {at.x, at.y};
    }

    // Puts choice `place` on the answer side and waits out the input pause after the drop.
    void Drop(std::size_t place) {
        Script(DragTo(ChoicePath(place), WorldOf("Balance/BoardArea")) + "wait 1.3");
    }

    static std::string ChoicePath(std::size_t place) {
        return "Choice" + std::to_string(place) + "/Piece";
    }

    // The choices that add up to the question side: one alone, or the last with an earlier one.
    std::vector<std::size_t> RightChoices() {
        const auto& choices = Game()._choiceBalances;
        const int total = Game().QuestionNumber();
        for (std::size_t place = 0; place < choices.size(); ++place) {
            if (choices[place]->Number() == total) {
                return {place};
            }
        }
        const std::size_t last = choices.size() - 1;
        for (std::size_t place = 0; place < last; ++place) {
            if (choices[place]->Number() + choices[last]->Number() == total) {
                return {place, last};
            }
        }
        ADD_FAILURE() << "no way to make " << total;
        return {};
    }

    std::size_t WrongChoice() {
        const auto& choices = Game()._choiceBalances;
        for (std::size_t place = 0; place < choices.size(); ++place) {
            if (choices[place]->Number() != Game().QuestionNumber()) {
                return place;
            }
        }
        ADD_FAILURE() << "every choice is right";
        return 0;
    }

    void InsertCoin() { Script(DragTo("Coin", WorldOf("Slot"))); }

    enum class Balance { Lighter, Level, Heavier };

    // Loads the answer side as asked: nothing (lighter), the right choices, or every choice.
    void Load(Balance balance) {
        if (balance == Balance::Level) {
            for (const std::size_t place : RightChoices()) {
                Drop(place);
            }
        } else if (balance == Balance::Heavier) {
            for (std::size_t place = 0; place < Game()._choiceBalances.size(); ++place) {
                Drop(place);
            }
        }
    }

    // Checks the round as loaded and waits for the next question or level.
    void CheckAndWait() {
        const int round = Game().Round();
        InsertCoin();
        ASSERT_TRUE(App().RunUntil(
            [this, round] { return !Game().IsJudging() && Game().Round() != round; }, 20));
    }

    void WaitForRound(int round) {
        ASSERT_TRUE(App().RunUntil(
            [this, round] { return !Game().IsJudging() && Game().Round() == round; }, 20));
    }

    int Score() const {
        return SaveGameManager::Instance()->CurrentPlayer()->GetScore(GameSkill::ComparingNumbers);
    }

    std::filesystem::path ProfileFile() const {
        return data_.Root() / "players" / (std::string(kAnaId) + "_data.txt");
    }
};

TEST_F(TeeterFlowTest, ALevelPlayedRightRaisesTheScoreSavesAndBeginsTheNextLevelAtOnce) {
    OpenTeeter();
    Script(R"(
        wait-until event GameStarted Game=GAME_TEETER Score=0 Difficulty=5 within 3
        expect sound VO_TEETER_COME_PLAY
        wait-until sound MUSIC_GAME_TEETER within 1
        wait-until sound VO_TEETER_FIND_NUMBER within 10
    )");
    const auto writtenBefore = std::filesystem::last_write_time(ProfileFile());
    ASSERT_EQ(Game().Rounds(), 3) << "the first level asks three questions";
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        WaitForRound(round);
        for (const std::size_t place : RightChoices()) {
            Drop(place);
        }
        EXPECT_EQ(Game().Score(), 0) << "level";
        const std::string total(EnumName(TotalWord(Game().QuestionNumber())));
        // From the coin to the next question, or for the last one the next level: no mistake,
        // and neither a completed level nor a second start reported.
        Script("mark\n" + DragTo("Coin", WorldOf("Slot")) + R"(
            expect sound SFX_TEETER_COIN_MACHINE
            expect inactive Coin
            wait-until sound VO_TEETER_SUCCESS within 6
            expect sound SFX_TEETER_GUM_TRANSFORM
            wait-until sound )" +
               total + R"( within 6
            wait-until sound VO_TEETER_BALANCE within 6
            wait 1
            expect active Coin
            expect no-sound VO_GENERIC_MISTAKE
            expect no-event LevelCompleted
            expect no-event GameStarted
        )");
    }
    // The last check saves the level's score and begins the next level, with no outro and
    // without reporting either.
    ASSERT_TRUE(App().RunUntil([this] { return Score() == 1 && Game().IsInitialized(); }, 10));
    Script("expect no-event LevelCompleted\nexpect event GameStarted count 1");
    EXPECT_NE(std::filesystem::last_write_time(ProfileFile()), writtenBefore);
    EXPECT_EQ(Game().Round(), 0) << "the next level began at once";
    EXPECT_TRUE(Game().IsInitialized());
    EXPECT_EQ(Game().Mistakes(), 0);
}

TEST_F(TeeterFlowTest, AWrongBalanceCanBeTakenBackOrIsAMistakeThatStillEndsTheRound) {
    OpenTeeter();
    Script("wait-until sound VO_TEETER_FIND_NUMBER within 10");
    const std::size_t wrong = WrongChoice();
    Drop(wrong);
    EXPECT_NE(Game().Score(), 0);
    Script("expect inactive " + ChoicePath(wrong) + "\nexpect sound VO_TEETER_PUT_MONEY");

    // The reset button takes it back.
    Script("tap ResetButton\nwait 0.1");
    EXPECT_EQ(Game()._answerBalance->Number(), 0);
    EXPECT_EQ(Game().Score(), -Game().QuestionNumber());
    Script("expect active " + ChoicePath(wrong));
    // Pressed again with nothing on the answer side, it does nothing.
    Script("tap ResetButton\nwait 0.1");
    EXPECT_EQ(Game()._answerBalance->Number(), 0);

    // A wrong check counts a mistake and moves on to the next question.
    Drop(WrongChoice());
    InsertCoin();
    Script(R"(
        wait-until sound VO_GENERIC_MISTAKE within 6
        expect no-sound VO_TEETER_SUCCESS
    )");
    WaitForRound(1);
    EXPECT_EQ(Game().Mistakes(), 1);
    EXPECT_EQ(Game()._answerBalance->Number(), 0) << "the new question starts empty";
}

// What the coin finds decides the reward, the prompt and the mistakes.
TEST_F(TeeterFlowTest, ACheckIsJudgedByTheBalanceTheCoinFinds) {
    const struct {
        Balance balance;
        const char* gumball;
        const char* fish;
        const char* prompt;
        int mistakes;
    } cases[] = {
        {Balance::Lighter, "BaseLayer.Short", "BaseLayer.Miss", "VO_GENERIC_MISTAKE", 1},
        {Balance::Level, "BaseLayer.ToFish", "BaseLayer.Catch", "VO_TEETER_SUCCESS", 0},
        {Balance::Heavier, "BaseLayer.Over", "BaseLayer.Miss", "VO_GENERIC_MISTAKE", 1},
    };
    OpenTeeter(30);  // four questions, so the three checks stay in one level
    Script("wait-until sound VO_TEETER_FIND_NUMBER within 10");
    int mistakes = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gumball);
        Load(c.balance);
        const int score = Game().Score();
        EXPECT_EQ(score < 0, c.balance == Balance::Lighter);
        EXPECT_EQ(score > 0, c.balance == Balance::Heavier);
        Script("mark\n" + DragTo("Coin", WorldOf("Slot")) + "wait 0.6");
        EXPECT_EQ(Game()._gumball->_animator->CurrentStateName(), c.gumball);
        EXPECT_EQ(Game()._fish->_animator->CurrentStateName(), c.fish);
        const int round = Game().Round();
        Script(std::string("wait-until sound ") + c.prompt + " within 6");
        ASSERT_TRUE(App().RunUntil(
            [this, round] { return !Game().IsJudging() && Game().Round() != round; }, 20));
        mistakes += c.mistakes;
        EXPECT_EQ(Game().Mistakes(), mistakes);
    }
}

// The level's last check records it: as many mistakes as the level allows still succeed.
TEST_F(TeeterFlowTest, TheLastCheckRecordsTheLevelAsASuccessUpToItsFailuresMax) {
    const struct {
        int wrongChecks;
        bool success;
    } cases[] = {{2, true}, {3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wrongChecks);
        OpenTeeter(10);  // three questions, two mistakes allowed
        ASSERT_EQ(Game().Rounds(), 3);
        for (int round = 0; round < 3; ++round) {
            Load(round < c.wrongChecks ? Balance::Lighter : Balance::Level);
            CheckAndWait();
        }
        EXPECT_EQ(Score() > 10, c.success);
        EXPECT_EQ(Score() < 10, !c.success);
        EXPECT_EQ(Game().Mistakes(), 0) << "the next level starts afresh";
        Quit();
        std::filesystem::remove_all(data_.Root() / "players");
    }
}

TEST_F(TeeterFlowTest, ChoicesTheResetButtonAndTheCoinChangeNothingWhileTheCheckRuns) {
    OpenTeeter();
    Script("wait-until sound VO_TEETER_FIND_NUMBER within 10");
    for (const std::size_t place : RightChoices()) {
        Drop(place);
    }
    const int answer = Game()._answerBalance->Number();
    InsertCoin();
    ASSERT_TRUE(Game().IsJudging());
    std::size_t shown = 0;
    while (!Game()._choiceBalances[shown]->GetGameObject().ActiveSelf()) {
        ++shown;
    }
    Script(DragTo(ChoicePath(shown), WorldOf("Balance/BoardArea")) + "tap ResetButton\nwait 0.1");
    EXPECT_EQ(Game()._answerBalance->Number(), answer);
    EXPECT_EQ(Game().Score(), 0);
    Script("wait-until sound VO_TEETER_SUCCESS within 6");
    WaitForRound(1);
    EXPECT_EQ(Game().Mistakes(), 0) << "judged by the balance the coin found";
}

TEST_F(TeeterFlowTest, ThirtyIdleSecondsRepeatThePromptForWhatIsOnTheAnswerSideAndPauseStopsThem) {
    OpenTeeter();
    // The intro's own reminder comes first, on its clip's length; the idle clock runs from the
    // round's start.
    Script(
        "wait-until sound VO_TEETER_COME_PLAY within 3\nmark\nwait-until sound "
        "VO_TEETER_FIND_NUMBER within 15");
    Script("mark\nwait " +
           std::to_string(GameManagerTeeter::TIMEOUT_DELAY - Game().IdleTime() - 0.3f) + R"(
        expect no-sound VO_TEETER_FIND_NUMBER
        wait 0.6
        expect sound VO_TEETER_FIND_NUMBER count 1
    )");
    // The pause menu stops the idle clock.
    Script(R"(
        mark
        tap Menus/GameBar/PauseButton
        wait-until menu Pause within 2
        wait-real 40
        expect no-sound VO_TEETER_FIND_NUMBER
        back
        wait-until menu none within 2
    )");
    // With something on the answer side it asks for the coin instead; drops do not restart it.
    Drop(WrongChoice());
    const float idle = Game().IdleTime();
    ASSERT_GT(idle, 1) << "the drop did not restart the idle clock";
    Script("mark\nwait " + std::to_string(GameManagerTeeter::TIMEOUT_DELAY - idle - 0.3f) +
           "\nexpect no-sound VO_TEETER_PUT_MONEY\nwait 0.6\nexpect sound VO_TEETER_PUT_MONEY "
           "count 1\nexpect no-sound VO_TEETER_FIND_NUMBER");
}

}  // namespace
}  // namespace tovik::testing
