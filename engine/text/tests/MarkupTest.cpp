/*
 * Checks how markup turns into characters and styles: which tags are recognised, how they nest and
 * combine, and what is kept as literal text. Parsing gives the characters without their tags, a
 * list of style runs and a list of link ids, and a style refers to its link by index into that
 * list. The tests expand the runs to one style per character. Plain text, and templates that mix
 * it with markup, are covered too.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/RichText.h"

namespace engine::text {
namespace {

// A tag with six digits is opaque; eight digits add alpha, where 80 is hexadecimal for 128 of 255.
constexpr Colour kRed{1, 0, 0, 1};
constexpr Colour kGreen{0, 1, 0, 1};
constexpr Colour kHalfBlue{0, 0, 1, 128.0f / 255.0f};

// The style of every character, so that a test states what each one looks like.
std::vector<TextStyle> StylesOf(const RichText& text) {
    // Runs are expanded in order, so a run of 3 adds three equal styles, and a gap between runs
    // would show up as a wrong length or shifted styles.
    std::vector<TextStyle> styles;
    for (const StyleRun& run : text.Runs()) {
        styles.insert(styles.end(), run.count, run.style);
    }
    return styles;
}

// The fields are colour, mark and link, in that order; an empty one means that no such tag
// applies.
TextStyle Coloured(Colour colour) {
    return {colour, std::nullopt, std::nullopt};
}

TEST(MarkupTest, TagsStyleTheCharactersBetweenThemAndAreNoCharacters) {
    const RichText text = RichText::Parse(
        "a<color=#FF0000>b</color><mark=#0000FF80>c</mark><link=\"more\">d</link>e");

    EXPECT_EQ(text.Characters(), U"abcde");
    const std::vector<TextStyle> expected{{},
                                          Coloured(kRed),
                                          {std::nullopt, kHalfBlue, std::nullopt},
                                          {std::nullopt, std::nullopt, 0u},
                                          {}};
    EXPECT_EQ(StylesOf(text), expected);
    EXPECT_EQ(text.LinkIds(), std::vector<std::string>{"more"});
}

// Closing the inner colour goes back to red, not to no colour, so open tags of a kind have to be
// remembered as a stack.
TEST(MarkupTest, NestedTagsOfOneKindRestoreTheOuterOneWhenTheyClose) {
    const RichText text = RichText::Parse("<color=#FF0000>a<color=#00FF00>b</color>c</color>d");

    const std::vector<TextStyle> expected{Coloured(kRed), Coloured(kGreen), Coloured(kRed), {}};
    EXPECT_EQ(StylesOf(text), expected);
}

// None of the tags is closed: an open tag applies up to the end of the text.
TEST(MarkupTest, TagsOfDifferentKindsCombine) {
    const RichText text = RichText::Parse("<link=top><color=#FF0000><mark=#0000FF80>x");

    EXPECT_EQ(StylesOf(text), (std::vector<TextStyle>{TextStyle{kRed, kHalfBlue, 0u}}));
}

// A link index stands for one unbroken stretch of characters. When "b" closes, "z" falls under "a"
// again but gets a new index, 2, with the id repeated.
TEST(MarkupTest, ALinkInterruptedByAnotherBecomesTwoLinksWithTheSameId) {
    const RichText text = RichText::Parse("<link=a>x<link=b>y</link>z</link>");

    EXPECT_EQ(text.LinkIds(), (std::vector<std::string>{"a", "b", "a"}));
    const std::vector<TextStyle> styles = StylesOf(text);
    EXPECT_EQ(styles[0].link, 0u);
    EXPECT_EQ(styles[1].link, 1u);
    EXPECT_EQ(styles[2].link, 2u);
}

// An id is listed only once a character carries its link.
TEST(MarkupTest, AnEmptyLinkLeavesNoLink) {
    EXPECT_TRUE(RichText::Parse("a<link=x></link>b").LinkIds().empty());
}

TEST(MarkupTest, ClosersWithNothingOpenAreDropped) {
    const RichText text = RichText::Parse("a</color>b</mark></link>c");

    EXPECT_EQ(text.Characters(), U"abc");
    EXPECT_EQ(StylesOf(text), std::vector<TextStyle>(3));
}

class LiteralMarkupTest : public ::testing::TestWithParam<const char*> {};

// Anything that is not exactly a known tag is shown as written, never dropped.
TEST_P(LiteralMarkupTest, IsShownAsText) {
    const RichText text = RichText::Parse(GetParam());

    // Building the expected text from single bytes gives one code point per byte, which holds only
    // while the cases below are plain ASCII.
    EXPECT_EQ(text.Characters(), std::u32string(GetParam(), GetParam() + std::strlen(GetParam())));
    EXPECT_EQ(StylesOf(text), std::vector<TextStyle>(text.Size()));
}

// The cases vary one detail at a time: unknown names, wrong digit counts or digits, upper case,
// stray spaces, a missing bracket, and link ids that are empty, unquoted with a space, or hold a
// quote.
INSTANTIATE_TEST_SUITE_P(Malformed, LiteralMarkupTest,
                         ::testing::Values("<b>bold</b>", "<color=red>", "<color=#FF00>",
                                           "<color=#GG0000>", "<color>", "<COLOR=#FF0000>",
                                           "<color = #FF0000>", "<mark=#FF0000", "</color >",
                                           "<link=>", "<link=\"\">", "<link=a b>",
                                           "<link=\"a\"b\">", "1 < 2 > 0", "<<>>", "<", ">"));

// The first bracket starts no tag and is kept as text, and reading resumes at the very next
// character, so the second bracket can still open one.
TEST(MarkupTest, AStrayAngleBracketBeforeATagLeavesTheTagWorking) {
    const RichText text = RichText::Parse("<<color=#FF0000>a");

    EXPECT_EQ(text.Characters(), U"<a");
    EXPECT_EQ(StylesOf(text), (std::vector<TextStyle>{{}, Coloured(kRed)}));
}

TEST(MarkupTest, PlainTextIsNeverReadAsMarkup) {
    const RichText text = RichText::Plain("<color=#FF0000>Ana</color>");

    EXPECT_EQ(text.Characters(), U"<color=#FF0000>Ana</color>");
    EXPECT_EQ(StylesOf(text), std::vector<TextStyle>(text.Size()));
}

// Tags stay open from one builder call to the next, so the red covers all six characters of
// "<b>Ana". The three before it and the one after have no style.
TEST(MarkupTest, ATypedNameInsideATemplateTakesTheTemplatesStyleButStaysLiteral) {
    const RichText text =
        RichTextBuilder().Markup("Hi <color=#FF0000>").Plain("<b>Ana").Markup("</color>!").Build();

    EXPECT_EQ(text.Characters(), U"Hi <b>Ana!");
    std::vector<TextStyle> expected(3);
    expected.insert(expected.end(), 6, Coloured(kRed));
    expected.emplace_back();
    EXPECT_EQ(StylesOf(text), expected);
}

// The red letter has index 6, after five letters and a space, though it starts at byte 8 because
// two of those letters take two bytes each. The invalid last byte becomes one replacement
// character and, unstyled, the third run.
TEST(MarkupTest, IndicesCountCodePointsNotBytes) {
    const RichText text = RichText::Parse("Ñandú <color=#FF0000>é</color>\xFF");

    EXPECT_EQ(text.Characters(), U"Ñandú é\uFFFD");
    ASSERT_EQ(text.Runs().size(), 3u);
    EXPECT_EQ(text.Runs()[1].first, 6u);
    EXPECT_EQ(text.Runs()[1].count, 1u);
}

}  // namespace
}  // namespace engine::text
