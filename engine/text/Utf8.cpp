/*
 * Converts between UTF-8 and code points, turning bad input in either direction into U+FFFD
 * instead of reporting an error. For decoding, ClassifyLead tells from the first byte how many
 * bytes follow and which second bytes are allowed, and DecodeUtf8 consumes bytes as long as they
 * fit. Encoding chooses one to four bytes by the size of the value.
 */
#include "engine/text/Utf8.h"

#include <cstdint>

namespace engine::text {
namespace {

struct LeadByte {
    int continuationCount;
    char32_t initialBits;
    // The second byte's allowed range is narrower after some leads: that is what rules out
    // overlong forms, surrogates and values past U+10FFFF without decoding first.
    std::uint8_t secondLow;
    std::uint8_t secondHigh;
};

constexpr std::uint8_t kContinuationLow = 0x80;
constexpr std::uint8_t kContinuationHigh = 0xBF;

// The count is -1 because 0 already stands for a complete one-byte character.
constexpr LeadByte kInvalidLead{-1, 0, 0, 0};

constexpr LeadByte ClassifyLead(std::uint8_t byte) {
    if (byte < 0x80) {
        return {0, byte, 0, 0};
    }
    // 0x80 to 0xBF are continuation bytes and cannot start a character; 0xC0 and 0xC1 could only
    // start overlong forms of values below 0x80.
    if (byte < 0xC2) {
        return kInvalidLead;
    }
    if (byte < 0xE0) {
        return {1, byte & 0x1Fu, kContinuationLow, kContinuationHigh};
    }
    if (byte < 0xF0) {
        // After 0xE0 a second byte below 0xA0 would give a value under 0x800, an overlong form;
        // after 0xED one above 0x9F would give a surrogate.
        const std::uint8_t low = byte == 0xE0 ? 0xA0 : kContinuationLow;
        const std::uint8_t high = byte == 0xED ? 0x9F : kContinuationHigh;
        return {2, byte & 0x0Fu, low, high};
    }
    if (byte < 0xF5) {
        // After 0xF0 a second byte below 0x90 would give a value under 0x10000; after 0xF4 one
        // above 0x8F would pass U+10FFFF.
        const std::uint8_t low = byte == 0xF0 ? 0x90 : kContinuationLow;
        const std::uint8_t high = byte == 0xF4 ? 0x8F : kContinuationHigh;
        return {3, byte & 0x07u, low, high};
    }
    return kInvalidLead;
}

}  // namespace

void DecodeUtf8(std::string_view bytes, std::u32string& out) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const LeadByte lead = ClassifyLead(static_cast<std::uint8_t>(bytes[i++]));
        if (lead.continuationCount < 0) {
            out.push_back(kReplacementCharacter);
            continue;
        }
        char32_t value = lead.initialBits;
        int remaining = lead.continuationCount;
        std::uint8_t low = lead.secondLow;
        std::uint8_t high = lead.secondHigh;
        while (remaining > 0 && i < bytes.size()) {
            const auto byte = static_cast<std::uint8_t>(bytes[i]);
            // The byte that does not fit is left unread and becomes the next lead. So E2 82 41
            // gives U+FFFD and then "A".
            if (byte < low || byte > high) {
                break;
            }
            // Each byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            value = (value << 6) | (byte & 0x3Fu);
            ++i;
            --remaining;
            // The narrower range holds for the second byte only.
            low = kContinuationLow;
            high = kContinuationHigh;
        }
        out.push_back(remaining == 0 ? value : kReplacementCharacter);
    }
}

std::u32string DecodeUtf8(std::string_view bytes) {
    std::u32string characters;
    // A character takes at least one byte, so this is enough room for any input.
    characters.reserve(bytes.size());
    DecodeUtf8(bytes, characters);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string bytes;
    bytes.reserve(characters.size());
    for (char32_t c : characters) {
        // Replacing the value up front lets U+FFFD pass through the three-byte branch like any
        // other character.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            c = kReplacementCharacter;
        }
        if (c < 0x80) {
            bytes.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            bytes.push_back(static_cast<char>(0xC0 | (c >> 6)));
            bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            bytes.push_back(static_cast<char>(0xE0 | (c >> 12)));
            bytes.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            bytes.push_back(static_cast<char>(0xF0 | (c >> 18)));
            bytes.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return bytes;
}

}  // namespace engine::text
