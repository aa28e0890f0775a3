#pragma once

#include <string>
#include <string_view>

#include "src/profiles/PlayerData.h"

namespace tovik {

// The inner layer of a profile file: compact JSON with the stored fields as keys, in their
// declaration order.
std::string ToJsonText(const PlayerData& player);

// Applies `text` onto `player`: present keys set their field, absent ones keep it, unknown
// ones are ignored. Returns the failure, and leaves `player` untouched, when the text is not
// a JSON object, a known key has the wrong type, or two reports share a skill; else empty.
std::string ApplyJsonText(std::string_view text, PlayerData& player);

}  // namespace tovik
