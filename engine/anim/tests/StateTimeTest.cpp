/*
 * Checks the clock that a ControllerRuntime keeps for the current state, and the names and hashes
 * by which states are known. TimeInState is in seconds, while NormalisedTime divides that by the
 * state's length, so 1 means one full play. The tests step the runtime and read both back, with
 * care for rounded frame times, zero lengths and steps that are not usable. Exit times depend on
 * the same clock, so a frame too early or too late here would also move transitions.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/ControllerRuntime.h"
#include "engine/anim/StateHash.h"
#include "engine/anim/tests/AnimTestSupport.h"

namespace engine::anim {
namespace {

using test_support::OneLayerRuntime;

ControllerRuntime SingleState(double length, bool loop) {
    // The JSON library writes doubles so that they read back unchanged, so a length such as 1.0 /
    // 3 survives the trip through text.
    nlohmann::json state = {{"name", "Idle"}, {"length", length}, {"loop", loop}};
    return OneLayerRuntime(nlohmann::json::array({state}).dump());
}

struct FinishCase {
    double length;
    float step;
    int framesToFinish;
};

TEST(StateTime, NormalisedTimeReachesOneOnTheFrameTheLengthHasElapsed) {
    // The frame count is length divided by step: 0.25 s at 60 frames a second is 15 frames. In the
    // last case the float step falls just short of the length, and that one frame must still count
    // as the whole of it.
    const FinishCase cases[] = {
        {0.25, 1.0f / 60, 15},
        {1.0 / 3, 1.0f / 60, 20},
        {0.25, 0.05f, 5},
        {0.7, 0.7f, 1},  // 0.7f is a little less than 0.7
    };
    for (const FinishCase& c : cases) {
        for (const bool loop : {false, true}) {
            SCOPED_TRACE(testing::Message() << "length " << c.length << ", step " << c.step
                                            << (loop ? ", looping" : ""));
            ControllerRuntime runtime = SingleState(c.length, loop);
            for (int frame = 1; frame < c.framesToFinish; ++frame) {
                runtime.Advance(c.step, {});
                ASSERT_LT(runtime.NormalisedTime(0), 1) << "frame " << frame;
            }
            runtime.Advance(c.step, {});
            EXPECT_GE(runtime.NormalisedTime(0), 1);
            // The overshoot must stay under half a step. For length 0.25 and step 0.05 the limit
            // is 1.1, so a clock that ran a whole step ahead would fail.
            EXPECT_LT(runtime.NormalisedTime(0), 1 + c.step / c.length / 2);
        }
    }
}

TEST(StateTime, NormalisedTimeKeepsGrowingPastOne) {
    for (const bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looping" : "not looping");
        ControllerRuntime runtime = SingleState(0.5, loop);
        runtime.Advance(1.0f, {});
        runtime.Advance(0.25f, {});
        EXPECT_EQ(runtime.TimeInState(0), 1.25);
        // 1.25 s divided by a length of 0.5 is 2.5. The value is neither clamped nor wrapped,
        // whether or not the state loops, so it also tells how many plays have passed.
        EXPECT_EQ(runtime.NormalisedTime(0), 2.5);
    }
}

TEST(StateTime, AZeroLengthStateIsDoneAtOnce) {
    ControllerRuntime runtime =
        OneLayerRuntime(R"([{"name": "Hidden", "length": 0}, {"name": "Shown", "length": 1},
                            {"name": "Flash", "length": 0}])",
                        R"([{"from": "Hidden", "to": "Shown", "exitTime": 1},
                            {"from": "Shown", "to": "Flash", "exitTime": 0.5}])");
    // Dividing by a length of zero has no useful result, so such a state counts as fully played
    // from the start. That lets its exit time of 1 be met in the first step.
    EXPECT_EQ(runtime.NormalisedTime(0), 1);
    runtime.Advance(0.01f, {});
    EXPECT_EQ(runtime.CurrentStateName(0), "BaseLayer.Shown");

    runtime.Advance(0.5f, {});
    ASSERT_EQ(runtime.CurrentStateName(0), "BaseLayer.Flash");
    // The same holds for a state entered by a transition, before a further step has passed.
    EXPECT_EQ(runtime.NormalisedTime(0), 1);
}

TEST(StateTime, StepsThatAreNegativeOrNotANumberLeaveTimeAlone) {
    ControllerRuntime runtime = SingleState(1, false);
    runtime.Advance(0.25f, {});
    runtime.Advance(-0.5f, {});
    // One NaN added to the clock would make each later sum NaN too, so the step has to be dropped
    // before it is added.
    runtime.Advance(std::numeric_limits<float>::quiet_NaN(), {});
    EXPECT_EQ(runtime.TimeInState(0), 0.25);
}

TEST(StateNames, AreLayerDotStateAndHashLikeStateHash) {
    ControllerRuntime runtime =
        OneLayerRuntime(R"([{"name": "Idle", "length": 1}, {"name": "ShowMenu", "length": 1}])",
                        R"([{"from": "Idle", "to": "ShowMenu", "exitTime": 0.5}])");
    EXPECT_EQ(runtime.CurrentStateName(0), "BaseLayer.Idle");
    EXPECT_EQ(runtime.CurrentStateHash(0), StateHash("BaseLayer.Idle"));
    runtime.Advance(0.5f, {});
    EXPECT_EQ(runtime.CurrentStateName(0), "BaseLayer.ShowMenu");
    EXPECT_EQ(runtime.CurrentStateHash(0), StateHash("BaseLayer.ShowMenu"));
}

TEST(StateHash, IsThirtyTwoBitFnv1a) {
    // The static_assert compiles only if StateHash can be evaluated at compile time, so code may
    // rely on it in constant expressions.
    static_assert(StateHash("") == 0x811c9dc5u);
    EXPECT_EQ(StateHash("a"), 0xe40c292cu);
    EXPECT_EQ(StateHash("foobar"), 0xbf9cf968u);
    EXPECT_NE(StateHash("BaseLayer.Idle"), StateHash("BaseLayer.Idle2"));
}

}  // namespace
}  // namespace engine::anim
