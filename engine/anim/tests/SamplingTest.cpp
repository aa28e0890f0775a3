/*
 * Checks how tracks turn a time into a value, first through SampleTrack on hand-made tracks and
 * then through ControllerRuntime::Sample on controllers loaded from JSON. The runtime adds what a
 * lone track does not know: the current state, its length and loop flag, and the layer. The usual
 * path is to Advance to a time, Sample into a vector and compare the values. Times and keys are
 * mostly chosen so that the blends are exact in binary, which lets the tests compare for equality.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/ControllerRuntime.h"
#include "engine/anim/Track.h"
#include "engine/anim/tests/AnimTestSupport.h"

namespace engine::anim {
namespace {

using test_support::OneLayerRuntime;

TEST(SampleTrack, BlendsNumbersBetweenKeysAndHoldsThemOutside) {
    // Two keys share time 2, which makes a jump. Just before it the track blends towards the first
    // of them, so 1.5 gives 3, halfway from 4 to 2. At 2 itself the later key counts and gives 8.
    // Before the first key and after the last, the nearest key's value holds.
    const Track opacity{"", Property::Opacity, {{0, 0.0f}, {1, 4.0f}, {2, 2.0f}, {2, 8.0f}}};
    const std::pair<double, float> expected[] = {
        {-1, 0}, {0, 0}, {0.25, 1}, {1, 4}, {1.5, 3}, {2, 8}, {5, 8},
    };
    for (const auto& [time, value] : expected) {
        SCOPED_TRACE(testing::Message() << "at " << time);
        EXPECT_EQ(SampleTrack(opacity, time), PropertyValue(value));
    }
}

TEST(SampleTrack, BlendsVectorsAndColoursPerComponent) {
    // Time 0.5 is a quarter of the way between the keys at 0 and 2, so each component is a quarter
    // of the second key: 2, 4, -8 become 0.5, 1, -2.
    const Track position{"", Property::Position, {{0, Vec3{0, 0, 0}}, {2, Vec3{2, 4, -8}}}};
    EXPECT_EQ(SampleTrack(position, 0.5), PropertyValue(Vec3{0.5f, 1, -2}));

    const Track colour{"", Property::Colour, {{0, Colour{0, 0, 0, 1}}, {1, Colour{1, 0.5f, 0, 0}}}};
    EXPECT_EQ(SampleTrack(colour, 0.5), PropertyValue(Colour{0.5f, 0.25f, 0, 0.5f}));
}

TEST(SampleTrack, SwitchesSpritesAtEachKey) {
    const Track sprite{
        "", Property::Sprite, {{0, std::string("open")}, {1.8, std::string("blink")}}};
    // Text cannot be blended, so the earlier key holds until the next one's time is reached, and
    // that time already belongs to the new key.
    EXPECT_EQ(SampleTrack(sprite, 1.79), PropertyValue(std::string("open")));
    EXPECT_EQ(SampleTrack(sprite, 1.8), PropertyValue(std::string("blink")));
    EXPECT_EQ(SampleTrack(sprite, 9), PropertyValue(std::string("blink")));
}

// Opacity keys run past the state's length, so clamping shows in the value.
ControllerRuntime FadingState(bool loop) {
    // The value is twice the time. With keys up to 2 and a length of 1, a time that was neither
    // clamped nor wrapped would give more than 2.
    const std::string state = std::string(R"([{"name": "Fade", "length": 1, "loop": )") +
                              (loop ? "true" : "false") + R"(, "tracks": [
        {"property": "opacity", "keys": [{"time": 0, "value": 0}, {"time": 2, "value": 4}]}]}])";
    return OneLayerRuntime(state);
}

TEST(RuntimeSampling, ClampsANonLoopingStateAtItsLength) {
    ControllerRuntime runtime = FadingState(false);
    std::vector<TrackSample> samples;
    runtime.Advance(0.5f, {});
    runtime.Sample(samples);
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_EQ(samples[0].value, PropertyValue(1.0f));

    // 1.5 s have now passed. Clamped to the length of 1 the value is 2, whereas the unclamped time
    // would give 3.
    runtime.Advance(1.0f, {});
    runtime.Sample(samples);
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_EQ(samples[0].value, PropertyValue(2.0f));
}

TEST(RuntimeSampling, WrapsALoopingState) {
    ControllerRuntime runtime = FadingState(true);
    std::vector<TrackSample> samples;
    // 2.5 s in a loop of 1 s is 0.5 s into the third play, hence 1. Unwrapped, the time would lie
    // past the last key and give 4.
    runtime.Advance(2.5f, {});
    runtime.Sample(samples);
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_EQ(samples[0].value, PropertyValue(1.0f));
}

TEST(RuntimeSampling, ReadsColoursWrittenAsHexText) {
    ControllerRuntime runtime = OneLayerRuntime(R"([{"name": "Glow", "length": 1, "tracks": [
        {"property": "colour", "keys": [{"time": 0, "value": "#000000"},
                                        {"time": 1, "value": "#FF336680"}]}]}])");
    std::vector<TrackSample> samples;
    // Sampling works before the first Advance and shows the default state at time 0. The six-digit
    // colour has no alpha digits and comes out opaque.
    runtime.Sample(samples);
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_EQ(samples[0].value, PropertyValue(Colour{0, 0, 0, 1}));

    runtime.Advance(1.0f, {});
    runtime.Sample(samples);
    const Colour end = std::get<Colour>(samples.at(0).value);
    // In eight digits the order is red, green, blue, alpha, with each pair divided by 255.
    EXPECT_FLOAT_EQ(end.r, 1);
    EXPECT_FLOAT_EQ(end.g, 0x33 / 255.0f);
    EXPECT_FLOAT_EQ(end.b, 0x66 / 255.0f);
    EXPECT_FLOAT_EQ(end.a, 0x80 / 255.0f);
}

TEST(RuntimeSampling, ListsLayersInOrderWithTheirTargets) {
    nlohmann::json document = test_support::OneLayer(R"([{"name": "Idle", "length": 1, "tracks": [
        {"property": "position", "keys": [{"time": 0, "value": [1, 2, 3]}]},
        {"target": "Panel/Icon", "property": "sprite",
         "keys": [{"time": 0, "value": "star"}]}]}])");
    document["layers"].push_back(nlohmann::json::parse(R"({
        "name": "Face", "defaultState": "Smile", "states": [{"name": "Smile", "length": 1,
            "tracks": [{"property": "position", "keys": [{"time": 0, "value": [4, 5, 6]}]}]}]
    })"));
    ControllerRuntime runtime(test_support::Load(document));

    std::vector<TrackSample> samples;
    for (int frame = 0; frame < 2; ++frame) {  // sampling again replaces, never appends
        runtime.Sample(samples);
    }
    ASSERT_EQ(samples.size(), 3u);
    // Samples come layer by layer, and within the first layer in the order its tracks are written.
    // A track without a target reports an empty one.
    EXPECT_EQ(samples[0].layer, 0u);
    EXPECT_EQ(samples[0].target, "");
    EXPECT_EQ(samples[0].property, Property::Position);
    EXPECT_EQ(samples[0].value, PropertyValue(Vec3{1, 2, 3}));
    EXPECT_EQ(samples[1].target, "Panel/Icon");
    EXPECT_EQ(samples[1].property, Property::Sprite);
    EXPECT_EQ(samples[1].value, PropertyValue(std::string("star")));
    EXPECT_EQ(samples[2].layer, 1u);
    EXPECT_EQ(samples[2].value, PropertyValue(Vec3{4, 5, 6}));
}

TEST(RuntimeSampling, FollowsTheCurrentState) {
    ControllerRuntime runtime = OneLayerRuntime(
        R"([{"name": "Small", "length": 1,
             "tracks": [{"property": "scale", "keys": [{"time": 0, "value": [1, 1, 1]}]}]},
            {"name": "Big", "length": 1,
             "tracks": [{"property": "rotation", "keys": [{"time": 0, "value": 90}]}]}])",
        R"([{"from": "Small", "to": "Big", "exitTime": 1}])");
    runtime.Advance(1.0f, {});
    std::vector<TrackSample> samples;
    runtime.Sample(samples);
    // Only the new state's rotation is listed. The scale track of the state just left adds no
    // sample, not even in the step that changes state.
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_EQ(samples[0].property, Property::Rotation);
    EXPECT_EQ(samples[0].value, PropertyValue(90.0f));
}

}  // namespace
}  // namespace engine::anim
