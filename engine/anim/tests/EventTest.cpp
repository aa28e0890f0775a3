/*
 * Checks when a ControllerRuntime reports a state's events, by stepping small controllers built
 * from JSON text and comparing the names that reach the callback given to Advance. The log keeps
 * growing from one Advance to the next, so an expected list covers the whole run up to that point
 * unless the test clears it. Together the tests fix the rules: an event fires once when time
 * reaches it, entering a state fires its time-zero events, and a long step loses nothing.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/ControllerRuntime.h"
#include "engine/anim/tests/AnimTestSupport.h"

namespace engine::anim {
namespace {

using test_support::EventLog;
using test_support::OneLayerRuntime;
using Names = std::vector<std::string>;

struct CrossingCase {
    double eventTime;
    int firingStep;  // in steps of 0.1 s
};

TEST(Events, FireOnceOnTheStepThatReachesTheirTime) {
    // 0.25 lies between steps 2 and 3, so step 3 fires it. 0.2 and 1.0 fall on step ends, which
    // shows that reaching the time is enough. 1.0 is also the end of this non-looping state, and
    // ten more steps must not fire it again.
    const CrossingCase cases[] = {{0.25, 3}, {0.2, 2}, {1.0, 10}};
    for (const CrossingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "event at " << c.eventTime);
        nlohmann::json state = {{"name", "Idle"}, {"length", 1}};
        state["events"] = nlohmann::json::array({{{"time", c.eventTime}, {"name", "Ping"}}});
        ControllerRuntime runtime = OneLayerRuntime(nlohmann::json::array({state}).dump());
        EventLog log;
        for (int step = 1; step <= 20; ++step) {
            runtime.Advance(0.1f, log.Recorder());
            EXPECT_EQ(log.names.size(), step < c.firingStep ? 0u : 1u) << "step " << step;
        }
    }
}

TEST(Events, AtTimeZeroFireOnEnteringAState) {
    ControllerRuntime runtime = OneLayerRuntime(
        R"([{"name": "Idle", "length": 1,
             "events": [{"time": 0, "name": "IdleStart"}, {"time": 0.5, "name": "IdleMid"}]},
            {"name": "Wave", "length": 1, "events": [{"time": 0, "name": "WaveStart"}]}])",
        R"([{"from": "Idle", "to": "Wave", "conditions": [{"param": "Go", "value": true}]}])",
        R"([{"name": "Go", "type": "bool"}])");
    EventLog log;
    runtime.Advance(0.1f, log.Recorder());
    EXPECT_EQ(log.names, Names{"IdleStart"});

    runtime.SetBool("Go", true);
    // Time goes from 0.1 to 0.6, past 0.5, before the transition is taken. The state being left
    // therefore reports IdleMid first, and WaveStart follows in the same call.
    runtime.Advance(0.5f, log.Recorder());
    EXPECT_EQ(log.names, (Names{"IdleStart", "IdleMid", "WaveStart"}));
}

TEST(Events, InALoopingStateFireOnEveryLoop) {
    ControllerRuntime runtime = OneLayerRuntime(
        R"([{"name": "Bounce", "length": 0.5, "loop": true,
             "events": [{"time": 0, "name": "Up"}, {"time": 0.25, "name": "Down"}]}])");
    EventLog log;
    for (int step = 0; step < 20; ++step) {
        runtime.Advance(0.1f, log.Recorder());
    }
    // Twenty steps make 2.0 s, four loops of 0.5 s. The ninth name is the Up that opens the fifth
    // loop at 2.0.
    EXPECT_EQ(log.names, (Names{"Up", "Down", "Up", "Down", "Up", "Down", "Up", "Down", "Up"}));
}

TEST(Events, OneLongStepFiresEveryCrossingInTimeOrder) {
    // The events are listed latest first, so the expected order can only come from their times.
    ControllerRuntime runtime = OneLayerRuntime(
        R"([{"name": "Spin", "length": 1, "loop": true,
             "events": [{"time": 1, "name": "End"}, {"time": 0.5, "name": "Mid"},
                        {"time": 0, "name": "Start"}]}])");
    EventLog log;
    runtime.Advance(2.75f, log.Recorder());
    EXPECT_EQ(log.names, (Names{"Start", "Mid", "End", "Start", "Mid", "End", "Start", "Mid"}));

    log.names.clear();
    runtime.Advance(0.25f, log.Recorder());
    // From 2.75 to 3.0 the step ends exactly on a loop boundary. The End of the finished loop
    // comes before the Start of the next.
    EXPECT_EQ(log.names, (Names{"End", "Start"}));
}

TEST(Events, NameTheLayerThatPlayedThem) {
    nlohmann::json document = test_support::OneLayer(
        R"([{"name": "Idle", "length": 1, "events": [{"time": 0, "name": "Body"}]}])");
    document["layers"].push_back(nlohmann::json::parse(R"({
        "name": "Face", "defaultState": "Smile",
        "states": [{"name": "Smile", "length": 1, "events": [{"time": 0, "name": "Face"}]}]
    })"));
    ControllerRuntime runtime(test_support::Load(document));
    std::vector<std::pair<std::size_t, std::string>> heard;
    runtime.Advance(
        0.1f, [&](std::size_t layer, std::string_view name) { heard.emplace_back(layer, name); });
    EXPECT_EQ(heard, (std::vector<std::pair<std::size_t, std::string>>{{0, "Body"}, {1, "Face"}}));
}

}  // namespace
}  // namespace engine::anim
