/*
 * Decides by length and then character by character whether a text is a profile id, without
 * allocating.
 */
#include "src/profiles/ProfileId.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace tovik {
namespace {
constexpr std::size_t kLength = 36;
constexpr std::array<std::size_t, 4> kHyphens = {8, 13, 18, 23};

bool IsLowercaseHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}
}  // namespace

bool IsProfileId(std::string_view id) {
    if (id.size() != kLength) {
        return false;
    }
    for (std::size_t index = 0; index < kLength; ++index) {
        const bool hyphenPlace = std::ranges::find(kHyphens, index) != kHyphens.end();
        // Index 8 must hold '-', while index 9 must hold a hex digit, so a misplaced hyphen or an
        // uppercase 'A' fails.
        if (hyphenPlace ? id[index] != '-' : !IsLowercaseHexDigit(id[index])) {
            return false;
        }
    }
    return true;
}

}  // namespace tovik
