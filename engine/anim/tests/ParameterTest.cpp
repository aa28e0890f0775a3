/*
 * Checks how a ControllerRuntime stores bool, int and trigger parameters, and how long a trigger
 * stays set. The parameter tests use the setters' return values and the getters to show that a
 * wrong name or kind is refused. The trigger tests see triggers only through their effect: they
 * advance the runtime and read which state it is in. Since a layer takes at most one transition
 * per Advance, the number of Advance calls between two checks matters.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/ControllerRuntime.h"
#include "engine/anim/tests/AnimTestSupport.h"

namespace engine::anim {
namespace {

using test_support::OneLayerRuntime;

// Open and Count have defaults other than false and zero, so a default that was read can be told
// from the fallback for a failed lookup. Count starts at 7, which also keeps the runtime in Idle
// until a test sets it to 1.
constexpr const char* kParameters = R"([
    {"name": "Open", "type": "bool", "default": true},
    {"name": "Tap", "type": "trigger"},
    {"name": "Count", "type": "int", "default": 7}
])";

// Tap only matters in Ready, so a Tap set elsewhere has to wait there.
constexpr const char* kStates = R"([
    {"name": "Idle", "length": 1},
    {"name": "Ready", "length": 1},
    {"name": "Jumped", "length": 0.5}
])";
constexpr const char* kTransitions = R"([
    {"from": "Idle", "to": "Ready", "conditions": [{"param": "Count", "op": "==", "value": 1}]},
    {"from": "Ready", "to": "Jumped", "conditions": [{"param": "Tap"}]},
    {"from": "Jumped", "to": "Ready", "exitTime": 1}
])";

ControllerRuntime MakeRuntime() {
    return OneLayerRuntime(kStates, kTransitions, kParameters);
}

TEST(Parameters, StartAtTheirDefaultsAndKeepWhatIsSet) {
    ControllerRuntime runtime = MakeRuntime();
    EXPECT_TRUE(runtime.GetBool("Open"));
    EXPECT_EQ(runtime.GetInteger("Count"), 7);

    EXPECT_TRUE(runtime.SetBool("Open", false));
    EXPECT_TRUE(runtime.SetInteger("Count", -3));
    EXPECT_FALSE(runtime.GetBool("Open"));
    EXPECT_EQ(runtime.GetInteger("Count"), -3);
}

TEST(Parameters, UnknownNamesAndWrongKindsAreReportedAndChangeNothing) {
    // Where a call passes a value, it differs from the default of the parameter it names, so a
    // write that slipped through would show in the checks below.
    const std::vector<std::pair<const char*, std::function<bool(ControllerRuntime&)>>> calls = {
        {"SetBool of a missing name", [](auto& r) { return r.SetBool("Missing", false); }},
        {"SetBool of an int", [](auto& r) { return r.SetBool("Count", false); }},
        {"SetInteger of a bool", [](auto& r) { return r.SetInteger("Open", 0); }},
        {"SetTrigger of a bool", [](auto& r) { return r.SetTrigger("Open"); }},
        {"ResetTrigger of an int", [](auto& r) { return r.ResetTrigger("Count"); }},
        {"SetInteger of a trigger", [](auto& r) { return r.SetInteger("Tap", 1); }},
    };
    for (const auto& [description, call] : calls) {
        SCOPED_TRACE(description);
        // A new runtime for each call keeps one call's effect from showing up under another's
        // description.
        ControllerRuntime runtime = MakeRuntime();
        EXPECT_FALSE(call(runtime));
        EXPECT_TRUE(runtime.GetBool("Open"));
        EXPECT_EQ(runtime.GetInteger("Count"), 7);
    }
}

TEST(Parameters, UnknownNamesReadAsFalseAndZero) {
    const ControllerRuntime runtime = MakeRuntime();
    EXPECT_FALSE(runtime.GetBool("Missing"));
    // Count is 7 here, yet it reads as false: a getter does not convert between kinds. Likewise
    // Open is true but reads as 0, not 1, below.
    EXPECT_FALSE(runtime.GetBool("Count"));
    EXPECT_EQ(runtime.GetInteger("Open"), 0);

    EXPECT_TRUE(runtime.HasParameter("Open", ParameterKind::Bool));
    EXPECT_TRUE(runtime.HasParameter("Tap", ParameterKind::Trigger));
    EXPECT_TRUE(runtime.HasParameter("Count", ParameterKind::Int));
    EXPECT_FALSE(runtime.HasParameter("Open", ParameterKind::Trigger));
    EXPECT_FALSE(runtime.HasParameter("Missing", ParameterKind::Bool));
}

TEST(Triggers, StaySetUntilATransitionConsumesThem) {
    ControllerRuntime runtime = MakeRuntime();
    EXPECT_TRUE(runtime.SetTrigger("Tap"));
    // Count is still 7, so Idle's only transition is blocked for these ten steps. Tap is set all
    // the while, but no transition that could be taken tests it, so it must not be used up or
    // expire.
    for (int frame = 0; frame < 10; ++frame) {
        runtime.Advance(0.1f, {});
    }
    ASSERT_EQ(runtime.CurrentStateName(0), "BaseLayer.Idle");

    runtime.SetInteger("Count", 1);
    // This step only reaches Ready. Tap is still set, but it has to wait for the next Advance to
    // lead on to Jumped.
    runtime.Advance(0.1f, {});
    ASSERT_EQ(runtime.CurrentStateName(0), "BaseLayer.Ready");
    runtime.Advance(0.1f, {});
    EXPECT_EQ(runtime.CurrentStateName(0), "BaseLayer.Jumped");

    // Back in Ready, the consumed trigger no longer fires.
    runtime.Advance(0.5f, {});
    ASSERT_EQ(runtime.CurrentStateName(0), "BaseLayer.Ready");
    runtime.Advance(0.1f, {});
    // Ready's only way out tests Tap. Had the trigger survived its first use, this step would have
    // gone to Jumped again.
    EXPECT_EQ(runtime.CurrentStateName(0), "BaseLayer.Ready");
}

TEST(Triggers, ResetClearsATriggerBeforeItIsUsed) {
    ControllerRuntime runtime = MakeRuntime();
    runtime.SetInteger("Count", 1);
    runtime.Advance(0.1f, {});
    ASSERT_EQ(runtime.CurrentStateName(0), "BaseLayer.Ready");

    runtime.SetTrigger("Tap");
    EXPECT_TRUE(runtime.ResetTrigger("Tap"));
    // With Tap still set this step would reach Jumped, so staying in Ready shows that the reset
    // took effect.
    runtime.Advance(0.1f, {});
    EXPECT_EQ(runtime.CurrentStateName(0), "BaseLayer.Ready");
}

TEST(Triggers, ReachEveryLayerThatTestsThemInTheSameStep) {
    nlohmann::json document = test_support::OneLayer(
        R"([{"name": "Idle", "length": 1}, {"name": "Hop", "length": 1}])",
        R"([{"from": "Idle", "to": "Hop", "conditions": [{"param": "Tap"}]}])",
        R"([{"name": "Tap", "type": "trigger"}])");
    // This is a copy of the first layer, so the new name does not touch the original. Both layers
    // now have a transition that waits for the same Tap.
    nlohmann::json face = document["layers"][0];
    face["name"] = "Face";
    document["layers"].push_back(face);
    ControllerRuntime runtime(test_support::Load(document));

    runtime.SetTrigger("Tap");
    runtime.Advance(0.1f, {});
    // If the first layer's transition cleared Tap at once, the second layer would find it unset
    // and stay in Idle. A trigger may only be cleared once the layers have been tested in that
    // step.
    EXPECT_EQ(runtime.CurrentStateName(0), "BaseLayer.Hop");
    EXPECT_EQ(runtime.CurrentStateName(1), "Face.Hop");
}

}  // namespace
}  // namespace engine::anim
