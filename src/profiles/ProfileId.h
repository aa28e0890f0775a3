#pragma once

#include <string_view>

namespace tovik {

// Whether `id` is a UUID in its 36-character lowercase hyphenated form (8-4-4-4-12 hex digits).
// Only such an id becomes part of a file name, so no profile text can name a path.
bool IsProfileId(std::string_view id);

}  // namespace tovik
