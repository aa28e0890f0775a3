/*
 * Reads content records from JSON through the app's registered kinds and checks the typed values
 * that come out. Each test writes its files to a fresh temporary tree, loads the outermost record
 * by its path without ".json", and reaches the others through the references it holds. Between
 * them the tests cover enumerations given as names or numbers, references to several kinds,
 * defaults for absent fields, and how a bad value is reported.
 */
#include <gtest/gtest.h>

#include "src/content/BalanceData.h"
#include "src/content/BookRecords.h"
#include "src/content/GameData.h"
#include "src/content/PictureRecords.h"
#include "src/content/WordRecords.h"
#include "src/content/tests/ContentTestTree.h"

namespace tovik {
namespace {

class RecordsTest : public ::testing::Test {
protected:
    testing::ContentTestTree tree_;
};

TEST_F(RecordsTest, ALevelHoldsContentRecordsOfAnyKind) {
    tree_.Write("Letters/a.json", R"({"kind": "CharacterData", "_character": "A",
                                      "_sprite": "letters/a", "_sound": "VO_GENERIC_LETTER_A"})");
    // An enumeration field takes a number as well as a name: 389 must read as VO_SAND_SHAPE_STAR,
    // while the letter above names its sound.
    tree_.Write("Shapes/star.json", R"({"kind": "ShapeData", "_sprite": "star", "_sound": 389,
                                       "_assetPath": "Tracing/Star"})");
    tree_.Write("level.json", R"({"kind": "LevelData", "_category": "Letters", "_age": 2.5,
        "_minScoreRequirement": 4, "_numberOfInteractions": 6, "_failuresMax": 2,
        "_parameters": ["Letters/a", "Shapes/star"]})");
    const auto level = tree_.Load<LevelData>("level");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Category(), LevelCategory::Letters);
    EXPECT_FLOAT_EQ(level->Age(), 2.5f);
    EXPECT_EQ(level->NumberOfInteractions(), 6);
    EXPECT_EQ(level->FailuresMax(), 2);
    ASSERT_EQ(level->Parameters().size(), 2u);
    // Parameters() hands out pointers to a common base, so the cast is what shows which kind each
    // path was read as. The entries keep the order of the JSON list.
    const auto* letter = dynamic_cast<const CharacterData*>(level->Parameters()[0].get());
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(letter->Character(), "A");
    EXPECT_EQ(letter->Sound(), SoundName::VO_GENERIC_LETTER_A);
    const auto* shape = dynamic_cast<const ShapeData*>(level->Parameters()[1].get());
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->Sound(), SoundName::VO_SAND_SHAPE_STAR);
    EXPECT_EQ(shape->AssetPath(), "Tracing/Star");
    EXPECT_TRUE(tree_.Database().Problems().empty());
}

TEST_F(RecordsTest, ABookGivesABlankPagePastItsLastOne) {
    // One list may mix both spellings: 600 reads as VO_FACES_INTRO_A beside a sound given by name.
    // _question is set but _answer is left out, so Answer() below has to show its default and not
    // the question's sound.
    tree_.Write("page.json", R"({"kind": "BookPageData", "_sounds": [600, "VO_FACES_INTRO_B"],
        "_emotion": "Happy", "_gender": 2, "_plural": true, "_question": 601})");
    tree_.Write("book.json", R"({"kind": "BookData", "_bookCover": "cover", "_pages": ["page"]})");
    const auto book = tree_.Load<BookData>("book");
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->PageCount(), 1);
    const auto page = book->GetPage(0);
    EXPECT_EQ(page->Sounds(),
              (std::vector<SoundName>{SoundName::VO_FACES_INTRO_A, SoundName::VO_FACES_INTRO_B}));
    EXPECT_EQ(page->Emotion(), Emotion::Happy);
    EXPECT_EQ(page->Gender(), Gender::Female);
    EXPECT_TRUE(page->Plural());
    EXPECT_EQ(page->Answer(), SoundName::NO_SOUND);
    // With a single page only index 0 is valid. Both 1 and -1 must give a real, blank page, so a
    // caller can read its fields without a null check.
    for (const int past : {1, -1}) {
        const auto blank = book->GetPage(past);
        ASSERT_NE(blank, nullptr);
        EXPECT_TRUE(blank->Sounds().empty());
        EXPECT_EQ(blank->Emotion(), Emotion::None);
        EXPECT_TRUE(blank->Sprite().empty());
    }
}

TEST_F(RecordsTest, NestedAndReferencedRecordsReadWithTheirFaultsPlaced) {
    // The only fault planted here is "ten" in the second balance value; the -1 is a valid way to
    // write Random.
    tree_.Write("balance.json", R"({"kind": "BalanceData", "_choiceType": -1, "_balanceValues": [
        {"Type": "Shape", "MinValue": 1, "MaxValue": 3}, {"Type": 0, "MaxValue": "ten"}]})");
    tree_.Write("bee.json", R"({"kind": "ImageSoundData", "_sprite": "🐝", "_sound": 1000})");
    tree_.Write("word.json", R"({"kind": "RhymingWordData", "_word": "bee",
        "_possibleRecognitions": ["bee", "be"], "_imageSound": "bee"})");
    tree_.Write("train.json", R"({"kind": "RhymeContainerData", "_rhymingWords": ["word"],
        "_isRhyme": true})");

    const auto balance = tree_.Load<BalanceData>("balance");
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance->GetChoicesType(), BalanceType::Random);
    ASSERT_EQ(balance->BalanceValues().size(), 2u);
    EXPECT_EQ(balance->BalanceValues()[0].Type, BalanceType::Shape);
    EXPECT_EQ(balance->BalanceValues()[0].MaxValue, 3);
    // The unreadable number falls back to 0, and its entry stays in the list instead of being
    // dropped.
    EXPECT_EQ(balance->BalanceValues()[1].MaxValue, 0);

    const auto container = tree_.Load<RhymeContainerData>("train");
    ASSERT_NE(container, nullptr);
    EXPECT_TRUE(container->IsRhyme());
    ASSERT_EQ(container->RhymingWords().size(), 1u);
    // This follows two references, from train to word and from word to bee, so both must have been
    // resolved by the one Load.
    EXPECT_EQ(container->RhymingWords()[0]->ImageSound()->Sprite(), "🐝");
    EXPECT_TRUE(container->FillerWords().empty());

    // Exactly one problem also shows that absent fields, such as the container's filler words, are
    // not reported. The text places the fault by file, field, list index and inner field.
    ASSERT_EQ(tree_.Database().Problems().size(), 1u);
    EXPECT_EQ(tree_.Database().Problems()[0].Describe(),
              "balance.json: _balanceValues[1].MaxValue: expected a whole number, not \"ten\"");
}

}  // namespace
}  // namespace tovik
