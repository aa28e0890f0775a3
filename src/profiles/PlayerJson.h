#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "src/profiles/PlayerData.h"

namespace tovik {

// The inner layer of a profile file: compact JSON with the stored fields as keys, in their
// declaration order.
std::string ToJsonText(const PlayerData& player);

// The most bytes a text field keeps when read: far more than the profile form lets anyone
// type, and few enough that a damaged file cannot stall the screens that show it.
inline constexpr std::size_t kMaxTextFieldBytes = 256;

// Applies `text` onto `player`: present keys set their field, absent ones keep it, unknown
// ones are ignored. Returns the failure, and leaves `player` untouched, when the text is not
// a JSON object or a known key has the wrong type; else empty. A gender or skill this version
// does not know is kept as its number; two reports of one skill become one, and longer texts
// are cut: each such mend adds a line to `notes`.
std::string ApplyJsonText(std::string_view text, PlayerData& player,
                          std::vector<std::string>& notes);
// The same, without the notes.
std::string ApplyJsonText(std::string_view text, PlayerData& player);

}  // namespace tovik
