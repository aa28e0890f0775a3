/*
 * Checks how a game's plays begin, follow each other, halt with the clock and register their
 * controller, using a small game whose play lasts one second. The fixture directs saved data to a
 * temporary folder and adds the save manager but loads no profiles. Each test calls LoadData
 * itself, since the first play waits for it.
 */
#include "src/games/common/GameManagerBase.h"

#include <gtest/gtest.h>

#include "engine/assets/DataFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/tests/EngineFixture.h"
#include "engine/core/tests/TempFolder.h"
#include "src/profiles/SaveGameManager.h"

namespace tovik {
namespace {

using engine::testing::kFrame;

// A game whose plays end after a second; `buildOnBase` says whether its Reset builds on the
// base one, which not every game's does.
class OneSecondGame : public GameManagerBase {
public:
    explicit OneSecondGame(bool buildOnBase) : buildOnBase_(buildOnBase) {}

    int plays = 0;
    int completed = 0;
    std::vector<float> timeAtPlayStart;

    using GameManagerBase::TimeSpent;

protected:
    void Reset() override {
        if (buildOnBase_) {
            GameManagerBase::Reset();
        }
        ++plays;
        // Read after the optional base call. In the variant without that call, a 0 at the second
        // play shows that the time was cleared before this Reset ran.
        timeAtPlayStart.push_back(_timeSpent);
        StartRoutine(Play());
    }
    void LogLevelCompleted() override { ++completed; }

private:
    engine::Routine Play() {
        co_await engine::WaitSeconds(1);
        // The closing sequence is a routine of its own; Play ends here without waiting for it.
        StartRoutine(EndGame(0.5f));
    }

    bool buildOnBase_;
};

class GameManagerBaseTest : public engine::testing::EngineTest {
protected:
    GameManagerBaseTest() {
        // Set before the manager is added, so that files it touches lie in the temporary folder.
        engine::assets::SetPersistentDataFolder(data_.Root());
        saves_ = &engine_.CreateObject("Saves").AddComponent<SaveGameManager>();
    }
    ~GameManagerBaseTest() override { engine::assets::SetPersistentDataFolder({}); }

    OneSecondGame& AddGame(bool buildOnBase = true, const char* name = "Game") {
        auto& game = engine_.CreateObject(name).AddComponent<OneSecondGame>(buildOnBase);
        game._endGameDelay = 2;
        return game;
    }

    // Rounds to the nearest frame: a quotient of 215.9998 gives 216 frames, where plain truncation
    // would lose one.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    engine::testing::TempFolder data_;
    SaveGameManager* saves_ = nullptr;
};

TEST_F(GameManagerBaseTest, TheFirstPlayWaitsForTheProfilesAndBeginsOnlyOnce) {
    OneSecondGame& game = AddGame();
    Frames(3);
    EXPECT_EQ(game.plays, 0) << "no profiles yet";
    saves_->LoadData();
    EXPECT_EQ(game.plays, 1);
    saves_->OnDataLoaded.Raise();
    EXPECT_EQ(game.plays, 1) << "a later announcement begins no extra play";
}

TEST_F(GameManagerBaseTest, PlaysFollowEachOtherAndEachCountsItsOwnTimeWhateverItsReset) {
    for (const bool buildOnBase : {true, false}) {
        SCOPED_TRACE(buildOnBase ? "Reset on the base" : "own Reset");
        saves_->LoadData();
        OneSecondGame& game = AddGame(buildOnBase);
        Frames(1);
        ASSERT_EQ(game.plays, 1);
        // A play of 1 s, the closing delay of 0.5 s, no outro to wait for, and the end delay.
        Seconds(1 + 0.5f + 2 + 0.1f);
        EXPECT_EQ(game.completed, 1);
        EXPECT_EQ(game.plays, 2);
        EXPECT_EQ(game.timeAtPlayStart, (std::vector<float>{0, 0}));
        // The wait is 3.6 s and the second play begins after about 3.5 s, so about 0.1 s is
        // expected. Time carried over from the first play would go far past the limit.
        EXPECT_LT(game.TimeSpent(), 0.2f) << "the second play's time only";
        Destroy(game.GetGameObject());
        // Lets the destroyed game go before the next pass adds its own, which would otherwise meet
        // a controller still registered.
        Frames(1);
    }
}

TEST_F(GameManagerBaseTest, APausedGameClockStopsThePlayTimeAndTheClosingSequence) {
    saves_->LoadData();
    OneSecondGame& game = AddGame();
    Frames(1);
    const float before = game.TimeSpent();
    engine_.Clock().SetTimeScale(0);
    // Far longer than the 3.5 s that a play and its closing take, so a routine that ignored the
    // time scale would show up in `completed`.
    Seconds(10);
    EXPECT_EQ(game.TimeSpent(), before);
    EXPECT_EQ(game.completed, 0);
    engine_.Clock().SetTimeScale(1);
    Seconds(1 + 0.5f + 2 + 0.1f);
    EXPECT_EQ(game.completed, 1);
}

TEST_F(GameManagerBaseTest, TheFirstControllerStaysRegisteredWhenASecondOneGoes) {
    saves_->LoadData();
    OneSecondGame& first = AddGame(true, "First");
    OneSecondGame& second = AddGame(true, "Second");
    Frames(1);
    EXPECT_EQ(GameManagerBase::Instance(), &first);
    // Only the registered controller may clear the registration; the second one's end must leave
    // the first in place.
    Destroy(second.GetGameObject());
    Frames(1);
    EXPECT_EQ(GameManagerBase::Instance(), &first);
    Destroy(first.GetGameObject());
    Frames(1);
    EXPECT_EQ(GameManagerBase::Instance(), nullptr);
}

}  // namespace
}  // namespace tovik
