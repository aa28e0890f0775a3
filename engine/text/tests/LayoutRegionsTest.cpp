/*
 * Checks the regions that layout derives from characters: words, marked runs and links, each with
 * its rectangles, and the lookup of a link by point. The fixed font keeps the coordinates simple.
 * Character ranges include both ends, and a region has one rectangle for each line on which it has
 * visible characters, from the line's descender to its ascender.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/text/Layout.h"
#include "engine/text/tests/FixedFont.h"

namespace engine::text {
namespace {

using testing::FixedFont;

using Range = std::pair<std::size_t, std::size_t>;

// Spans have no equality operator, so the items are copied into a vector that can be compared with
// the expected one.
template <typename T>
std::vector<T> ToVector(std::span<const T> items) {
    return {items.begin(), items.end()};
}

std::vector<Range> WordRanges(const TextLayout& layout) {
    std::vector<Range> ranges;
    for (const Word& word : layout.Words()) {
        ranges.emplace_back(word.first, word.last);
    }
    return ranges;
}

// Each range gives the first and last character index of a word, both inclusive.
struct WordCase {
    const char* name;
    const char* text;
    std::vector<Range> words;
};

class WordTest : public ::testing::TestWithParam<WordCase> {};

// Checks both directions: the list of words, and that a character refers to a word exactly when
// its index lies in one of the expected ranges.
TEST_P(WordTest, FindsWords) {
    const TextLayout layout = Layout(RichText::Plain(GetParam().text), FixedFont(), {});

    EXPECT_EQ(WordRanges(layout), GetParam().words);
    for (const LaidOutCharacter& c : layout.Characters()) {
        const bool inAWord = std::ranges::any_of(
            GetParam().words, [&](Range r) { return c.index >= r.first && c.index <= r.second; });
        EXPECT_EQ(c.word.has_value(), inAWord) << "character " << c.index;
    }
}

// Hyphens and apostrophes join only when a letter stands on both sides, so "jump-rope" is one word
// from 0 to 8, while the doubled hyphen keeps "a" and "b" apart. A zero-width space inside
// "twinkle" is part of the word, but one before "boat" is not.
INSTANTIATE_TEST_SUITE_P(
    Texts, WordTest,
    ::testing::Values(
        WordCase{"Spaces", " ab  c ", {{1, 2}, {5, 5}}},
        WordCase{"Punctuation", "jump-rope, don't!", {{0, 8}, {11, 15}}},
        WordCase{"JoinersNeedLettersOnBothSides", "-a--b- 'c'", {{1, 1}, {4, 4}, {8, 8}}},
        WordCase{"ZeroWidthSpaceInsideAWord", "twin\u200Bkle \u200Bboat", {{0, 7}, {10, 13}}},
        WordCase{"AccentsAndDigits", "Ñandú 42", {{0, 4}, {6, 7}}},
        WordCase{"UnderscoresAreNoWord", "a ___ b", {{0, 0}, {6, 6}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WordRectanglesTest, CoverEachWordFromTheLineDescenderToItsAscender) {
    const TextLayout layout = Layout(RichText::Plain("ab cd"), FixedFont(), {});

    EXPECT_EQ(ToVector(layout.WordRectangles(0)), (std::vector<Rect>{{{0, -10}, {20, 0}}}));
    EXPECT_EQ(ToVector(layout.WordRectangles(1)), (std::vector<Rect>{{{25, -10}, {45, 0}}}));
}

// Three letters fill the width of 30 and two go to the next line, 12 lower. It remains one word,
// with two rectangles.
TEST(WordRectanglesTest, AWordBrokenOverTwoLinesHasARectangleOnEach) {
    const TextLayout layout = Layout(RichText::Plain("aaaaa"), FixedFont(), {.width = 30});

    ASSERT_EQ(layout.Words().size(), 1u);
    EXPECT_EQ(ToVector(layout.WordRectangles(0)),
              (std::vector<Rect>{{{0, -10}, {30, 0}}, {{0, -22}, {20, -12}}}));
}

// The layouts are temporaries, so their rectangles must be copied or tested within the same
// expression. Two visible characters cut the first word's rectangle to 20; five reach only the
// space, which leaves the second word with none.
TEST(WordRectanglesTest, CoverVisibleCharactersOnly) {
    const RichText text = RichText::Plain("abcd ef");
    const FixedFont font;

    EXPECT_EQ(ToVector(Layout(text, font, {.maxVisibleCharacters = 2}).WordRectangles(0)),
              (std::vector<Rect>{{{0, -10}, {20, 0}}}));
    EXPECT_TRUE(Layout(text, font, {.maxVisibleCharacters = 5}).WordRectangles(1).empty());
}

// "cc" would end at 60, past 45, and wraps. The first blue rectangle runs to 40, not 35, because
// the space that ends the line is inside the mark.
TEST(MarkRectanglesTest, CoverTheMarkedRunOnEveryLineItReaches) {
    const TextLayout layout =
        Layout(RichText::Parse("a <mark=#0000FF80>bb cc</mark> <mark=#FF0000>d</mark>"),
               FixedFont(), {.width = 45});

    // "a bb " on the first line, "cc d" on the second.
    const Colour blue{0, 0, 1, 128.0f / 255.0f};
    const Colour red{1, 0, 0, 1};
    const std::vector<MarkRectangle> expected{
        {blue, {{15, -10}, {40, 0}}}, {blue, {{0, -22}, {20, -12}}}, {red, {{25, -22}, {35, -12}}}};
    EXPECT_EQ(ToVector(layout.MarkRectangles()), expected);
}

class LinkTest : public ::testing::Test {
protected:
    // "aa " of the first link on the first line; its "bb", a space and the second link's "c"
    // on the second line, 4 pixels further down than the font's line height.
    const TextLayout layout_ = Layout(RichText::Parse("<link=\"x\">aa bb</link> <link=y>c</link>"),
                                      FixedFont(), {.width = 40, .lineSpacing = 4});
};

// "bb" would end at 45, past 40, so the link splits. The second line is 12 + 4 = 16 lower, and the
// first rectangle reaches 25 because the space after "aa" belongs to the link.
TEST_F(LinkTest, HasItsCharactersAndOneRectanglePerLine) {
    ASSERT_EQ(layout_.Links().size(), 2u);
    const Link& x = layout_.Links()[0];
    EXPECT_EQ(x.id, "x");
    EXPECT_EQ((Range{x.first, x.last}), (Range{0, 4}));
    EXPECT_EQ(ToVector(layout_.LinkRectangles(0)),
              (std::vector<Rect>{{{0, -10}, {25, 0}}, {{0, -26}, {20, -16}}}));
    EXPECT_EQ(layout_.Characters()[6].link, 1u);
}

struct HitCase {
    const char* name;
    Vec2 point;
    std::optional<std::string_view> id;
};

// Takes the layout from the link fixture and adds only the parameter, so the points refer to the
// rectangles checked above.
class LinkHitTest : public LinkTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(LinkHitTest, FindsTheLinkUnderAPoint) {
    EXPECT_EQ(layout_.LinkAt(GetParam().point), GetParam().id);
}

// The left and bottom edges count as inside and the right edge as outside: "c" spans 25 to 35, so
// x = 35 misses. The gap between the lines runs from -10 down to -16, and the space between the
// links from 20 to 25.
INSTANTIATE_TEST_SUITE_P(Points, LinkHitTest,
                         ::testing::Values(HitCase{"FirstLine", {5, -5}, "x"},
                                           HitCase{"SecondLine", {15, -20}, "x"},
                                           HitCase{"SecondLink", {30, -20}, "y"},
                                           HitCase{"BottomLeftCornerIsInside", {0, -10}, "x"},
                                           HitCase{"BetweenLines", {5, -13}, std::nullopt},
                                           HitCase{"SpaceBetweenLinks", {22, -20}, std::nullopt},
                                           HitCase{"RightEdgeIsOutside", {35, -20}, std::nullopt},
                                           HitCase{"AboveTheText", {5, 1}, std::nullopt},
                                           HitCase{"PastTheLineEnd", {30, -5}, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

// The link keeps its index but has no rectangles. The point is the middle of the box of "b", 10 to
// 20 across, so it would hit if the letter were visible.
TEST(LinkHiddenTest, AnInvisibleLinkCannotBeHit) {
    const TextLayout layout =
        Layout(RichText::Parse("a<link=x>b</link>"), FixedFont(), {.maxVisibleCharacters = 1});

    EXPECT_TRUE(layout.LinkRectangles(0).empty());
    EXPECT_EQ(layout.LinkIndexAt({15, -5}), std::nullopt);
}

}  // namespace
}  // namespace engine::text
