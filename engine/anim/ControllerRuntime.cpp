/*
 * Runs one object's layers over a shared definition. Parameters go by name and kind into a single
 * store that the conditions of all layers test. Advance moves each layer's clock, looks for one
 * ready transition and enters its target, keeping the transitions taken in a list so that their
 * triggers are cleared at the end. The state getters and Sample only read what the last Advance
 * left behind.
 */
#include "engine/anim/ControllerRuntime.h"

#include <utility>

namespace engine::anim {

// `definition_` must stay declared ahead of `parameters_`: members initialise in declaration
// order, and the store is built from `*definition_` because the argument has been moved from by
// then.
ControllerRuntime::ControllerRuntime(std::shared_ptr<const ControllerDefinition> definition)
    : definition_(std::move(definition)), parameters_(*definition_) {
    layers_.reserve(definition_->layers.size());
    for (std::size_t i = 0; i < definition_->layers.size(); ++i) {
        layers_.emplace_back(definition_->layers[i], i);
    }
}

bool ControllerRuntime::SetBool(std::string_view name, bool value) {
    return parameters_.Set(name, ParameterKind::Bool, value ? 1 : 0);
}

bool ControllerRuntime::SetInteger(std::string_view name, int value) {
    return parameters_.Set(name, ParameterKind::Int, value);
}

bool ControllerRuntime::SetTrigger(std::string_view name) {
    return parameters_.Set(name, ParameterKind::Trigger, 1);
}

bool ControllerRuntime::ResetTrigger(std::string_view name) {
    return parameters_.Set(name, ParameterKind::Trigger, 0);
}

bool ControllerRuntime::GetBool(std::string_view name) const {
    return parameters_.Get(name, ParameterKind::Bool).value_or(0) != 0;
}

int ControllerRuntime::GetInteger(std::string_view name) const {
    return parameters_.Get(name, ParameterKind::Int).value_or(0);
}

bool ControllerRuntime::HasParameter(std::string_view name, ParameterKind kind) const {
    return parameters_.Get(name, kind).has_value();
}

void ControllerRuntime::Advance(float dt, const EventCallback& onEvent) {
    std::vector<const Transition*> taken;
    for (LayerPlayback& layer : layers_) {
        layer.Advance(dt, onEvent);
        // Asked after the layer has reported its events, so a parameter set by the callback
        // already counts in this decision.
        if (const Transition* transition = ReadyTransition(layer)) {
            layer.Enter(transition->target, onEvent);
            taken.push_back(transition);
        }
    }
    // A trigger that a callback set again during this step is cleared too if a transition taken
    // here tests it.
    for (const Transition* transition : taken) {
        parameters_.ConsumeTriggers(transition->conditions);
    }
}

// An index past the last layer makes at() throw std::out_of_range, here and in the getters below.
const std::string& ControllerRuntime::CurrentStateName(std::size_t layer) const {
    return layers_.at(layer).CurrentState().fullName;
}

std::uint32_t ControllerRuntime::CurrentStateHash(std::size_t layer) const {
    return layers_.at(layer).CurrentState().fullNameHash;
}

double ControllerRuntime::StateLength(std::size_t layer) const {
    return layers_.at(layer).CurrentState().length;
}

double ControllerRuntime::TimeInState(std::size_t layer) const {
    return layers_.at(layer).TimeInState();
}

double ControllerRuntime::NormalisedTime(std::size_t layer) const {
    return layers_.at(layer).NormalisedTime();
}

void ControllerRuntime::Sample(std::vector<TrackSample>& out) const {
    out.clear();
    for (const LayerPlayback& layer : layers_) {
        layer.Sample(out);
    }
}

const Transition* ControllerRuntime::ReadyTransition(const LayerPlayback& layer) const {
    // An empty condition list holds, so the exit time alone decides then. With exitTime 1 and a
    // length of 0.5 s, 0.4 s gives 0.8 and waits, while 0.6 s gives 1.2 and fires.
    const auto ready = [&](const Transition& transition) {
        return parameters_.AllHold(transition.conditions) &&
               (!transition.exitTime || layer.NormalisedTime() >= *transition.exitTime);
    };
    for (const Transition& transition : layer.Definition().anyStateTransitions) {
        // Without this test, an any-state transition whose conditions stay true would restart its
        // target on every step.
        const bool reentering = transition.target == layer.CurrentStateIndex();
        if ((transition.canReenter || !reentering) && ready(transition)) {
            return &transition;
        }
    }
    for (const Transition& transition : layer.CurrentState().transitions) {
        if (ready(transition)) {
            return &transition;
        }
    }
    return nullptr;
}

}  // namespace engine::anim
