/*
 * Checks the rules of the faces game by calling them directly: what follows a page, which feelings
 * a level unlocks, how many mistakes a book allows, what a page outside a book looks like and
 * which wrong face is offered. Where a rule needs records, a test writes them as JSON into a
 * ContentTestTree and loads them back by name, so the reading of those fields is tested along the
 * way. WrongEmotionTest also needs the engine fixture, because its records are held by a
 * DataManager component.
 */
#include "src/games/faces/FacesRules.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/tests/EngineFixture.h"
#include "src/content/BookRecords.h"
#include "src/content/DataManager.h"
#include "src/content/LevelData.h"
#include "src/content/tests/ContentTestTree.h"

namespace tovik {
namespace {

// What follows each page of a book, by its shape.
struct BookShape {
    const char* name;
    int pageCount;
    int pageIndex;
    Emotion emotion;
    std::vector<Emotion> unlocked;
    AfterPage after;
};

TEST(FacesRulesTest, WhatFollowsAPageByTheShapeOfItsBook) {
    // The cases also fix which rule wins. The end of the book comes before a question, so page 2
    // of 3 ends it although its feeling is unlocked; only on earlier pages do the feeling and the
    // unlocked list count.
    const BookShape shapes[] = {
        {"a book without pages ends at once",
         0,
         0,
         Emotion::None,
         {Emotion::Happy},
         AfterPage::EndBook},
        {"a book of one page ends after it, without asking",
         1,
         0,
         Emotion::Happy,
         {Emotion::Happy},
         AfterPage::EndBook},
        {"a page without a feeling turns",
         3,
         0,
         Emotion::None,
         {Emotion::Happy},
         AfterPage::TurnPage},
        {"a page whose feeling is locked turns",
         3,
         1,
         Emotion::Sad,
         {Emotion::Happy},
         AfterPage::TurnPage},
        {"an unlocked feeling is asked",
         3,
         1,
         Emotion::Sad,
         {Emotion::Happy, Emotion::Sad},
         AfterPage::Ask},
        {"duplicates in the unlocked list ask as one",
         3,
         0,
         Emotion::Happy,
         {Emotion::Happy, Emotion::Happy},
         AfterPage::Ask},
        {"the last page never asks", 3, 2, Emotion::Happy, {Emotion::Happy}, AfterPage::EndBook},
        {"past the last page the book ends", 3, 5, Emotion::None, {}, AfterPage::EndBook},
        {"nothing unlocked asks nothing", 3, 0, Emotion::Happy, {}, AfterPage::TurnPage},
    };
    for (const BookShape& shape : shapes) {
        EXPECT_EQ(StepAfterPage(shape.pageIndex, shape.pageCount, shape.emotion, shape.unlocked),
                  shape.after)
            << shape.name;
    }
}

TEST(FacesRulesTest, ALevelUnlocksTheFeelingsOfAllItsRecordsInOrder) {
    testing::ContentTestTree tree;
    tree.Write("first.json", R"({"kind": "UnlockedEmotionData", "_emotions": ["Happy", "Sad"]})");
    tree.Write("second.json",
               R"({"kind": "UnlockedEmotionData", "_emotions": ["Angry", "Happy"]})");
    // The parameters name the two records above, and their order here sets the order of the
    // result.
    tree.Write("level.json", R"({"kind": "LevelData", "_parameters": ["first", "second"]})");
    // Happy stands in both records and stays in the list twice. StepAfterPage is tested above with
    // such a duplicate.
    EXPECT_EQ(UnlockedEmotionsOf(*tree.Load<LevelData>("level")),
              (std::vector<Emotion>{Emotion::Happy, Emotion::Sad, Emotion::Angry, Emotion::Happy}));
}

// The limit itself still succeeds: with 1 allowed, one mistake passes and a second fails, and with
// 0 the first one fails.
TEST(FacesRulesTest, ABookSucceedsUpToTheLevelsMostMistakes) {
    testing::ContentTestTree tree;
    tree.Write("level.json", R"({"kind": "LevelData", "_failuresMax": 1})");
    tree.Write("strict.json", R"({"kind": "LevelData", "_failuresMax": 0})");
    const auto level = tree.Load<LevelData>("level");
    const auto strict = tree.Load<LevelData>("strict");
    EXPECT_TRUE(BookSucceeded(*level, 0));
    EXPECT_TRUE(BookSucceeded(*level, 1));
    EXPECT_FALSE(BookSucceeded(*level, 2));
    EXPECT_TRUE(BookSucceeded(*strict, 0));
    EXPECT_FALSE(BookSucceeded(*strict, 1));
}

TEST(FacesRulesTest, APageOutsideTheBookIsBlank) {
    testing::ContentTestTree tree;
    tree.Write("page.json",
               R"({"kind": "BookPageData", "_emotion": "Sad", "_sounds": ["VO_GENERIC_SUCCESS"]})");
    tree.Write("book.json", R"({"kind": "BookData", "_pages": ["page"]})");
    const auto book = tree.Load<BookData>("book");
    // Stops the test if the page was not read, since the lines below look into it.
    ASSERT_EQ(book->PageCount(), 1);
    EXPECT_EQ(book->GetPage(0)->Emotion(), Emotion::Sad);
    // One past the end and one before the start. Both give a page that can be read, without
    // feeling or sounds, so a caller needs no null check for them.
    for (const int outside : {1, -1}) {
        EXPECT_EQ(book->GetPage(outside)->Emotion(), Emotion::None);
        EXPECT_TRUE(book->GetPage(outside)->Sounds().empty());
    }
}

// The wrong face is drawn only among the feelings that have a picture for the page's gender
// and number: a face missing for them would show an empty button.
class WrongEmotionTest : public engine::testing::EngineTest {
protected:
    // The tree is declared before the reference to the manager and so exists first; Add needs
    // both.
    WrongEmotionTest() : data_(scene_.CreateObject("Data").AddComponent<DataManager>()) {
        Add(R"("Happy", "_gender": "Male", "_sprite": "😊")");
        Add(R"("Sad", "_gender": "Male", "_sprite": "😢")");
        Add(R"("Angry", "_gender": "Male", "_sprite": "😠")");
        // The only plural face for the male gender, which makes it the case where no other face is
        // left.
        Add(R"("Shy", "_gender": "Male", "_plural": true, "_sprite": "😳")");
        Add(R"("Tired", "_gender": "Female", "_sprite": "🥱")");
        Add(R"("Sick", "_gender": "Male")");  // no picture
    }

    // The text begins with the value of "_emotion", quotes included, and may go on with more
    // fields; the braces and the kind are put around it here.
    void Add(const std::string& fields) {
        // The number of records so far makes each file name new: emotion0, emotion1 and so on.
        const std::string name = "emotion" + std::to_string(data_._emotions.size());
        tree_.Write(name + ".json", R"({"kind": "EmotionData", "_emotion": )" + fields + "}");
        data_._emotions.push_back(tree_.Load<EmotionData>(name));
    }

    std::map<Emotion, int> Draws(Emotion right, Gender gender, bool plural) {
        // A fixed seed gives the same 300 draws on each run, so the counts below cannot pass one
        // time and fail the next.
        engine::Random random(7);
        std::map<Emotion, int> draws;
        for (int i = 0; i < 300; ++i) {
            // A draw without a result is not counted, so an empty map means that none of the 300
            // found a wrong face.
            if (const auto wrong = ChooseWrongEmotion(right, gender, plural, data_, random)) {
                ++draws[*wrong];
            }
        }
        return draws;
    }

    testing::ContentTestTree tree_;
    DataManager& data_;
};

TEST_F(WrongEmotionTest, OnlyFeelingsWithAPictureForTheGenderAndNumberAreDrawn) {
    // Happy is the right answer, Shy is plural, Tired is female and Sick has no picture, which
    // leaves Sad and Angry. An even choice gives each about 150, so more than 100 leaves room for
    // chance.
    const auto draws = Draws(Emotion::Happy, Gender::Male, false);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_GT(draws.at(Emotion::Sad), 100);
    EXPECT_GT(draws.at(Emotion::Angry), 100);
}

TEST_F(WrongEmotionTest, WithNoOtherPictureThereIsNoWrongFace) {
    // Shy is the only male plural face and is itself the right answer.
    EXPECT_TRUE(Draws(Emotion::Shy, Gender::Male, true).empty());
    // No female plural face was added.
    EXPECT_TRUE(Draws(Emotion::Happy, Gender::Female, true).empty());
    // Tired is the one female singular face, so it has to come up in each of the 300 draws.
    EXPECT_EQ(Draws(Emotion::Happy, Gender::Female, false),
              (std::map<Emotion, int>{{Emotion::Tired, 300}}));
}

}  // namespace
}  // namespace tovik
