/*
 * Pins the string framing byte for byte in both directions and checks that each kind of damage is
 * refused with its own reason. Expected streams are assembled by small helpers from a literal
 * header and a hand-written length prefix, never by the encoder, so a mistake shared by encoder
 * and decoder cannot hide. Only the size cap test builds its input with EncodeString, after the
 * framing is covered elsewhere. Failure texts of damaged streams are matched by fragment, which
 * leaves their wording some room.
 */
#include "src/profiles/nrbf/NrbfString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tovik::nrbf {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Serialization header (root id 1, header id -1, version 1.0), then the string record's type
// and object id 1.
const Bytes kStreamStart = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00,
                            0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x01, 0x00, 0x00, 0x00};

// Joins the parts in order; an empty part adds nothing, which is how an empty text is framed.
Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

Bytes BytesOf(std::string_view text) {
    // Copies each char to an unsigned byte, so 0xC3 stays 0xC3 even where char is signed.
    return Bytes(text.begin(), text.end());
}

// A whole stream around `text`, given the length prefix it must carry.
Bytes Framed(const Bytes& lengthPrefix, std::string_view text) {
    return Concat({kStreamStart, lengthPrefix, BytesOf(text), {0x0B}});
}

struct Fixture {
    std::string_view name;
    std::string text;
    Bytes stream;
};

TEST(NrbfStringTest, FixturesEncodeToTheirExactBytesAndDecodeBack) {
    // The literal is broken up by \x61 for the letter a: a hex escape takes in every hex digit
    // after it, so a plain 'a' behind \x91 would be read as part of that escape.
    const std::string nonAscii = "\xC3\x91\x61nd\xC3\xBA";  // "Ñandú": 5 characters, 7 bytes
    const std::string codePointLimits =
        "\xC2\x80\xDF\xBF"                   // U+0080, U+07FF
        "\xE0\xA0\x80\xED\x9F\xBF"           // U+0800, U+D7FF
        "\xEE\x80\x80\xEF\xBF\xBF"           // U+E000, U+FFFF
        "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF";  // U+10000, U+10FFFF
    // The first stream is spelled out in full, independent of the helpers; its 0x19 is the 25
    // bytes of the text. The non-ASCII one carries 0x07, the count of bytes and not of its 5
    // characters. The code point limits add up to 2+2+3+3+3+3+4+4 = 24 bytes, hence 0x18.
    const std::vector<Fixture> fixtures = {
        {"users file",
         R"({"_currentPlayerIndex":0})",
         {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00,
          0x00, 0x00, 0x00, 0x00, 0x06, 0x01, 0x00, 0x00, 0x00, 0x19, 0x7B, 0x22, 0x5F,
          0x63, 0x75, 0x72, 0x72, 0x65, 0x6E, 0x74, 0x50, 0x6C, 0x61, 0x79, 0x65, 0x72,
          0x49, 0x6E, 0x64, 0x65, 0x78, 0x22, 0x3A, 0x30, 0x7D, 0x0B}},
        {"empty", "", Framed({0x00}, "")},
        {"127 bytes", std::string(127, 'a'), Framed({0x7F}, std::string(127, 'a'))},
        {"128 bytes", std::string(128, 'b'), Framed({0x80, 0x01}, std::string(128, 'b'))},
        {"200 bytes", std::string(200, 'c'), Framed({0xC8, 0x01}, std::string(200, 'c'))},
        {"16384 bytes", std::string(16384, 'd'),
         Framed({0x80, 0x80, 0x01}, std::string(16384, 'd'))},
        {"non-ASCII", nonAscii,
         Concat({kStreamStart, {0x07, 0xC3, 0x91, 0x61, 0x6E, 0x64, 0xC3, 0xBA, 0x0B}})},
        {"code point limits", codePointLimits, Framed({0x18}, codePointLimits)},
    };
    for (const Fixture& fixture : fixtures) {
        SCOPED_TRACE(fixture.name);
        // Encoding and decoding are each held against the literal stream, not against each other's
        // output.
        EXPECT_EQ(EncodeString(fixture.text), fixture.stream);
        const DecodeResult decoded = DecodeString(fixture.stream);
        EXPECT_EQ(decoded.text, fixture.text);
        EXPECT_EQ(decoded.failure, "");
    }
}

// Each length on either side of where the prefix takes another byte, and lengths whose
// continuation bit would land on a bit of its own if it were not masked off.
TEST(NrbfStringTest, TheLengthPrefixTakesAByteForEverySevenBits) {
    // The prefixes follow from splitting the length into groups of seven bits. 16383 is 127 + 127
    // * 128, so it fills two bytes as FF 7F; 16384 leaves both low groups zero and puts 1 in a
    // third, giving 80 80 01.
    const struct {
        std::size_t length;
        Bytes prefix;
    } cases[] = {
        {127, {0x7F}},
        {128, {0x80, 0x01}},
        {256, {0x80, 0x02}},
        {16383, {0xFF, 0x7F}},
        {16384, {0x80, 0x80, 0x01}},
        {32768, {0x80, 0x80, 0x02}},
        {2097151, {0xFF, 0xFF, 0x7F}},
        {2097152, {0x80, 0x80, 0x80, 0x01}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const std::string text(c.length, 'p');
        const Bytes stream = Framed(c.prefix, text);
        // Compared whole but printed by their prefix alone: the texts run to megabytes.
        const Bytes encoded = EncodeString(text);
        EXPECT_TRUE(encoded == stream)
            << "encoded with the prefix "
            << ::testing::PrintToString(
                   Bytes(encoded.begin() + kStreamStart.size(),
                         encoded.begin() + kStreamStart.size() + c.prefix.size()));
        const DecodeResult decoded = DecodeString(stream);
        EXPECT_EQ(decoded.failure, "");
        EXPECT_TRUE(decoded.text == text);
    }
}

TEST(NrbfStringTest, EveryTruncationOfAValidStreamIsRejected) {
    // The text is 130 bytes, so its prefix takes two bytes: 130 is 2 + 1 * 128, written 82 01.
    // That lets a cut fall between the two.
    const Bytes stream = Framed({0x82, 0x01}, std::string(130, 'x'));
    const std::size_t textStart = kStreamStart.size() + 2;
    for (std::size_t size = 0; size < stream.size(); ++size) {
        SCOPED_TRACE(size);
        const DecodeResult decoded = DecodeString(Bytes(stream.begin(), stream.begin() + size));
        EXPECT_FALSE(decoded.text.has_value());
        // The stream is 22 + 2 + 130 + 1 = 155 bytes. Sizes 1 to 23 stop in the header or the
        // prefix, 24 to 153 hold a full prefix but too little text, and 154 lacks only the end
        // byte.
        const std::string_view reason = size == 0                  ? "empty"
                                        : size < textStart         ? "ends early"
                                        : size < stream.size() - 1 ? "past the end"
                                                                   : "message end";
        EXPECT_NE(decoded.failure.find(reason), std::string::npos) << decoded.failure;
    }
}

struct Malformed {
    std::string_view name;
    Bytes stream;
    std::string_view reason;  // a fragment of the expected failure text
};

// `stream` with the bytes at `offset` replaced by `replacement`.
Bytes Patched(Bytes stream, std::size_t offset, const Bytes& replacement) {
    // `stream` is a copy, so the caller's bytes stay as they were. The replacement must fit behind
    // `offset`, because the copy overwrites and never grows the vector.
    std::copy(replacement.begin(), replacement.end(), stream.begin() + offset);
    return stream;
}

TEST(NrbfStringTest, MalformedStreamsAreRejectedWithTheirReason) {
    // Offsets patched below: record type 0, root id 1, header id 5, major version 9, minor version
    // 13, string record type 17, object id 18. The fields are little-endian, so patching their
    // first byte changes the lowest one.
    const Bytes valid = Framed({0x02}, "hi");
    // Several cases depend on the order of the checks. Root and object id 2 agree with each other,
    // yet the root id is refused first. A length of 2^31 - 1 passes the prefix check and fails
    // only for lack of text. The text E2 82 has both bytes its length claims, so UTF-8 validation
    // rejects it before the absent end record is noticed.
    const std::vector<Malformed> cases = {
        {"empty", {}, "empty"},
        {"cut inside the header", Bytes(valid.begin(), valid.begin() + 7), "ends early"},
        {"cut inside the length", Concat({kStreamStart, {0x80}}), "ends early"},
        {"other first record", Patched(valid, 0, {0x01}), "serialization header"},
        {"root and object id 2", Patched(Patched(valid, 1, {0x02}), 18, {0x02}), "root id"},
        {"header id 0", Patched(valid, 5, {0x00, 0x00, 0x00, 0x00}), "header id"},
        {"major version 2", Patched(valid, 9, {0x02}), "major version"},
        {"minor version 1", Patched(valid, 13, {0x01}), "minor version"},
        {"root object not a string", Patched(valid, 17, {0x05}), "not a string"},
        {"object id 2", Patched(valid, 18, {0x02}), "object id"},
        {"six-byte length", Framed({0x80, 0x80, 0x80, 0x80, 0x80, 0x00}, ""), "five bytes"},
        {"length 2^31 - 1", Framed({0xFF, 0xFF, 0xFF, 0xFF, 0x07}, ""), "past the end"},
        {"length 2^31", Framed({0x80, 0x80, 0x80, 0x80, 0x08}, ""), "2147483647"},
        {"length not shortest", Framed({0x82, 0x00}, "hi"), "shortest form"},
        {"length past the end", Framed({0x05}, "hi"), "past the end"},
        {"lone continuation byte", Framed({0x01}, "\x80"), "UTF-8"},
        {"overlong two bytes", Framed({0x02}, "\xC0\xAF"), "UTF-8"},
        {"overlong three bytes", Framed({0x03}, "\xE0\x80\xAF"), "UTF-8"},
        {"overlong four bytes", Framed({0x04}, "\xF0\x8F\xBF\xBF"), "UTF-8"},
        {"surrogate", Framed({0x03}, "\xED\xA0\x80"), "UTF-8"},
        {"above U+10FFFF", Framed({0x04}, "\xF4\x90\x80\x80"), "UTF-8"},
        {"lead byte F5", Framed({0x04}, "\xF5\x80\x80\x80"), "UTF-8"},
        {"sequence cut by the stream end", Concat({kStreamStart, {0x02, 0xE2, 0x82}}), "UTF-8"},
        {"continuation missing", Framed({0x02}, "\xC3\x61"), "UTF-8"},
        {"other last record", Patched(valid, valid.size() - 1, {0x0A}), "message end"},
        {"no last record", Bytes(valid.begin(), valid.end() - 1), "message end"},
        {"byte after the end", Concat({valid, {0x00}}), "after its message end"},
    };
    for (const Malformed& malformed : cases) {
        SCOPED_TRACE(malformed.name);
        const DecodeResult decoded = DecodeString(malformed.stream);
        EXPECT_FALSE(decoded.text.has_value());
        // The reason is checked as well, since a stream refused by some other rule would otherwise
        // pass for the intended case.
        EXPECT_NE(decoded.failure.find(malformed.reason), std::string::npos) << decoded.failure;
    }
}

TEST(NrbfStringTest, TheSizeCapAdmitsAStreamOfExactlyItsSizeAndNoMore) {
    // 22 + 4 + 1 = 27 bytes of framing. Four prefix bytes are right because the text, 27 bytes
    // below 16 MiB, lies between 2097152 and 268435455.
    const std::size_t framingBytes = kStreamStart.size() + 4 + 1;  // a four-byte length prefix
    const Bytes largest = EncodeString(std::string(kMaxStreamBytes - framingBytes, 'z'));
    // Fatal on purpose: if the size were off, the two checks below would not sit on either side of
    // the cap.
    ASSERT_EQ(largest.size(), kMaxStreamBytes);
    EXPECT_TRUE(DecodeString(largest).text.has_value());

    // One more byte would also be refused as trailing data, so the reason has to show that the
    // size check came first.
    const DecodeResult tooLarge = DecodeString(Concat({largest, {0x0B}}));
    EXPECT_FALSE(tooLarge.text.has_value());
    EXPECT_NE(tooLarge.failure.find("larger than"), std::string::npos) << tooLarge.failure;
}

}  // namespace
}  // namespace tovik::nrbf
