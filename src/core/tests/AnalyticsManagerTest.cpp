/*
 * Checks when AnalyticsManager lets events through, using a real service whose readiness check is
 * held back by a gate. A test creates the service, starts the manager so that it asks its
 * question, and later opens the gate with Answer(). The answer arrives on another thread, so tests
 * either wait for the flag or destroy the service, which waits for its check. Events() then shows
 * what was really sent.
 */
#include "src/core/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <optional>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/tests/EngineFixture.h"
#include "engine/core/tests/TempFolder.h"
#include "engine/services/AnalyticsService.h"

namespace tovik {
namespace {

using engine::services::AnalyticsService;
using engine::services::DependencyStatus;
using engine::services::LoggedEvent;

class AnalyticsManagerTest : public engine::testing::EngineTest {
protected:
    // The order is essential: destroying the service while the gate is still shut would hang, as
    // its check would never return.
    ~AnalyticsManagerTest() override {
        // The service waits for its check, which must not wait for a test that failed early.
        Answer();
        service_.reset();
    }

    // A service whose readiness check answers `status` once the test calls Answer().
    void CreateService(DependencyStatus status) {
        // The check keeps a copy of the shared future and waits on that. A promise gives out its
        // future only once, so a test can call this only once; a second service is made directly,
        // without a gate.
        service_.emplace(folder_.Path("events.jsonl"), [gate = gate_.get_future().share(), status] {
            gate.wait();
            return status;
        });
    }

    void Answer() {
        // Setting a promise twice throws, and the destructor calls this again after a test that
        // has already answered.
        if (!answered_) {
            answered_ = true;
            gate_.set_value();
        }
    }

    // The manager has had its Start, so it has asked.
    AnalyticsManager& StartManager() {
        auto& manager = scene_.CreateObject("Managers").AddComponent<AnalyticsManager>();
        Frames(1);
        return manager;
    }

    static bool WaitUntilUsable(const AnalyticsManager& manager) {
        // Polls once a millisecond and gives up after 30,000 tries, about half a minute or more,
        // so a lost answer fails the test instead of hanging it.
        for (int i = 0; i < 30'000 && !manager.IsUsable(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return manager.IsUsable();
    }

    static void LogGameStarted(AnalyticsManager& manager) {
        manager.LogEvent(AnalyticsManager::EVENT_GAME_STARTED,
                         {{std::string(AnalyticsManager::PARAM_GAME_NAME), std::string("Ear")}});
    }

    engine::testing::TempFolder folder_;
    std::promise<void> gate_;
    bool answered_ = false;
    std::optional<AnalyticsService> service_;
};

TEST_F(AnalyticsManagerTest, AnEventBeforeTheServiceIsReadyIsDroppedAndOneAfterIsSent) {
    CreateService(DependencyStatus::Available);
    AnalyticsManager& manager = StartManager();
    engine::LogCapture log;

    LogGameStarted(manager);
    // The gate is still shut, so this cannot race with the service's answer.
    EXPECT_FALSE(manager.IsUsable());
    EXPECT_TRUE(service_->Events().empty());

    Answer();
    ASSERT_TRUE(WaitUntilUsable(manager));
    manager.LogEvent(AnalyticsManager::EVENT_LEVEL_COMPLETED,
                     {{std::string(AnalyticsManager::PARAM_LEVEL_SCORE), std::int64_t{3}},
                      {std::string(AnalyticsManager::PARAM_TIME_SPENT), 41.5}});
    // Only the second event is there: the one logged before the answer was dropped, not queued for
    // later.
    EXPECT_EQ(service_->Events(),
              (std::vector<LoggedEvent>{
                  {"LevelCompleted", {{"Score", std::int64_t{3}}, {"TimeSpent", 41.5}}}}));
    EXPECT_TRUE(log.Lines().empty()) << "a dropped event is not worth a word";
}

TEST_F(AnalyticsManagerTest, AServiceThatIsNotAvailableLeavesItUnusableForGood) {
    CreateService(DependencyStatus::UnavailableOther);
    AnalyticsManager& manager = StartManager();
    Answer();
    service_.reset();  // waits for the answer to have been taken
    EXPECT_FALSE(manager.IsUsable());

    // This service has no gated check, but the manager asked its one question of the service
    // before it. The frames give it a chance to ask again, which it must not do.
    service_.emplace(folder_.Path("events.jsonl"));
    Frames(3);
    LogGameStarted(manager);
    EXPECT_FALSE(manager.IsUsable()) << "it asks once";
    EXPECT_TRUE(service_->Events().empty());
}

TEST_F(AnalyticsManagerTest, WithoutAServiceAtStartNothingIsEverSent) {
    // Start finds no service here, so no question is ever put, and the one created afterwards
    // stays unused even though it is current.
    AnalyticsManager& manager = StartManager();
    LogGameStarted(manager);
    service_.emplace(folder_.Path("events.jsonl"));
    Frames(3);
    LogGameStarted(manager);
    EXPECT_FALSE(manager.IsUsable());
    EXPECT_TRUE(service_->Events().empty());
}

TEST_F(AnalyticsManagerTest, AManagerGoneBeforeTheAnswerComesIsNoProblem) {
    CreateService(DependencyStatus::Available);
    AnalyticsManager& manager = StartManager();
    // The manager goes while the check is still waiting at the gate, so the answer can only come
    // after it.
    engine::Destroy(manager.GetGameObject());
    Frames(1);
    EXPECT_EQ(AnalyticsManager::Instance(), nullptr);

    // The callback now writes to a flag that it alone keeps alive; a captured manager pointer
    // would be dangling here.
    Answer();
    service_.reset();  // the answer has reached the flag the manager left behind
}

}  // namespace
}  // namespace tovik
