/*
 * Checks the text side of the reading page without the app: how the highlight is cut to a word,
 * how hidden rhyming words are masked, and which rectangles a laid-out text gives for its words.
 * Everything hangs on character indices staying the same. Markers are replaced one for one, masks
 * keep the length, and the ranges measured from a layout are fed back into HighlightRange. The
 * order is therefore fixed: replace the markers, set the highlight, then mask. The rectangle tests
 * need a real font and are skipped without it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/FontFiles.h"
#include "engine/text/Layout.h"
#include "engine/text/Utf8.h"
#include "engine/text/tests/TestFonts.h"
#include "src/games/rhymes/RhymeBodyText.h"
#include "src/games/rhymes/RhymeWordDetails.h"

namespace tovik {
namespace {

using engine::text::DecodeUtf8;
using engine::text::EncodeUtf8;

const std::string kZwsp = "\u200B";

// The characters of a rich text, with "[" and "]" around the highlighted ones.
std::string Shown(const engine::text::RichText& text) {
    // Runs count in characters and not in UTF-8 bytes, so the text is cut as UTF-32 and encoded
    // only at the end.
    std::u32string out;
    for (const engine::text::StyleRun& run : text.Runs()) {
        const std::u32string_view part =
            std::u32string_view(text.Characters()).substr(run.first, run.count);
        if (run.style.mark) {
            out += U"[" + std::u32string(part) + U"]";
        } else {
            out += part;
        }
    }
    return EncodeUtf8(out);
}

TEST(RhymeDisplayTest, TheHighlightClosesAfterALetterAndAtAnythingElse) {
    struct Case {
        std::string text;
        std::size_t first;
        std::size_t last;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"Twinkle twinkle", 0, 6, "[Twinkle] twinkle"},
        // A piece cut out of a word ends one past itself, on the hyphen.
        {"jump-rope", 0, 4, "[jump]-rope"},
        {"jump-rope", 5, 9, "jump-[rope]"},
        {"star,", 0, 3, "[star],"},
        {"up", 0, 7, "[up]"},
    };
    for (const Case& c : cases) {
        BodyTextState state{DecodeUtf8(c.text), std::nullopt, {}};
        // The last index may lie on a letter, on the character after the word or beyond the text.
        // In "jump-rope" 4 is the hyphen and stays out, while in "up" 7 is past the end and is cut
        // back to the text.
        state.highlight = HighlightRange(state.characters, c.first, c.last);
        EXPECT_EQ(Shown(ToRichText(state)), c.shown) << c.text;
    }
    // Whatever the text holds, only the highlight is mark-up.
    BodyTextState typed{DecodeUtf8("<mark=#FF0000>Hi</mark>"), std::nullopt, {}};
    EXPECT_EQ(Shown(ToRichText(typed)), "<mark=#FF0000>Hi</mark>");
}

TEST(RhymeDisplayTest, HiddenRhymesAreMaskedLetterForLetter) {
    struct Case {
        std::string text;
        std::string masked;
    };
    // Zero-width spaces and hyphens inside a word keep their place, so it still splits into the
    // same pieces once masked. A space or a comma ends the mask, and a marker at the very end of
    // the text hides nothing.
    const std::vector<Case> cases = {
        {"Row your `boat, gently", "Row your " + kZwsp + "____, gently"},
        {"a `jump-rope", "a " + kZwsp + "____-____"},
        {"`twin" + kZwsp + "kle star", kZwsp + "____" + kZwsp + "___ star"},
        {"up `", "up " + kZwsp},
        {"`Hey `diddle", kZwsp + "___ " + kZwsp + "______"},
    };
    for (const Case& c : cases) {
        BodyTextState state{DecodeUtf8(c.text), std::nullopt, {}};
        for (const std::size_t marker : ReplaceHiddenRhymeMarkers(state.characters)) {
            // A marker becomes a zero-width space in its own place, and the word begins one
            // further on: in "`Hey `diddle" the markers are at 0 and 5, the words at 1 and 6.
            state.hiddenRhymeStarts.push_back(marker + 1);
        }
        const std::u32string unmasked = state.characters;
        MaskHiddenRhymes(state);
        EXPECT_EQ(EncodeUtf8(state.characters), c.masked) << c.text;
        EXPECT_EQ(state.characters.size(), unmasked.size()) << c.text;
    }
    // The hidden word being read shows while it is highlighted.
    BodyTextState reading{DecodeUtf8("Row your `boat"), std::nullopt, {}};
    reading.hiddenRhymeStarts = {10};
    ReplaceHiddenRhymeMarkers(reading.characters);
    // "boat" covers 10 to 13, after the marker at 9. The highlight must be set before masking,
    // because that is how the mask knows which word to leave readable.
    reading.highlight = HighlightRange(reading.characters, 10, 13);
    MaskHiddenRhymes(reading);
    EXPECT_EQ(Shown(ToRichText(reading)), "Row your " + kZwsp + "[boat]");
}

class RhymeRectanglesTest : public ::testing::Test {
protected:
    void SetUp() override {
        font_ = engine::text::testing::Andika();
        if (font_ == nullptr) {
            // Skipping in SetUp keeps the test body from running, so the tests may dereference
            // font_ without a check.
            GTEST_SKIP() << "the app's font is not installed";
        }
    }

    std::vector<WordDetail> Rectangles(const std::string& text,
                                       engine::text::LayoutSettings settings = {}) const {
        const auto layout =
            engine::text::Layout(engine::text::RichText::Plain(text), *font_, settings);
        // The second argument is the top left corner of the text on the canvas. Heights grow
        // upwards, so a lower line has a smaller Top.
        return WordRectangles(layout, {100, 500});
    }

    static std::vector<std::pair<std::size_t, std::size_t>> Ranges(
        const std::vector<WordDetail>& details) {
        std::vector<std::pair<std::size_t, std::size_t>> ranges;
        for (const WordDetail& detail : details) {
            ranges.emplace_back(detail.first, detail.last);
        }
        return ranges;
    }

    const engine::text::TtfFont* font_ = nullptr;
};

TEST_F(RhymeRectanglesTest, PiecesFollowTheSplitPointsOfEachWord) {
    struct Case {
        std::string text;
        std::vector<std::pair<std::size_t, std::size_t>> ranges;
    };
    // Words divided by a hyphen or a zero-width space end one past each piece: "jump" is 0 to 3
    // but gives 4. An undivided word, and one split at an escaped hyphen, ends on its last letter,
    // so "hop" gives 2. A run of underscores also ends one past itself.
    const std::vector<Case> cases = {
        {"Twinkle twinkle", {{0, 6}, {8, 14}}},
        {"jump-rope", {{0, 4}, {5, 9}}},
        {"twin" + kZwsp + "kle", {{0, 4}, {5, 8}}},
        {"hop\\-scotch", {{0, 2}, {5, 10}}},
        // A run of underscores stands where it is, a piece of its own.
        {"Row ___ boat", {{0, 2}, {4, 7}, {8, 11}}},
        {"Row your ___", {{0, 2}, {4, 7}, {9, 12}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ranges(Rectangles(c.text)), c.ranges) << c.text;
    }
}

TEST_F(RhymeRectanglesTest, RectanglesLieOnTheCanvasAroundTheirCharacters) {
    const auto details = Rectangles("Row row");
    ASSERT_EQ(details.size(), 2u);
    EXPECT_GE(details[0].Left(), 100);
    EXPECT_LT(details[0].Right(), details[1].Left());
    EXPECT_GT(details[0].Top(), details[0].bottomRight.y);
    EXPECT_LE(details[0].Top(), 500);
    EXPECT_FLOAT_EQ(details[0].Top(), details[1].Top());
}

TEST_F(RhymeRectanglesTest, AWordBrokenOverTwoLinesGivesTwoRectanglesOfOneRange) {
    engine::text::LayoutSettings narrow;
    // Narrower than the word: it breaks between its letters.
    narrow.width = static_cast<float>(engine::text::testing::kAndikaTestSize) * 2;
    const auto details = Rectangles("Supercalifragilistic", narrow);
    ASSERT_GE(details.size(), 2u);
    // Both rectangles carry the range of the whole word, so highlighting from either one lights
    // all of it and not just the part on that line.
    EXPECT_EQ(details[0].first, details[1].first);
    EXPECT_EQ(details[0].last, details[1].last);
    EXPECT_GT(details[0].Top(), details[1].Top());
}

TEST_F(RhymeRectanglesTest, HiddenCharactersHaveNoRectangle) {
    engine::text::LayoutSettings byCharacters;
    byCharacters.maxVisibleCharacters = 10;
    // "Hey diddle diddle": the second "diddle" starts at 11; "diddle" at 4 is cut after "di".
    const auto cut = Rectangles("Hey diddle diddle", byCharacters);
    ASSERT_EQ(cut.size(), 2u);
    // Ten visible characters are the indices 0 to 9, and the first "diddle" is 4 to 9. The second
    // begins at 11 and gives nothing, not even an empty rectangle.
    EXPECT_EQ(Ranges(cut), (std::vector<std::pair<std::size_t, std::size_t>>{{0, 2}, {4, 9}}));

    engine::text::LayoutSettings byLines;
    byLines.maxVisibleLines = 1;
    const auto lines = Rectangles("Hey diddle\ndiddle\nthe cat", byLines);
    EXPECT_EQ(Ranges(lines), (std::vector<std::pair<std::size_t, std::size_t>>{{0, 2}, {4, 9}}));
}

TEST_F(RhymeRectanglesTest, MaskingKeepsTheCountOfRectangles) {
    const std::vector<std::string> rhymes = {
        "Row your `boat",
        "Row your `boat, gently",
        "`Jack and `Jill",
        "a `jump-rope here",
    };
    for (const std::string& rhyme : rhymes) {
        BodyTextState state{DecodeUtf8(rhyme), std::nullopt, {}};
        for (const std::size_t marker : ReplaceHiddenRhymeMarkers(state.characters)) {
            state.hiddenRhymeStarts.push_back(marker + 1);
        }
        // The state is held by reference, so the second call cuts its ranges against the masked
        // text.
        const auto highlights = [&state](const std::vector<WordDetail>& details) {
            std::vector<std::pair<std::size_t, std::size_t>> ranges;
            for (const WordDetail& detail : details) {
                ranges.push_back(HighlightRange(state.characters, detail.first, detail.last));
            }
            return ranges;
        };
        const auto before = highlights(Rectangles(EncodeUtf8(state.characters)));
        MaskHiddenRhymes(state);
        // A run of underscores ends one past itself, the word it hides on its last letter:
        // either way the same characters light up.
        const auto after = highlights(Rectangles(EncodeUtf8(state.characters)));
        // For "Row your `boat, gently" the word gives 10 to 13 and its mask 10 to 14, where 14 is
        // the comma; both highlight 10 to 13. Comparing the lists also compares their lengths.
        EXPECT_EQ(after, before) << rhyme;
    }
}

}  // namespace
}  // namespace tovik
