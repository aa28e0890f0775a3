#pragma once

#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

#include "src/automation/Target.h"

namespace tovik::automation {

inline constexpr std::size_t kDumpedEntries = 20;

// What a person reading a failed run wants to know of the app:
// {"scene","menu","stack","objects","sounds","events","gameTime","unscaledTime"}: every object a
// person can see or touch as {"path","text","at","taps"} (a text only where one is shown), and
// the last kDumpedEntries sounds and events.
nlohmann::ordered_json StateDump(const Target& app);
// The dump as indented JSON text; text that is not UTF-8 is replaced rather than refused.
std::string StateDumpText(const Target& app);

}  // namespace tovik::automation
