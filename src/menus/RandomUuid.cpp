/*
 * Fills sixteen bytes from the system's random device and turns them into UUID text; the
 * formatting step alone is deterministic.
 */
#include "src/menus/RandomUuid.h"

#include <random>

namespace tovik {

std::string MakeRandomUuid() {
    std::random_device device;
    std::uniform_int_distribution<int> byte(0, 255);
    std::array<std::uint8_t, 16> bytes{};
    for (std::uint8_t& b : bytes) {
        b = static_cast<std::uint8_t>(byte(device));
    }
    return FormatRandomUuid(bytes);
}

std::string FormatRandomUuid(std::array<std::uint8_t, 16> bytes) {
    // Just the top bits are forced: 0xFF becomes 0x4F here and 0xBF in byte 8.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Gives groups of 8-4-4-4-12 digits: 32 digits and 4 hyphens fill the 36 characters
        // reserved.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text.push_back('-');
        }
        text.push_back(kDigits[bytes[i] >> 4]);
        text.push_back(kDigits[bytes[i] & 0x0F]);
    }
    return text;
}

}  // namespace tovik
