/*
 * Tests the analytics service through what can be observed from outside: the JSON lines in its log
 * file, the events it keeps in memory, the announcements it raises, and the threads its readiness
 * check runs on. Every test works in a temporary folder declared before the service, so the folder
 * object outlives it. The tests with worker threads hand results back through a promise or a
 * shared HeldCheck rather than sleeping for a fixed time.
 */
#include "engine/services/AnalyticsService.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/tests/TempFolder.h"

namespace engine::services {
namespace {

// A file that cannot be opened gives no lines rather than an exception, so the caller's comparison
// fails with a readable message. A last line without a newline still counts.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

const std::vector<AnalyticsParameter> kLevelParameters = {
    {"Game", std::string("Balloons")},
    {"Score", std::int64_t{2}},
    {"TimeSpent", 2.0},
    {"Difficulty", 0.25},
};

TEST(AnalyticsServiceTest, EachEventIsOneJsonLineKeepingParameterOrderAndKinds) {
    engine::testing::TempFolder folder;
    const auto file = folder.Path("analytics/device/events.jsonl");
    {
        // Destroyed at the end of this block, since one service exists at a time. Its line must
        // still come first in the file, which shows that a later session appends instead of
        // starting over.
        AnalyticsService earlierSession(file);
        earlierSession.LogEvent("GameStarted", {});
    }
    AnalyticsService analytics(file);
    analytics.LogEvent("LevelCompleted", kLevelParameters);
    // The quotes inside the value must come out escaped, or the line would not be valid JSON.
    analytics.LogEvent("SpeechMisspell", {{"Words", std::string("gato \"miau\"")}});

    EXPECT_EQ(Lines(file), (std::vector<std::string>{
                               R"({"event":"GameStarted","parameters":[]})",
                               R"({"event":"LevelCompleted","parameters":[)"
                               R"({"name":"Game","value":"Balloons"},)"
                               R"({"name":"Score","value":2},)"
                               R"({"name":"TimeSpent","value":2.0},)"
                               R"({"name":"Difficulty","value":0.25}]})",
                               R"({"event":"SpeechMisspell","parameters":[)"
                               R"({"name":"Words","value":"gato \"miau\""}]})",
                           }));
}

TEST(AnalyticsServiceTest, EventsStayInMemoryNewestLastUpToTheLimitAndAreAnnounced) {
    engine::testing::TempFolder folder;
    AnalyticsService analytics(folder.Path("events.jsonl"), {}, /*keptEvents=*/2);
    std::vector<std::string> announced;
    analytics.OnEventLogged.Subscribe([&](const LoggedEvent& event) {
        EXPECT_EQ(analytics.Events().back(), event) << "kept before it is announced";
        announced.push_back(event.name);
    });

    analytics.LogEvent("A", {});
    analytics.LogEvent("B", kLevelParameters);
    analytics.LogEvent("C", {{"Words", std::string("sol")}});

    EXPECT_EQ(announced, (std::vector<std::string>{"A", "B", "C"}));
    // With a limit of 2, logging A, B and C drops A from memory, although all three were announced
    // and written to the file.
    EXPECT_EQ(analytics.Events(), (std::vector<LoggedEvent>{
                                      {"B", kLevelParameters},
                                      {"C", {{"Words", std::string("sol")}}},
                                  }));
    EXPECT_EQ(Lines(analytics.LogFile()).size(), 3u) << "the file keeps every event";
}

TEST(AnalyticsServiceTest, AHandlerLoggingAnotherEventSeesItsOwnEventIntact) {
    engine::testing::TempFolder folder;
    AnalyticsService analytics(folder.Path("events.jsonl"));
    std::vector<std::string> announced;
    // Logs 100 more events while "First" is still being announced. The name test stops the echoes
    // from causing echoes of their own. If the announced reference pointed into storage that those
    // events move or trim, the next handler would read something else.
    analytics.OnEventLogged.Subscribe([&](const LoggedEvent& event) {
        if (event.name == "First") {
            for (int i = 0; i < 100; ++i) {
                analytics.LogEvent("Echo", {});
            }
        }
    });
    // Subscribed second on purpose: it hears the 100 echoes during the first handler's run and
    // "First" only afterwards, which makes 101 names with "First" last.
    analytics.OnEventLogged.Subscribe(
        [&](const LoggedEvent& event) { announced.push_back(event.name); });

    analytics.LogEvent("First", {});
    ASSERT_EQ(announced.size(), 101u);
    EXPECT_EQ(announced.back(), "First");
}

TEST(AnalyticsServiceTest, AFileThatCannotBeWrittenIsLoggedOnceAndEventsStillCount) {
    engine::testing::TempFolder folder;
    // A regular file in the place of a parent folder makes the path impossible to open, whatever
    // rights the tests run with.
    folder.Write("blocker", "a file where a folder should be");
    const auto file = folder.Path("blocker/events.jsonl");
    AnalyticsService analytics(file);
    LogCapture log;

    analytics.LogEvent("GameStarted", {});
    analytics.LogEvent("LevelCompleted", {});

    // Two events failed to reach the file, yet one line is expected: the failure is reported once,
    // not per event. Both events must still be kept in memory.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(file.string()));
    EXPECT_EQ(analytics.Events().size(), 2u);
}

TEST(AnalyticsServiceTest, APipeOrALinkUnderTheLogsNameIsNeverWrittenToOrThrough) {
    engine::testing::TempFolder folder;
    folder.Write("outside/target.jsonl", "");
    const auto pipe = folder.Path("pipe.jsonl");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const auto link = folder.Path("link.jsonl");
    std::filesystem::create_symlink(folder.Path("outside/target.jsonl"), link);
    const auto dangling = folder.Path("dangling.jsonl");
    // Writing through this link would create missing.jsonl, so its absence at the end shows that
    // the link was not followed.
    std::filesystem::create_symlink(folder.Path("outside/missing.jsonl"), dangling);
    for (const auto& file : {pipe, link, dangling}) {
        SCOPED_TRACE(file.string());
        AnalyticsService analytics(file);
        LogCapture log;
        // A pipe nobody reads would hang here if it were opened for writing.
        analytics.LogEvent("GameStarted", {});
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(analytics.Events().size(), 1u);
    }
    // The link to an existing file is judged by its target, which started empty and must have
    // stayed so.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path("outside/target.jsonl")));
    EXPECT_FALSE(std::filesystem::exists(folder.Path("outside/missing.jsonl")));
}

TEST(AnalyticsServiceTest, AFullLogRollsOverKeepingOneOlderFile) {
    engine::testing::TempFolder folder;
    const auto file = folder.Path("events.jsonl");
    // Exactly as long as the limit and without a newline, so it reads back as one line and the
    // next event has to start a new file.
    const std::string full(AnalyticsService::kLogFileMaxBytes, 'x');
    folder.Write("events.jsonl.1", "the oldest");
    folder.Write("events.jsonl", full);
    AnalyticsService analytics(file);

    analytics.LogEvent("GameStarted", {});
    analytics.LogEvent("LevelCompleted", {});
    // The first event moves the full file aside and the second joins it in the new one. A second
    // rollover would leave one line here and push the full file out of events.jsonl.1.
    EXPECT_EQ(Lines(file).size(), 2u) << "a new log after the full one";
    EXPECT_EQ(Lines(folder.Path("events.jsonl.1")), std::vector<std::string>{full})
        << "the full one is the older file, the oldest gone";
}

TEST(AnalyticsServiceTest, TheReadinessCheckAndItsCompletionRunOnAWorkerThread) {
    for (const DependencyStatus status :
         {DependencyStatus::Available, DependencyStatus::UnavailableDisabled,
          DependencyStatus::UnavailableOther}) {
        engine::testing::TempFolder folder;
        std::thread::id checkThread;
        AnalyticsService analytics(folder.Path("events.jsonl"), [&] {
            // Written on the worker without a lock. The test reads it after future.get(), which
            // orders the read after the completion's set_value and so after the check that ran
            // before it.
            checkThread = std::this_thread::get_id();
            return status;
        });
        std::promise<std::pair<std::thread::id, DependencyStatus>> completed;
        analytics.CheckDependenciesAsync([&](DependencyStatus answer) {
            completed.set_value({std::this_thread::get_id(), answer});
        });

        auto future = completed.get_future();
        // The 30 seconds are a limit, not a delay: the wait ends as soon as the answer is there.
        // Asserting here keeps a missing completion from blocking get() forever.
        ASSERT_EQ(future.wait_for(std::chrono::seconds(30)), std::future_status::ready);
        const auto [completionThread, answer] = future.get();
        EXPECT_EQ(answer, status);
        EXPECT_NE(completionThread, std::this_thread::get_id());
        EXPECT_EQ(completionThread, checkThread) << "the completion follows its check";
    }
}

TEST(AnalyticsServiceTest, WithoutACheckAnalyticsAreAvailable) {
    engine::testing::TempFolder folder;
    std::promise<DependencyStatus> completed;
    // No check is passed, so the answer has to come from the service itself. The promise is
    // declared earlier and therefore outlives the service whose worker fulfils it.
    AnalyticsService analytics(folder.Path("events.jsonl"));
    analytics.CheckDependenciesAsync([&](DependencyStatus answer) { completed.set_value(answer); });
    auto future = completed.get_future();
    ASSERT_EQ(future.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_EQ(future.get(), DependencyStatus::Available);
}

// A readiness check held until the test lets it go, as the service starts being destroyed.
// Shared, so that a worker a faulty service left running touches nothing of a test gone.
struct HeldCheck {
    // The mutex guards waiting and released; completed is atomic because the completion and the
    // test use it without the lock. One condition variable serves both directions, hence
    // notify_all.
    std::mutex mutex;
    std::condition_variable changed;
    bool waiting = false;
    bool released = false;
    std::atomic<bool> completed = false;

    DependencyStatus Wait() {
        std::unique_lock lock(mutex);
        waiting = true;
        changed.notify_all();
        // Gives up the mutex and falls asleep in one step. AwaitWaiting needs that mutex to see
        // waiting as true, so by the time it returns the check is already in this wait.
        changed.wait(lock, [this] { return released; });
        return DependencyStatus::Available;
    }
    // Returns once the check is asleep in its wait.
    void AwaitWaiting() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return waiting; });
    }
    void Release() {
        {
            // Changed under the lock, so the change cannot slip in between the check's test of
            // released and its falling asleep, where the wake-up would be lost.
            const std::lock_guard lock(mutex);
            released = true;
        }
        changed.notify_all();
    }
};

// The check wakes only as the service is destroyed, so a service that did not wait for its
// workers would be gone before the completion had run. Nothing can tell the test when the
// destructor has begun to wait, so each round is a race, one that such a service loses about
// one time in three (the check must first be woken up): a hundred rounds make winning them all
// unthinkable, without any clock.
TEST(AnalyticsServiceTest, DestroyingTheServiceWaitsForACheckStillRunning) {
    constexpr int kRounds = 100;
    engine::testing::TempFolder folder;
    for (int round = 0; round < kRounds; ++round) {
        const auto check = std::make_shared<HeldCheck>();
        auto analytics = std::make_unique<AnalyticsService>(folder.Path("events.jsonl"),
                                                            [check] { return check->Wait(); });
        analytics->CheckDependenciesAsync([check](DependencyStatus) { check->completed = true; });
        // Without this the service could be destroyed before its worker had entered the check, and
        // the round would not test a check that is still running.
        check->AwaitWaiting();

        // Has to come before the reset: a destructor that waits for the check would otherwise wait
        // forever.
        check->Release();
        analytics.reset();
        ASSERT_TRUE(check->completed) << "round " << round;
        // The destroyed service must no longer be the current one, which also clears the way for
        // the next round's service.
        EXPECT_EQ(AnalyticsService::Current(), nullptr);
    }
}

}  // namespace
}  // namespace engine::services
