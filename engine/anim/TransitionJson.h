#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/ControllerDefinition.h"

namespace engine::anim::transition_json {

struct LayerTransition {
    std::optional<std::size_t> source;  // empty for an any-state transition
    Transition transition;
};

// `layer` must already hold all its states and `definition` all parameters, since transitions
// name both.
LayerTransition ReadTransition(const nlohmann::json& entry, const Layer& layer,
                               const ControllerDefinition& definition, const std::string& where);

}  // namespace engine::anim::transition_json
