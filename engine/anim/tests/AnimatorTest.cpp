/*
 * Runs Animator components inside a test scene, frame by frame, with a small menu controller whose
 * "Show" parameter leads from a hidden state to an opening one. Each test sets that parameter,
 * advances time through Frames() or PlayToEndAtOnce(), and checks the animator's state and time,
 * the values that reached the child object, or the events raised.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimatedVisual.h"
#include "engine/anim/ControllerLoader.h"
#include "engine/anim/StateHash.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/tests/EngineFixture.h"

namespace engine::anim {
namespace {

using engine::testing::EngineTest;

// The event sits at 0.25, exactly the length of ShowMenu, so it is due only when the very end of
// the state is reached.
std::shared_ptr<const ControllerDefinition> MenuController() {
    const auto document = nlohmann::json::parse(R"({
      "parameters": [{"name": "Show", "type": "bool"}],
      "layers": [{
        "name": "BaseLayer", "defaultState": "Hidden",
        "states": [
          {"name": "Hidden", "length": 0},
          {"name": "ShowMenu", "length": 0.25,
           "tracks": [
             {"target": "Panel", "property": "scale",
              "keys": [{"time": 0, "value": [0, 0, 1]}, {"time": 0.25, "value": [1, 1, 1]}]},
             {"target": "Panel", "property": "opacity",
              "keys": [{"time": 0, "value": 0}, {"time": 0.25, "value": 1}]}],
           "events": [{"time": 0.25, "name": "Shown"}]}
        ],
        "transitions": [{"from": "Hidden", "to": "ShowMenu",
                         "conditions": [{"param": "Show", "value": true}]}]
      }]})");
    LoadResult result = LoadController(document);
    EXPECT_TRUE(result.error.empty()) << result.error;
    return result.definition;
}

class Fader : public Component, public AnimatedVisual {
public:
    // The start value lies outside the track's range of 0 to 1, so an opacity of 1 shows that the
    // animator wrote it.
    float opacity = -1;
    void SetAnimatedColour(Colour) override {}
    void SetAnimatedOpacity(float value) override { opacity = value; }
    void SetAnimatedSprite(const std::string&) override {}
};

class AnimatorTest : public EngineTest {
protected:
    // Members are built in declaration order before this body runs, so `panel_` exists by now, and
    // the Animator was added before the Fader.
    AnimatorTest() { panel_.AddComponent<Fader>(); }

    GameObject& menu_ = scene_.CreateObject("Menu");
    GameObject& panel_ = menu_.CreateChild("Panel");
    Animator& animator_ = menu_.AddComponent<Animator>(MenuController());
};

TEST_F(AnimatorTest, ReachesTheStateAndNormalisedTimeOneOnlyAfterTheStateLength) {
    animator_.SetBool("Show", true);
    // This frame takes the transition but does not count as a full frame of ShowMenu, which is why
    // 15 more are needed to reach the end.
    Frames(1);
    EXPECT_EQ(animator_.CurrentStateName(), "BaseLayer.ShowMenu");
    EXPECT_EQ(animator_.CurrentStateHash(), StateHash("BaseLayer.ShowMenu"));

    Frames(14);  // 14 of the 15 frames of a 0.25 s state
    EXPECT_LT(animator_.NormalisedTime(), 1.0);
    EXPECT_LT(panel_.GetTransform().LocalScale().x, 1.0f);
    Frames(1);
    EXPECT_GE(animator_.NormalisedTime(), 1.0);
    EXPECT_FLOAT_EQ(panel_.GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(panel_.GetComponent<Fader>()->opacity, 1.0f);
}

TEST_F(AnimatorTest, PlayingToTheEndAtOnceLandsWhereTheStateEndsWithItsEvents) {
    Frames(1);
    std::vector<std::string> events;
    animator_.OnAnimationEvent.Subscribe(
        [&events](std::string_view name) { events.emplace_back(name); });
    animator_.SetBool("Show", true);
    // No frame runs between setting the parameter and this call, so it must take the transition
    // itself before playing the state out.
    animator_.PlayToEndAtOnce();
    EXPECT_EQ(animator_.CurrentStateName(), "BaseLayer.ShowMenu");
    EXPECT_GE(animator_.NormalisedTime(), 1.0);
    EXPECT_FLOAT_EQ(panel_.GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(panel_.GetComponent<Fader>()->opacity, 1.0f);
    EXPECT_EQ(events, std::vector<std::string>{"Shown"});
    Frames(1);
    EXPECT_EQ(events.size(), 1u) << "no event twice";
}

TEST_F(AnimatorTest, AGameClockAnimatorWaitsOutAPauseWhileAnUnscaledOneGoesOn) {
    GameObject& paused = scene_.CreateObject("Paused");
    paused.CreateChild("Panel");
    Animator& unscaled = paused.AddComponent<Animator>(MenuController(), AnimatorClock::Unscaled);
    engine_.Clock().SetTimeScale(0);
    animator_.SetBool("Show", true);
    unscaled.SetBool("Show", true);
    // Thirty frames are twice the 15 that ShowMenu lasts, so the unscaled animator is finished
    // while the one on the game clock still stands at 0.
    Frames(30);
    EXPECT_EQ(animator_.NormalisedTime(), 0.0);
    EXPECT_GE(unscaled.NormalisedTime(), 1.0);
}

TEST_F(AnimatorTest, RaisesControllerEventsByNameAndLogsUnknownParameters) {
    std::vector<std::string> events;
    animator_.OnAnimationEvent.Subscribe(
        [&events](std::string_view name) { events.emplace_back(name); });
    LogCapture log;
    // The misspelt name must be logged with the object and the parameter, and must not keep the
    // correct call below from working.
    animator_.SetBool("Shwo", true);
    EXPECT_TRUE(log.Contains("Animator on Menu has no parameter \"Shwo\""));

    animator_.SetBool("Show", true);
    Frames(20);
    EXPECT_EQ(events, (std::vector<std::string>{"Shown"}));
}

}  // namespace
}  // namespace engine::anim
