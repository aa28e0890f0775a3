/*
 * Checks where layout places lines and characters, with a font of round metrics so that expected
 * positions can be added up by hand. The tests lay out a short text with a few settings and read
 * the result back; wrapping, alignment and visibility limits are driven by tables of cases. The
 * visibility and reuse tests compare two layouts with each other instead. The top of the first
 * line is y = 0 and y grows upwards, so the boxes lie at negative heights.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/text/Layout.h"
#include "engine/text/tests/FixedFont.h"

namespace engine::text {
namespace {

using testing::FixedFont;

constexpr float kLetter = FixedFont::kLetter;
constexpr float kSpace = FixedFont::kSpace;

// Both ends of a line's range are inclusive, so a line holds at least one character and an empty
// text gives no lines at all. Spaces and line feeds that end a line belong to it and appear in its
// text.
std::vector<std::u32string> LineTexts(const TextLayout& layout) {
    std::vector<std::u32string> texts;
    for (const TextLine& line : layout.Lines()) {
        std::u32string text;
        for (std::size_t i = line.first; i <= line.last; ++i) {
            text.push_back(layout.Characters()[i].codePoint);
        }
        texts.push_back(text);
    }
    return texts;
}

// A width of 0 turns wrapping off, which leaves line feeds as the one thing that ends a line.
struct WrapCase {
    const char* name;
    const char* text;
    float width;
    std::vector<std::u32string> lines;
};

class WrapTest : public ::testing::TestWithParam<WrapCase> {};

// At width 44, "aa " takes 25 and "bb" would end at 45, so it moves down; "cc" after "bb " would
// end at 45 as well, which makes three lines. At width 45 "bb" still fits beside "aa".
TEST_P(WrapTest, BreaksLinesWhereExpected) {
    const WrapCase& c = GetParam();
    const TextLayout layout = Layout(RichText::Plain(c.text), FixedFont(), {.width = c.width});

    EXPECT_EQ(LineTexts(layout), c.lines);
    for (const TextLine& line : layout.Lines()) {
        for (std::size_t i = line.first; i <= line.last; ++i) {
            // The loop variable refers into the layout's own storage, so subtracting the start
            // gives the line's index. Iterating over copies would break this.
            EXPECT_EQ(layout.Characters()[i].line, &line - layout.Lines().data());
        }
    }
}

// Letters are 10 wide and spaces 5, so "aa bb " ends at 50 with "bb" ending at 45.
INSTANTIATE_TEST_SUITE_P(
    Texts, WrapTest,
    ::testing::Values(WrapCase{"Empty", "", 30, {}},
                      WrapCase{"NoWidthNoWrap", "aa bb cc", 0, {U"aa bb cc"}},
                      WrapCase{"WordEndingAtTheWidthFits", "aa bb cc", 45, {U"aa bb ", U"cc"}},
                      WrapCase{
                          "WordCrossingTheWidthMoves", "aa bb cc", 44, {U"aa ", U"bb ", U"cc"}},
                      WrapCase{"SpacesHangPastTheWidth", "ab   cd", 25, {U"ab   ", U"cd"}},
                      WrapCase{"LongWordBreaksBetweenLetters", "aaaaa", 30, {U"aaa", U"aa"}},
                      WrapCase{"LongWordAfterAShortOne", "a aaaaa", 30, {U"a ", U"aaa", U"aa"}},
                      WrapCase{"LetterWiderThanTheWidth", "ab", 5, {U"a", U"b"}},
                      WrapCase{"ZeroWidthSpaceIsABreak", "aa\u200Bbb", 30, {U"aa\u200B", U"bb"}},
                      WrapCase{"LineFeeds", "a\n\nb", 0, {U"a\n", U"\n", U"b"}},
                      WrapCase{"FinalLineFeedOpensNoLine", "a\n", 0, {U"a\n"}},
                      WrapCase{"LineFeedAndWrap", "aa aa\naa", 25, {U"aa ", U"aa\n", U"aa"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Extra spacing of 3 puts baselines 12 + 3 = 15 apart, so the second is at -8 - 15 = -23, with its
// ascender at -23 + 8 = -15 and its descender at -23 - 2 = -25.
TEST(LayoutGeometryTest, CharacterBoxesRunFromTheLineDescenderToItsAscender) {
    const TextLayout layout = Layout(RichText::Plain("ab\nc"), FixedFont(), {.lineSpacing = 3});

    ASSERT_EQ(layout.Lines().size(), 2u);
    const TextLine& second = layout.Lines()[1];
    EXPECT_EQ(layout.Lines()[0].baseline, -FixedFont::kAscender);
    EXPECT_EQ(second.baseline, -8 - 15);
    EXPECT_EQ(second.ascender, -15);
    EXPECT_EQ(second.descender, -25);

    const LaidOutCharacter& b = layout.Characters()[1];
    EXPECT_EQ(b.origin, (Vec2{kLetter, -8}));
    EXPECT_EQ(b.advance, kLetter);
    EXPECT_EQ(b.bottomLeft, (Vec2{10, -10}));
    EXPECT_EQ(b.topRight, (Vec2{20, 0}));
    // The line feed is a character too and takes index 2, so "c" is at 3.
    const LaidOutCharacter& c = layout.Characters()[3];
    EXPECT_EQ(c.bottomLeft, (Vec2{0, -25}));
    EXPECT_EQ(c.topRight, (Vec2{10, -15}));
    // The height runs from the first ascender to the last descender: one line's 10 plus one step
    // of 15. No spacing follows the last line.
    EXPECT_EQ(layout.PreferredSize(), (Vec2{20, 10 + 15}));
}

// In "AVA" the V starts at 10 - 2 = 8 and the last A at 18, since only the pair A, V kerns.
TEST(LayoutGeometryTest, KerningMovesThePenExceptAtTheStartOfALine) {
    const FixedFont font;
    const TextLayout kerned = Layout(RichText::Plain("AVA"), font, {});
    EXPECT_EQ(kerned.Characters()[1].origin.x, kLetter + FixedFont::kKernAV);
    EXPECT_EQ(kerned.Characters()[2].origin.x, 2 * kLetter + FixedFont::kKernAV);

    // The kerned V would span 18 to 28, past the width of 25, so it wraps. On its new line it
    // starts at 0, not -2: the A before it is on another line.
    const TextLayout wrapped = Layout(RichText::Plain("AAV"), font, {.width = 25});
    EXPECT_EQ(wrapped.Characters()[2].line, 1u);
    EXPECT_EQ(wrapped.Characters()[2].origin.x, 0);
}

// The font itself gives a zero-width space an advance of 10, so the layout has to override it for
// "b" to start right after "a". The line's right edge stays at 20 because the trailing space,
// carriage return and line feed are left out.
TEST(LayoutGeometryTest, ZeroWidthCharactersTakeNoRoom) {
    const TextLayout layout = Layout(RichText::Plain("a\u200Bb \r\n"), FixedFont(), {});

    EXPECT_EQ(layout.Characters()[2].origin.x, kLetter);
    EXPECT_EQ(layout.Lines()[0].right, 2 * kLetter);
}

// With a width of 0, lines are aligned within the widest line instead.
struct AlignmentCase {
    const char* name;
    HorizontalAlignment alignment;
    float width;
    std::vector<float> lineLefts;
};

class AlignmentTest : public ::testing::TestWithParam<AlignmentCase> {};

// The lines "aa bb " and "cc": 45 and 20 wide once the hanging space is left out.
TEST_P(AlignmentTest, PlacesEachLineInTheWidth) {
    const AlignmentCase& c = GetParam();
    const TextLayout layout = Layout(RichText::Plain("aa bb\ncc"), FixedFont(),
                                     {.width = c.width, .alignment = c.alignment});

    // Fatal, because the loop below indexes the lines by the expected count. The widths array has
    // two entries, so each case must list two lefts.
    ASSERT_EQ(layout.Lines().size(), c.lineLefts.size());
    const float widths[] = {2 * kLetter + kSpace + 2 * kLetter, 2 * kLetter};
    for (std::size_t k = 0; k < c.lineLefts.size(); ++k) {
        const TextLine& line = layout.Lines()[k];
        EXPECT_EQ(line.left, c.lineLefts[k]) << "line " << k;
        EXPECT_EQ(line.right, c.lineLefts[k] + widths[k]) << "line " << k;
        EXPECT_EQ(layout.Characters()[line.first].origin.x, c.lineLefts[k]) << "line " << k;
    }
}

// Centred in 100, the lines start at (100 - 45) / 2 = 27.5 and (100 - 20) / 2 = 40. With no width
// the widest line's 45 takes the place of 100, so the short line starts at 12.5 when centred and
// at 25 when aligned right.
INSTANTIATE_TEST_SUITE_P(
    Alignments, AlignmentTest,
    ::testing::Values(
        AlignmentCase{"Left", HorizontalAlignment::Left, 100, {0, 0}},
        AlignmentCase{"Centre", HorizontalAlignment::Centre, 100, {27.5f, 40}},
        AlignmentCase{"Right", HorizontalAlignment::Right, 100, {55, 80}},
        AlignmentCase{"CentreOnTheWidestLine", HorizontalAlignment::Centre, 0, {0, 12.5f}},
        AlignmentCase{"RightOnTheWidestLine", HorizontalAlignment::Right, 0, {0, 25}}),
    [](const auto& info) { return std::string(info.param.name); });

// There is one flag for each of the five characters of "ab\ncd", the line feed included.
struct VisibilityCase {
    const char* name;
    std::size_t maxCharacters;
    std::size_t maxLines;
    std::vector<bool> visible;
};

class VisibilityTest : public ::testing::TestWithParam<VisibilityCase> {};

// Limits hide characters but must not reflow the text, so boxes and preferred size are held
// against an unlimited layout of the same text.
TEST_P(VisibilityTest, HidesCharactersPastTheLimitsWithoutMovingAny) {
    const VisibilityCase& c = GetParam();
    const RichText text = RichText::Plain("ab\ncd");
    const TextLayout all = Layout(text, FixedFont(), {});
    const TextLayout limited =
        Layout(text, FixedFont(),
               {.maxVisibleCharacters = c.maxCharacters, .maxVisibleLines = c.maxLines});

    std::vector<bool> visible;
    for (std::size_t i = 0; i < limited.Characters().size(); ++i) {
        visible.push_back(limited.Characters()[i].visible);
        EXPECT_EQ(limited.Characters()[i].bottomLeft, all.Characters()[i].bottomLeft);
        EXPECT_EQ(limited.Characters()[i].topRight, all.Characters()[i].topRight);
    }
    EXPECT_EQ(visible, c.visible);
    EXPECT_EQ(limited.PreferredSize(), all.PreferredSize());
}

// The line feed counts towards the character limit: a limit of 4 shows "a", "b", the line feed and
// "c". One line alone would show three characters, so a limit of 2 beside it is the tighter one.
INSTANTIATE_TEST_SUITE_P(
    Limits, VisibilityTest,
    ::testing::Values(
        VisibilityCase{"Unlimited", kUnlimited, kUnlimited, {true, true, true, true, true}},
        VisibilityCase{"NoCharacters", 0, kUnlimited, {false, false, false, false, false}},
        VisibilityCase{"FourCharacters", 4, kUnlimited, {true, true, true, true, false}},
        VisibilityCase{"OneLine", kUnlimited, 1, {true, true, true, false, false}},
        VisibilityCase{"TheTighterLimitWins", 2, 1, {true, true, false, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

// The tag's alpha of 80 is hexadecimal, hence 128 / 255.
TEST(LayoutGeometryTest, CharactersTakeTheirTagsColourOrTheDefault) {
    constexpr Colour kDefault{0, 1, 0, 1};
    TextLayout layout = Layout(RichText::Parse("a<color=#FF000080>b</color>"), FixedFont(),
                               {.defaultColour = kDefault});

    const Colour red{1, 0, 0, 128.0f / 255.0f};
    EXPECT_EQ(layout.Characters()[0].colour, kDefault);
    EXPECT_EQ(layout.Characters()[1].colour, red);
    EXPECT_EQ(layout.Characters()[0].vertexColours, CornerColours::Uniform(kDefault));
    EXPECT_EQ(layout.Characters()[1].vertexColours, CornerColours::Uniform(red));

    // Replacing a character's vertex colours changes neither its neighbour nor its own laid-out
    // colour, so the original colour can still be read afterwards.
    CornerColours hidden = CornerColours::Uniform(red);
    hidden.topLeft.a = hidden.topRight.a = 0;
    layout.SetVertexColours(1, hidden);
    EXPECT_EQ(layout.Characters()[1].vertexColours, hidden);
    EXPECT_EQ(layout.Characters()[0].vertexColours, CornerColours::Uniform(kDefault));
    EXPECT_EQ(layout.Characters()[1].colour, red);
}

// The first text has more characters, words, lines and links than the second, so anything not
// cleared on reuse would show up as extra or stale entries. A fresh layout of the second text
// gives the expected result, and the range comparisons fail on a difference in length too.
TEST(LayoutGeometryTest, LayingOutAgainIntoAnEarlierLayoutLeavesNothingOfIt) {
    const FixedFont font;
    const LayoutSettings settings{.width = 40};
    const RichText second = RichText::Parse("<link=b>bb</link> <mark=#FF0000>c</mark>");
    TextLayout reused = Layout(
        RichText::Parse("<link=a>aaa aaaaa</link> <link=z>z</link> <mark=#00FF00>m m</mark>"), font,
        settings);
    Layout(second, font, settings, reused);
    const TextLayout fresh = Layout(second, font, settings);

    EXPECT_TRUE(std::ranges::equal(reused.Characters(), fresh.Characters()));
    EXPECT_TRUE(std::ranges::equal(reused.Lines(), fresh.Lines()));
    EXPECT_TRUE(std::ranges::equal(reused.Words(), fresh.Words()));
    EXPECT_TRUE(std::ranges::equal(reused.Links(), fresh.Links()));
    EXPECT_TRUE(std::ranges::equal(reused.LinkRectangles(0), fresh.LinkRectangles(0)));
    EXPECT_TRUE(std::ranges::equal(reused.MarkRectangles(), fresh.MarkRectangles()));
    EXPECT_EQ(reused.PreferredSize(), fresh.PreferredSize());
}

}  // namespace
}  // namespace engine::text
