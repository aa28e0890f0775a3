/*
 * Keeps bools, triggers and ints alike as plain ints, in a vector that runs parallel to the
 * definition's parameter list. Access by name goes through Find, which also checks the kind, while
 * conditions carry the parameter's index and read the vector directly.
 */
#include "engine/anim/ParameterValues.h"

#include <algorithm>

namespace engine::anim {
namespace {

bool Holds(const Condition& condition, int actual) {
    switch (condition.comparison) {
        case Comparison::Equal:
            return actual == condition.value;
        case Comparison::NotEqual:
            return actual != condition.value;
        case Comparison::Greater:
            return actual > condition.value;
        case Comparison::Less:
            return actual < condition.value;
    }
    return false;
}

}  // namespace

ParameterValues::ParameterValues(const ControllerDefinition& definition)
    : definition_(&definition) {
    // Filled in definition order, so `values_[i]` belongs to `parameters[i]`; every index used in
    // this class relies on that.
    values_.reserve(definition.parameters.size());
    for (const Parameter& parameter : definition.parameters) {
        values_.push_back(parameter.defaultValue);
    }
}

bool ParameterValues::Set(std::string_view name, ParameterKind kind, int value) {
    const std::optional<std::size_t> index = Find(name, kind);
    if (index) {
        values_[*index] = value;
    }
    return index.has_value();
}

std::optional<int> ParameterValues::Get(std::string_view name, ParameterKind kind) const {
    const std::optional<std::size_t> index = Find(name, kind);
    if (!index) {
        return std::nullopt;
    }
    return values_[*index];
}

// True for an empty list, which lets a transition with only an exit time pass. Condition indices
// are used unchecked, so they must come from the same definition.
bool ParameterValues::AllHold(const std::vector<Condition>& conditions) const {
    return std::all_of(conditions.begin(), conditions.end(), [this](const Condition& condition) {
        return Holds(condition, values_[condition.parameter]);
    });
}

void ParameterValues::ConsumeTriggers(const std::vector<Condition>& conditions) {
    for (const Condition& condition : conditions) {
        // With conditions on a trigger Tap and on an int Stars > 2, firing sets Tap to 0 and
        // leaves Stars at 3.
        if (definition_->parameters[condition.parameter].kind == ParameterKind::Trigger) {
            values_[condition.parameter] = 0;
        }
    }
}

std::optional<std::size_t> ParameterValues::Find(std::string_view name, ParameterKind kind) const {
    const std::optional<std::size_t> index = definition_->FindParameter(name);
    // The kind may be looked up only once the index is known to exist.
    if (!index || definition_->parameters[*index].kind != kind) {
        return std::nullopt;
    }
    return index;
}

}  // namespace engine::anim
