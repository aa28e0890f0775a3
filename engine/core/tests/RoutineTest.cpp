/*
 * Checks when routines run, wait, stop and free their frames, with the engine stepped at 1/60 s a
 * frame. Runner supplies the coroutine bodies and counts in steps how far they got; tests that
 * care about order use a Journal. A routine runs at once up to its first wait when started, and
 * the Frames calls then move it on, so expected numbers follow from frames divided by wait length.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/tests/EngineFixture.h"

namespace engine::testing {
namespace {

// Sets a flag when destroyed: shows whether a routine's frame (and its locals) went away.
struct FrameProbe {
    bool* destroyed;
    ~FrameProbe() { *destroyed = true; }
};

class Runner : public Component {
public:
    int steps = 0;
    RoutineHandle handle;
    RoutineHandle other;

    // Counts before waiting, so steps is 1 plus the number of waits that have ended. Ends only by
    // being stopped.
    Routine Count(float seconds) {
        while (true) {
            ++steps;
            co_await WaitSeconds(seconds);
        }
    }
    Routine CountUnscaled(float seconds) {
        while (true) {
            ++steps;
            co_await WaitUnscaledSeconds(seconds);
        }
    }
    Routine StopSelfAfterAFrame() {
        // This wait lets StartRoutine return first, so the test has stored handle before it is
        // used below.
        co_await NextFrame();
        ++steps;
        handle.Stop();
        ++steps;  // still runs: the stop takes effect at the next wait
        co_await NextFrame();
        ++steps;  // never reached
    }
    Routine StopEverythingFromInside() {
        ++steps;
        StopAllRoutines();
        co_await NextFrame();
        ++steps;  // never reached
    }
    Routine Probed(bool* destroyed) {
        // Lives in the coroutine's frame, so its destructor reports when the frame is destroyed,
        // even if the wait never ends.
        FrameProbe probe{destroyed};
        co_await WaitSeconds(10);
        ++steps;
    }
    Routine Child(Journal& journal) {
        journal.Add("child starts");
        co_await WaitSeconds(0.5f);
        journal.Add("child ends");
    }
    Routine Parent(Journal& journal) {
        journal.Add("parent starts");
        // Awaiting a Routine directly makes this one its owner; AwaitOther, by contrast, waits on
        // a handle and leaves the routine to whoever started it.
        co_await Child(journal);
        journal.Add("parent resumes");
    }
    Routine AwaitOther(Journal& journal) {
        co_await other;
        journal.Add("awaiter resumes");
    }
};

class RoutineTest : public EngineTest {
protected:
    Runner& runner_ = scene_.CreateObject("runner").AddComponent<Runner>();
};

TEST_F(RoutineTest, StartRunsUpToTheFirstWaitThenResumesWhenTheSecondsHavePassed) {
    runner_.StartRoutine(runner_.Count(0.5f));
    EXPECT_EQ(runner_.steps, 1);
    // 29 frames are about 0.483 s, just short of the wait.
    Frames(29);
    EXPECT_EQ(runner_.steps, 1);
    Frames(1);  // 30 frames of 1/60 s: exactly 0.5 s, despite float sums
    EXPECT_EQ(runner_.steps, 2);
}

TEST_F(RoutineTest, GameWaitsFreezeAtTimeScaleZeroWhileUnscaledWaitsGoOn) {
    Runner& unscaled = scene_.CreateObject("unscaled").AddComponent<Runner>();
    runner_.StartRoutine(runner_.Count(0.1f));
    unscaled.StartRoutine(unscaled.CountUnscaled(0.1f));
    engine_.Clock().SetTimeScale(0);
    Frames(60);
    EXPECT_EQ(runner_.steps, 1);
    // 0.1 s is 6 frames, so 60 frames end 10 waits: 1 + 10 = 11. Game time stood still for the
    // other one.
    EXPECT_EQ(unscaled.steps, 11);
    engine_.Clock().SetTimeScale(1);
    Frames(6);
    EXPECT_EQ(runner_.steps, 2);
}

TEST_F(RoutineTest, ARoutineStoppedFromInsideItselfEndsAtItsNextWait) {
    runner_.handle = runner_.StartRoutine(runner_.StopSelfAfterAFrame());
    Frames(1);
    EXPECT_FALSE(runner_.handle.IsRunning());
    Frames(3);
    // Both increments around Stop count; the third, after the next wait, does not.
    EXPECT_EQ(runner_.steps, 2);
    EXPECT_EQ(engine_.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, StoppingEveryRoutineFromInsideOneStopsItAndItsSiblings) {
    runner_.StartRoutine(runner_.Count(0.1f));
    runner_.StartRoutine(runner_.StopEverythingFromInside());
    // One step from each routine. The first would be due again after 6 frames, so the 30 frames
    // below would show it had it survived.
    EXPECT_EQ(runner_.steps, 2);
    Frames(30);
    EXPECT_EQ(runner_.steps, 2);
}

TEST_F(RoutineTest, DestroyingTheOwnerEndsItsWaitingRoutineAndFreesItsFrame) {
    bool frameDestroyed = false;
    const RoutineHandle handle = runner_.StartRoutine(runner_.Probed(&frameDestroyed));
    Weak<Runner> runner(&runner_);
    Destroy(runner_.GetGameObject());
    EXPECT_FALSE(frameDestroyed) << "destruction waits for the end of the frame";
    Frames(1);
    EXPECT_TRUE(frameDestroyed);
    EXPECT_FALSE(runner);
    EXPECT_FALSE(handle.IsRunning());
    Frames(700);  // past the 10 s wait: nothing may resume into the freed component
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutinesAndAnInactiveObjectStartsNone) {
    runner_.StartRoutine(runner_.Count(0.1f));
    runner_.GetGameObject().SetActive(false);
    Frames(30);
    EXPECT_EQ(runner_.steps, 1);

    // Must exist before the start below, whose refusal it captures.
    LogCapture log;
    const RoutineHandle handle = runner_.StartRoutine(runner_.Count(0.1f));
    EXPECT_FALSE(handle.IsRunning());
    // Still 1: calling Count only creates the routine, and its body does not run until it is
    // started.
    EXPECT_EQ(runner_.steps, 1);
    EXPECT_TRUE(log.Contains("runner is inactive"));
}

TEST_F(RoutineTest, AnAwaitedChildRunsAtOnceAndItsParentResumesTheFrameItEnds) {
    Journal journal;
    runner_.StartRoutine(runner_.Parent(journal));
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"parent starts", "child starts"}));
    // 30 frames cover the child's 0.5 s; the parent resumes in the same frame, with no extra one
    // to wait.
    Frames(30);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"parent starts", "child starts",
                                                         "child ends", "parent resumes"}));
}

TEST_F(RoutineTest, StoppingAParentStopsTheChildItOwns) {
    Journal journal;
    RoutineHandle parent = runner_.StartRoutine(runner_.Parent(journal));
    runner_.StopRoutine(parent);
    Frames(60);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"parent starts", "child starts"}));
    EXPECT_EQ(engine_.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, ARoutineAwaitedByHandleOutlivesItsAwaiterAndWakesItWhenItEnds) {
    Journal journal;
    Runner& owner = scene_.CreateObject("owner").AddComponent<Runner>();
    runner_.other = owner.StartRoutine(owner.Count(0.1f));

    RoutineHandle awaiter = runner_.StartRoutine(runner_.AwaitOther(journal));
    awaiter.Stop();
    Frames(12);
    EXPECT_TRUE(runner_.other.IsRunning()) << "its owner keeps it";
    // 12 frames are 0.2 s, two waits of 0.1 s: 1 + 2 = 3.
    EXPECT_EQ(owner.steps, 3);

    runner_.StartRoutine(runner_.AwaitOther(journal));
    // Being stopped counts as ending, so the second awaiter wakes. The first, stopped earlier,
    // adds no entry.
    runner_.other.Stop();
    Frames(1);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"awaiter resumes"}));
}

TEST_F(RoutineTest, FrameConditionAndEndOfFrameWaitsResumeAtTheirPlaceInTheFrame) {
    struct Ordered : Component {
        Journal* journal = nullptr;
        bool ready = false;
        void LateUpdate() override { journal->Add("late"); }
        Routine Waits() {
            co_await NextFrame();
            journal->Add("next frame");
            co_await EndOfFrame();
            journal->Add("end of frame");
            co_await WaitUntil([this] { return ready; });
            journal->Add("condition");
        }
    };
    Journal journal;
    auto& ordered = scene_.CreateObject("ordered").AddComponent<Ordered>();
    ordered.journal = &journal;
    ordered.StartRoutine(ordered.Waits());
    Frames(1);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"next frame", "late", "end of frame"}));
    Frames(3);
    // Three entries from the first frame plus one late for each of the next three.
    EXPECT_EQ(journal.entries.size(), 6u) << "the condition is still false";
    ordered.ready = true;
    Frames(1);
    // This frame adds condition and late: 6 + 2 = 8.
    ASSERT_EQ(journal.entries.size(), 8u);
    EXPECT_EQ(journal.entries[6], "condition") << "conditions are checked before LateUpdate";
}

}  // namespace
}  // namespace engine::testing
