/*
 * Checks the controller loader from both ends: one documented example must come out as the
 * definition it describes, and broken input must come back as an error text. The example and the
 * unreadable files go through LoadControllerFile in a temporary folder, while most rule checks
 * hand parsed JSON straight to LoadController. For those, a small valid controller is changed by
 * one JSON patch operation per case, and the resulting error must match the expected place and
 * problem word for word. A separate test loads that controller unchanged, since the cases mean
 * something only while it is valid.
 */
#include <filesystem>
#include <ostream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/ControllerLoader.h"
#include "engine/anim/StateHash.h"
#include "engine/anim/tests/AnimTestSupport.h"
#include "engine/core/tests/TempFolder.h"

namespace engine::anim {
namespace {

using nlohmann::json;

// The example documented in ControllerLoader.h, so the documentation stays loadable.
constexpr const char* kDocumentedExample = R"json({
  "parameters": [
    {"name": "MenuOpen", "type": "bool", "default": false},
    {"name": "Tap", "type": "trigger"},
    {"name": "Stars", "type": "int", "default": 1}
  ],
  "layers": [{
    "name": "BaseLayer",
    "defaultState": "Hidden",
    "states": [
      {"name": "Hidden", "length": 0},
      {"name": "ShowMenu", "length": 0.5,
       "tracks": [
         {"target": "Panel/Icon", "property": "scale",
          "keys": [{"time": 0, "value": [0, 0, 1]}, {"time": 0.5, "value": [1, 1, 1]}]},
         {"property": "colour",
          "keys": [{"time": 0, "value": "#FFFFFF00"}, {"time": 0.5, "value": [1, 1, 1, 1]}]}
       ],
       "events": [{"time": 0.5, "name": "OnMenuShown"}]},
      {"name": "Idle", "length": 2, "loop": true,
       "tracks": [{"property": "sprite", "keys": [{"time": 0, "value": "owl_open"},
                                                  {"time": 1.8, "value": "owl_blink"}]}]},
      {"name": "Cheer", "length": 1}
    ],
    "transitions": [
      {"from": "Hidden", "to": "ShowMenu", "conditions": [{"param": "MenuOpen", "value": true}]},
      {"from": "ShowMenu", "to": "Idle", "exitTime": 1},
      {"from": "*", "to": "Cheer", "conditions": [{"param": "Tap"}], "canReenter": true},
      {"from": "Cheer", "to": "Idle", "exitTime": 1,
       "conditions": [{"param": "Stars", "op": ">", "value": 2}]}
    ]
  }]
})json";

// Writes the documented example to a real file and compares the definition with it part by part.
// States, parameters and targets are checked by index, in the order in which the JSON lists them,
// so reordering the example means adjusting the numbers here.
TEST(ControllerLoader, ReadsEveryPartOfAFile) {
    const engine::testing::TempFolder folder;
    const LoadResult result =
        LoadControllerFile(folder.Write("example.json", std::string_view(kDocumentedExample)));
    // Stops the test on failure, because the next line dereferences the pointer; the size checks
    // below are ASSERTs for the same reason, as each guards the indexing after it.
    ASSERT_TRUE(result.definition) << result.error;
    const ControllerDefinition& definition = *result.definition;

    ASSERT_EQ(definition.parameters.size(), 3u);
    EXPECT_EQ(definition.parameters[0].name, "MenuOpen");
    EXPECT_EQ(definition.parameters[0].kind, ParameterKind::Bool);
    EXPECT_EQ(definition.parameters[1].kind, ParameterKind::Trigger);
    // The example gives this trigger no "default", so 0 is what the loader fills in, not a value
    // it read.
    EXPECT_EQ(definition.parameters[1].defaultValue, 0);
    EXPECT_EQ(definition.parameters[2].kind, ParameterKind::Int);
    EXPECT_EQ(definition.parameters[2].defaultValue, 1);

    ASSERT_EQ(definition.layers.size(), 1u);
    const Layer& layer = definition.layers[0];
    EXPECT_EQ(layer.name, "BaseLayer");
    ASSERT_EQ(layer.states.size(), 4u);
    EXPECT_EQ(layer.defaultState, 0u);

    const State& showMenu = layer.states[1];
    // Layer and state name joined by a dot; the hash is taken over this joined text, so the same
    // state name in two layers gives two different texts.
    EXPECT_EQ(showMenu.fullName, "BaseLayer.ShowMenu");
    EXPECT_EQ(showMenu.fullNameHash, StateHash("BaseLayer.ShowMenu"));
    // 0.5 and the other halves here are exact in binary, so they can be compared without a
    // tolerance.
    EXPECT_EQ(showMenu.length, 0.5);
    EXPECT_FALSE(showMenu.loop);
    ASSERT_EQ(showMenu.tracks.size(), 2u);
    EXPECT_EQ(showMenu.tracks[0].target, "Panel/Icon");
    EXPECT_EQ(showMenu.tracks[0].property, Property::Scale);
    EXPECT_EQ(showMenu.tracks[0].keys,
              (std::vector<Keyframe>{{0, Vec3{0, 0, 1}}, {0.5, Vec3{1, 1, 1}}}));
    // This track leaves "target" out, which reads as the empty path.
    EXPECT_EQ(showMenu.tracks[1].target, "");
    EXPECT_EQ(showMenu.tracks[1].property, Property::Colour);
    // The first key is written as "#FFFFFF00" and the second as a list, and both arrive as the
    // same type: FF is 255 / 255 = 1, and the last pair, 00, is the alpha 0.
    EXPECT_EQ(showMenu.tracks[1].keys,
              (std::vector<Keyframe>{{0, Colour{1, 1, 1, 0}}, {0.5, Colour{1, 1, 1, 1}}}));
    EXPECT_EQ(showMenu.events, (std::vector<Event>{{0.5, "OnMenuShown"}}));

    const State& idle = layer.states[2];
    EXPECT_TRUE(idle.loop);
    EXPECT_EQ(idle.tracks[0].property, Property::Sprite);
    // 1.8 has no exact binary form, but the parser and the compiler round the same digits to the
    // same double, so equality holds.
    EXPECT_EQ(idle.tracks[0].keys, (std::vector<Keyframe>{{0, std::string("owl_open")},
                                                          {1.8, std::string("owl_blink")}}));

    // A transition with a named source is stored in that state, not in the layer: "from": "Hidden"
    // puts this one in states[0].
    ASSERT_EQ(layer.states[0].transitions.size(), 1u);
    const Transition& open = layer.states[0].transitions[0];
    EXPECT_EQ(open.target, 1u);
    // Reads as parameter 0 (MenuOpen) Equal 1: the JSON `true` is stored as 1 and the parameter's
    // name as its index.
    EXPECT_EQ(open.conditions, (std::vector<Condition>{{0, Comparison::Equal, 1}}));
    EXPECT_FALSE(open.exitTime);

    ASSERT_EQ(showMenu.transitions.size(), 1u);
    // An exit time alone is enough, so the missing "conditions" is accepted and gives an empty
    // list.
    EXPECT_TRUE(showMenu.transitions[0].conditions.empty());
    // An empty optional never equals a number, so this also proves that the exit time is set.
    EXPECT_EQ(showMenu.transitions[0].exitTime, 1.0);

    // Transitions from "*" are kept once on the layer instead of being copied into each state,
    // which is why states[0] and states[1] above hold one transition each.
    ASSERT_EQ(layer.anyStateTransitions.size(), 1u);
    const Transition& cheer = layer.anyStateTransitions[0];
    EXPECT_EQ(cheer.target, 3u);
    EXPECT_TRUE(cheer.canReenter);
    // The file names only the parameter. For a trigger the loader supplies Equal 1 itself.
    EXPECT_EQ(cheer.conditions, (std::vector<Condition>{{1, Comparison::Equal, 1}}));

    ASSERT_EQ(layer.states[3].transitions.size(), 1u);
    // The first 2 is the index of Stars in the parameter list, the last 2 the number it is
    // compared with.
    EXPECT_EQ(layer.states[3].transitions[0].conditions,
              (std::vector<Condition>{{2, Comparison::Greater, 2}}));
}

// A failure must be reported under the same prefix, which holds the path, whether the file is
// absent, a folder, malformed JSON or a controller that breaks a rule.
TEST(ControllerLoader, FileErrorsNameTheFile) {
    const engine::testing::TempFolder folder;
    const std::filesystem::path missing = folder.Path("none.json");
    EXPECT_EQ(LoadControllerFile(missing).error,
              "controller file '" + missing.string() + "': does not exist");
    EXPECT_EQ(LoadControllerFile(folder.Root()).error,
              "controller file '" + folder.Root().string() + "': is a folder, not a file");

    const std::filesystem::path broken = folder.Write("broken.json", R"({"layers": [)");
    const LoadResult parsed = LoadControllerFile(broken);
    EXPECT_FALSE(parsed.definition);
    // rfind() with position 0 can match only at the start, so this is a prefix test; the rest of
    // the message is not pinned down.
    EXPECT_EQ(parsed.error.rfind("controller file '" + broken.string() + "': ", 0), 0u)
        << parsed.error;

    // Well-formed JSON that breaks a rule carries two places: the file, then the place inside the
    // document, here "controller".
    const std::filesystem::path invalid = folder.Write("invalid.json", R"({"layers": []})");
    EXPECT_EQ(LoadControllerFile(invalid).error,
              "controller file '" + invalid.string() +
                  "': controller: \"layers\" must hold at least one layer");
}

// Each invalid controller is this valid one with one JSON patch operation applied.
constexpr const char* kValidController = R"json({
  "parameters": [
    {"name": "Open", "type": "bool"},
    {"name": "Tap", "type": "trigger"},
    {"name": "Count", "type": "int"}
  ],
  "layers": [{
    "name": "BaseLayer",
    "defaultState": "Idle",
    "states": [
      {"name": "Idle", "length": 1,
       "tracks": [
         {"property": "position",
          "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.5, "value": [1, 1, 1]}]},
         {"property": "colour", "keys": [{"time": 0, "value": "#FFFFFF"}]},
         {"property": "rotation", "keys": [{"time": 0, "value": 90}]},
         {"property": "sprite", "keys": [{"time": 0, "value": "owl"}]}
       ],
       "events": [{"time": 0.5, "name": "Blink"}]},
      {"name": "Wave", "length": 0.5},
      {"name": "Gone", "length": 0}
    ],
    "transitions": [
      {"from": "Idle", "to": "Wave", "conditions": [{"param": "Open", "value": true}]}
    ]
  }]
})json";

// One way to break the valid controller. `place` and `problem` are joined with ": " to form the
// whole expected error, so a changed wording in the loader has to be changed here too.
struct InvalidCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // A single JSON patch operation as an object; the test wraps it in the array that a patch
    // needs.
    const char* patchOperation;
    const char* place;
    const char* problem;

    // GoogleTest finds this by argument-dependent lookup and prints the operation when a case
    // fails; otherwise it would show the raw bytes of the struct.
    friend void PrintTo(const InvalidCase& c, std::ostream* out) { *out << c.patchOperation; }
};

class InvalidController : public ::testing::TestWithParam<InvalidCase> {};

// Without this, a fault in the shared controller could make the cases below fail, or pass, for a
// reason other than their patch.
TEST(ControllerLoader, TheUnpatchedControllerIsValid) {
    const LoadResult result = LoadController(json::parse(kValidController));
    EXPECT_TRUE(result.definition) << result.error;
}

TEST_P(InvalidController, IsRejectedWithAnErrorNamingThePlace) {
    const json patch = json::array({json::parse(GetParam().patchOperation)});
    // patch() returns a changed copy and throws if a path it must replace, remove or copy from is
    // absent, so renaming or moving parts of kValidController can break cases that point at them.
    const LoadResult result = LoadController(json::parse(kValidController).patch(patch));
    EXPECT_FALSE(result.definition);
    EXPECT_EQ(result.error, std::string(GetParam().place) + ": " + GetParam().problem);
}

// An empty array is valid JSON but has no fields to look up, so the error can name only the
// document itself.
TEST(ControllerLoader, RejectsADocumentThatIsNoObject) {
    EXPECT_EQ(LoadController(json::array()).error, "controller: must be an object");
}

INSTANTIATE_TEST_SUITE_P(
    ControllerLoader, InvalidController,
    ::testing::Values(
        InvalidCase{"NoLayers", R"({"op": "replace", "path": "/layers", "value": []})",
                    "controller", R"("layers" must hold at least one layer)"},
        InvalidCase{"UnknownField", R"({"op": "add", "path": "/layer", "value": 1})", "controller",
                    R"(unexpected field "layer")"},
        InvalidCase{
            "DuplicateParameter",
            R"({"op": "add", "path": "/parameters/-", "value": {"name": "Open", "type": "int"}})",
            "parameter 'Open'", "duplicate name"},
        InvalidCase{"UnknownParameterType",
                    R"({"op": "replace", "path": "/parameters/0/type", "value": "float"})",
                    "parameter 'Open'", R"("type" must be one of bool, trigger, int)"},
        InvalidCase{"FractionalIntDefault",
                    R"({"op": "add", "path": "/parameters/2/default", "value": 1.5})",
                    "parameter 'Count'", R"("default" must be a whole number)"},
        InvalidCase{"NumericBoolDefault",
                    R"({"op": "add", "path": "/parameters/0/default", "value": 1})",
                    "parameter 'Open'", R"("default" must be true or false)"},
        InvalidCase{"DuplicateLayer", R"({"op": "copy", "from": "/layers/0", "path": "/layers/-"})",
                    "layer 'BaseLayer'", "duplicate name"},
        InvalidCase{"UnknownDefaultState",
                    R"({"op": "replace", "path": "/layers/0/defaultState", "value": "Sleep"})",
                    "layer 'BaseLayer'", R"("defaultState" names unknown state 'Sleep')"},
        InvalidCase{"DuplicateState",
                    R"({"op": "copy", "from": "/layers/0/states/1", "path": "/layers/0/states/-"})",
                    "layer 'BaseLayer', state 'Wave'", "duplicate name"},
        InvalidCase{"UnnamedState",
                    R"({"op": "add", "path": "/layers/0/states/-", "value": {"length": 1}})",
                    "layer 'BaseLayer', states[3]", R"("name" must be a non-empty text)"},
        InvalidCase{"NegativeLength",
                    R"({"op": "replace", "path": "/layers/0/states/1/length", "value": -1})",
                    "layer 'BaseLayer', state 'Wave'",
                    R"("length" must be a number of seconds, 0 or more)"},
        InvalidCase{"MisspeltStateField",
                    R"({"op": "add", "path": "/layers/0/states/1/loops", "value": true})",
                    "layer 'BaseLayer', state 'Wave'", R"(unexpected field "loops")"},
        InvalidCase{"LoopingZeroLength",
                    R"({"op": "add", "path": "/layers/0/states/2/loop", "value": true})",
                    "layer 'BaseLayer', state 'Gone'", "a state of length 0 cannot loop"},
        InvalidCase{
            "UnknownProperty",
            R"({"op": "replace", "path": "/layers/0/states/0/tracks/0/property", "value": "size"})",
            "layer 'BaseLayer', state 'Idle', tracks[0]",
            R"("property" must be one of position, scale, rotation, colour, opacity, sprite)"},
        InvalidCase{"NoKeys",
                    R"({"op": "replace", "path": "/layers/0/states/0/tracks/0/keys", "value": []})",
                    "layer 'BaseLayer', state 'Idle', tracks[0]",
                    R"("keys" must hold at least one key)"},
        InvalidCase{
            "SecondTrackForOneProperty",
            R"({"op": "copy", "from": "/layers/0/states/0/tracks/0", "path": "/layers/0/states/0/tracks/-"})",
            "layer 'BaseLayer', state 'Idle', tracks[4]",
            "another track already animates position of target ''"},
        InvalidCase{
            "TwoNumbersForAPosition",
            R"({"op": "replace", "path": "/layers/0/states/0/tracks/0/keys/0/value", "value": [0, 0]})",
            "layer 'BaseLayer', state 'Idle', tracks[0], keys[0]",
            R"("value" of position must be 3 numbers [x, y, z])"},
        InvalidCase{"KeyWithoutValue",
                    R"({"op": "remove", "path": "/layers/0/states/0/tracks/0/keys/0/value"})",
                    "layer 'BaseLayer', state 'Idle', tracks[0], keys[0]",
                    R"("value" of position must be 3 numbers [x, y, z])"},
        InvalidCase{
            "KeysOutOfOrder",
            R"({"op": "add", "path": "/layers/0/states/0/tracks/0/keys/0", "value": {"time": 0.75, "value": [0, 0, 0]}})",
            "layer 'BaseLayer', state 'Idle', tracks[0], keys[1]",
            R"("time" is earlier than the key before it)"},
        InvalidCase{
            "BadHexColour",
            R"({"op": "replace", "path": "/layers/0/states/0/tracks/1/keys/0/value", "value": "#12345G"})",
            "layer 'BaseLayer', state 'Idle', tracks[1], keys[0]",
            R"("value" of colour must be [r, g, b, a] in 0..1 or "#RRGGBB" / "#RRGGBBAA")"},
        InvalidCase{
            "ColourChannelAboveOne",
            R"({"op": "replace", "path": "/layers/0/states/0/tracks/1/keys/0/value", "value": [1, 2, 0, 1]})",
            "layer 'BaseLayer', state 'Idle', tracks[1], keys[0]",
            R"("value" of colour must be [r, g, b, a] in 0..1 or "#RRGGBB" / "#RRGGBBAA")"},
        InvalidCase{
            "TextRotation",
            R"({"op": "replace", "path": "/layers/0/states/0/tracks/2/keys/0/value", "value": "90"})",
            "layer 'BaseLayer', state 'Idle', tracks[2], keys[0]",
            R"("value" of rotation must be a number)"},
        InvalidCase{
            "EmptySpriteName",
            R"({"op": "replace", "path": "/layers/0/states/0/tracks/3/keys/0/value", "value": ""})",
            "layer 'BaseLayer', state 'Idle', tracks[3], keys[0]",
            R"("value" of sprite must be a picture name)"},
        InvalidCase{
            "EventPastLength",
            R"({"op": "replace", "path": "/layers/0/states/0/events/0/time", "value": 1.5})",
            "layer 'BaseLayer', state 'Idle', events[0]", R"("time" is past the state's length)"},
        InvalidCase{
            "UnknownSourceState",
            R"({"op": "replace", "path": "/layers/0/transitions/0/from", "value": "Sleep"})",
            "layer 'BaseLayer', transitions[0]", R"("from" names unknown state 'Sleep')"},
        InvalidCase{"UnknownTargetState",
                    R"({"op": "replace", "path": "/layers/0/transitions/0/to", "value": "Sleep"})",
                    "layer 'BaseLayer', transitions[0]", R"("to" names unknown state 'Sleep')"},
        InvalidCase{"NeitherConditionsNorExitTime",
                    R"({"op": "remove", "path": "/layers/0/transitions/0/conditions"})",
                    "layer 'BaseLayer', transitions[0]", R"(needs "conditions" or an "exitTime")"},
        InvalidCase{"ZeroExitTime",
                    R"({"op": "add", "path": "/layers/0/transitions/0/exitTime", "value": 0})",
                    "layer 'BaseLayer', transitions[0]",
                    R"("exitTime" must be a number greater than 0)"},
        InvalidCase{"ReenteringFromANamedState",
                    R"({"op": "add", "path": "/layers/0/transitions/0/canReenter", "value": true})",
                    "layer 'BaseLayer', transitions[0]",
                    R"("canReenter" only applies to transitions from "*")"},
        InvalidCase{
            "UnknownConditionParameter",
            R"({"op": "replace", "path": "/layers/0/transitions/0/conditions/0/param", "value": "Closed"})",
            "layer 'BaseLayer', transitions[0], conditions[0]", "unknown parameter 'Closed'"},
        InvalidCase{
            "NumberForABool",
            R"({"op": "replace", "path": "/layers/0/transitions/0/conditions/0/value", "value": 1})",
            "layer 'BaseLayer', transitions[0], conditions[0]",
            R"("value" of bool 'Open' must be true or false)"},
        InvalidCase{
            "ValueForATrigger",
            R"({"op": "replace", "path": "/layers/0/transitions/0/conditions/0/param", "value": "Tap"})",
            "layer 'BaseLayer', transitions[0], conditions[0]", R"(unexpected field "value")"},
        InvalidCase{
            "UnknownComparison",
            R"({"op": "replace", "path": "/layers/0/transitions/0/conditions/0", "value": {"param": "Count", "op": ">=", "value": 1}})",
            "layer 'BaseLayer', transitions[0], conditions[0]",
            R"("op" must be one of ==, !=, >, <)"},
        InvalidCase{
            "FractionForAnInt",
            R"({"op": "replace", "path": "/layers/0/transitions/0/conditions/0", "value": {"param": "Count", "op": ">", "value": 1.5}})",
            "layer 'BaseLayer', transitions[0], conditions[0]",
            R"("value" of int 'Count' must be a whole number)"}),
    [](const ::testing::TestParamInfo<InvalidCase>& info) { return info.param.name; });

}  // namespace
}  // namespace engine::anim
