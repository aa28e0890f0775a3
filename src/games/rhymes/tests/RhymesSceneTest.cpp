#include "src/games/rhymes/RhymesScene.h"

#include <gtest/gtest.h>

#include "src/games/rhymes/GameManagerRhymes.h"
#include "src/games/rhymes/RhymeListItem.h"
#include "src/scenekit/tests/SceneBuildTest.h"

namespace tovik {
namespace {

using RhymesSceneTest = testing::SceneBuildTest;

TEST_F(RhymesSceneTest, EveryPieceHasAllItNeeds) {
    engine::Scene& scene = Build(kRhymesSceneName, BuildRhymesScene);
    auto* game = engine_.Scenes().FindObjectOfType<GameManagerRhymes>(true);
    ASSERT_NE(game, nullptr);
    // Both list entries, picture on the left and on the right, are checked with the scene.
    auto* left = game->_rhymeListItemImageLeft->Instantiate(scene).GetComponent<RhymeListItem>();
    auto* right = game->_rhymeListItemImageRight->Instantiate(scene).GetComponent<RhymeListItem>();
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_TRUE(left->_imageOnLeft);
    EXPECT_FALSE(right->_imageOnLeft);
    ExpectFullyWired(scene);
}

}  // namespace
}  // namespace tovik
