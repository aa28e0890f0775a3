#include "src/games/faces/FacesScene.h"

#include <gtest/gtest.h>

#include "src/content/DataManager.h"
#include "src/games/faces/BookSelectMenu.h"
#include "src/games/faces/GameManagerFaces.h"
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
    EXPECT_EQ(data->_emotions.size(), 52u);
}

}  // namespace
}  // namespace tovik
