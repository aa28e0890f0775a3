#include "src/profiles/nrbf/Utf8Validation.h"

#include <cstddef>
#include <cstdint>

namespace tovik::nrbf {
namespace {

struct ByteRange {
    std::uint8_t low;
    std::uint8_t high;

    bool Contains(std::uint8_t byte) const { return low <= byte && byte <= high; }
};

constexpr ByteRange kContinuation{0x80, 0xBF};

// 0 for bytes that cannot start a sequence: continuations, the overlong leads C0 and C1, and
// F5 to FF, which could only start code points above U+10FFFF.
std::size_t SequenceSize(std::uint8_t lead) {
    if (lead <= 0x7F) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

// The second byte alone decides whether a three- or four-byte sequence is overlong, a
// surrogate or beyond U+10FFFF, so only its range depends on the lead.
ByteRange SecondByteRange(std::uint8_t lead) {
    switch (lead) {
        case 0xE0:
            return {0xA0, 0xBF};
        case 0xED:
            return {0x80, 0x9F};
        case 0xF0:
            return {0x90, 0xBF};
        case 0xF4:
            return {0x80, 0x8F};
        default:
            return kContinuation;
    }
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    std::size_t index = 0;
    while (index < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[index]);
        const std::size_t size = SequenceSize(lead);
        if (size == 0 || text.size() - index < size) {
            return false;
        }
        for (std::size_t offset = 1; offset < size; ++offset) {
            const ByteRange allowed = offset == 1 ? SecondByteRange(lead) : kContinuation;
            if (!allowed.Contains(static_cast<std::uint8_t>(text[index + offset]))) {
                return false;
            }
        }
        index += size;
    }
    return true;
}

}  // namespace tovik::nrbf
