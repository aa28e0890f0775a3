#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/Track.h"

// How a track's property and its key values are written in a controller file.
namespace engine::anim::property_json {

Property ReadProperty(const nlohmann::json& track, const std::string& where);

// `value` may be null when the key has none; that is reported like any other wrong shape.
PropertyValue ReadValue(Property property, const nlohmann::json* value, const std::string& where);

std::string_view PropertyName(Property property);

}  // namespace engine::anim::property_json
