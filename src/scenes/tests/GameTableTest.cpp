/*
 * Checks that the table returned by Games() agrees with the scene registry, the catalogue assets
 * on disk and the DataManager that comes with the main scene. One test walks the table and loads
 * each asset, the other builds the home screen and compares the two lists by index. Both need a
 * UiKit, opened on a recording renderer, and are skipped where the font is missing.
 */
#include "src/scenes/GameTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/tests/EngineFixture.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/text/FontFiles.h"
#include "engine/text/tests/TestFonts.h"
#include "src/content/ContentKinds.h"
#include "src/content/DataManager.h"
#include "src/content/GameData.h"
#include "src/root/GameConstants.h"
#include "src/scenes/AppScenes.h"
#include "src/scenes/MainScene.h"

namespace tovik {
namespace {

namespace fs = std::filesystem;

class GameTableTest : public engine::testing::EngineTest {
protected:
    // Opened on the authored assets folder, anew for each test, since the framework makes a fresh
    // fixture every time.
    engine::assets::AssetDatabase assets_{fs::path(TOVIK_CONTENT_DIR) / "assets", ContentKinds()};
};

// Each line of the table is a tile that opens its game: the catalogue asset loads, names the
// scene the table registers, and has a main stage with a skill and levels.
TEST_F(GameTableTest, EachGameLoadsOpensItsRegisteredSceneAndHasItsStagesAndSkills) {
    if (!engine::text::testing::FontInstalled(engine::text::kAndikaRegularFile)) {
        GTEST_SKIP() << "the app's font is not installed";
    }
    engine::render::RecordingRenderer renderer({1080, 1920});
    std::unique_ptr<ui::UiKit> ui = ui::UiKit::Open(renderer);
    ASSERT_NE(ui, nullptr);
    engine::anim::ControllerLibrary controllers{fs::path(TOVIK_CONTENT_DIR) / "anim"};
    const SceneKit kit{*ui, controllers};
    engine::SceneManager& scenes = engine_.Scenes();
    // Has to come before the loop, which asks the scene manager for each game's scene by name.
    RegisterAppScenes(scenes, kit);

    ASSERT_FALSE(Games().empty());
    std::set<std::string_view> sceneNames;
    for (const GameEntry& entry : Games()) {
        SCOPED_TRACE(std::string(entry.catalogueAsset));
        // The second part of the result is false when the name was already in the set, so the
        // later of two equal entries is the one reported.
        EXPECT_TRUE(sceneNames.insert(entry.sceneName).second) << "two games share a scene";
        EXPECT_NE(entry.buildScene, nullptr);
        EXPECT_TRUE(scenes.IsRegistered(entry.sceneName));
        const auto game = assets_.Load<GameData>(entry.catalogueAsset);
        // The asset is dereferenced next, so a missing one ends the whole test and later entries
        // go unchecked. The EXPECT lines let the loop go on.
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->Scene(), entry.sceneName);
        ASSERT_FALSE(game->Stages().empty());
        for (const auto& stage : game->Stages()) {
            ASSERT_NE(stage, nullptr);
            EXPECT_NE(stage->Skill(), nullptr);
            EXPECT_FALSE(stage->Levels().empty());
        }
    }
    // The set now holds every game's scene name, and none may take the place of the app's own two
    // scenes.
    EXPECT_FALSE(sceneNames.contains(GameConstants::MAIN_SCENE));
    EXPECT_FALSE(sceneNames.contains(GameConstants::LOADING_SCENE));
}

// The home screen's catalogue is the table's games in the table's order.
TEST_F(GameTableTest, TheHomeScreensCatalogueListsTheTablesGamesInOrder) {
    if (!engine::text::testing::FontInstalled(engine::text::kAndikaRegularFile)) {
        GTEST_SKIP() << "the app's font is not installed";
    }
    engine::render::RecordingRenderer renderer({1080, 1920});
    std::unique_ptr<ui::UiKit> ui = ui::UiKit::Open(renderer);
    ASSERT_NE(ui, nullptr);
    // Made current before the scene is built, so lookups through AssetDatabase::Current() reach
    // the fixture's database.
    engine::assets::AssetDatabase::SetCurrent(&assets_);
    engine::anim::ControllerLibrary controllers{fs::path(TOVIK_CONTENT_DIR) / "anim"};
    const SceneKit kit{*ui, controllers};
    engine::Scene& scene = engine_.Scenes().CreateScene("main");
    {
        // The braces end this scope as soon as the scene is built, before the DataManager is asked
        // for.
        engine::Engine::ConstructionScope construction(engine_);
        BuildMainScene(scene, kit);
    }
    const DataManager* data = DataManager::Instance();
    ASSERT_NE(data, nullptr);
    // Equal sizes are a condition for the loop, which uses one index for both lists.
    ASSERT_EQ(data->GetGames().size(), Games().size());
    for (std::size_t index = 0; index < Games().size(); ++index) {
        EXPECT_EQ(data->GetGames()[index]->Scene(), Games()[index].sceneName);
    }
    engine::assets::AssetDatabase::SetCurrent(nullptr);
}

}  // namespace
}  // namespace tovik
