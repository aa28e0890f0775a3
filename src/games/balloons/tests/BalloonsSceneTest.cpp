#include "src/games/balloons/BalloonsScene.h"

#include <gtest/gtest.h>

#include "src/games/balloons/GameManagerBalloons.h"
#include "src/scenekit/tests/SceneBuildTest.h"

namespace tovik {
namespace {

using BalloonsSceneTest = testing::SceneBuildTest;

// The balloons are made during play from the game's template, so one is made here too.
TEST_F(BalloonsSceneTest, EveryPieceAndABalloonFromTheTemplateHaveAllTheyNeed) {
    engine::Scene& scene = Build(kBalloonsSceneName, BuildBalloonsScene);
    auto* game = engine_.Scenes().FindObjectOfType<GameManagerBalloons>(true);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->_balloonTemplate.has_value());
    ASSERT_NE(game->_balloonParent, nullptr);
    {
        engine::Engine::ConstructionScope construction(engine_);
        game->_balloonTemplate->Instantiate(*game->_balloonParent);
    }
    ExpectFullyWired(scene);
    EXPECT_NE(scene.Find("Balloons/Balloon"), nullptr);
}

}  // namespace
}  // namespace tovik
