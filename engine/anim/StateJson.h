#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/ControllerDefinition.h"

namespace engine::anim::state_json {

// Reads everything a state owns; its transitions belong to the layer and are read there.
// `where` names the state's place in the file before its name is known.
State ReadState(const nlohmann::json& entry, const std::string& layerName,
                const std::string& where);

}  // namespace engine::anim::state_json
