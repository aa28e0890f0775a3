#pragma once

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/ControllerLoader.h"
#include "engine/anim/ControllerRuntime.h"

namespace engine {

// Readable values in failure messages.
inline void PrintTo(const Vec3& v, std::ostream* out) {
    *out << "Vec3(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(const Colour& c, std::ostream* out) {
    *out << "Colour(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

}  // namespace engine

namespace engine::anim::test_support {

// A controller the test writes inline must load; if it does not, the test fails with the
// loader's message.
inline std::shared_ptr<const ControllerDefinition> Load(const nlohmann::json& document) {
    LoadResult result = LoadController(document);
    if (!result.definition) {
        throw std::runtime_error(result.error);
    }
    return result.definition;
}

// A controller with one layer, "BaseLayer", starting in the first of `states`.
inline nlohmann::json OneLayer(std::string_view states, std::string_view transitions = "[]",
                               std::string_view parameters = "[]") {
    nlohmann::json layer;
    layer["name"] = "BaseLayer";
    layer["states"] = nlohmann::json::parse(states);
    layer["defaultState"] = layer["states"][0]["name"];
    layer["transitions"] = nlohmann::json::parse(transitions);
    nlohmann::json document;
    document["parameters"] = nlohmann::json::parse(parameters);
    document["layers"] = nlohmann::json::array({layer});
    return document;
}

inline ControllerRuntime OneLayerRuntime(std::string_view states,
                                         std::string_view transitions = "[]",
                                         std::string_view parameters = "[]") {
    return ControllerRuntime(Load(OneLayer(states, transitions, parameters)));
}

// Collects the names of the events a runtime reports, in order.
struct EventLog {
    std::vector<std::string> names;

    EventCallback Recorder() {
        return [this](std::size_t, std::string_view name) { names.emplace_back(name); };
    }
};

}  // namespace engine::anim::test_support
