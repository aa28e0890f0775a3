/*
 * Turns the fixed scenes and the games table into registered scene builders and into a sorted list
 * of names. Both functions spell out the three fixed scenes themselves, so a new fixed scene has
 * to be added in both, while a new game needs only its row in the table.
 */
#include "src/scenes/AppScenes.h"

#include <algorithm>
#include <string>

#include "src/root/GameConstants.h"
#include "src/scenes/GameTable.h"
#include "src/scenes/LoadingScene.h"
#include "src/scenes/MainScene.h"
#include "src/scenes/MicrophoneCheckScene.h"

namespace tovik {

void RegisterAppScenes(engine::SceneManager& scenes, const SceneKit& kit) {
    // The builder runs later and holds kit by reference, so kit has to outlive the registration.
    scenes.Register(std::string(GameConstants::MAIN_SCENE),
                    [&kit](engine::Scene& scene) { BuildMainScene(scene, kit); });
    scenes.Register(std::string(GameConstants::LOADING_SCENE),
                    [](engine::Scene& scene) { BuildLoadingScene(scene); });
    scenes.Register(std::string(kMicrophoneCheckSceneName),
                    [&kit](engine::Scene& scene) { BuildMicrophoneCheckScene(scene, kit); });
    for (const GameEntry& game : Games()) {
        scenes.Register(
            std::string(game.sceneName),
            [&kit, build = game.buildScene](engine::Scene& scene) { build(scene, kit); });
    }
}

std::vector<std::string> AppSceneNames() {
    std::vector<std::string> names{std::string(GameConstants::MAIN_SCENE),
                                   std::string(GameConstants::LOADING_SCENE),
                                   std::string(kMicrophoneCheckSceneName)};
    for (const GameEntry& game : Games()) {
        names.emplace_back(game.sceneName);
    }
    std::ranges::sort(names);
    return names;
}

std::string AppSceneList() {
    std::string listed;
    for (const std::string& name : AppSceneNames()) {
        // The separator goes before every name but the first: "", then "a", then "a, b".
        listed += (listed.empty() ? "" : ", ") + name;
    }
    return listed;
}

}  // namespace tovik
