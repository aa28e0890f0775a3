/*
 * Checks the conversion between UTF-8 bytes and code points in both directions. Input that cannot
 * be represented becomes U+FFFD and is not dropped, so the decoding cases also fix how many
 * replacements each kind of bad sequence gives.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/text/Utf8.h"

namespace engine::text {
namespace {

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::u32string characters;
};

class DecodeUtf8Test : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeUtf8Test, GivesCodePoints) {
    EXPECT_EQ(DecodeUtf8(GetParam().bytes), GetParam().characters);
}

// After E0 the next byte must be at least A0, so in E0 80 AF no two bytes belong together and each
// gives its own replacement. The accented bytes are split into two literals because a hex escape
// would take the following "a" as another digit.
INSTANTIATE_TEST_SUITE_P(
    Sequences, DecodeUtf8Test,
    ::testing::Values(
        DecodeCase{"Empty", "", U""},
        DecodeCase{"Accents",
                   "\xC3\x91"
                   "and\xC3\xBA",
                   U"Ñandú"},
        DecodeCase{"ThreeAndFourBytes", "\xE2\x80\x8B\xF0\x9F\x90\xB5", U"\u200B\U0001F435"},
        DecodeCase{"Highest", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
        DecodeCase{"LoneContinuation", "a\x80z", U"a\uFFFDz"},
        DecodeCase{"InvalidLeads", "\xC0\xC1\xF5\xFF", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        DecodeCase{"Overlong", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
        DecodeCase{"Surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        DecodeCase{"PastUnicode", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        // A cut-off sequence is one replacement, and the byte that cut it off is read anew.
        DecodeCase{"CutOffBeforeLetter", "\xE2\x80z", U"\uFFFDz"},
        DecodeCase{"CutOffBeforeLead", "\xF0\x9F\xC3\xB1", U"\uFFFDñ"},
        DecodeCase{"CutOffAtEnd", "ab\xF0\x9F\x90", U"ab\uFFFD"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EncodeUtf8Test, RoundTripsEveryLength) {
    const std::u32string characters = U"a\u00F1\u200B\U0001F435";
    EXPECT_EQ(DecodeUtf8(EncodeUtf8(characters)), characters);
    EXPECT_EQ(EncodeUtf8(characters).size(), 1u + 2u + 3u + 4u);
}

// The values are a surrogate and one past the highest code point, written as numbers because
// character escapes cannot name them.
TEST(EncodeUtf8Test, WritesReplacementForValuesUtf8CannotHold) {
    EXPECT_EQ(EncodeUtf8(std::u32string{char32_t{0xD800}, char32_t{0x110000}}),
              "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
}  // namespace engine::text
