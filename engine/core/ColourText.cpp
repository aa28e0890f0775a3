/*
 * Reads each pair of hex digits into a channel from 0 to 1, and gives no colour at all for another
 * length, a missing '#' or a non-hex digit.
 */
#include "engine/core/ColourText.h"

#include <array>
#include <charconv>

namespace engine {

std::optional<Colour> ParseHexColour(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') {
        return std::nullopt;
    }
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; 1 + 2 * i < text.size(); ++i) {
        const char* first = text.data() + 1 + 2 * i;
        unsigned byte = 0;
        const auto [end, error] = std::from_chars(first, first + 2, byte, 16);
        // from_chars stops at the first bad character: "4G" yields 4 without an error, and only
        // the end check rejects it.
        if (error != std::errc() || end != first + 2) {
            return std::nullopt;
        }
        channels[i] = static_cast<float>(byte) / 255.0f;
    }
    return Colour{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace engine
