#include "src/games/blocks/BlocksScene.h"

#include <gtest/gtest.h>

#include "src/games/blocks/GameManagerBlocks.h"
#include "src/scenekit/tests/SceneBuildTest.h"

namespace tovik {
namespace {

using BlocksSceneTest = testing::SceneBuildTest;

// Blocks are made during play from the game's template, so one is made here too.
TEST_F(BlocksSceneTest, EveryPieceAndABlockFromTheTemplateHaveAllTheyNeed) {
    engine::Scene& scene = Build(kBlocksSceneName, BuildBlocksScene);
    auto* game = engine_.Scenes().FindObjectOfType<GameManagerBlocks>(true);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->_shapeTemplate.has_value());
    ASSERT_NE(game->_shapeParent, nullptr);
    {
        engine::Engine::ConstructionScope construction(engine_);
        game->_shapeTemplate->Instantiate(*game->_shapeParent);
    }
    ExpectFullyWired(scene);
    EXPECT_NE(scene.Find("Blocks/Block"), nullptr);
    EXPECT_NE(scene.Find("Menus/LevelSelect"), nullptr);
}

}  // namespace
}  // namespace tovik
