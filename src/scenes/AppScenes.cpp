#include "src/scenes/AppScenes.h"

#include <string>

#include "src/core/root/GameConstants.h"
#include "src/scenes/BalloonsScene.h"
#include "src/scenes/LoadingScene.h"
#include "src/scenes/MainScene.h"

namespace tovik {

void RegisterAppScenes(engine::SceneManager& scenes, const SceneKit& kit) {
    scenes.Register(std::string(GameConstants::MAIN_SCENE),
                    [&kit](engine::Scene& scene) { BuildMainScene(scene, kit); });
    scenes.Register(std::string(GameConstants::LOADING_SCENE),
                    [](engine::Scene& scene) { BuildLoadingScene(scene); });
    scenes.Register(kBalloonsSceneName,
                    [&kit](engine::Scene& scene) { BuildBalloonsScene(scene, kit); });
}

}  // namespace tovik
