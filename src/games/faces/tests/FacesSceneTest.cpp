/*
 * Checks the faces game against its real scene and its real content. One test builds the scene and
 * looks for the manager, the shelf and the emotion records with their references wired; the other
 * walks through the asset database and parses the picture text of each book's cover and pages.
 */
#include "src/games/faces/FacesScene.h"

#include <gtest/gtest.h>

#include "src/content/BookRecords.h"
#include "src/content/ContentKinds.h"
#include "src/content/DataManager.h"
#include "src/games/faces/BookSelectMenu.h"
#include "src/games/faces/GameManagerFaces.h"
#include "src/games/faces/PagePicture.h"
#include "src/scenekit/tests/SceneBuildTest.h"

namespace tovik {
namespace {

using FacesSceneTest = testing::SceneBuildTest;

TEST_F(FacesSceneTest, EveryPieceHasAllItNeedsAndTheShelfHoldsTheBooks) {
    engine::Scene& scene = Build(kFacesSceneName, BuildFacesScene);
    ASSERT_NE(engine_.Scenes().FindObjectOfType<GameManagerFaces>(true), nullptr);
    ExpectFullyWired(scene);
    auto* shelf = engine_.Scenes().FindObjectOfType<BookSelectMenu>(true);
    ASSERT_NE(shelf, nullptr);
    EXPECT_EQ(shelf->_books.size(), 3u);
    // Thirteen feelings, each for him, her, them and them all girls.
    auto* data = engine_.Scenes().FindObjectOfType<DataManager>(true);
    ASSERT_NE(data, nullptr);
    // 13 feelings times 4 forms is 52 records.
    EXPECT_EQ(data->_emotions.size(), 52u);
}

// Every picture of the shipped books reads, stands on a backdrop the page knows and has no
// more figures than a page can show.
TEST(FacesBooksTest, EveryPictureOfTheBooksCanBeDrawn) {
    engine::assets::AssetDatabase database(TOVIK_CONTENT_DIR "/assets", ContentKinds());
    int pictures = 0;
    for (const std::string& path : database.AssetPaths()) {
        const auto book = database.Load<BookData>(path);
        // The database holds records of other kinds too. Loading one of those as a book gives
        // null, and it is passed over.
        if (book == nullptr) {
            continue;
        }
        std::vector<std::string> sprites{book->BookCover()};
        for (int page = 0; page < book->PageCount(); ++page) {
            sprites.push_back(book->GetPage(page)->Sprite());
        }
        for (const std::string& sprite : sprites) {
            const auto layout = ParsePageLayout(sprite);
            // The layout is looked into just below, so the test has to stop if the text could not
            // be read.
            ASSERT_TRUE(layout) << path << ": " << sprite;
            EXPECT_TRUE(IsBackdrop(layout->backdrop)) << path << ": " << sprite;
            EXPECT_LE(layout->figures.size(), static_cast<std::size_t>(PagePicture::kMostFigures))
                << path << ": " << sprite;
            ++pictures;
        }
    }
    // 80 pictures in total. The count also keeps the test from passing when the loop has found no
    // books at all.
    EXPECT_EQ(pictures, 3 + 25 + 26 + 26) << "three covers and every page";
}

}  // namespace
}  // namespace tovik
