#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ControllerDefinition.h"
#include "engine/anim/LayerPlayback.h"
#include "engine/anim/ParameterValues.h"
#include "engine/anim/Track.h"

namespace engine::anim {

// The state machine of one animated object, playing a definition that many objects share.
// Layers play independently of each other; a `layer` argument must be below LayerCount().
class ControllerRuntime {
public:
    // `definition` must not be null.
    explicit ControllerRuntime(std::shared_ptr<const ControllerDefinition> definition);

    const ControllerDefinition& Definition() const { return *definition_; }

    // Each returns false, changing nothing, when the controller has no parameter of that kind
    // and name, so the caller can report the name.
    bool SetBool(std::string_view name, bool value);
    bool SetInteger(std::string_view name, int value);
    // A trigger stays set until a transition that tests it fires, or until it is reset.
    bool SetTrigger(std::string_view name);
    bool ResetTrigger(std::string_view name);

    // Unknown names read as false and 0; HasParameter tells them apart from real values.
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool HasParameter(std::string_view name, ParameterKind kind) const;

    // Moves every layer on by `dt` seconds, then lets each take at most one transition: the first
    // ready one among the any-state transitions, then among the current state's, in file order.
    // A chain of ready transitions therefore moves one state per call. The state entered starts
    // at time 0; the rest of the step is not carried into it. `onEvent` hears, in order, the
    // events crossed in the old state and then those at time 0 of the new one; it may be empty,
    // may set parameters, but must not call Advance.
    //
    // All layers decide on the same parameter values: triggers used by a transition are cleared
    // only after every layer has decided, so two layers can answer one trigger.
    void Advance(float dt, const EventCallback& onEvent);

    std::size_t LayerCount() const { return layers_.size(); }
    // "LayerName.StateName"; its hash is StateHash of the same text.
    const std::string& CurrentStateName(std::size_t layer) const;
    std::uint32_t CurrentStateHash(std::size_t layer) const;
    double TimeInState(std::size_t layer) const;
    // Seconds; 0 for a state that is done the moment it starts.
    double StateLength(std::size_t layer) const;
    // Time in state over its length. It passes 1 once the length has elapsed and keeps growing,
    // for looping and non-looping states alike; a state of length 0 reports 1 from the start.
    double NormalisedTime(std::size_t layer) const;

    // Replaces `out` with the current value of every track of every layer's current state. Later
    // layers come after earlier ones, so applying them in order lets later layers override.
    // Reusing one vector across frames keeps sampling free of allocations.
    void Sample(std::vector<TrackSample>& out) const;

private:
    const Transition* ReadyTransition(const LayerPlayback& layer) const;

    std::shared_ptr<const ControllerDefinition> definition_;
    ParameterValues parameters_;
    std::vector<LayerPlayback> layers_;
};

}  // namespace engine::anim
