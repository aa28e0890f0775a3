#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tovik {

// A version-4 (random) UUID in its 36-character lowercase hyphenated form.
std::string MakeRandomUuid();
// The same form from 16 given bytes, with the version and variant bits forced.
std::string FormatRandomUuid(std::array<std::uint8_t, 16> bytes);

}  // namespace tovik
