/*
 * Name lookups for controllers and layers, all sharing one linear search that returns an index,
 * the form in which transitions and conditions refer to states and parameters.
 */
#include "engine/anim/ControllerDefinition.h"

#include <algorithm>

namespace engine::anim {
namespace {

template <typename Named>
std::optional<std::size_t> IndexOfName(const std::vector<Named>& items, std::string_view name) {
    // The first match wins, so unique names are up to whoever fills the list; an empty list gives
    // nullopt.
    const auto found = std::find_if(items.begin(), items.end(),
                                    [name](const Named& item) { return item.name == name; });
    if (found == items.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - items.begin());
}

}  // namespace

std::optional<std::size_t> Layer::FindState(std::string_view stateName) const {
    return IndexOfName(states, stateName);
}

std::optional<std::size_t> ControllerDefinition::FindParameter(
    std::string_view parameterName) const {
    return IndexOfName(parameters, parameterName);
}

std::optional<std::size_t> ControllerDefinition::FindLayer(std::string_view layerName) const {
    return IndexOfName(layers, layerName);
}

}  // namespace engine::anim
