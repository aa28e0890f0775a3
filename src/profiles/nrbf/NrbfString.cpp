/*
 * Writes and reads one string framed by a fixed run of header fields, a variable-length size and
 * an end byte. Both directions walk the same table of fixed fields, so the layout is stated once
 * and cannot drift between them. Decoding passes a single reader through the steps in stream
 * order, each consuming its bytes, and stops at the first failure. Failures travel as views of
 * literals and become an owned string only in the result.
 */
#include "src/profiles/nrbf/NrbfString.h"

#include <array>
#include <utility>
#include <variant>

#include "src/profiles/nrbf/Utf8Validation.h"

namespace tovik::nrbf {
namespace {

// A field before the string's length whose value is always the same.
struct FixedField {
    // Width in bytes, 1 or 4 in the table; the codec helpers work in 32 bits, so it must not
    // exceed 4.
    std::size_t size;
    std::int32_t value;
    // Must view a literal, since Failure copies the view and not the characters.
    std::string_view mismatch;
};

// The serialization header record, then the record type and object id of the string.
constexpr std::array kFixedFields = {
    FixedField{1, 0x00, "NRBF stream does not start with a serialization header"},
    FixedField{4, 1, "NRBF root id is not 1"},
    FixedField{4, -1, "NRBF header id is not -1"},
    FixedField{4, 1, "NRBF major version is not 1"},
    FixedField{4, 0, "NRBF minor version is not 0"},
    FixedField{1, 0x06, "NRBF root object is not a string"},
    FixedField{4, 1, "NRBF string object id is not the root id"},
};

constexpr std::uint8_t kMessageEnd = 0x0B;
constexpr std::size_t kMaxLengthPrefixBytes = 5;
constexpr std::uint8_t kMoreLengthBytes = 0x80;
constexpr std::uint8_t kLengthBits = 0x7F;
// In a five-byte prefix only three bits remain below 2^31.
constexpr std::uint8_t kMaxFifthLengthByte = 0x07;

constexpr std::string_view kTruncated = "NRBF stream ends early";

// A type of its own keeps an error apart from a decoded string inside Outcome.
struct Failure {
    std::string_view text;
};

template <class T>
using Outcome = std::variant<T, Failure>;

class StreamReader {
public:
    explicit StreamReader(std::span<const std::uint8_t> stream) : rest_(stream) {}

    std::size_t Remaining() const { return rest_.size(); }

    // The next `count` bytes, or nothing when fewer remain.
    std::optional<std::span<const std::uint8_t>> Take(std::size_t count) {
        // Comparing before slicing matters because first() and subspan() have undefined behavior
        // past the end. A refused request consumes nothing.
        if (count > rest_.size()) {
            return std::nullopt;
        }
        const auto taken = rest_.first(count);
        rest_ = rest_.subspan(count);
        return taken;
    }

private:
    std::span<const std::uint8_t> rest_;
};

void AppendLittleEndian(std::vector<std::uint8_t>& out, const FixedField& field) {
    // Going through unsigned makes the shifts well defined for negative values: -1 becomes
    // 0xFFFFFFFF and is written as four FF bytes.
    const auto bits = static_cast<std::uint32_t>(field.value);
    for (std::size_t index = 0; index < field.size; ++index) {
        out.push_back(static_cast<std::uint8_t>(bits >> (8 * index)));
    }
}

// Emits seven bits at a time, lowest first, with the high bit set on each byte but the last. For
// 200, the low bits 0x48 become 0xC8, then 200 >> 7 leaves 0x01. Zero skips the loop and still
// gives one 0x00 byte.
void AppendLengthPrefix(std::vector<std::uint8_t>& out, std::size_t length) {
    while (length > kLengthBits) {
        out.push_back(static_cast<std::uint8_t>(length & kLengthBits) | kMoreLengthBytes);
        length >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(length));
}

std::uint32_t LittleEndian(std::span<const std::uint8_t> bytes) {
    std::uint32_t value = 0;
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        value |= std::uint32_t{bytes[index]} << (8 * index);
    }
    return value;
}

std::optional<Failure> ReadFixedFields(StreamReader& in) {
    for (const FixedField& field : kFixedFields) {
        const auto bytes = in.Take(field.size);
        if (!bytes) {
            return Failure{kTruncated};
        }
        // Both sides are unsigned, so the bytes FF FF FF FF match a value of -1.
        if (LittleEndian(*bytes) != static_cast<std::uint32_t>(field.value)) {
            return Failure{field.mismatch};
        }
    }
    return std::nullopt;
}

// Checks a complete prefix whose last byte is `last`, at position `index`.
std::optional<Failure> CheckLengthPrefixEnd(std::size_t index, std::uint8_t last) {
    // A final zero adds no bits: 82 00 means 2, just as 02 does. Position 0 is exempt because a
    // lone 00 is the empty string's length.
    if (index > 0 && last == 0) {
        return Failure{"NRBF string length is not in its shortest form"};
    }
    // The fifth byte is shifted by 28, so 0x07 over 28 set bits gives 2147483647, while 0x08 would
    // already be 2^31.
    if (index == kMaxLengthPrefixBytes - 1 && last > kMaxFifthLengthByte) {
        return Failure{"NRBF string length exceeds 2147483647"};
    }
    return std::nullopt;
}

Outcome<std::size_t> ReadLength(StreamReader& in) {
    std::size_t length = 0;
    for (std::size_t index = 0; index < kMaxLengthPrefixBytes; ++index) {
        const auto byte = in.Take(1);
        if (!byte) {
            return Failure{kTruncated};
        }
        const std::uint8_t bits = (*byte)[0];
        // The first byte holds the lowest bits: C8 01 gives 0x48 | (1 << 7), which is 200.
        length |= static_cast<std::size_t>(bits & kLengthBits) << (7 * index);
        if ((bits & kMoreLengthBytes) == 0) {
            if (const auto failure = CheckLengthPrefixEnd(index, bits)) {
                return *failure;
            }
            return length;
        }
    }
    return Failure{"NRBF string length prefix is longer than five bytes"};
}

Outcome<std::string> ReadText(StreamReader& in) {
    const Outcome<std::size_t> length = ReadLength(in);
    if (const auto* failure = std::get_if<Failure>(&length)) {
        return *failure;
    }
    // The claimed length is compared with the bytes present before a string is built, so a huge
    // prefix in a short stream allocates nothing.
    const auto bytes = in.Take(std::get<std::size_t>(length));
    if (!bytes) {
        return Failure{"NRBF string length runs past the end of the stream"};
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    if (!IsValidUtf8(text)) {
        return Failure{"NRBF string is not valid UTF-8"};
    }
    return std::string(text);
}

std::optional<Failure> ReadMessageEnd(StreamReader& in) {
    const auto byte = in.Take(1);
    // A missing byte and a wrong one give the same failure; the test for absence must come first,
    // before the byte is read.
    if (!byte || (*byte)[0] != kMessageEnd) {
        return Failure{"NRBF string is not followed by a message end record"};
    }
    if (in.Remaining() > 0) {
        return Failure{"NRBF stream has bytes after its message end record"};
    }
    return std::nullopt;
}

DecodeResult Failed(Failure failure) {
    return {std::nullopt, std::string(failure.text)};
}

}  // namespace

std::vector<std::uint8_t> EncodeString(std::string_view utf8Text) {
    std::vector<std::uint8_t> out;
    for (const FixedField& field : kFixedFields) {
        AppendLittleEndian(out, field);
    }
    AppendLengthPrefix(out, utf8Text.size());
    out.insert(out.end(), utf8Text.begin(), utf8Text.end());
    out.push_back(kMessageEnd);
    return out;
}

DecodeResult DecodeString(std::span<const std::uint8_t> stream) {
    if (stream.empty()) {
        return Failed({"NRBF stream is empty"});
    }
    // Checked before parsing, so an oversized stream is reported by its size whatever it contains.
    if (stream.size() > kMaxStreamBytes) {
        return {std::nullopt,
                "NRBF stream is larger than " + std::to_string(kMaxStreamBytes) + " bytes"};
    }
    StreamReader in(stream);
    if (const auto failure = ReadFixedFields(in)) {
        return Failed(*failure);
    }
    Outcome<std::string> text = ReadText(in);
    if (const auto* failure = std::get_if<Failure>(&text)) {
        return Failed(*failure);
    }
    if (const auto failure = ReadMessageEnd(in)) {
        return Failed(*failure);
    }
    // The text is moved out of the variant, which is why `text` is not const.
    return {std::move(std::get<std::string>(text)), {}};
}

}  // namespace tovik::nrbf
