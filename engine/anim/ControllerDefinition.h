#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Track.h"

namespace engine::anim {

enum class ParameterKind { Bool, Trigger, Int };

struct Parameter {
    std::string name;
    ParameterKind kind = ParameterKind::Bool;
    int defaultValue = 0;  // bools and triggers hold 0 or 1, so every kind fits one int
};

enum class Comparison { Equal, NotEqual, Greater, Less };

// "Bool is true" and "trigger is set" are both Equal 1, so one comparison serves every kind.
struct Condition {
    std::size_t parameter = 0;  // index into ControllerDefinition::parameters
    Comparison comparison = Comparison::Equal;
    int value = 0;

    friend bool operator==(const Condition&, const Condition&) = default;
};

struct Transition {
    std::size_t target = 0;             // index into Layer::states
    std::vector<Condition> conditions;  // all must hold
    std::optional<double> exitTime;     // normalised time the current state must have reached
    // Only any-state transitions read this: without it, one whose conditions keep holding would
    // restart its target every frame. A state's own transition to itself always restarts it.
    bool canReenter = false;
};

struct Event {
    double time = 0;  // seconds within the state
    std::string name;

    friend bool operator==(const Event&, const Event&) = default;
};

struct State {
    std::string name;
    std::string fullName;  // "Layer.State", what the runtime reports and StateHash hashes
    std::uint32_t fullNameHash = 0;
    double length = 0;  // seconds; 0 means done the moment it starts
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Event> events;            // by time; events at the same time keep file order
    std::vector<Transition> transitions;  // leaving this state, in file order
};

struct Layer {
    std::string name;
    std::size_t defaultState = 0;
    std::vector<State> states;
    std::vector<Transition> anyStateTransitions;  // checked before the current state's own

    std::optional<std::size_t> FindState(std::string_view stateName) const;
};

// Loaded once and shared, unchanged, by the runtimes of every object it animates.
struct ControllerDefinition {
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

    std::optional<std::size_t> FindParameter(std::string_view parameterName) const;
    std::optional<std::size_t> FindLayer(std::string_view layerName) const;
};

}  // namespace engine::anim
