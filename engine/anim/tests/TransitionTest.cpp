/*
 * Checks when a ControllerRuntime leaves one state for another, and which transition it takes when
 * several are ready. Each test builds a small controller from JSON text, sets parameters,
 * advances, and reads the current state's name and sometimes its time. The rules they fix are
 * these: conditions and exit time must hold together, any-state transitions go first, file order
 * decides between transitions of one state, and a layer changes state at most once per Advance.
 * The state entered starts at time zero, whatever was left of the step.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/ControllerRuntime.h"
#include "engine/anim/tests/AnimTestSupport.h"

namespace engine::anim {
namespace {

using test_support::OneLayerRuntime;

// No defaults are given. The tests count on Open starting as false, Tap as unset and Count at a
// value not above 0.
constexpr const char* kParameters = R"([
    {"name": "Open", "type": "bool"},
    {"name": "Tap", "type": "trigger"},
    {"name": "Count", "type": "int"}
])";

constexpr const char* kIdleAndNext =
    R"([{"name": "Idle", "length": 1}, {"name": "Next", "length": 1}])";

struct ConditionCase {
    // JSON text of a single condition, pasted into the transition from Idle to Next.
    const char* condition;
    // Runs on the new runtime before its only Advance, so the condition is judged with these
    // values.
    std::function<void(ControllerRuntime&)> setUp;
    bool fires;
};

TEST(Transitions, FireExactlyWhenTheirConditionHolds) {
    const auto count = [](int value) {
        // The value is captured by copy because the inner function is called long after count has
        // returned.
        return [value](ControllerRuntime& r) { r.SetInteger("Count", value); };
    };
    const auto nothing = [](ControllerRuntime&) {};
    // The comparisons are tried on and beside their limit: 3 > 3 must not fire but 4 > 3 must, and
    // -2 < -2 must not but -3 < -2 must. A Count condition without an "op" fires when the two
    // values are equal.
    const ConditionCase cases[] = {
        {R"({"param": "Open", "value": true})", [](auto& r) { r.SetBool("Open", true); }, true},
        {R"({"param": "Open", "value": true})", nothing, false},
        {R"({"param": "Open", "value": false})", nothing, true},
        {R"({"param": "Open", "value": false})", [](auto& r) { r.SetBool("Open", true); }, false},
        {R"({"param": "Tap"})", [](auto& r) { r.SetTrigger("Tap"); }, true},
        {R"({"param": "Tap"})", nothing, false},
        {R"({"param": "Count", "value": 3})", count(3), true},
        {R"({"param": "Count", "op": "==", "value": 3})", count(4), false},
        {R"({"param": "Count", "op": "!=", "value": 3})", count(3), false},
        {R"({"param": "Count", "op": "!=", "value": 3})", count(-3), true},
        {R"({"param": "Count", "op": ">", "value": 3})", count(3), false},
        {R"({"param": "Count", "op": ">", "value": 3})", count(4), true},
        {R"({"param": "Count", "op": "<", "value": -2})", count(-2), false},
        {R"({"param": "Count", "op": "<", "value": -2})", count(-3), true},
    };
    for (const ConditionCase& c : cases) {
        SCOPED_TRACE(c.condition);
        ControllerRuntime runtime = OneLayerRuntime(
            kIdleAndNext,
            std::string(R"([{"from": "Idle", "to": "Next", "conditions": [)") + c.condition + "]}]",
            kParameters);
        c.setUp(runtime);
        runtime.Advance(0.1f, {});
        EXPECT_EQ(runtime.CurrentStateName(0), c.fires ? "BaseLayer.Next" : "BaseLayer.Idle");
    }
}

TEST(Transitions, NeedAllTheirConditions) {
    constexpr const char* kOpenWithACount = R"([{"from": "Idle", "to": "Next", "conditions": [
        {"param": "Open", "value": true}, {"param": "Count", "op": ">", "value": 0}]}])";
    ControllerRuntime runtime = OneLayerRuntime(kIdleAndNext, kOpenWithACount, kParameters);
    runtime.SetBool("Open", true);
    runtime.Advance(0.1f, {});
    // Open holds but Count is not yet above 0, so one true condition out of two is not enough.
    EXPECT_EQ(runtime.CurrentStateName(0), "BaseLayer.Idle");
    runtime.SetInteger("Count", 1);
    runtime.Advance(0.1f, {});
    EXPECT_EQ(runtime.CurrentStateName(0), "BaseLayer.Next");
}

struct ExitTimeCase {
    double length;
    bool loop;
    // Counted in plays of the state, not in seconds. In a looping state it may be more than 1.
    double exitTime;
    // The step on which the transition must fire, which is length times exitTime in tenths of a
    // second.
    int stepsOfATenth;
};

TEST(Transitions, WithAnExitTimeWaitForTheStateToReachIt) {
    // The three cases all come to 0.5 s: 0.5 x 1, 1 x 0.5 and 0.2 x 2.5. The last one runs two
    // full loops and half of a third, so the exit time has to be compared with time that does not
    // wrap.
    const ExitTimeCase cases[] = {
        {0.5, false, 1.0, 5},
        {1.0, false, 0.5, 5},
        {0.2, true, 2.5, 5},
    };
    for (const ExitTimeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "length " << c.length << ", exit time " << c.exitTime);
        nlohmann::json states =
            nlohmann::json::parse(R"([{"name": "Idle"}, {"name": "Next", "length": 1}])");
        states[0]["length"] = c.length;
        states[0]["loop"] = c.loop;
        nlohmann::json transitions = nlohmann::json::parse(R"([{"from": "Idle", "to": "Next"}])");
        transitions[0]["exitTime"] = c.exitTime;
        ControllerRuntime runtime = OneLayerRuntime(states.dump(), transitions.dump());
        // The first four steps end at 0.4 s at most, so a transition here would be too early.
        for (int step = 1; step < c.stepsOfATenth; ++step) {
            runtime.Advance(0.1f, {});
            ASSERT_EQ(runtime.CurrentStateName(0), "BaseLayer.Idle") << "step " << step;
        }
        runtime.Advance(0.1f, {});
        EXPECT_EQ(runtime.CurrentStateName(0), "BaseLayer.Next");
    }
}

TEST(Transitions, WithAnExitTimeAlsoNeedTheirConditions) {
    constexpr const char* kOpenAfterOnePlay = R"([{"from": "Idle", "to": "Next", "exitTime": 1,
        "conditions": [{"param": "Open", "value": true}]}])";
    ControllerRuntime runtime = OneLayerRuntime(kIdleAndNext, kOpenAfterOnePlay, kParameters);
    runtime.SetBool("Open", true);
    // The condition holds, but only 0.8 of the play has passed.
    runtime.Advance(0.8f, {});
    EXPECT_EQ(runtime.CurrentStateName(0), "BaseLayer.Idle");
    runtime.SetBool("Open", false);
    // At 1.6 s the exit time has been passed, but now the condition is false.
    runtime.Advance(0.8f, {});
    EXPECT_EQ(runtime.CurrentStateName(0), "BaseLayer.Idle");
    runtime.SetBool("Open", true);
    // The exit time was passed in an earlier step and still counts. It is a lower limit that stays
    // met, not a moment that has to coincide with the condition.
    runtime.Advance(0.1f, {});
    EXPECT_EQ(runtime.CurrentStateName(0), "BaseLayer.Next");
}

constexpr const char* kThreeStates = R"([
    {"name": "Idle", "length": 1}, {"name": "First", "length": 1}, {"name": "Second", "length": 1}
])";

TEST(Transitions, AnyStateOnesComeBeforeTheStatesOwn) {
    // Both transitions become ready in the same step. The any-state one is written second and
    // still wins, so file order does not decide between the two groups.
    ControllerRuntime runtime = OneLayerRuntime(kThreeStates, R"([
        {"from": "Idle", "to": "First", "conditions": [{"param": "Open", "value": true}]},
        {"from": "*", "to": "Second", "conditions": [{"param": "Open", "value": true}]}
    ])",
                                                kParameters);
    runtime.SetBool("Open", true);
    runtime.Advance(0.1f, {});
    EXPECT_EQ(runtime.CurrentStateName(0), "BaseLayer.Second");
}

TEST(Transitions, TheFirstReadyOneInFileOrderWins) {
    // The first transition is not ready, because Count is not above 1. The other two are, and the
    // earlier one leads to First, so a blocked entry is passed over rather than ending the search.
    ControllerRuntime runtime = OneLayerRuntime(kThreeStates, R"([
        {"from": "Idle", "to": "Second", "conditions": [{"param": "Count", "op": ">", "value": 1}]},
        {"from": "Idle", "to": "First", "conditions": [{"param": "Open", "value": true}]},
        {"from": "Idle", "to": "Second", "conditions": [{"param": "Open", "value": true}]}
    ])",
                                                kParameters);
    runtime.SetBool("Open", true);
    runtime.Advance(0.1f, {});
    EXPECT_EQ(runtime.CurrentStateName(0), "BaseLayer.First");
}

TEST(Transitions, TakeOneStepPerAdvanceAndStartTheTargetAtZero) {
    ControllerRuntime runtime = OneLayerRuntime(kThreeStates, R"([
        {"from": "Idle", "to": "First", "conditions": [{"param": "Open", "value": true}]},
        {"from": "First", "to": "Second", "conditions": [{"param": "Open", "value": true}]}
    ])",
                                                kParameters);
    runtime.SetBool("Open", true);
    // Open also satisfies the transition from First to Second, but that one has to wait for the
    // next Advance. The 0.3 s of this step are not carried into First, which starts at 0.
    runtime.Advance(0.3f, {});
    EXPECT_EQ(runtime.CurrentStateName(0), "BaseLayer.First");
    EXPECT_EQ(runtime.TimeInState(0), 0);
    runtime.Advance(0.1f, {});
    EXPECT_EQ(runtime.CurrentStateName(0), "BaseLayer.Second");
}

TEST(Transitions, AnyStateOnesDoNotRestartTheStateTheyLeadTo) {
    ControllerRuntime runtime = OneLayerRuntime(
        kThreeStates,
        R"([{"from": "*", "to": "First", "conditions": [{"param": "Open", "value": true}]}])",
        kParameters);
    runtime.SetBool("Open", true);
    runtime.Advance(0.1f, {});
    ASSERT_EQ(runtime.CurrentStateName(0), "BaseLayer.First");
    // Open is still true, so the any-state transition stays ready in these steps. If it were taken
    // again, First would go back to 0 each time and never get to play; instead its time adds up to
    // 0.5.
    runtime.Advance(0.25f, {});
    runtime.Advance(0.25f, {});
    EXPECT_EQ(runtime.CurrentStateName(0), "BaseLayer.First");
    EXPECT_EQ(runtime.TimeInState(0), 0.5);
}

TEST(Transitions, AnyStateOnesThatMayReenterRestartTheirTarget) {
    ControllerRuntime runtime = OneLayerRuntime(
        kThreeStates,
        R"([{"from": "*", "to": "First", "conditions": [{"param": "Tap"}], "canReenter": true}])",
        kParameters);
    runtime.SetTrigger("Tap");
    runtime.Advance(0.1f, {});
    runtime.Advance(0.25f, {});
    ASSERT_EQ(runtime.TimeInState(0), 0.25);

    runtime.SetTrigger("Tap");
    // Tap is set while First is already current. With canReenter the transition is taken again and
    // the time goes back to 0, where it would otherwise be 0.5.
    runtime.Advance(0.25f, {});
    EXPECT_EQ(runtime.CurrentStateName(0), "BaseLayer.First");
    EXPECT_EQ(runtime.TimeInState(0), 0);
    // The second Tap was used up by the restart, so time runs on from 0 instead of being reset
    // once more.
    runtime.Advance(0.25f, {});
    EXPECT_EQ(runtime.TimeInState(0), 0.25);
}

TEST(Transitions, FromAStateToItselfRestartIt) {
    // A transition that names its own state as target restarts it without canReenter. The guard
    // against restarting concerns any-state transitions only.
    ControllerRuntime runtime = OneLayerRuntime(
        kThreeStates, R"([{"from": "Idle", "to": "Idle", "conditions": [{"param": "Tap"}]}])",
        kParameters);
    runtime.Advance(0.5f, {});
    runtime.SetTrigger("Tap");
    runtime.Advance(0.25f, {});
    EXPECT_EQ(runtime.CurrentStateName(0), "BaseLayer.Idle");
    // The clock would stand at 0.75 without the restart.
    EXPECT_EQ(runtime.TimeInState(0), 0);
}

TEST(Transitions, ChangeOnlyTheirOwnLayer) {
    nlohmann::json document = test_support::OneLayer(
        kThreeStates,
        R"([{"from": "Idle", "to": "First", "conditions": [{"param": "Open", "value": true}]}])",
        kParameters);
    document["layers"].push_back(nlohmann::json::parse(R"({
        "name": "Face", "defaultState": "Smile",
        "states": [{"name": "Smile", "length": 1}, {"name": "Frown", "length": 1}],
        "transitions": [{"from": "Smile", "to": "Frown", "conditions": [{"param": "Tap"}]}]
    })"));
    ControllerRuntime runtime(test_support::Load(document));

    runtime.SetBool("Open", true);
    runtime.Advance(0.5f, {});
    EXPECT_EQ(runtime.CurrentStateName(0), "BaseLayer.First");
    EXPECT_EQ(runtime.CurrentStateName(1), "Face.Smile");
    // The first layer restarted its clock on changing state, but Face keeps its own: nothing set
    // Tap, so Smile has simply played for 0.5 s.
    EXPECT_EQ(runtime.TimeInState(1), 0.5);
}

}  // namespace
}  // namespace engine::anim
