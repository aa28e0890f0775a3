/*
 * Pins down how RhymeData turns an authored body into paragraphs, words and instructions, and how
 * the child's name is put into them. Most tests build a rhyme in memory with Rhyme() and compare
 * whole lists gathered by the helpers below; the last one loads a rhyme from JSON. The audio key
 * matters throughout, because a rhyme with a recording is split by another rule and has no word
 * counts. UpdateName may be called repeatedly, and the text and word list must follow it each
 * time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/content/RhymeData.h"
#include "src/content/tests/ContentTestTree.h"

namespace tovik {
namespace {

// The zero-width space is spelled as an escape because it would be invisible in the source.
const std::string kZwsp = "\u200B";

// Sets only the body and the audio key and leaves the other authored fields at their defaults. The
// result is not const, so that tests can call UpdateName on it.
std::shared_ptr<RhymeData> Rhyme(std::string body, SoundName audio = SoundName::NO_SOUND) {
    RhymeData::Authored authored;
    authored.body = std::move(body);
    authored.audioKey = audio;
    return RhymeData::Make(std::move(authored));
}

std::vector<std::string> Paragraphs(const RhymeData& rhyme) {
    std::vector<std::string> paragraphs;
    for (int p = 0; p < rhyme.ParagraphCount(); ++p) {
        paragraphs.push_back(rhyme.Paragraph(p));
    }
    return paragraphs;
}

// WordCount(-1) is the total over all paragraphs, and Word() takes an index into that same running
// list, not one within a paragraph.
std::vector<std::string> Words(const RhymeData& rhyme) {
    std::vector<std::string> words;
    for (int w = 0; w < rhyme.WordCount(-1); ++w) {
        words.push_back(rhyme.Word(w));
    }
    return words;
}

std::vector<int> Counts(const RhymeData& rhyme) {
    std::vector<int> counts;
    for (int p = 0; p < rhyme.ParagraphCount(); ++p) {
        counts.push_back(rhyme.WordCount(p));
    }
    return counts;
}

TEST(RhymeDataTest, ParagraphsWithoutRecordingBreakAtBlankLinesAndWithOneAtSpaces) {
    struct Case {
        std::string body;
        SoundName audio;
        std::vector<std::string> paragraphs;
    };
    // Without a recording, a line of only spaces and tabs counts as blank, several blank lines
    // make one break, and each line is trimmed: the second case gives "One" and "Two\nthree". With
    // a recording, two zero-width spaces in a row keep an empty paragraph between them, so the
    // paragraphs still match the places where the author put breaks.
    const std::vector<Case> cases = {
        {"Row row\nyour boat\n\n\nGently", SoundName::NO_SOUND, {"Row row\nyour boat", "Gently"}},
        {"  One  \n \t \n Two\n  three  ", SoundName::NO_SOUND, {"One", "Two\nthree"}},
        {"", SoundName::NO_SOUND, {}},
        // A recording breaks only at zero-width spaces; its line feeds stay.
        {"Row row\n\nyour boat" + kZwsp + " Gently ",
         SoundName::VO_RHYME_ROW_ROW_ROW_YOUR_BOAT,
         {"Row row\n\nyour boat", "Gently"}},
        {"A" + kZwsp + kZwsp + "B", SoundName::VO_RHYME_ROW_ROW_ROW_YOUR_BOAT, {"A", "", "B"}},
    };
    for (const Case& c : cases) {
        const auto rhyme = Rhyme(c.body, c.audio);
        EXPECT_EQ(Paragraphs(*rhyme), c.paragraphs) << c.body;
        EXPECT_EQ(rhyme->ParagraphCount(), static_cast<int>(c.paragraphs.size()));
    }
    const auto none = Rhyme("");
    // There are no paragraphs to clamp to, so the index is valid for none and the text is empty.
    EXPECT_EQ(none->Paragraph(0), "");
    const auto recorded = Rhyme("A" + kZwsp + kZwsp + "B", SoundName::VO_RHYME_WHEELS_ON_THE_BUS);
    // A recorded rhyme still has its three paragraphs, but each reports no words, and so does the
    // total.
    EXPECT_EQ(Counts(*recorded), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(recorded->WordCount(-1), 0);
    // Body() joins paragraphs with two line feeds: "A", "" and "B" need two joins, which gives
    // four in a row.
    EXPECT_EQ(recorded->Body(), "A\n\n\n\nB");
}

TEST(RhymeDataTest, WordsSplitAtWhiteSpaceHyphensAndZeroWidthSpaces) {
    struct Case {
        std::string body;
        std::vector<std::string> words;
        std::vector<int> counts;
    };
    // Each hyphen is a split of its own, so "a--b" has an empty word in the middle that is counted
    // too. Back-quotes, punctuation and a backslash before a hyphen stay part of the word; the
    // escaped literal in the last case is one backslash in the body.
    const std::vector<Case> cases = {
        {"Row row\nyour boat\n\n\nGently", {"Row", "row", "your", "boat", "Gently"}, {4, 1}},
        {"jump-rope", {"jump", "rope"}, {2}},
        {"twin" + kZwsp + "kle", {"twin", "kle"}, {2}},
        {"a--b", {"a", "", "b"}, {3}},
        {"Row your `boat, gently!", {"Row", "your", "`boat,", "gently!"}, {4}},
        {"hop\\-scotch", {"hop\\", "scotch"}, {2}},
    };
    for (const Case& c : cases) {
        const auto rhyme = Rhyme(c.body);
        EXPECT_EQ(Words(*rhyme), c.words) << c.body;
        EXPECT_EQ(Counts(*rhyme), c.counts) << c.body;
    }
    const auto rhyme = Rhyme("Row row\nyour boat\n\nGently");
    EXPECT_EQ(rhyme->WordCount(-1), 5);
    // An index past the last paragraph gives the total of 4 + 1 words, just as -1 does, whereas
    // Word() returns an empty string outside 0 to 4.
    EXPECT_EQ(rhyme->WordCount(rhyme->ParagraphCount()), 5);
    EXPECT_EQ(rhyme->Word(5), "");
    EXPECT_EQ(rhyme->Word(-1), "");
    // Out of range, a paragraph index is clamped.
    EXPECT_EQ(rhyme->Paragraph(-3), "Row row\nyour boat");
    EXPECT_EQ(rhyme->Paragraph(9), "Gently");
}

TEST(RhymeDataTest, InstructionsAreKeyedByTheirLineAmongTheNonEmptyOnes) {
    struct Case {
        std::string body;
        std::map<int, std::string> instructions;
        std::string cleaned;
    };
    const std::vector<Case> cases = {
        {"[[Clap along]]\nPat a cake", {{-1, "Clap along"}}, "Pat a cake"},
        {"Pat a cake [[clap]] baker\n\nRoll it [[roll]] [[and]]",
         {{0, "clap"}, {1, "roll"}},
         "Pat a cake  baker\n\nRoll it"},
        // Unmatched brackets store nothing; token replacement drops them from the text.
        {"Jump ]] over [[ the moon", {}, "Jump ]] over [[ the moon"},
        {"Hey [[diddle\n]] diddle", {}, "Hey [[diddle\n]] diddle"},
        // Not the whole first line: key 0, not -1.
        {"[[Wave]] hello", {{0, "Wave"}}, "hello"},
    };
    for (const Case& c : cases) {
        const auto rhyme = Rhyme(c.body);
        EXPECT_EQ(rhyme->InstructionCount(), static_cast<int>(c.instructions.size())) << c.body;
        for (const auto& [key, text] : c.instructions) {
            EXPECT_EQ(rhyme->Instruction(key), text) << c.body << " key " << key;
        }
        EXPECT_EQ(rhyme->CleanedBody(), c.cleaned) << c.body;
    }
    // CleanedBody() keeps unmatched brackets and Paragraph() does not, because they go only when
    // the tokens are replaced. The spaces around them remain.
    EXPECT_EQ(Rhyme("Jump ]] over [[ the moon")->Paragraph(0), "Jump  over  the moon");
    // The only instruction here sits under key -1; an unknown key gives an empty string.
    EXPECT_EQ(Rhyme("[[Clap]]")->Instruction(7), "");
}

TEST(RhymeDataTest, TokensBecomeTheNormalisedName) {
    struct Case {
        std::string name;
        std::string body;
        std::string paragraph;
    };
    // The name gets a capital first letter and small letters after it, accented ones included.
    // {{AME}} is the name without its first letter, so "B{{AME}}" turns Maria into "Baria". The
    // "||a an ...||" form picks the article by how the initial is spoken: "an M" and "an F", but
    // "a U". Tokens are case-sensitive and need double braces. In the last case the body's own
    // "]]" is dropped while the "[[" from the name stays, so the two never pair up.
    const std::vector<Case> cases = {
        {"maria", "{{NAME}}", "Maria"},
        {"maria", "{{AME}}", "aria"},
        {"maria", "B{{AME}}", "Baria"},
        {"maria", "||a an {{INITIAL}}||", "an M"},
        {"ben", "||a an {{INITIAL}}||", "a B"},
        {"ursula", "||a an {{INITIAL}}||", "a U"},
        {"fIONA", "{{NAME}} and ||a an {{INITIAL}}||", "Fiona and an F"},
        {"ángel", "{{NAME}}", "Ángel"},
        {"ÑANDÚ", "{{NAME}}", "Ñandú"},
        {"ben", "{{name}} {NAME}", "{{name}} {NAME}"},
        // A name is put in once and never read again: tokens and mark-up in it show as typed.
        {"<b>{{AME}}", "Hi {{NAME}}!", "Hi <b>{{ame}}!"},
        {"[[x]]", "{{NAME}}", "[[x]]"},
        {"x[[y", "{{NAME}}]]", "X[[y"},
    };
    for (const Case& c : cases) {
        const auto rhyme = Rhyme(c.body);
        rhyme->UpdateName(c.name);
        EXPECT_EQ(rhyme->Paragraph(0), c.paragraph) << c.name << " in " << c.body;
    }
}

TEST(RhymeDataTest, TheWordListFollowsTheCurrentName) {
    const auto rhyme = Rhyme("Hello {{NAME}}\n\nBye");
    // Until UpdateName is called, the name tokens read as "Test".
    EXPECT_EQ(Words(*rhyme), (std::vector<std::string>{"Hello", "Test", "Bye"}));
    rhyme->UpdateName("mary-jane");
    // The name is split like any other text, so a hyphenated one adds a word and raises the first
    // paragraph's count from 2 to 3. Only its first letter becomes a capital.
    EXPECT_EQ(Words(*rhyme), (std::vector<std::string>{"Hello", "Mary", "jane", "Bye"}));
    EXPECT_EQ(Counts(*rhyme), (std::vector<int>{3, 1}));
    rhyme->UpdateName("bo");
    // The shorter name replaces the earlier one completely, which works only if the tokens are
    // filled in again from the authored text.
    EXPECT_EQ(Words(*rhyme), (std::vector<std::string>{"Hello", "Bo", "Bye"}));
    EXPECT_EQ(rhyme->Body(), "Hello Bo\n\nBye");
}

TEST(RhymeDataTest, TheWorkedExample) {
    const auto rhyme =
        Rhyme("[[Sing along with {{NAME}}]]\nTwinkle twin-kle\n\nHow I `wonder\n[[Point up]]");
    rhyme->UpdateName("ben");
    // Lines that hold nothing but an instruction leave no empty line behind in either paragraph.
    EXPECT_EQ(Paragraphs(*rhyme), (std::vector<std::string>{"Twinkle twin-kle", "How I `wonder"}));
    EXPECT_EQ(Words(*rhyme),
              (std::vector<std::string>{"Twinkle", "twin", "kle", "How", "I", "`wonder"}));
    EXPECT_EQ(Counts(*rhyme), (std::vector<int>{3, 3}));
    EXPECT_EQ(rhyme->InstructionCount(), 2);
    // Tokens inside an instruction are replaced as well.
    EXPECT_EQ(rhyme->Instruction(-1), "Sing along with Ben");
    // The opening instruction is stored under -1 but its line still counts: Sing is 0, Twinkle 1,
    // How 2 and Point up 3.
    EXPECT_EQ(rhyme->Instruction(3), "Point up");
}

TEST(RhymeDataTest, ReadsItsFieldsFromContent) {
    testing::ContentTestTree tree;
    tree.Write("Rhyme/boat.json", R"({"kind": "RhymeData", "_ageGroup": "SING_2_3",
        "_language": "Spanish", "_imageSprite": "🚣", "_title": "Rema", "_author": " ",
        "_audioKey": "VO_SONG_ROW_ROW_ROW_YOUR_BOAT", "_body": "  Rema\u200bRema  ",
        "_color": "#1E88E5", "_timings": [0, 2.5]})");
    const auto rhyme = tree.Load<RhymeData>("Rhyme/boat");
    ASSERT_NE(rhyme, nullptr);
    EXPECT_EQ(rhyme->TargetAgeGroup(), RhymeAgeGroup::SING_2_3);
    EXPECT_EQ(rhyme->Language(), SystemLanguage::Spanish);
    EXPECT_TRUE(rhyme->HasAudio());
    // The audio key is set, so the zero-width space splits the body into two paragraphs; without a
    // recording it would only split words.
    EXPECT_EQ(rhyme->ParagraphCount(), 2);
    EXPECT_EQ(rhyme->TimingsClone(), (std::vector<float>{0, 2.5f}));
    EXPECT_EQ(rhyme->Title(), "Rema");
}

}  // namespace
}  // namespace tovik
