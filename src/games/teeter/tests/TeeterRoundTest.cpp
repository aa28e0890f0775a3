/*
 * Checks the rules by which a round of the teeter game is drawn from content. Each test writes
 * small balance records into a temporary content tree, loads them the way the game's content is
 * loaded, and passes them to MakeTeeterRound with a seeded random source. Properties that must
 * hold for any draw are tried over many seeds, while exact results are checked with records whose
 * minimum and maximum leave no choice. The last tests cover how a level becomes a list of
 * questions and how a total is spoken.
 */
#include "src/games/teeter/TeeterRound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "src/content/BalanceData.h"
#include "src/content/LevelData.h"
#include "src/content/tests/ContentTestTree.h"

namespace tovik {
namespace {

class TeeterRoundTest : public ::testing::Test {
protected:
    // Writes a balance record and loads it back. The values go into the JSON array as they are, so
    // the caller may pass none, one or several entries separated by commas. The name is also the
    // file name, which lets a level record refer to it later. The load is checked with EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    std::shared_ptr<const BalanceData> Balance(const std::string& name, const std::string& values,
                                               const std::string& choiceType = "Quantity") {
        tree_.Write(name + ".json", R"({"kind": "BalanceData", "_choiceType": ")" + choiceType +
                                        R"(", "_balanceValues": [)" + values + "]}");
        auto balance = tree_.Load<BalanceData>(name);
        EXPECT_NE(balance, nullptr);
        return balance;
    }

    testing::ContentTestTree tree_;
};

bool Holds(const std::vector<int>& numbers, int number) {
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

// Whatever the entry and the seed: the total stays within 10, no choice before the last is 0 or
// repeats another, and the total can be made, by one choice or by the last with an earlier one.
TEST_F(TeeterRoundTest, EveryRoundIsReachableWithinTenAndItsChoicesAreDistinct) {
    // The records aim at the edges of the rules. In "twoDice" 6 and 6 would make 12, in "pastTen"
    // the first two could reach 18 and a third entry has no place to go to, and in "minAboveRoom"
    // the 8 leaves room for 2 while the next minimum is 6.
    const struct {
        const char* name;
        const char* values;
    } fixtures[] = {
        {"ones", R"({"Type": 0, "MinValue": 1, "MaxValue": 1})"},
        {"zeros", R"({"Type": 0, "MinValue": 0, "MaxValue": 0})"},
        {"zeroToOne", R"({"Type": 0, "MinValue": 0, "MaxValue": 1}, {"Type": 1, "MinValue": 0,
                        "MaxValue": 1})"},
        {"small", R"({"Type": 0, "MinValue": 1, "MaxValue": 3})"},
        {"twoDice", R"({"Type": 0, "MinValue": 1, "MaxValue": 6}, {"Type": 0, "MinValue": 1,
                      "MaxValue": 6})"},
        {"pastTen", R"({"Type": 1, "MinValue": 5, "MaxValue": 9}, {"Type": 1, "MinValue": 4,
                      "MaxValue": 9}, {"Type": 1, "MinValue": 1, "MaxValue": 9})"},
        {"minAboveRoom", R"({"Type": 1, "MinValue": 8, "MaxValue": 8}, {"Type": 1, "MinValue": 6,
                           "MaxValue": 7})"},
        {"random", R"({"Type": -1, "MinValue": 2, "MaxValue": 8})"},
    };
    for (const auto& fixture : fixtures) {
        const auto balance = Balance(fixture.name, fixture.values);
        for (std::uint32_t seed = 0; seed < 400; ++seed) {
            // The name and the seed identify a failing draw, which the same seed then repeats.
            SCOPED_TRACE(std::string(fixture.name) + " seed " + std::to_string(seed));
            engine::Random random(seed);
            const TeeterRound round = MakeTeeterRound(*balance, 2, 4, random);
            // These stop the test on failure, because the loop bounds and back() below rely on
            // four choices being there.
            ASSERT_EQ(round.questions.size(), 2u);
            ASSERT_EQ(round.choices.size(), 4u);
            int total = 0;
            for (const BalancePiece& piece : round.questions) {
                EXPECT_GE(piece.number, 0);
                total += piece.number;
            }
            EXPECT_EQ(total, round.questionNumber);
            EXPECT_LE(round.questionNumber, kMaxBalanceTotal);
            std::vector<int> earlier;
            // The last choice is left out of these checks: it is the one that makes the total
            // reachable, so it may repeat an earlier number or fall outside the range.
            for (std::size_t place = 0; place + 1 < round.choices.size(); ++place) {
                const int choice = round.choices[place];
                EXPECT_GT(choice, 0);
                EXPECT_FALSE(Holds(earlier, choice)) << "choice " << place << " repeats";
                EXPECT_GE(choice, round.lowest);
                EXPECT_LE(choice, round.highest);
                earlier.push_back(choice);
            }
            const int last = round.choices.back();
            EXPECT_GT(last, 0);
            // A total of 0 needs no choice at all. Otherwise one choice equals the total, or the
            // last one completes an earlier one: for a total of 9 with a last choice of 4, a 5
            // must be among the earlier ones. Searching the earlier ones only keeps the last from
            // being paired with itself.
            const bool reachable = round.questionNumber == 0 ||
                                   Holds(round.choices, round.questionNumber) ||
                                   Holds(earlier, round.questionNumber - last);
            EXPECT_TRUE(reachable) << "total " << round.questionNumber;
        }
    }
}

TEST_F(TeeterRoundTest, TheChoiceRangeWidensToThreeNumbersAndToOneForEveryChoicePlace) {
    const auto ones = Balance("ones", R"({"Type": 0, "MinValue": 1, "MaxValue": 1})");
    // The one entry is always 1 and the second question place stays empty, so the total is 1 and
    // the range starts as 1 to 1. Three places widen it to 1 to 3, four to 1 to 4 and six to 1 to
    // 6.
    const struct {
        std::size_t choicePlaces;
        int highest;
    } cases[] = {{3, 3}, {4, 4}, {6, 6}};
    for (const auto& c : cases) {
        engine::Random random(7);
        const TeeterRound round = MakeTeeterRound(*ones, 2, c.choicePlaces, random);
        EXPECT_EQ(round.questionNumber, 1);
        EXPECT_EQ(round.lowest, 1);
        EXPECT_EQ(round.highest, c.highest) << c.choicePlaces << " places";
    }
    // Zero is never offered, so a range starting at 0 needs one more number above it.
    const auto zeros = Balance("zeros", R"({"Type": 0, "MinValue": 0, "MaxValue": 0})");
    engine::Random random(3);
    const TeeterRound round = MakeTeeterRound(*zeros, 2, 4, random);
    // The range 0 to 4 leaves 1, 2, 3 and 4 to offer, one for each of the four places.
    EXPECT_EQ(round.lowest, 0);
    EXPECT_EQ(round.highest, 4);
}

TEST_F(TeeterRoundTest, ValuesPastTenAreCutToTheRoomLeftAndMissingValuesLeavePlacesEmpty) {
    const auto full = Balance("full", R"({"Type": 1, "MinValue": 10, "MaxValue": 10},
        {"Type": 1, "MinValue": 1, "MaxValue": 5})");
    const auto single = Balance("single", R"({"Type": 1, "MinValue": 4, "MaxValue": 4})");
    const auto cut = Balance("cut", R"({"Type": 0, "MinValue": 7, "MaxValue": 7},
        {"Type": 1, "MinValue": 5, "MaxValue": 6})");
    // In "full" the 10 uses up all the room, so the second value becomes 0 but keeps its Shape
    // type. In "cut" the 7 leaves 3, which replaces a draw of 5 or 6. In "single" the places
    // without an entry are 0 and of type Quantity.
    const struct {
        std::shared_ptr<const BalanceData> balance;
        std::vector<int> numbers;
        std::vector<BalanceType> types;
    } cases[] = {
        {full, {10, 0}, {BalanceType::Shape, BalanceType::Shape}},
        {single, {4, 0, 0}, {BalanceType::Shape, BalanceType::Quantity, BalanceType::Quantity}},
        {cut, {7, 3}, {BalanceType::Quantity, BalanceType::Shape}},
    };
    for (const auto& c : cases) {
        engine::Random random(11);
        // The length of the expected list also sets the number of question places, so "single" is
        // dealt three places for its one value.
        const TeeterRound round = MakeTeeterRound(*c.balance, c.numbers.size(), 4, random);
        std::vector<int> numbers;
        std::vector<BalanceType> types;
        for (const BalancePiece& piece : round.questions) {
            numbers.push_back(piece.number);
            types.push_back(piece.type);
        }
        EXPECT_EQ(numbers, c.numbers);
        EXPECT_EQ(types, c.types);
    }
}

TEST_F(TeeterRoundTest, ALevelAsksOneQuestionForEachBalanceEntryWithValues) {
    // The returned records are not needed here. The calls leave files behind for the level's
    // parameters to refer to by name.
    Balance("two", R"({"Type": 0, "MinValue": 2, "MaxValue": 2})");
    Balance("empty", "");
    Balance("three", R"({"Type": 1, "MinValue": 3, "MaxValue": 3})");
    tree_.Write("link.json", R"({"kind": "HyperlinkData", "_name": "site", "_link": "x"})");
    // Of the five parameters two remain: "empty" has no values, "link" is another kind of record
    // and "missing" has no file. The survivors keep the level's order, and their maximum values, 2
    // and 3, tell them apart.
    tree_.Write("level.json", R"({"kind": "LevelData", "_parameters": ["two", "empty", "link",
        "three", "missing"]})");
    const auto level = tree_.Load<LevelData>("level");
    ASSERT_NE(level, nullptr);
    const auto questions = QuestionsOf(*level);
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0]->BalanceValues()[0].MaxValue, 2);
    EXPECT_EQ(questions[1]->BalanceValues()[0].MaxValue, 3);
}

TEST(TeeterTotalTest, TheTotalIsSpokenAsItsOwnNumberZeroIncluded) {
    // Zero is in the table because a round whose values are all 0 has that total, and 10 because
    // it is the highest total a round may reach.
    const struct {
        int total;
        SoundName word;
    } cases[] = {{0, SoundName::VO_GENERIC_NUMBER_0},
                 {1, SoundName::VO_GENERIC_NUMBER_1},
                 {7, SoundName::VO_GENERIC_NUMBER_7},
                 {10, SoundName::VO_GENERIC_NUMBER_10}};
    for (const auto& c : cases) {
        EXPECT_EQ(TotalWord(c.total), c.word) << c.total;
    }
}

}  // namespace
}  // namespace tovik
