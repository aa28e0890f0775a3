#include "src/games/top/TopScene.h"

#include <gtest/gtest.h>

#include "engine/ui/WorldText.h"
#include "src/games/top/GameManagerTop.h"
#include "src/scenekit/tests/SceneBuildTest.h"

namespace tovik {
namespace {

using TopSceneTest = testing::SceneBuildTest;

// Letters are made during play from the game's template, so one is made here too.
TEST_F(TopSceneTest, EveryPieceAndALetterFromTheTemplateHaveAllTheyNeed) {
    engine::Scene& scene = Build(kTopSceneName, BuildTopScene);
    auto* game = engine_.Scenes().FindObjectOfType<GameManagerTop>(true);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->_letterSoundTemplate.has_value());
    {
        engine::Engine::ConstructionScope construction(engine_);
        game->_letterSoundTemplate->Instantiate(*game->_lettersParent);
    }
    ExpectFullyWired(scene);
    EXPECT_NE(scene.Find("Letters/Letter"), nullptr);
    EXPECT_NE(scene.Find("Menus/LevelSelect"), nullptr);
    EXPECT_EQ(game->_alphabetSounds.size(), 26u);
}

// Where a letter lands: under its own character of the word, counted in characters.
TEST_F(TopSceneTest, ALettersPlaceIsTheMiddleOfItsCharacterInTheWord) {
    Build(kTopSceneName, BuildTopScene);
    auto* game = engine_.Scenes().FindObjectOfType<GameManagerTop>(true);
    engine::ui::WorldText& word = *game->_wordResult;
    word.SetText("ñam");
    const float x0 = word.CharacterCentre(0).x;
    const float x1 = word.CharacterCentre(1).x;
    const float x2 = word.CharacterCentre(2).x;
    const float centre = word.GetTransform().Position().x;
    EXPECT_LT(x0, x1);
    EXPECT_LT(x1, x2);
    EXPECT_LT(x0, centre);
    EXPECT_GT(x2, centre);
    EXPECT_EQ(word.CharacterCentre(3).x, centre) << "past the end: the word's own place";
}

}  // namespace
}  // namespace tovik
