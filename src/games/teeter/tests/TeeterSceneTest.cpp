/*
 * Builds the whole teeter scene and checks that its components have the references they need, and
 * that the game manager holds two question pieces and four choice pieces.
 */
#include "src/games/teeter/TeeterScene.h"

#include <gtest/gtest.h>

#include "src/games/teeter/GameManagerTeeter.h"
#include "src/scenekit/tests/SceneBuildTest.h"

namespace tovik {
namespace {

using TeeterSceneTest = testing::SceneBuildTest;

TEST_F(TeeterSceneTest, EveryPieceHasAllItNeeds) {
    engine::Scene& scene = Build(kTeeterSceneName, BuildTeeterScene);
    auto* game = engine_.Scenes().FindObjectOfType<GameManagerTeeter>(true);
    ASSERT_NE(game, nullptr);
    ExpectFullyWired(scene);
    EXPECT_EQ(game->_questionBalances.size(), 2u);
    EXPECT_EQ(game->_choiceBalances.size(), 4u);
}

}  // namespace
}  // namespace tovik
