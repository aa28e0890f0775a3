#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// "#RRGGBB" (opaque) or "#RRGGBBAA", as content and mark-up write colours.
std::optional<Colour> ParseHexColour(std::string_view text);

}  // namespace engine
