// Draws the menus a script cannot reach by name, for the pictures in docs/screenshots:
//   tovik-screens level-select FILE   the level select over a game's canvas, with the Balloons
//                                     game's stage, whose levels run from age two to five
//   tovik-screens adult-check FILE    the adult check before the About page's first link
#include <iostream>
#include <string>
#include <string_view>

#include "app/tovik/DataFolderChoice.h"
#include "app/tovik/OffscreenScreenshots.h"
#include "app/tovik/WindowApp.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "src/content/DataManager.h"
#include "src/content/GameData.h"
#include "src/games/balloons/BalloonsScene.h"
#include "src/menustack/MenuManager.h"
#include "src/root/LoadingManager.h"
#include "src/root/MainManager.h"
#include "src/scenekit/LevelSelectPanel.h"

namespace {

// The name ties two places together: the scene is registered under it in the settings and later
// loaded by it, so both must use this constant.
constexpr std::string_view kPreviewScene = "level-select-preview";

// Builds a scene holding only a 1920 by 1080 canvas with a menu manager and the level select on
// it. The manager is added first because the menu is attached through a reference to it.
void BuildPreview(engine::Scene& scene, const tovik::SceneKit& kit) {
    engine::GameObject& root = scene.CreateObject("Menus");
    tovik::ui::ScreenCanvas(root, {1920, 1080});
    auto& menus = root.AddComponent<tovik::MenuManager>();
    tovik::AddLevelSelectMenu(root, menus, kit);
}

// Steps a fixed number of frames without checking that anything has finished, so each count in
// main has to cover the loading or opening that precedes it.
void Frames(tovik::WindowApp& app, int count) {
    for (int frame = 0; frame < count; ++frame) {
        app.StepFrame();
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Any argument count but three leaves the name empty, which matches neither screen and ends in
    // the usage message. Past that check argv[2] exists and names the output file.
    const std::string_view screen = argc == 3 ? argv[1] : "";
    if (screen != "level-select" && screen != "adult-check") {
        std::cerr << "usage: tovik-screens level-select|adult-check FILE\n";
        return 2;
    }
    const auto dataFolder = tovik::ChooseDataFolder(std::nullopt, std::cerr);
    if (!dataFolder) {
        return tovik::kNoDataFolderStatus;
    }
    tovik::PrepareOffscreenScreenshots();
    tovik::App::Settings settings;
    settings.paths.content = TOVIK_CONTENT_DIR;
    settings.paths.builtContent = TOVIK_BUILT_CONTENT_DIR;
    settings.paths.data = *dataFolder;
    // The builder runs when the scene is loaded, not here, and holds the kit by reference, so the
    // kit has to outlive the registration.
    settings.registerMoreScenes = [](engine::SceneManager& scenes, const tovik::SceneKit& kit) {
        scenes.Register(std::string(kPreviewScene),
                        [&kit](engine::Scene& scene) { BuildPreview(scene, kit); });
    };
    auto app = tovik::WindowApp::Open(std::move(settings), false, std::cerr);
    if (!app) {
        return 1;
    }
    // The manager instances used below are dereferenced without a null check, so they must exist
    // by the end of these frames.
    Frames(*app, 60);
    if (screen == "adult-check") {
        tovik::MenuManager::Instance()->ShowMenu(
            tovik::MenuType::Hyperlink, tovik::DataManager::Instance()->GetHyperlink("WHO"));
        Frames(*app, 60);
    } else {
        // The preview replaces the running scene by way of the loading scene. The frames after it
        // must be enough for both, since the menu shown next belongs to the preview's own manager.
        tovik::LoadingManager::LoadWithLoadingScene(std::string(kPreviewScene), "main");
        Frames(*app, 90);
        tovik::MainManager::Instance()->SetOrientation(
            engine::services::ScreenOrientation::LandscapeLeft);
        const auto game =
            engine::assets::AssetDatabase::Current()->Load<tovik::GameData>(tovik::kBalloonsGame);
        tovik::MenuManager::Instance()->ShowMenu(tovik::MenuType::LevelSelect, game);
        Frames(*app, 180);
    }
    // SaveScreenshot answers with the reason it failed, and an empty string means the picture was
    // written.
    if (const std::string why = app->SaveScreenshot(argv[2]); !why.empty()) {
        std::cerr << "tovik-screens: " << why << '\n';
        return 1;
    }
    std::cout << "wrote " << argv[2] << '\n';
    return 0;
}
