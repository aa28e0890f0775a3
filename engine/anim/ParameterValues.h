#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/anim/ControllerDefinition.h"

namespace engine::anim {

// The live values of one runtime's parameters. Names resolve only to a parameter of the asked
// kind, so setting a bool called "Tap" when "Tap" is a trigger counts as an unknown name.
class ParameterValues {
public:
    // `definition` must outlive this object.
    explicit ParameterValues(const ControllerDefinition& definition);

    // False, and nothing changes, when no parameter of that kind has the name.
    bool Set(std::string_view name, ParameterKind kind, int value);
    std::optional<int> Get(std::string_view name, ParameterKind kind) const;

    bool AllHold(const std::vector<Condition>& conditions) const;
    // Clears the triggers among `conditions`: the transition that tested them has used them up.
    void ConsumeTriggers(const std::vector<Condition>& conditions);

private:
    std::optional<std::size_t> Find(std::string_view name, ParameterKind kind) const;

    const ControllerDefinition* definition_;
    std::vector<int> values_;
};

}  // namespace engine::anim
